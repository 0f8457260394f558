// Feeds arbitrary text to the XML helper and the caption reader. A document that
// pugixml reads as it stands must come out of the repair unchanged, and the repair
// must leave its own output alone. pugixml stops reading at a NUL character, so the
// first check looks at the text before it.
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/io/Xml.hpp"
#include "engine/video/Captions.hpp"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string_view read = text.substr(0, text.find('\0'));
  pugi::xml_document doc;
  if (doc.load_buffer(read.data(), read.size(), xml::kParseOptions) && xml::repairAttributeSpacing(read) != read)
    std::abort();
  std::string fixed = xml::repairAttributeSpacing(text);
  if (xml::repairAttributeSpacing(fixed) != fixed) std::abort();
  xml::parse(text, "fuzz");
  if (auto caps = Captions::parse(text, "fuzz")) {
    for (const Caption& c : caps->captions()) {
      if (c.endMs <= c.beginMs) std::abort();
      const Caption* shown = caps->at(c.beginMs);
      if (!shown || shown->beginMs > c.beginMs || shown->endMs <= c.beginMs) std::abort();
    }
  }
  Captions::parseTime(text.substr(0, 64));
  return 0;
}
