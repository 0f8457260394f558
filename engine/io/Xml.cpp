#include "engine/io/Xml.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Trace.hpp"
#include "engine/io/WholeFile.hpp"

namespace engine::xml {

namespace {

// Where the markup that starts at `from` ends (just past `close`), or the end of the text.
std::size_t endOf(std::string_view in, std::size_t from, std::string_view close) {
  std::size_t e = in.find(close, from);
  return e == std::string_view::npos ? in.size() : e + close.size();
}

// Just past the closing quote of the quoted run that starts at `at`.
std::size_t endOfQuoted(std::string_view in, std::size_t at) {
  std::size_t e = in.find(in[at], at + 1);
  return e == std::string_view::npos ? in.size() : e + 1;
}

bool startsWith(std::string_view in, std::size_t at, std::string_view s) { return in.substr(at, s.size()) == s; }

// A document type declaration, <!DOCTYPE ...>, with its internal subset. It ends at
// the '>' that closes it, counting the markup declarations (<!ENTITY ...>) opened
// inside and stepping over quoted literals, comments, instructions and <![ ... ]]>
// sections, so that a '>' in any of those does not end it. This is also how pugixml
// finds the end, so both agree on where the document's elements begin.
std::size_t endOfDeclaration(std::string_view in, std::size_t at) {
  std::size_t j = at + 2, n = in.size();
  int depth = 0;
  while (j < n) {
    char c = in[j];
    if (startsWith(in, j, "<![")) {
      // Sections nest; each ends at "]]>".
      int sections = 0;
      j += 3;
      while (j < n) {
        if (startsWith(in, j, "<![")) {
          ++sections;
          j += 3;
        } else if (startsWith(in, j, "]]>")) {
          j += 3;
          if (sections-- == 0) break;
        } else {
          ++j;
        }
      }
    } else if (startsWith(in, j, "<!--")) {
      j = endOf(in, j + 4, "-->");
    } else if (startsWith(in, j, "<!")) {
      ++depth;
      j += 2;
    } else if (startsWith(in, j, "<?")) {
      j = endOf(in, j + 2, "?>");
    } else if (c == '"' || c == '\'') {
      j = endOfQuoted(in, j);
    } else if (c == '>') {
      if (depth == 0) return j + 1;
      --depth;
      ++j;
    } else {
      ++j;
    }
  }
  return n;
}

bool isNameStart(char c) {
  auto u = static_cast<unsigned char>(c);
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || u >= 0x80;
}

}  // namespace

std::string repairAttributeSpacing(std::string_view in) {
  std::string out;
  out.reserve(in.size() + 16);
  std::size_t i = 0, n = in.size();
  auto copyTo = [&](std::size_t e) {
    out.append(in.substr(i, e - i));
    i = e;
  };
  while (i < n) {
    std::size_t lt = in.find('<', i);
    if (lt == std::string_view::npos) {
      copyTo(n);
      break;
    }
    copyTo(lt);
    // Markup that is not a start tag is copied whole.
    if (startsWith(in, i, "<!--")) {
      copyTo(endOf(in, i + 4, "-->"));
    } else if (startsWith(in, i, "<![CDATA[")) {
      copyTo(endOf(in, i + 9, "]]>"));
    } else if (startsWith(in, i, "<?")) {
      copyTo(endOf(in, i + 2, "?>"));
    } else if (startsWith(in, i, "<!")) {
      copyTo(endOfDeclaration(in, i));
    } else if (startsWith(in, i, "</")) {
      copyTo(endOf(in, i + 2, ">"));
    } else {
      // A start tag: quoted values are copied whole; a name straight after a
      // closing quote gets its missing blank.
      out += in[i++];
      while (i < n && in[i] != '>') {
        char c = in[i];
        if (c == '"' || c == '\'') {
          copyTo(endOfQuoted(in, i));
          if (i < n && isNameStart(in[i])) out += ' ';
          continue;
        }
        out += c;
        ++i;
      }
      if (i < n) out += in[i++];
    }
  }
  return out;
}

std::size_t nestingDepth(const pugi::xml_node& node) {
  std::size_t depth = 0, deepest = 0;
  pugi::xml_node at = node.first_child();
  while (at && at != node) {
    if (at.type() == pugi::node_element) deepest = std::max(deepest, depth + 1);
    if (at.first_child()) {
      at = at.first_child();
      ++depth;
      continue;
    }
    while (at != node && !at.next_sibling()) {
      at = at.parent();
      --depth;
    }
    if (at != node) at = at.next_sibling();
  }
  return deepest;
}

namespace {
// The document, unless it nests too deep for its readers.
Document bounded(Document doc, const std::string& what) {
  if (nestingDepth(*doc) <= io::kMaxNesting) return doc;
  trace("XML, refused ", what, ": its elements nest deeper than ", io::kMaxNesting, " levels");
  return nullptr;
}
}  // namespace

Document parse(std::string_view text, const std::string& what, unsigned options) {
  auto doc = std::make_shared<pugi::xml_document>();
  pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size(), options);
  if (r) return bounded(doc, what);
  // Only text that pugixml refuses goes through the repair, so well-formed files are
  // read exactly as they stand.
  std::string fixed = repairAttributeSpacing(text);
  if (fixed.size() != text.size()) {
    doc = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result again = doc->load_buffer(fixed.data(), fixed.size(), options);
    if (again) return bounded(doc, what);
  }
  trace("XML, cannot parse ", what, ": ", r.description(), " at offset ", r.offset);
  return nullptr;
}

Document load(const std::string& path, unsigned options) {
  std::string text;
  if (!io::readWholeFile(path, text)) return nullptr;
  return parse(text, path, options);
}

std::string_view localName(std::string_view q) {
  auto p = q.rfind(':');
  return p == std::string_view::npos ? q : q.substr(p + 1);
}

pugi::xml_attribute attribute(const pugi::xml_node& node, std::string_view name) {
  for (auto a : node.attributes()) {
    if (localName(a.name()) == name) return a;
  }
  return {};
}

pugi::xml_node child(const pugi::xml_node& node, std::string_view name) {
  for (auto c : node.children()) {
    if (c.type() == pugi::node_element && localName(c.name()) == name) return c;
  }
  return {};
}

std::vector<pugi::xml_node> children(const pugi::xml_node& node, std::string_view name) {
  std::vector<pugi::xml_node> out;
  for (auto c : node.children()) {
    if (c.type() == pugi::node_element && localName(c.name()) == name) out.push_back(c);
  }
  return out;
}

std::string childText(const pugi::xml_node& node, const std::string& name) { return child(node, name).text().get(); }

std::string attributeText(const pugi::xml_node& node, std::string_view name, const std::string& fallback) {
  pugi::xml_attribute a = attribute(node, name);
  return a ? std::string(a.value()) : fallback;
}

std::string toString(const pugi::xml_node& node, const std::string& indent) {
  std::ostringstream out;
  node.print(out, indent.c_str(), pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return out.str();
}

bool save(const pugi::xml_node& node, const std::string& path, const std::string& indent) {
  std::string text = toString(node, indent);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (f) {
    f.write(text.data(), static_cast<std::streamsize>(text.size()));
    f.close();
  }
  if (!f) {
    trace("XML, cannot write ", path);
    return false;
  }
  return true;
}

}  // namespace engine::xml
