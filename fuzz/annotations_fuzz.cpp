// Decodes arbitrary bytes as the two files of a saved annotation set: the picture map
// (AMF3, usually zlib-packed) and the set's XML, read for showing and for loading.
#include <string>

#include "toolbar/savesystem/core/SaveFile.hpp"

using namespace ebook::toolbar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto file = std::make_shared<SaveFile>();
  engine::ByteView in(data, size);
  SaveFile::decodeImages(in);
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t points = 100000;
  file->decodeBook(text, true, &points);
  file->decodeBook(text, false);
  return 0;
}
