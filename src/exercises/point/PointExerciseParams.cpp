/*
 * Fills the listen-and-point record from the XML document: the colours, the HTML flag and the
 * objects come from the first exercise element under exercises, the page's pictures and texts from
 * lists directly under the root.
 */
#include "exercises/point/PointExerciseParams.hpp"

#include <sstream>

#include "params/ParamConversions.hpp"

namespace ebook {

void PointExerciseParams::processXML(const pugi::xml_node& root) {
  using C = ParamConversions;
  pugi::xml_node exercise = root.child("exercises").child("exercise");
  imageGlowColor = C::toUint(C::parseInteger(exercise.attribute("imageGlowColor")));
  textHighlightColor = C::toUint(C::parseInteger(exercise.attribute("textHighlightColor")));
  handleHtmlTexts = C::truthValue(exercise.attribute("handleHtmlTexts"));
  // pugixml returns an empty node for a missing element, so an absent list simply adds nothing.
  // The loops append, so a second run would double the entries.
  for (auto object : exercise.child("objects").children("object")) pointObjects.push_back(PointObjectParams::fromXML(object));
  for (auto image : root.child("images").children("image")) imagesParams.push_back(ImageParams::fromXML(image));
  for (auto text : root.child("texts").children("text")) textsParams.push_back(TextParams::fromXML(text));
}

std::string PointExerciseParams::toString() const {
  std::ostringstream out;
  out << ExerciseParams::toString() << " point, objects: " << pointObjects.size() << ", page images: " << imagesParams.size()
      << ", page texts: " << textsParams.size();
  return out.str();
}

}  // namespace ebook
