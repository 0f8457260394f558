/*
 * Draws a gap, holds the word that fills it and switches its look between filled, correct and
 * wrong. Setting the occupant runs settle(), which a subclass may replace; setChecked later only
 * reads the result, so the occupant has to be set before the gap is checked. The occupied flag is
 * separate and is set by the owner of the gap.
 */
#include "exercises/drag/DropObject.hpp"

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Filter.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

DropObject::DropObject(int index, double width, double height, const engine::TextFormat& format,
                       const std::vector<engine::TexturePtr>& frames, const engine::TexturePtr& highlight)
    : i(index) {
  if (!frames.empty()) {
    _bgMC = engine::FrameClip::create(frames, 12);
    _bgMC->setLoop(false);
    _bgMC->stop();
    _bgMC->setCurrentFrame(0);
    _bgMC->setWidth(width);
    _bgMC->setHeight(height);
    addChild(_bgMC);
  } else if (highlight) {
    _highlight = engine::Image::create(highlight);
    _highlight->setWidth(width);
    _highlight->setHeight(height);
    _highlight->setVisible(false);
    addChild(_highlight);
  }
  _textField = engine::TextField::create(width, height, "", format);
  _textField->setAutoScale(true);
  addChild(_textField);
}

void DropObject::setOccupiedBy(std::optional<Occupant> occupant) {
  _occupiedBy = occupant;
  _isSolved = settle(_occupiedBy);
}

// An empty gap is not solved. Slot 0 is right where answer is 1, so an answer left at 0 matches no
// slot from 0 up.
bool DropObject::settle(const std::optional<Occupant>& occupant) { return occupant && occupant->k + 1 == answer; }

void DropObject::setBgVisible(bool on) {
  if (_highlight) _highlight->setVisible(on);
}

void DropObject::setSelectedLook(bool on, std::uint32_t glowColor) {
  if (_bgMC) {
    Dispose::filter(*this);
    // The glow goes on the whole gap, so frame mode needs no highlight picture; the old filter is
    // disposed of first.
    if (on) setFilter(std::make_shared<engine::GlowFilter>(glowColor, 1, 15, 2, 0.5));
  } else {
    setBgVisible(on);
  }
}

void DropObject::setChecked(bool on) {
  auto button = _button.lock();
  if (on) {
    // An empty gap stays unchecked, and a second check changes nothing.
    if (!occupied || checked) return;
    int frame = _isSolved ? 2 : 3;
    if (_bgMC) _bgMC->setCurrentFrame(frame);
    if (button) button->setCurrentFrame(frame);
    _textField->setColor(_isSolved ? _colors.correct : _colors.wrong);
    if (_isSolved) _textField->setText(correctText());
    checked = true;
    setUseHandCursor(false);
  } else {
    if (!checked) return;
    // Back to the filled frame, not the empty one, because the word stays in the gap.
    if (_bgMC) _bgMC->setCurrentFrame(1);
    if (button) button->setCurrentFrame(1);
    _textField->setColor(_colors.normal);
    checked = false;
    setUseHandCursor(true);
  }
}

void DropObject::unload() {
  if (_unloaded) return;
  _unloaded = true;
  auto keep = weak_from_this().lock();
  guarded("DropObject unload", [&] {
    removeEventListeners();
    Dispose::filter(*this);
    if (_bgMC) Dispose::frameClip(_bgMC);
    if (_highlight) Dispose::image(_highlight);
    if (_textField) _textField->removeFromParent(true);
    _bgMC.reset();
    _highlight.reset();
    _textField.reset();
    removeFromParent(false);
    dispose();
  }, [&] {
    engine::trace("Drop Object unload Error !!!!");
  });
}

}  // namespace ebook
