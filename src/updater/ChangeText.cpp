#include "updater/ChangeText.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Trace.hpp"

namespace ebook::updater {

std::string escapedText(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

namespace {

bool isColour(const std::string& v) {
  const std::size_t digits = v.size() - (!v.empty() && v[0] == '#' ? 1 : 0);
  if (digits < 1 || digits > 6) return false;
  return std::all_of(v.end() - static_cast<std::ptrdiff_t>(digits), v.end(),
                     [](unsigned char c) { return std::isxdigit(c); });
}

// How many kept tags may be open at once; deeper ones give their content alone.
constexpr std::size_t kMaxKeptTags = 256;

// The allowed part of a node's content: text escaped, b, i, u, br and p kept, font with
// its colour only; any other element gives its content alone. The walk keeps its own
// stack of closing tags: the change text comes from the server and may nest as deep as
// its size allows. Gives whether tags were dropped for nesting too deep.
bool allowed(const pugi::xml_node& root, std::string& out) {
  std::vector<std::string> closing;  // one per element entered; "" where no tag was kept
  std::size_t kept = 0;
  bool tooDeep = false;
  pugi::xml_node at = root.first_child();
  while (at) {
    if (at.type() == pugi::node_pcdata || at.type() == pugi::node_cdata) {
      out += escapedText(at.value());
    } else if (at.type() == pugi::node_element) {
      std::string name = at.name();
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      std::string open, close;
      if (name == "br") {
        out += "<br/>";
      } else {
        if (name == "b" || name == "i" || name == "u" || name == "p") {
          open = "<" + name + ">";
          close = "</" + name + ">";
        } else if (name == "font") {
          const std::string colour = at.attribute("color").value();
          if (isColour(colour)) {
            open = "<font color=\"" + colour + "\">";
            close = "</font>";
          }
        }
        if (!open.empty() && kept >= kMaxKeptTags) {
          tooDeep = true;
          open.clear();
          close.clear();
        }
        out += open;
        if (at.first_child()) {
          if (!close.empty()) ++kept;
          closing.push_back(std::move(close));
          at = at.first_child();
          continue;
        }
        out += close;
      }
    }
    // On to the next node, closing the elements that end here.
    while (!at.next_sibling()) {
      at = at.parent();
      if (at == root) return tooDeep;
      if (!closing.back().empty()) --kept;
      out += closing.back();
      closing.pop_back();
    }
    at = at.next_sibling();
  }
  return tooDeep;
}

}  // namespace

std::string safeChangeText(const std::string& changes) {
  pugi::xml_document doc;
  const std::string wrapped = "<changes>" + changes + "</changes>";
  if (!doc.load_buffer(wrapped.data(), wrapped.size(), pugi::parse_default | pugi::parse_ws_pcdata)) return escapedText(changes);
  std::string out;
  if (allowed(doc.document_element(), out))
    engine::trace("UpdaterGUI, the change text of the update list nests deeper than ", kMaxKeptTags,
                  " tags; the deeper ones are shown as plain text");
  return out;
}

}  // namespace ebook::updater
