// The Game pages by number. Until they are built, each number shows a placeholder page.
#include "unitTypes/PageFamilies.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "unitTypes/PlaceholderPage.hpp"

namespace ebook {

UnitTypeBasePtr createGamePage(int number) { return PlaceholderPage::create(PageRegistry::fullName("Game", number)); }

}  // namespace ebook
