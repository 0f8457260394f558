/*
 * Stores the root's common attributes before calling processXML, so a subclass's hook can already
 * rely on help() and the button position.
 */
#include "params/ExerciseParams.hpp"

#include "params/ParamConversions.hpp"

namespace ebook {

void ExerciseParams::read(const pugi::xml_node& root) {
  _help = ParamConversions::truthValue(root.attribute("help"));
  _bgMusicButtonX = ParamConversions::parseReal(root.attribute("bgMusicButtonX")).value_or(0);
  _bgMusicButtonY = ParamConversions::parseReal(root.attribute("bgMusicButtonY")).value_or(0);
  processXML(root);
}

}  // namespace ebook
