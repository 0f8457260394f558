// The GrammarVideo pages by number. Until they are built, each number shows a placeholder page.
#include "unitTypes/PageFamilies.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "unitTypes/PlaceholderPage.hpp"

namespace ebook {

UnitTypeBasePtr createGrammarVideoPage(int number) { return PlaceholderPage::create(PageRegistry::fullName("GrammarVideo", number)); }

}  // namespace ebook
