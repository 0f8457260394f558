// The Dictionary pages by number. Until they are built, each number shows a placeholder page.
#include "unitTypes/PageFamilies.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "unitTypes/PlaceholderPage.hpp"

namespace ebook {

UnitTypeBasePtr createDictionaryPage(int number) { return PlaceholderPage::create(PageRegistry::fullName("Dictionary", number)); }

}  // namespace ebook
