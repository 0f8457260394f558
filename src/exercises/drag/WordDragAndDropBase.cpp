/*
 * Runs a word bank exercise in which words are tapped, not dragged: a tap selects a chip and a tap
 * on an empty gap places it. Two fields carry the selection: _currDrag is the selected chip and
 * _dropFlag the index of a re-selected filled gap, or -1. place() and returnWord() are the pair
 * that moves a word in and out of a gap, and they keep the chip, the gap and its check button in
 * step. The setters fill plain records, from which presentExercise builds the items; showing the
 * answers only swaps the visible layer, so the learner's words survive it.
 */
#include "exercises/drag/WordDragAndDropBase.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/ConfigurationLists.hpp"
#include "exercises/ExerciseBaseServices.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

namespace {
constexpr const char* kKey = "wordDragAndDrop";

// Runs a touch handler only for the touch that has just ended on the object; a failure
// inside ends quietly.
void onEnded(engine::DisplayObject& object, const char* what, std::function<void()> fn) {
  ItemChecking::onTouchEnded(object, kKey, std::string("Drag And Drop Exercise, ") + what, std::move(fn));
}
}  // namespace

WordDragAndDropBase::WordDragAndDropBase(std::string qualifiedName, nlohmann::json notifications,
                                         std::string notificationText, bool categoryLayout)
    : ExerciseBase(std::move(qualifiedName), std::move(notifications), std::move(notificationText)),
      _categoryLayout(categoryLayout),
      _checking(*this, [this] {
        // Collected anew on each call, because the gaps do not exist yet when the constructor
        // runs.
        std::vector<CheckableItem*> items;
        for (auto& gap : _gaps) items.push_back(gap.get());
        return items;
      }) {
  _filesPrefix = FILES_PREFIX;
  _isCheckable = true;
  _hasShowAll = true;
  assets->enqueueFolder(ExerciseBaseServices::shell().applicationDirectory() + "/" + FOLDER);
  loadAssets();
}

void WordDragAndDropBase::setDropMCsXY(const std::vector<XY>& positions) {
  // Starts the slot list over, one record for each position with no size, text or copies, so
  // whatever the other slot setters stored before this call is lost.
  _slotRecords.clear();
  for (const XY& p : positions) _slotRecords.push_back({p, {0, 0}, "", 0});
}

void WordDragAndDropBase::setDropMCsDimensions(const std::vector<XY>& sizes) {
  appendTo(_slotRecords, sizes, [](SlotRecord& r, const XY& v) { r.size = v; });
}

void WordDragAndDropBase::setDropMCsTexts(const std::vector<std::string>& texts) {
  appendTo(_slotRecords, texts, [](SlotRecord& r, const std::string& v) { r.text = v; });
}

void WordDragAndDropBase::setDropMCsTimes(const std::vector<int>& times) {
  // A negative number counts as 0, which gives a slot without chips.
  appendTo(_slotRecords, times, [](SlotRecord& r, int v) { r.times = std::max(0, v); });
}

void WordDragAndDropBase::setHitMCsXY(const std::vector<XY>& positions) {
  // Also starts over, so the sizes, button positions and scales of the gaps have to be set after
  // this call. A button keeps scale 1 unless one is given.
  _gapRecords.clear();
  for (const XY& p : positions) _gapRecords.push_back({p, {0, 0}, {0, 0}, 1});
  _totalNum = static_cast<int>(_gapRecords.size());
}

void WordDragAndDropBase::setHitMCsDimensions(const std::vector<XY>& sizes) {
  appendTo(_gapRecords, sizes, [](GapRecord& r, const XY& v) { r.size = v; });
}

void WordDragAndDropBase::setHitButtonsXY(const std::vector<XY>& positions) {
  appendTo(_gapRecords, positions, [](GapRecord& r, const XY& v) { r.buttonPosition = v; });
}

void WordDragAndDropBase::setHitButtonsScale(const std::vector<double>& scales) {
  appendTo(_gapRecords, scales, [](GapRecord& r, double v) { r.buttonScale = v; });
}

void WordDragAndDropBase::setTextsFormat(const std::string& font, double size, bool bold) {
  _font = font;
  _fontSize = size;
  _fontBold = bold;
}

