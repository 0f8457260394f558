/*
 * Shows a target's check state on its check button, the copy on it and its reward picture,
 * skipping whichever of them is not there. The solved flag and these links are set from outside;
 * setChecked only reads them.
 */
#include "exercises/drag/DropPictureObject.hpp"

namespace ebook {

DropPictureObject::DropPictureObject(const engine::TexturePtr& picture, int number, int answerSource, double x, double y,
                                     double scale)
    : engine::Image(picture), i(number), answer(answerSource) {
  setName("dndp_drop_" + std::to_string(i));
  setPosition(x, y);
  setWidth(width() * scale);
  setHeight(height() * scale);
}

void DropPictureObject::setChecked(bool on) {
  // Held weakly, so the target does not keep a copy alive.
  auto placedCopy = copy.lock();
  if (on) {
    if (checkButton) checkButton->setState(solved ? ExerciseCheckButton::CORRECT : ExerciseCheckButton::WRONG);
    if (placedCopy) placedCopy->addFilter(solved ? correctColor : wrongColor);
    if (reward) reward->setVisible(solved);
    setUseHandCursor(false);
    checked = true;
  } else {
    if (checkButton) checkButton->setState(ExerciseCheckButton::ENABLED);
    if (placedCopy) placedCopy->removeFilter();
    if (reward) reward->setVisible(false);
    setUseHandCursor(true);
    checked = false;
  }
}

}  // namespace ebook
