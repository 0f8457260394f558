#include "exercises/ExerciseBase.hpp"

#include "utilities/Dispose.hpp"

namespace ebook {

void ExerciseBase::unload() {
  if (isDisposed()) return;
  customTxts.clear();
  auto keep = weak_from_this().lock();
  if (keep) Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(keep));
}

}  // namespace ebook