void WordDragAndDropBase::setTextsColors(std::uint32_t normal, std::uint32_t /*correct*/, std::uint32_t wrong,
                                         std::uint32_t disabled, std::uint32_t show) {
  _normalColor = normal;
  _wrongColor = wrong;
  _disabledColor = disabled;
  _showColor = show;
}

void WordDragAndDropBase::addClickBG(const ClickBGPtr& catcher, bool addToExercise, bool addListener) {
  _clickBG = catcher;
  _clickBGAdd = addToExercise;
  _clickBGListen = addListener;
}

engine::TextFormat WordDragAndDropBase::format(std::uint32_t color) const {
  engine::TextFormat f;
  f.font = _font.value_or("Arial");
  f.size = _fontSize;
  f.bold = _fontBold;
  f.color = color;
  f.hAlign = engine::HAlign::Center;
  f.vAlign = engine::VAlign::Center;
  return f;
}

void WordDragAndDropBase::addToStage() {
  setParameters(*assets);
  addRubrik();
  _atlas = assets->getTextureAtlas(ATLAS);
  // Moved to the bottom, as it would otherwise cover what was added before it.
  if (auto bg = addBackground()) setChildIndex(bg.get(), 0);
  presentExercise();
}

void WordDragAndDropBase::presentExercise() {
  initCustomTxts();
  if (_clickBG) {
    if (_clickBGAdd) {
      // Added before the slots, chips and gaps, so it lies under them and does not take their
      // taps.
      addChild(_clickBG);
      // Remembered for unload, which unloads the catcher only if this exercise put it on the
      // stage.
      _clickBGAdded = true;
    }
    if (_clickBGListen) {
      onEnded(*_clickBG, "background", [this] { catcherTapped(); });
    }
  }
  if (!_font) engine::trace(name(), ", text format not set; Arial 20 is used");

  engine::TexturePtr slotPicture = assets->getTexture(SLOT_PICTURE);
  engine::TexturePtr chipPicture = assets->getTexture(CHIP_PICTURE);
  // Only one of the two gap looks is fetched, and a gap picks its mode by whether it is given
  // frames.
  engine::TexturePtr highlight = _drBackground ? nullptr : assets->getTexture(HIGHLIGHT_PICTURE);
  std::vector<engine::TexturePtr> gapFrames;
  if (_drBackground) gapFrames = assets->getTextures(GAP_FRAMES_PREFIX);
  std::vector<engine::TexturePtr> buttonFrames = assets->getTextures(CHECK_BUTTON_PREFIX);
  if (!slotPicture || !chipPicture || buttonFrames.empty()) {
    engine::trace(name(), ", the pictures of ", ATLAS, " are not there; the items are left out");
    ExerciseBase::presentExercise();
    return;
  }

  // Slots.
  for (std::size_t k = 0; k < _slotRecords.size(); ++k) {
    const SlotRecord& r = _slotRecords[k];
    double w = r.size[0], h = r.size[1];
    // Whichever picture is larger depends on the layout. With w = 100 the category layout makes
    // the slot 102 wide and its chips 100; the other layout makes the slot 100 and the chips 102.
    // The text box stays 100 in both.
    double pw = _categoryLayout ? w + 2 : w, ph = _categoryLayout ? h + 2 : h;
    auto slot = std::make_shared<DragBaseObject>(static_cast<int>(k), r.times, r.text, slotPicture, pw, ph, w, h,
                                                 format(_disabledColor));
    slot->setPosition(r.position[0], r.position[1]);
    // The handler holds a raw pointer, since a shared one stored on the slot itself would keep the
    // slot alive for good. The chips below do the same.
    DragBaseObject* raw = slot.get();
    onEnded(*slot, "slot", [this, raw] { slotTapped(raw); });
    slot->setUseHandCursor(true);
    addChild(slot);
    _slots.push_back(slot);
  }
  // Chips, slot by slot and copy by copy, all on their slot's place.
  for (std::size_t k = 0; k < _slotRecords.size(); ++k) {
    const SlotRecord& r = _slotRecords[k];
    double w = r.size[0], h = r.size[1];
    double pw = _categoryLayout ? w : w + 2, ph = _categoryLayout ? h : h + 2;
    std::vector<DragObjectPtr> stack;
    // Later copies lie on top, so with times = 3 copy 2 is the first to be tapped and copy 0 the
    // last.
    for (int c = 0; c < r.times; ++c) {
      auto chip = std::make_shared<DragObject>(static_cast<int>(k), c, r.text, chipPicture, pw, ph, w, h,
                                               format(_normalColor));
      chip->setPosition(r.position[0], r.position[1]);
      DragObject* raw = chip.get();
      onEnded(*chip, "chip", [this, raw] { chipTapped(raw); });
      chip->setUseHandCursor(true);
      addChild(chip);
      stack.push_back(chip);
    }
    _chips.push_back(std::move(stack));
  }
  // Gaps, each followed by its check button.
  DropObject::Colors colors{_normalColor, CORRECT_COLOR, _wrongColor};
  // The gaps, their buttons, the overlays and the overlay buttons are built in the order of the
  // records, so one index i names the same gap in all these lists.
  for (int i = 0; i < gapCount(); ++i) {
    const GapRecord& r = _gapRecords[i];
    auto gap = makeGap(i, r.size[0], r.size[1], format(_normalColor), gapFrames, highlight, false);
    gap->setPosition(r.position[0], r.position[1]);
    gap->setColors(colors);
    onEnded(*gap, "gap", [this, i] { gapTapped(i); });
    gap->setUseHandCursor(true);
    addChild(gap);
    _gaps.push_back(gap);

    auto button = engine::FrameClip::create(buttonFrames, 12);
    button->setLoop(false);
    button->stop();
    button->setCurrentFrame(0);
    button->setName(std::string("dnd_chkbtn_") + std::to_string(i) + "_0");
    button->setPosition(r.buttonPosition[0], r.buttonPosition[1]);
    button->setScale(r.buttonScale);
    addChild(button);
    gap->attachCheckButton(button);
    _gapButtons.push_back(button);
  }
  // Answer overlays, each followed by its button; hidden.
  for (int i = 0; i < gapCount(); ++i) {
    const GapRecord& r = _gapRecords[i];
    auto overlay = makeGap(i, r.size[0], r.size[1], format(_showColor), gapFrames, highlight, true);
    overlay->setPosition(r.position[0], r.position[1]);
    overlay->setText(overlayText(i));
    overlay->setVisible(false);
    addChild(overlay);
    _overlays.push_back(overlay);

    auto button = engine::FrameClip::create(buttonFrames, 12);
    button->setLoop(false);
    button->stop();
    button->setCurrentFrame(0);
    button->setName(std::string("dnd_chkbtn_") + std::to_string(i));
    button->setPosition(r.buttonPosition[0], r.buttonPosition[1]);
    button->setScale(r.buttonScale);
    button->setVisible(false);
    addChild(button);
    _overlayButtons.push_back(button);
  }
  _checking.recount(false);
  ExerciseBase::presentExercise();
}

