/*
 * Reads the linked form in one pass: page pictures and texts from the root, and objects, pictures
 * and texts from the first exercise element. The objects hold only link numbers at this point;
 * KaraokeObjectParams::assignLinkedObjects matches them to the exercise records later.
 */
#include "params/KaraokeImageExercise2Params.hpp"

#include <sstream>

#include "params/KaraokeImageExerciseParams.hpp"

namespace ebook {

void KaraokeImageExercise2Params::processXML(const pugi::xml_node& root) {
  pugi::xml_node exercise = root.child("exercises").child("exercise");
  KaraokeImageExerciseParams::readExerciseAttributes(exercise, _imageGlowColor, _textHighlightColor, _handleHtmlTexts);
  for (auto object : exercise.child("objects").children("object"))
    _karaokeObjects.push_back(KaraokeObjectParams::fromXML(object));
  for (auto image : root.child("images").children("image")) _imagesParams.push_back(ImageParams::fromXML(image));
  for (auto text : root.child("texts").children("text")) _textsParams.push_back(TextParams::fromXML(text));
  // Held by shared pointer because an ObjectLink keeps the very record whose displayObject it
  // uses; a copy would not see a picture assigned later.
  for (auto image : exercise.child("images").children("image"))
    _karaokeImagesParams.push_back(std::make_shared<ImageParams>(ImageParams::fromXML(image)));
  for (auto text : exercise.child("texts").children("text"))
    _karaokeTextsParams.push_back(std::make_shared<TextParams>(TextParams::fromXML(text)));
}

std::string KaraokeImageExercise2Params::toString() const {
  std::ostringstream out;
  out << ExerciseParams::toString() << " linked karaoke pictures, objects: " << _karaokeObjects.size()
      << ", exercise images: " << _karaokeImagesParams.size() << ", exercise texts: " << _karaokeTextsParams.size();
  return out.str();
}

}  // namespace ebook
