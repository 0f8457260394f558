#include "engine/io/Xml.hpp"

#include <fstream>
#include <sstream>

#include "engine/core/Trace.hpp"

namespace engine::xml {

std::string repairAttributeSpacing(std::string_view in) {
  std::string out;
  out.reserve(in.size() + 16);
  std::size_t i = 0, n = in.size();
  auto startsWith = [&](std::size_t at, std::string_view s) { return in.substr(at, s.size()) == s; };
  while (i < n) {
    if (in[i] != '<') {
      out += in[i++];
      continue;
    }
    // Markup that is not a start tag is copied whole.
    if (startsWith(i, "<!--")) {
      std::size_t e = in.find("-->", i + 4);
      e = e == std::string_view::npos ? n : e + 3;
      out.append(in.substr(i, e - i));
      i = e;
      continue;
    }
    if (startsWith(i, "<![CDATA[")) {
      std::size_t e = in.find("]]>", i + 9);
      e = e == std::string_view::npos ? n : e + 3;
      out.append(in.substr(i, e - i));
      i = e;
      continue;
    }
    if (startsWith(i, "<?") || startsWith(i, "<!") || startsWith(i, "</")) {
      std::size_t e = in.find('>', i + 1);
      e = e == std::string_view::npos ? n : e + 1;
      out.append(in.substr(i, e - i));
      i = e;
      continue;
    }
    // A start tag: walk it, copying quoted values whole.
    out += in[i++];
    while (i < n && in[i] != '>') {
      char c = in[i];
      if (c == '"' || c == '\'') {
        std::size_t e = in.find(c, i + 1);
        e = e == std::string_view::npos ? n : e + 1;
        out.append(in.substr(i, e - i));
        i = e;
        if (i < n) {
          char next = in[i];
          bool nameStart = (next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z') || next == '_' || next == ':';
          if (nameStart) out += ' ';
        }
        continue;
      }
      out += c;
      ++i;
    }
    if (i < n) out += in[i++];
  }
  return out;
}

Document parse(std::string_view text, const std::string& what) {
  std::string fixed = repairAttributeSpacing(text);
  auto doc = std::make_shared<pugi::xml_document>();
  pugi::xml_parse_result r = doc->load_buffer(fixed.data(), fixed.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!r) {
    trace("XML, cannot parse ", what, ": ", r.description(), " at offset ", r.offset);
    return nullptr;
  }
  return doc;
}

Document load(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    trace("XML, cannot open ", path);
    return nullptr;
  }
  std::ostringstream ss;
  ss << f.rdbuf();
  return parse(ss.str(), path);
}

std::string_view localName(std::string_view q) {
  auto p = q.rfind(':');
  return p == std::string_view::npos ? q : q.substr(p + 1);
}

std::string childText(const pugi::xml_node& node, const std::string& name) {
  for (auto c : node.children()) {
    if (c.type() == pugi::node_element && localName(c.name()) == name) return c.text().get();
  }
  return {};
}

}  // namespace engine::xml