// Finds the chip by the slot and copy numbers kept in the gap. An empty gap, or a number outside
// the lists, gives null, so the result has to be tested before use.
DragObject* WordDragAndDropBase::chipOf(const DropObject& gap) const {
  const auto& occupant = gap.occupiedBy();
  if (!occupant) return nullptr;
  if (occupant->k < 0 || occupant->k >= static_cast<int>(_chips.size())) return nullptr;
  const auto& stack = _chips[occupant->k];
  if (occupant->c < 0 || occupant->c >= static_cast<int>(stack.size())) return nullptr;
  return stack[occupant->c].get();
}

void WordDragAndDropBase::removeChipGlows() {
  for (auto& stack : _chips)
    for (auto& chip : stack) chip->removeFilter();
}

void WordDragAndDropBase::removeGapHighlights() {
  for (auto& gap : _gaps) gap->setSelectedLook(false, filterColor);
}

// Drops the selection without moving a word: a re-selected gap keeps what it holds. Both fields
// are reset together, because a gap that is re-selected has set both.
void WordDragAndDropBase::endSelection() {
  removeGapHighlights();
  removeChipGlows();
  _currDrag = nullptr;
  _dropFlag = -1;
}

// Expects gap i to be empty. Placing copy 2 of slot 1 stores {1, 2}, so a plain gap whose answer
// is 2 is now solved, and hiding the chip uncovers the next copy or the grey word.
void WordDragAndDropBase::place(DragObject& chip, int i) {
  DropObject& gap = *_gaps[i];
  if (gap.bgMC()) gap.bgMC()->setCurrentFrame(1);
  gap.textField()->setColor(_normalColor);
  gap.setText(chip.text());
  auto& button = _gapButtons[i];
  button->setCurrentFrame(1);
  // The button takes touches only while its gap is filled; returnWord removes the handler under
  // the same key.
  onEnded(*button, "check button", [this, i] { checkButtonTapped(i); });
  button->setUseHandCursor(true);
  gap.occupied = true;
  gap.setOccupiedBy(DropObject::Occupant{chip.i, chip.j});
  chip.setVisible(false);
  chip.placed = true;
}

