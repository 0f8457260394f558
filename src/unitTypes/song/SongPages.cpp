// The Song pages by number. Until they are built, each number shows a placeholder page.
#include "unitTypes/PageFamilies.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "unitTypes/PlaceholderPage.hpp"

namespace ebook {

UnitTypeBasePtr createSongPage(int number) { return PlaceholderPage::create(PageRegistry::fullName("Song", number)); }

}  // namespace ebook
