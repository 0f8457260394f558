#include "screens/SectionContainer.hpp"

#include "screens/UnitContainer.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

void SectionContainer::unload() {
  if (isDisposed()) return;
  if (unitContainer) unitContainer->unload();
  Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()));
}

}  // namespace ebook