// Undoes place() for gap i and clears the checked state as well. It leaves _currDrag and _dropFlag
// alone, so the callers reset them or start a new placement.
void WordDragAndDropBase::returnWord(int i) {
  DropObject& gap = *_gaps[i];
  if (gap.bgMC()) gap.bgMC()->setCurrentFrame(0);
  gap.setSelectedLook(false, filterColor);
  // The chip is found through the occupant, so this has to come before the occupant is cleared at
  // the end.
  if (DragObject* chip = chipOf(gap)) {
    chip->placed = false;
    // While the answers are shown the chip stays hidden; hideAll brings it back, because placed is
    // now false.
    chip->setVisible(!_showingAll);
  }
  gap.setText("");
  gap.textField()->setColor(_normalColor);
  auto& button = _gapButtons[i];
  button->setCurrentFrame(0);
  button->removeEventListener(engine::TouchEvent::TOUCH, kKey);
  button->setUseHandCursor(false);
  gap.occupied = false;
  // Set directly and not through setChecked(false), which would put the gap and its button on the
  // filled frame instead of the empty one.
  gap.checked = false;
  gap.setUseHandCursor(true);
  gap.setOccupiedBy(std::nullopt);
}

// With a gap re-selected, a tap on a chip means "put the word back" and works only on the word's
// own stack. If the gap holds a word of slot 2, a chip of slot 2 returns it, while a chip of slot
// 4 leaves the gap and the selection as they are. With no gap re-selected, the tap selects the
// chip.
void WordDragAndDropBase::chipTapped(DragObject* chip) {
  if (_dropFlag != -1) {
    // A reference into the gap, which returnWord empties, so its value must not be read after that
    // call.
    const auto& occupant = _gaps[_dropFlag]->occupiedBy();
    if (occupant && occupant->k == chip->i) {
      returnWord(_dropFlag);
      removeChipGlows();
      _currDrag = nullptr;
      _dropFlag = -1;
    }
    _checking.recount(false);
    return;
  }
  removeChipGlows();
  chip->addFilter(filterColor, 1, 15);
  _currDrag = chip;
}

// Serves the stack whose copies are all in use: with times = 1 and the word in a gap, no chip is
// left to tap, and the bare slot takes the word back instead. Without a re-selected gap the tap
// does nothing.
void WordDragAndDropBase::slotTapped(DragBaseObject* slot) {
  if (_dropFlag == -1) return;
  const auto& occupant = _gaps[_dropFlag]->occupiedBy();
  if (occupant && occupant->k == slot->i) {
    returnWord(_dropFlag);
    removeChipGlows();
    _currDrag = nullptr;
    _dropFlag = -1;
  }
  _checking.recount(false);
}

// An empty gap takes the selected word, and a filled one becomes the re-selected gap. A tap on a
// second filled gap moves the selection there; the two words are not exchanged.
void WordDragAndDropBase::gapTapped(int i) {
  DropObject& gap = *_gaps[i];
  if (gap.checked) return;  // a checked gap keeps its word until it is unchecked
  if (_currDrag && !gap.occupied) {
    DragObject* chip = _currDrag;
    // Moves a word from one gap to another, say from gap 0 to gap 2. The return comes first
    // because it frees and shows the chip, and place() then hides it and marks it placed again; in
    // the reverse order the chip would show on its stack while its word fills gap 2.
    if (_dropFlag != -1) returnWord(_dropFlag);
    removeChipGlows();
    place(*chip, i);
    _currDrag = nullptr;
    _dropFlag = -1;
    _checking.recount(false);
  } else if (gap.occupied) {
    removeChipGlows();
    removeGapHighlights();
    // This chip is hidden, but selecting it lets the next tap on an empty gap move the word there.
    _currDrag = chipOf(gap);
    gap.setSelectedLook(true, filterColor);
    _dropFlag = i;
  } else {
    engine::trace("Drag And Drop Exercise, Please Click on a Drag Object First");
  }
}

