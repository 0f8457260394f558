/*
 * Builds video descriptions in memory and turns them into XML text. A caller gets entries from
 * page or intro, may adjust their fields, and passes them in a list to toXml, which returns a
 * string and writes no file.
 */
#include "demo/VideoDescriptionXml.hpp"

#include <sstream>

#include <pugixml.hpp>

namespace ebook {

// Everything but the path and the caption flag stays at the struct's defaults, so changing a
// default changes these videos too.
VideoDescriptionEntry VideoDescriptionXml::page(const std::string& path, bool captions) {
  VideoDescriptionEntry e;
  e.path = path;
  e.hasCaption = captions;
  return e;
}

// skinName and skinAutohide keep their defaults, so toXml still writes a skin name beside
// hasSkin="false".
VideoDescriptionEntry VideoDescriptionXml::intro(const std::string& path) {
  VideoDescriptionEntry e;
  e.path = path;
  e.hasCaption = false;
  e.hasSkin = false;
  e.skinColor = "0x00B3DD";
  e.autoRewind = false;
  e.videoWidth = 1024;
  e.videoHeight = 768;
  e.videoX = 0;
  e.videoY = 0;
  e.addShapeBG = false;
  e.addExitButton = false;
  e.autoPlay = true;
  return e;
}

std::string VideoDescriptionXml::toXml(const std::vector<VideoDescriptionEntry>& entries) {
  pugi::xml_document doc;
  // Added first so that it heads the document. The declaration pugixml writes by default would
  // carry no encoding.
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  auto videos = doc.append_child("videos");
  auto flag = [](bool b) { return b ? "true" : "false"; };
  for (const auto& e : entries) {
    auto v = videos.append_child("video");
    v.append_attribute("hasCaption") = flag(e.hasCaption);
    v.append_attribute("hasSkin") = flag(e.hasSkin);
    v.append_attribute("skinName") = e.skinName.c_str();
    v.append_attribute("skinColor") = e.skinColor.c_str();
    v.append_attribute("skinAutohide") = flag(e.skinAutohide);
    v.append_attribute("autoRewind") = flag(e.autoRewind);
    v.append_attribute("videoWidth") = e.videoWidth;
    v.append_attribute("videoHeight") = e.videoHeight;
    v.append_attribute("videoX") = e.videoX;
    v.append_attribute("videoY") = e.videoY;
    v.append_attribute("addShapeBG") = flag(e.addShapeBG);
    v.append_attribute("addExitButton") = flag(e.addExitButton);
    v.append_attribute("autoPlay") = flag(e.autoPlay);
    // pugixml escapes the text on saving, so a path holding an ampersand still gives well-formed
    // XML.
    v.text().set(e.path.c_str());
  }
  std::ostringstream out;
  doc.save(out, "  ");
  return out.str();
}

}  // namespace ebook
