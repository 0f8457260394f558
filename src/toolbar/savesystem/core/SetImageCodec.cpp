#include "toolbar/savesystem/core/SetImageCodec.hpp"

#include <set>

#include "engine/io/Amf3.hpp"
#include "engine/io/Zlib.hpp"
#include "toolbar/savesystem/data/core/ShapeData.hpp"

namespace ebook::toolbar {

namespace amf = engine::amf3;

// Written directly, as the general encoder writes the anonymous map of anonymous
// {guid, data} objects: the map's traits inline (dynamic, no sealed member), each
// entry's by reference; the member name sent inline and the guid value by reference
// to it; "guid" and "data" inline once, then by reference.
std::optional<engine::Bytes> SetImageCodec::encode(const IBook& book, const ImageLibrary& library) {
  engine::Bytes out;
  out.push_back(0x0A);
  ShapeData::writeU29(out, 0x0B);
  out.push_back(0x01);  // the empty class name
  std::set<std::string> written;
  std::uint32_t strings = 0, guidName = 0, dataName = 0;
  auto named = [&](std::uint32_t& index, std::string_view name) {
    if (index) {
      ShapeData::writeU29(out, (index - 1) << 1);
    } else {
      ShapeData::writeInlineString(out, name);
      index = ++strings;
    }
  };
  bool ok = true;
  forEachGraphic(book, [&](const IPageElement& e, const IGraphicElement&) {
    auto it = library.find(e.guid());
    if (e.guid().empty() || it == library.end() || it->second.guid != e.guid() || !written.insert(e.guid()).second) return;
    if (it->second.data.size() >= (std::size_t{1} << 28) || strings >= (1u << 27)) {
      ok = false;
      return;
    }
    ShapeData::writeInlineString(out, e.guid());
    const std::uint32_t id = strings++;
    out.push_back(0x0A);
    ShapeData::writeU29(out, 0x01);  // the map's traits
    named(guidName, "guid");
    out.push_back(0x06);
    ShapeData::writeU29(out, id << 1);
    named(dataName, "data");
    out.push_back(0x0C);
    ShapeData::writeU29(out, static_cast<std::uint32_t>(it->second.data.size() << 1) | 1);
    out.insert(out.end(), it->second.data.begin(), it->second.data.end());
    out.push_back(0x01);  // end of the entry's members
  });
  if (!ok) return std::nullopt;
  out.push_back(0x01);  // end of the map's members
  // The fastest level: stroke points are doubles, which the higher levels hardly
  // shrink further, and the save should not wait on the compressor.
  return engine::zlib::compress(out, 1);
}

std::optional<SetImageCodec::ImageLibrary> SetImageCodec::decode(engine::ByteView bytes) {
  std::optional<engine::Bytes> inflated;
  if (engine::zlib::hasHeader(bytes)) inflated = engine::zlib::uncompress(bytes);
  engine::ByteView raw = inflated ? engine::ByteView(*inflated) : bytes;
  auto value = amf::decode(raw);
  const amf::Object* map = value ? value->asObject() : nullptr;
  if (!map) return std::nullopt;
  ImageLibrary entries;
  auto take = [&](const amf::Member& member) {
    const amf::Object* entry = member.second.asObject();
    if (!entry) return;
    const amf::Value* guid = entry->get("guid");
    const amf::Value* data = entry->get("data");
    const std::string* id = guid ? guid->asString() : nullptr;
    const engine::Bytes* payload = data ? data->asBytes() : nullptr;
    if (!id || id->empty() || !payload) return;
    entries[*id] = ImageEntry{*id, *payload};
  };
  for (const auto& m : map->sealed) take(m);
  for (const auto& m : map->dynamicMembers) take(m);
  return entries;
}

}  // namespace ebook::toolbar
