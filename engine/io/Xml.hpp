#pragma once
// XML on pugixml, tolerant of start tags where an attribute follows a closing quote
// with no blank (align="center"isHTML="true"), as some shipped parameter files have.
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace engine::xml {

using Document = std::shared_ptr<pugi::xml_document>;

// Inserts a blank between a closing attribute quote and a following attribute name
// inside start tags; text, comments, CDATA and processing instructions stay as they are.
std::string repairAttributeSpacing(std::string_view text);

// Parses (after the repair above). Gives none and a trace line naming `what` on failure.
Document parse(std::string_view text, const std::string& what = "xml");
Document load(const std::string& path);

// The text of a node's first child element of that name (namespaces ignored), or "".
std::string childText(const pugi::xml_node& node, const std::string& localName);
// The local part of a qualified name ("ns:name" gives "name").
std::string_view localName(std::string_view qualified);

}  // namespace engine::xml
