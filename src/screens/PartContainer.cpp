#include "screens/PartContainer.hpp"

#include "engine/core/Trace.hpp"
#include "screens/ExerciseLoader.hpp"
#include "unitTypes/UnitTypeBase.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

void PartContainer::loadExercise() {
  if (exerciseContainer) {
    try {
      exerciseContainer->unload();
    } catch (...) {
    }
  }
  PageClass pageClass = ExerciseLoader::getClass();
  if (!pageClass) return;
  auto page = pageClass.create();
  if (!page) return;
  exerciseContainer = page;
  addChild(page);
}

void PartContainer::unload() {
  if (isDisposed()) return;
  if (exerciseContainer) {
    try {
      exerciseContainer->unload();
    } catch (...) {
    }
  }
  Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()));
}

}  // namespace ebook
