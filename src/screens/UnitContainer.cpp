#include "screens/UnitContainer.hpp"

#include "screens/PartContainer.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

void UnitContainer::unload() {
  if (isDisposed()) return;
  if (partContainer) partContainer->unload();
  Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()));
}

}  // namespace ebook
