#pragma once
// XML on pugixml, tolerant of start tags where an attribute follows a closing quote
// with no blank (align="center"isHTML="true"), as some shipped parameter files have.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace engine::xml {

using Document = std::shared_ptr<pugi::xml_document>;

// What parse() hands to pugixml unless told otherwise: the defaults, keeping a
// blank-only text that is an element's only content (<text> </text>).
inline constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// Inserts a blank between a closing attribute quote and a following attribute name
// inside start tags. Everything else is copied unchanged: text, comments, CDATA,
// processing instructions, the document type with its internal subset, end tags and
// quoted attribute values (which may hold '>' or the other quote). Well-formed XML
// comes back byte for byte, since there a closing quote is never followed by a name.
std::string repairAttributeSpacing(std::string_view text);

// Parses the text; when it is not well formed, parses its repaired form (above).
// Gives none and a trace line naming `what` on failure, and when elements nest deeper
// than io::kMaxNesting (the readers of these documents may walk them recursively).
// A byte-order mark is allowed.
Document parse(std::string_view text, const std::string& what = "xml", unsigned options = kParseOptions);
// The file read whole (refused above io::kMaxWholeFileBytes, unread) and parsed.
Document load(const std::string& path, unsigned options = kParseOptions);

// How deep the elements below the node nest (0 for a node without element children),
// found without recursion.
std::size_t nestingDepth(const pugi::xml_node& node);

// The local part of a qualified name ("ns:name" gives "name").
std::string_view localName(std::string_view qualified);

// Lookups by local name, whatever prefix the name carries in the file
// ("xml:id" and "id" both answer to "id"). Empty results when there is none.
pugi::xml_attribute attribute(const pugi::xml_node& node, std::string_view localName);
pugi::xml_node child(const pugi::xml_node& node, std::string_view localName);
std::vector<pugi::xml_node> children(const pugi::xml_node& node, std::string_view localName);
// The text of a node's first child element of that name (namespaces ignored), or "".
std::string childText(const pugi::xml_node& node, const std::string& localName);
// The value of the attribute of that local name, or the fallback when it is missing.
std::string attributeText(const pugi::xml_node& node, std::string_view localName, const std::string& fallback = "");

// Writes a node (or a whole document) as UTF-8 without declaration or byte-order
// mark, each element on a line of its own indented by `indent` per level, empty
// elements self-closed. In attribute values &, <, > and the double quote become
// entity references and line feed, carriage return and tab character references,
// so values of several lines read back unchanged.
std::string toString(const pugi::xml_node& node, const std::string& indent = "  ");
// Writes toString(document) to the file, replacing it; false (and a trace line) on failure.
bool save(const pugi::xml_node& node, const std::string& path, const std::string& indent = "  ");

}  // namespace engine::xml