void WordDragAndDropBase::catcherTapped() {
  // Tested before _currDrag, because a re-selected gap normally sets that too, and then the word
  // has to go back and not merely lose its selection.
  if (_dropFlag != -1) {
    returnWord(_dropFlag);
    removeChipGlows();
    _currDrag = nullptr;
    _dropFlag = -1;
    _checking.recount(false);
  } else if (_currDrag) {
    _currDrag->removeFilter();
    _currDrag = nullptr;
  }
}

void WordDragAndDropBase::checkButtonTapped(int i) {
  if (!_gaps[i]->occupied) return;
  // Comes before the check, since gapTapped ignores a checked gap but a slot or background tap
  // would still act on _dropFlag.
  endSelection();
  _checking.checkButtonTapped(*_gaps[i]);
}

void WordDragAndDropBase::checkAll() {
  // A pending selection ends first: a re-selected gap that is now checked could
  // otherwise lose its word and stay checked with nothing in it.
  endSelection();
  _checking.checkAll();
}

void WordDragAndDropBase::uncheckAll() { _checking.uncheckAll(); }

// Swaps the gaps and their buttons for the overlays, whose texts were set when they were built.
// The gaps are only hidden, so their words and checked states are kept. Hiding the chips uncovers
// the grey words of the slots, which take no touches meanwhile.
void WordDragAndDropBase::showAll() {
  endSelection();
  // Tells returnWord not to show a chip while the answers are up.
  _showingAll = true;
  for (std::size_t i = 0; i < _gaps.size(); ++i) {
    _gaps[i]->setVisible(false);
    _gapButtons[i]->setVisible(false);
    _overlays[i]->setVisible(true);
    _overlayButtons[i]->setVisible(true);
  }
  for (auto& stack : _chips)
    for (auto& chip : stack) chip->setVisible(false);
  for (auto& slot : _slots) {
    slot->setTouchable(false);
    slot->setUseHandCursor(false);
  }
}

void WordDragAndDropBase::hideAll() {
  _showingAll = false;
  for (std::size_t i = 0; i < _gaps.size(); ++i) {
    _gaps[i]->setVisible(true);
    _gapButtons[i]->setVisible(true);
    _overlays[i]->setVisible(false);
    _overlayButtons[i]->setVisible(false);
  }
  // showAll hid used and free chips alike, and placed tells them apart: only the free ones show
  // again.
  for (auto& stack : _chips)
    for (auto& chip : stack) chip->setVisible(!chip->placed);
  for (auto& slot : _slots) {
    slot->setTouchable(true);
    slot->setUseHandCursor(true);
  }
}

void WordDragAndDropBase::unload() {
  if (isUnloaded()) return;
  // Keeps the exercise alive to the end of this method, in case the teardown drops the last other
  // reference to it.
  auto keep = weak_from_this().lock();
  guarded("WordDragAndDropBase unload", [&] {
    // A raw pointer into _chips, cleared before the chips are unloaded.
    _currDrag = nullptr;
    _dropFlag = -1;
    if (_clickBG) {
      // The handler captures this exercise, and a catcher that was not added here may outlive it,
      // so the handler is removed in either case.
      _clickBG->removeEventListener(engine::TouchEvent::TOUCH, kKey);
      if (_clickBGAdded) _clickBG->unload();
    }
    _clickBG.reset();
    Dispose::atlas(_atlas);
    _atlas.reset();
    for (std::size_t i = 0; i < _gaps.size(); ++i) {
      _gaps[i]->unload();
      Dispose::frameClip(_gapButtons[i]);
    }
    for (auto& slot : _slots) slot->unload();
    for (auto& stack : _chips)
      for (auto& chip : stack) chip->unload();
    for (std::size_t i = 0; i < _overlays.size(); ++i) {
      _overlays[i]->unload();
      Dispose::frameClip(_overlayButtons[i]);
    }
    _gaps.clear();
    _gapButtons.clear();
    _slots.clear();
    _chips.clear();
    _overlays.clear();
    _overlayButtons.clear();
  }, [&] {
    engine::trace(name(), ", unload error.");
  });
  ExerciseBase::unload();
}

}  // namespace ebook
