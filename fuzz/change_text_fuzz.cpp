// Feeds arbitrary text to the filter of the update list's change text, which the update
// panel shows as HTML. Whatever comes in, what goes out must parse again as markup of
// the kept tags only, nested no deeper than the filter allows.
#include <cstdlib>
#include <string>

#include <pugixml.hpp>

#include "engine/io/Xml.hpp"
#include "updater/ChangeText.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string changes(reinterpret_cast<const char*>(data), size);
  const std::string shown = ebook::updater::safeChangeText(changes);
  pugi::xml_document doc;
  const std::string wrapped = "<shown>" + shown + "</shown>";
  if (!doc.load_buffer(wrapped.data(), wrapped.size(), pugi::parse_default | pugi::parse_ws_pcdata)) std::abort();
  if (engine::xml::nestingDepth(doc.document_element()) > 256) std::abort();
  for (pugi::xml_node n : doc.document_element().select_nodes("descendant::*")) {
    const std::string name = n.name();
    if (name != "b" && name != "i" && name != "u" && name != "p" && name != "br" && name != "font") std::abort();
  }
  return 0;
}
