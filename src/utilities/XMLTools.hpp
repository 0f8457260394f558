#pragma once
// Turns XML attribute texts into typed values (numbers, booleans, texts, lists) and an
// element's attributes into a record. Values are JSON values: a record is an object,
// a list an array.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace ebook {

class XMLTools {
 public:
  // A number (decimal or "0x" hexadecimal; the empty text is 0), a list (a bracketed
  // text with at least two pieces), a boolean ("true", "false") or the text itself.
  static nlohmann::json convertAttribute(const std::string& value);
  static nlohmann::json convertAttribute(const pugi::xml_attribute& attribute);
  // One property per attribute of the elements; a later one of the same name wins.
  static nlohmann::json objectFromXMLAttributes(const std::vector<pugi::xml_node>& elements);
  static nlohmann::json objectFromXMLAttributes(const pugi::xml_object_range<pugi::xml_named_node_iterator>& elements);
  static nlohmann::json objectFromXML(const pugi::xml_node& element);
  static nlohmann::json objectArrayFromXMLList(const std::vector<pugi::xml_node>& elements);
  // The list step of convertAttribute alone: always a list.
  static nlohmann::json createArray(const std::string& text);
  static std::vector<int> createIntArray(const std::string& text);
  static void showList(const std::vector<pugi::xml_node>& elements);
  static nlohmann::json xmlToObject(const std::vector<pugi::xml_node>& elements);

  // Whether the text reads as a number, and which.
  static bool parseNumber(const std::string& text, double& out);

 private:
  static nlohmann::json numberValue(double v);
  static nlohmann::json splitList(const std::string& text);
};

}  // namespace ebook
