// Feeds arbitrary text to the readers of the book's XML parameter files: the exercise
// descriptions, their image, text and link elements, and the attribute records. They
// must take any document without failing.
#include <string_view>

#include "engine/io/Xml.hpp"
#include "params/ImageParams.hpp"
#include "params/KaraokeImageExercise2Params.hpp"
#include "params/KaraokeImageExerciseParams.hpp"
#include "params/KaraokeImageParams.hpp"
#include "params/KaraokeObjectParams.hpp"
#include "params/ObjectLink.hpp"
#include "params/TextParams.hpp"
#include "utilities/XMLTools.hpp"

using namespace ebook;

namespace {
void readAll(const pugi::xml_node& node, int depth) {
  if (depth > 16) return;
  std::vector<pugi::xml_node> elements;
  for (pugi::xml_node e = node.first_child(); e; e = e.next_sibling()) {
    if (e.type() != pugi::node_element) continue;
    elements.push_back(e);
    ImageParams::fromXML(e);
    TextParams::fromXML(e);
    ObjectLink::fromXML(e);
    KaraokeObjectParams::fromXML(e);
    KaraokeImageParams::fromXML(e);
    for (auto a = e.first_attribute(); a; a = a.next_attribute()) XMLTools::convertAttribute(a);
    readAll(e, depth + 1);
  }
  ImageParams::fromXMLAttributes(elements);
  XMLTools::objectFromXMLAttributes(elements);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto doc = engine::xml::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  if (!doc) return 0;
  ExerciseParams::fromDocument<KaraokeImageExerciseParams>(*doc);
  ExerciseParams::fromDocument<KaraokeImageExercise2Params>(*doc);
  readAll(*doc, 0);
  return 0;
}
