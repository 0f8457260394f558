#include "components/Wordlist.hpp"

#include "utilities/Dispose.hpp"

namespace ebook {

Wordlist::Wordlist() {
  setName("Wordlist");
  setY(-85);
}

void Wordlist::unload() {
  if (isDisposed()) return;
  Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()));
}

}  // namespace ebook
