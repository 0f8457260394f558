/*
 * Reads the unlinked form: the page's pictures and texts come from the root, the colours and
 * objects from the first exercise element. Each object carries its own picture and text records,
 * so nothing has to be matched afterwards.
 */
#include "params/KaraokeImageExerciseParams.hpp"

#include <sstream>

#include "params/ParamConversions.hpp"

namespace ebook {

void KaraokeImageExerciseParams::readExerciseAttributes(const pugi::xml_node& exercise, std::uint32_t& glow,
                                                        std::uint32_t& highlight, bool& handleHtml) {
  using C = ParamConversions;
  glow = C::toUint(C::parseInteger(exercise.attribute("imageGlowColor")));
  highlight = C::toUint(C::parseInteger(exercise.attribute("textHighlightColor")));
  handleHtml = C::truthValue(exercise.attribute("handleHtmlTexts"));
}

void KaraokeImageExerciseParams::processXML(const pugi::xml_node& root) {
  // A missing element gives an empty pugixml node without children or attributes, so the loops
  // below then add nothing.
  pugi::xml_node exercise = root.child("exercises").child("exercise");
  readExerciseAttributes(exercise, _imageGlowColor, _textHighlightColor, _handleHtmlTexts);
  for (auto object : exercise.child("objects").children("object"))
    _karaokeObjects.push_back(KaraokeImageParams::fromXML(object));
  // These lists are only appended to, so a second read would add to the records of the first.
  for (auto image : root.child("images").children("image")) _imagesParams.push_back(ImageParams::fromXML(image));
  for (auto text : root.child("texts").children("text")) _textsParams.push_back(TextParams::fromXML(text));
}

std::string KaraokeImageExerciseParams::toString() const {
  std::ostringstream out;
  out << ExerciseParams::toString() << " karaoke pictures, objects: " << _karaokeObjects.size()
      << ", page images: " << _imagesParams.size() << ", page texts: " << _textsParams.size();
  return out.str();
}

}  // namespace ebook
