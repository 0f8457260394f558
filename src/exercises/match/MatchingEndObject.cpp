/*
 * Draws an end marker and keeps the verdict on the starts joined to it. The exercise edits
 * matchedTo and then calls evaluate, which refreshes solved, matched and the button. setChecked
 * later shows the stored verdict, so evaluate has to come first.
 */
#include "exercises/match/MatchingEndObject.hpp"

#include <algorithm>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

MatchingEndObject::MatchingEndObject(std::vector<engine::TexturePtr> frames, int index, double x, double y, double scale)
    : i(index) {
  setName("match_end_" + std::to_string(i));
  _clip = engine::FrameClip::create(std::move(frames), 12);
  _clip->setLoop(false);
  _clip->stop();
  _clip->setCurrentFrame(0);
  _clip->alignPivotCenter();
  _clip->setScale(scale);
  addChild(_clip);
  setPosition(x, y);
}

void MatchingEndObject::setClicked(bool on) {
  _clicked = on;
  if (_clip && _clip->numFrames() > 1) _clip->setCurrentFrame(on ? 1 : 0);
}

// Comparing sizes and then membership is enough only while neither list holds duplicates. With
// answers {1, 3}, matchedTo {2, 0} is solved, since 2 + 1 and 0 + 1 are both listed; {0} fails on
// size.
void MatchingEndObject::evaluate() {
  solved = matchedTo.size() == answers.size() &&
           std::all_of(matchedTo.begin(), matchedTo.end(), [&](int start) {
             return std::find(answers.begin(), answers.end(), start + 1) != answers.end();
           });
  matched = !matchedTo.empty();
  if (checkBtn) {
    if (matched) {
      checkBtn->setState(ExerciseCheckButton::ENABLED);
      checkBtn->addListener();
    } else {
      checkBtn->setState(ExerciseCheckButton::DISABLED);
      checkBtn->removeListener();
    }
  }
  engine::trace("Matching End Object: ", i, ", solved: ", solved ? "true" : "false");
}

void MatchingEndObject::setChecked(bool on) {
  checked = on;
  if (checkBtn)
    checkBtn->setState(on ? (solved ? ExerciseCheckButton::CORRECT : ExerciseCheckButton::WRONG)
                          : ExerciseCheckButton::ENABLED);
  setUseHandCursor(!on);
}

void MatchingEndObject::unload() {
  guarded("MatchingEndObject unload", [&] {
    removeEventListeners();
    // The button is a child of the exercise, not of this sprite, so it is unloaded separately.
    if (checkBtn) checkBtn->unload();
    checkBtn.reset();
    Dispose::frameClip(_clip);
    _clip.reset();
    removeFromParent(false);
    dispose();
  }, [&] {
    engine::trace("Matching End Object, unload error.");
  });
}

}  // namespace ebook
