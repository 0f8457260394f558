#pragma once
// Objects that release themselves: `Dispose.dispose` hands them to their own unload
// instead of taking them apart by kind (exercises, word-list and word-search rows).

namespace ebook {

class Unloadable {
 public:
  virtual ~Unloadable() = default;
  virtual void unload() = 0;
};

}  // namespace ebook
