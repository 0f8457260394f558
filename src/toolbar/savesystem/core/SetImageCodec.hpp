#pragma once
// The codec of a set's "images.bmd": a zlib stream of one AMF3 object that maps
// element identifiers to {guid, data}, data being the AMF3 bytes of one stroke record.
// Stroke records stay encoded in the library and are decoded only when a set loads.
#include <map>
#include <optional>
#include <string>

#include "engine/io/Bytes.hpp"
#include "toolbar/savesystem/data/interfaces/IBook.hpp"
#include "toolbar/savesystem/data/interfaces/IGraphicElement.hpp"
#include "toolbar/savesystem/data/interfaces/IPage.hpp"

namespace ebook::toolbar {

class SetImageCodec {
 public:
  struct ImageEntry {
    std::string guid;
    engine::Bytes data;
  };
  using ImageLibrary = std::map<std::string, ImageEntry>;

  // The images.bmd bytes of a set: an entry for each graphic element the library has;
  // none when an entry is too large for the format.
  static std::optional<engine::Bytes> encode(const IBook& book, const ImageLibrary& library);
  // None when the bytes are not an image map (after inflating, when they are a zlib stream).
  static std::optional<ImageLibrary> decode(engine::ByteView bytes);
};

// Calls f(element, graphic) for every graphic element of the set, screen pages and
// annotation pages alike.
template <class F>
void forEachGraphic(const IBook& book, F&& f) {
  auto walk = [&f](const IPage& page) {
    for (const auto& e : page.pageElements())
      if (auto* g = dynamic_cast<const IGraphicElement*>(e.get())) f(*e, *g);
  };
  for (const auto& [name, page] : book.pages()) {
    if (!page) continue;
    walk(*page);
    for (const auto& a : page->annotations())
      if (a) walk(*a);
  }
}

}  // namespace ebook::toolbar
