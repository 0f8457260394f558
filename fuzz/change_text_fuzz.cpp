// Feeds arbitrary text to the filter of the update list's change text, which the update
// panel shows as HTML. Whatever comes in, what goes out must parse again as markup of
// the kept tags only, nested no deeper than the filter allows.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <pugixml.hpp>

#include "engine/io/Xml.hpp"
#include "updater/ChangeText.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string changes(reinterpret_cast<const char*>(data), size);
  std::string shown = ebook::updater::safeChangeText(changes);
  // A NUL byte of the text ends pugixml's reading of a buffer; it is no markup.
  shown.erase(std::remove(shown.begin(), shown.end(), '\0'), shown.end());
  pugi::xml_document doc;
  const std::string wrapped = "<shown>" + shown + "</shown>";
  if (!doc.load_buffer(wrapped.data(), wrapped.size(), pugi::parse_default | pugi::parse_ws_pcdata)) std::abort();
  if (engine::xml::nestingDepth(doc.document_element()) > 256) std::abort();
  for (const pugi::xpath_node& found : doc.document_element().select_nodes("descendant::*")) {
    const std::string name = found.node().name();
    if (name != "b" && name != "i" && name != "u" && name != "p" && name != "br" && name != "font") std::abort();
  }
  return 0;
}
