/*
 * Releases a scroll container: listeners first, then the children if asked, then the container
 * itself. A null container is ignored, and an exception ends in a trace line.
 */
#include "updater/Dispose.hpp"

#include "engine/core/Trace.hpp"

namespace ebook::updater {

void Dispose::scroll(const std::shared_ptr<engine::DisplayObjectContainer>& container, bool disposeChildren) {
  if (!container) return;
  const std::string prefix = "Dispose, Scroll : " + container->name();
  try {
    container->removeEventListeners();
    if (disposeChildren) releaseChildren(*container, prefix);
    hideDetachDispose(*container);
  } catch (...) {
    engine::trace(prefix, ", unload error");
  }
}

}  // namespace ebook::updater
