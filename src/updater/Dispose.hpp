#pragma once
// The updater package's release helper: the network package's operations and traces,
// plus scroll containers.
#include "net/Dispose.hpp"

namespace ebook::updater {

class Dispose : public net::Dispose {
 public:
  // Listeners off; with disposeChildren each child released in turn (each detached
  // before the next is taken); then hidden, detached and disposed.
  static void scroll(const std::shared_ptr<engine::DisplayObjectContainer>& container, bool disposeChildren = true) {
    scrollPane(container, disposeChildren);
  }
};

}  // namespace ebook::updater
