// The Unit pages by number when no table builds them: a placeholder page. Every page of
// this edition has its table, so only a number added without one lands here.
#include "unitTypes/PageFamilies.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "unitTypes/PlaceholderPage.hpp"

namespace ebook {

UnitTypeBasePtr createUnitPage(int number) { return PlaceholderPage::create(PageRegistry::fullName("Unit", number)); }

}  // namespace ebook
