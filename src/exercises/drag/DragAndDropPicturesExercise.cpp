/*
 * Builds a tap-to-place picture exercise from two record lists, one for sources and one for
 * targets, and runs its selection. The setters fill the records, addToStage fetches the atlases,
 * and presentExercise turns the records into display objects whose touches come back to the tapped
 * methods. Selection lives in two fields: _currDrag is the glowing copy, and _dropFlag is the
 * number of the target it lies on, or -1 when it is not placed. place and release keep target,
 * copy and check button in step, while _checking does the checking and counting over _targets.
 */
#include "exercises/drag/DragAndDropPicturesExercise.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "declarations/AssetDeclarations.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/ConfigurationLists.hpp"
#include "exercises/ExerciseBaseServices.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

namespace {
constexpr const char* kKey = "dragAndDropPictures";

// Listens for the touch that ends on the object; a failure inside ends quietly.
void listen(engine::DisplayObject& object, std::function<void()> fn) {
  // The listener is registered under kKey, and stopListening and unload remove it by that same
  // key, so the two must stay equal.
  ItemChecking::onTouchEnded(object, kKey, "Drag & Drop Pictures Exercise, touch", std::move(fn));
  object.setUseHandCursor(true);
}

void stopListening(engine::DisplayObject& object) {
  object.removeEventListener(engine::TouchEvent::TOUCH, kKey);
  object.setUseHandCursor(false);
}
}  // namespace

DragAndDropPicturesExercise::DragAndDropPicturesExercise(nlohmann::json notifications, std::string notificationText)
    : ExerciseBase("exercises.DragAndDropPictures.DragAndDropPicturesExercise", std::move(notifications),
                   std::move(notificationText)),
      _checking(*this, [this] {
        // The list is collected when it is asked for, because _targets is still empty during
        // construction and fills only in presentExercise.
        std::vector<CheckableItem*> items;
        for (auto& t : _targets) items.push_back(t.get());
        return items;
      }) {
  _filesPrefix = FILES_PREFIX;
  _isCheckable = true;
  _hasShowAll = true;
  assets->enqueueFolder(ExerciseBaseServices::shell().applicationDirectory() + "/" + FOLDER);
  loadAssets();
}

void DragAndDropPicturesExercise::helpOn(bool dragBaseMCs, bool showMCs) {
  _helpOnDrag = dragBaseMCs;
  _helpOnShow = showMCs;
}

void DragAndDropPicturesExercise::addClickBG(const ClickBGPtr& catcher, bool addToExercise, bool addListener) {
  _clickBG = catcher;
  _clickBGAdd = addToExercise;
  _clickBGListen = addListener;
}

void DragAndDropPicturesExercise::setColors(std::uint32_t normal, std::uint32_t correct, std::uint32_t wrong) {
  _normalColor = normal;
  _correctColor = correct;
  _wrongColor = wrong;
}

// Starts the source list anew with scale 1, one copy and a reward at 0,0. Calling it after the
// other source setters would throw their values away, so positions come first.
void DragAndDropPicturesExercise::setDropMCsXY(const std::vector<XY>& positions) {
  _sourceRecords.clear();
  for (const XY& p : positions) _sourceRecords.push_back({p, 1, 1, {0, 0}, 1});
}

void DragAndDropPicturesExercise::setDropMCsPercent(const std::vector<double>& scales) {
  appendTo(_sourceRecords, scales, [](SourceRecord& r, double v) { r.scale = v; });
}

void DragAndDropPicturesExercise::setDropMCsTimes(const std::vector<int>& times) {
  // A negative count becomes 0, and such a source is shown without copies.
  appendTo(_sourceRecords, times, [](SourceRecord& r, int v) { r.times = std::max(0, v); });
}

// Starts the target list anew, as setDropMCsXY does for the sources, and sets the exercise's total
// to one per target. The default answer 0 names no source, since sources count from 1.
void DragAndDropPicturesExercise::setHitMCsXY(const std::vector<XY>& positions) {
  _targetRecords.clear();
  for (const XY& p : positions) _targetRecords.push_back({p, 1, {0, 0}, 1, 0});
  _totalNum = static_cast<int>(_targetRecords.size());
}

void DragAndDropPicturesExercise::setHitMCsPercent(const std::vector<double>& scales) {
  appendTo(_targetRecords, scales, [](TargetRecord& r, double v) { r.scale = v; });
}

void DragAndDropPicturesExercise::setHitMCsCheckButtonsXY(const std::vector<XY>& positions) {
  appendTo(_targetRecords, positions, [](TargetRecord& r, const XY& v) { r.buttonPosition = v; });
}

void DragAndDropPicturesExercise::setHitMCsCheckButtonsPercent(const std::vector<double>& scales) {
  appendTo(_targetRecords, scales, [](TargetRecord& r, double v) { r.buttonScale = v; });
}

void DragAndDropPicturesExercise::setAnswers(const std::vector<int>& answers) {
  appendTo(_targetRecords, answers, [](TargetRecord& r, int v) { r.answer = v; });
}

void DragAndDropPicturesExercise::setShowMCsXY(const std::vector<XY>& positions) {
  // The flag is read at the time of this call, so showMCsExist has to be set before the reward
  // positions and scales are given.
  if (!showMCsExist) return;
  appendTo(_sourceRecords, positions, [](SourceRecord& r, const XY& v) { r.showPosition = v; });
}

void DragAndDropPicturesExercise::setShowMCsPercent(const std::vector<double>& scales) {
  if (!showMCsExist) {
    engine::trace("Drag & Drop Pictures Exercise, Show MCs do not exist");
    return;
  }
  appendTo(_sourceRecords, scales, [](SourceRecord& r, double v) { r.showScale = v; });
}

void DragAndDropPicturesExercise::addToStage() {
  setParameters(*assets);
  addRubrik();
  // Index 0 puts the background behind the children that are already there.
  if (auto bg = addBackground()) setChildIndex(bg.get(), 0);
  _atlas = assets->getTextureAtlas(ATLAS);
  _objectAtlas = assets->getTextureAtlas(OBJECT_ATLAS);
  presentExercise();
}

void DragAndDropPicturesExercise::presentExercise() {
  initCustomTxts();
  if (_clickBG) {
    if (_clickBGAdd) {
      addChild(_clickBG);
      // Remembered for unload, which unloads the catcher only if it was added here.
      _clickBGAdded = true;
    }
    if (_clickBGListen) listen(*_clickBG, [this] { catcherTapped(); });
    // listen switches the hand cursor on; the catcher is only a surface for taps beside the items,
    // so it is switched off again.
    _clickBG->setUseHandCursor(false);
  }
  std::vector<engine::TexturePtr> buttonFrames = assets->getTextures(CHECK_BUTTON_PREFIX);
  engine::TexturePtr targetPicture = assets->getTexture(TARGET_PICTURE);
  bool complete = !buttonFrames.empty() && targetPicture;
  // Picture names count from 0 while the objects count from 1: source 1 shows dndp_drag_0. One
  // missing picture is enough to leave out all items, so the code below can rely on every source
  // picture, the target picture and the button frames being there.
  for (std::size_t k = 0; k < _sourceRecords.size() && complete; ++k)
    complete = assets->hasTexture(SOURCE_PICTURE_PREFIX + std::to_string(k));
  if (!complete) {
    engine::trace(name(), ", the pictures of ", OBJECT_ATLAS, " or ", ATLAS, " are not there; the items are left out");
    ExerciseBase::presentExercise();
    return;
  }

  // Sources, then their copies lying on them (or fanned out below with help).
  for (std::size_t k = 0; k < _sourceRecords.size(); ++k) {
    const SourceRecord& r = _sourceRecords[k];
    auto picture = assets->getTexture(SOURCE_PICTURE_PREFIX + std::to_string(k));
    auto source = std::make_shared<DragBasePictureObject>(picture, static_cast<int>(k) + 1, r.times, r.position[0],
                                                          r.position[1], r.scale);
    // The listener captures a raw pointer because it hangs on the object itself; a shared pointer
    // there would let the object keep itself alive.
    DragBasePictureObject* raw = source.get();
    listen(*source, [this, raw] { sourceTapped(raw); });
    addChild(source);
    _sources.push_back(source);
  }
  // A second loop, so that the copies are added after all sources and lie above them, whatever
  // source they belong to.
  for (std::size_t k = 0; k < _sourceRecords.size(); ++k) {
    const SourceRecord& r = _sourceRecords[k];
    auto picture = assets->getTexture(SOURCE_PICTURE_PREFIX + std::to_string(k));
    std::vector<DragPictureObjectPtr> copies;
    for (int j = 1; j <= r.times; ++j) {
      auto copy = std::make_shared<DragPictureObject>(picture, static_cast<int>(k) + 1, j, r.scale);
      // With help on and a source at y 200, copies 1, 2 and 3 lie at 250, 300 and 350; without
      // help they all lie at 200, one on the other.
      copy->setPosition(r.position[0], r.position[1] + (_helpOnDrag ? HELP_STEP * j : 0));
      DragPictureObject* raw = copy.get();
      listen(*copy, [this, raw] { copyTapped(raw); });
      addChild(copy);
      copies.push_back(copy);
    }
    // Pushed even when empty, because _copies is indexed by source number minus 1.
    _copies.push_back(std::move(copies));
  }
  // Targets, each followed by its check button.
  for (std::size_t t = 0; t < _targetRecords.size(); ++t) {
    const TargetRecord& r = _targetRecords[t];
    auto target = std::make_shared<DropPictureObject>(targetPicture, static_cast<int>(t) + 1, r.answer, r.position[0],
                                                      r.position[1], r.scale);
    target->correctColor = _correctColor;
    target->wrongColor = _wrongColor;
    DropPictureObject* raw = target.get();
    listen(*target, [this, raw] { targetTapped(raw); });
    addChild(target);
    _targets.push_back(target);

    // Starts disabled and without a listener of this class; place switches both on and release
    // switches them off again.
    auto button = ExerciseCheckButton::create(buttonFrames, static_cast<int>(t) + 1, r.buttonPosition[0],
                                              r.buttonPosition[1], r.buttonScale, nullptr, engine::TouchEvent::TOUCH,
                                              ExerciseCheckButton::DISABLED, false);
    addChild(button);
    target->checkButton = button;
    _dropBtns.push_back(button);
  }
  _dropFlag = -1;
  // The answers: the right picture on each target's place, with a button that never
  // reacts; hidden until show-all.
  for (std::size_t t = 0; t < _targetRecords.size(); ++t) {
    const TargetRecord& r = _targetRecords[t];
    // An answer outside the sources, such as the default 0 with k = -1, leaves the picture null
    // and the scale 1. The entry is still made, so _solutionCopies keeps one per target.
    int k = r.answer - 1;
    engine::TexturePtr picture;
    double scale = 1;
    if (k >= 0 && k < static_cast<int>(_sourceRecords.size())) {
      picture = assets->getTexture(SOURCE_PICTURE_PREFIX + std::to_string(k));
      scale = _sourceRecords[k].scale;
    }
    auto answerCopy = std::make_shared<DragPictureObject>(picture, r.answer, 0, scale);
    answerCopy->setPosition(r.position[0], r.position[1]);
    answerCopy->setVisible(false);
    addChild(answerCopy);
    _solutionCopies.push_back(answerCopy);

    auto button = ExerciseCheckButton::create(buttonFrames, static_cast<int>(t) + 1, r.buttonPosition[0],
                                              r.buttonPosition[1], r.buttonScale, nullptr, engine::TouchEvent::TOUCH,
                                              ExerciseCheckButton::DISABLED, false);
    button->setVisible(false);
    addChild(button);
    _solutionButtons.push_back(button);
  }
  // Reward images, one per target, of its answer source.
  if (showMCsExist) {
    for (std::size_t t = 0; t < _targetRecords.size(); ++t) {
      int k = _targetRecords[t].answer - 1;
      std::string pictureName = REWARD_PICTURE_PREFIX + std::to_string(k);
      if (k < 0 || k >= static_cast<int>(_sourceRecords.size()) || !assets->hasTexture(pictureName)) {
        // The null entry keeps _rewards parallel to _targets; showAll has to test for it.
        _rewards.push_back(nullptr);
        continue;
      }
      const SourceRecord& r = _sourceRecords[k];
      auto reward = engine::Image::create(assets->getTexture(pictureName));
      reward->setName(pictureName);
      reward->setPosition(r.showPosition[0], r.showPosition[1]);
      reward->setWidth(reward->width() * r.showScale);
      reward->setHeight(reward->height() * r.showScale);
      reward->setVisible(_helpOnShow);
      addChild(reward);
      _targets[t]->reward = reward;
      _rewards.push_back(reward);
    }
  }
  _checking.recount(false);
  ExerciseBase::presentExercise();
}

// _dropFlag holds a target number from 1, so 3 means _targets[2]; -1 and anything else out of
// range give null, which callers read as no placed copy being selected.
DropPictureObject* DragAndDropPicturesExercise::selectedTarget() const {
  if (_dropFlag < 1 || _dropFlag > static_cast<int>(_targets.size())) return nullptr;
  return _targets[_dropFlag - 1].get();
}

// Finds the copy through the numbers stored by place, both from 1: occupant source 2, copy 3 is
// _copies[1][2]. An empty target gives null.
DragPictureObject* DragAndDropPicturesExercise::copyOn(const DropPictureObject& target) const {
  if (!target.occupiedBy) return nullptr;
  int k = target.occupiedBy->source - 1, j = target.occupiedBy->copy - 1;
  if (k < 0 || k >= static_cast<int>(_copies.size()) || j < 0 || j >= static_cast<int>(_copies[k].size()))
    return nullptr;
  return _copies[k][j].get();
}

// Placed copies are skipped, so the glow of a checked copy survives a change of selection. The
// glow of a selected placed copy has to be removed by endSelection, or by calling release first,
// which makes the copy count as not placed.
void DragAndDropPicturesExercise::removeFilters() {
  for (auto& copies : _copies)
    for (auto& copy : copies)
      if (!copy->placed) copy->removeFilter();
}

// Clears the selection without moving anything. The selected copy on an unchecked target loses its
// glow here, since removeFilters passes over it; on a checked target the glow stays. _dropFlag is
// reset last because selectedTarget reads it.
void DragAndDropPicturesExercise::endSelection() {
  removeFilters();
  if (DropPictureObject* target = selectedTarget())
    if (!target->checked)
      if (DragPictureObject* copy = copyOn(*target)) copy->removeFilter();
  _currDrag = nullptr;
  _dropFlag = -1;
}

// Expects an empty target and a copy that lies on no other target; targetTapped releases the
// previous target first.
void DragAndDropPicturesExercise::place(DragPictureObject& copy, DropPictureObject& target) {
  // Targets are added after the copies and so lie above them; full transparency lets the placed
  // copy show through.
  target.setAlpha(0);
  target.occupied = true;
  target.occupiedBy = DropPictureObject::Occupant{copy.i, copy.j};
  target.copy = std::static_pointer_cast<DragPictureObject>(copy.self());
  DropPictureObject* raw = &target;
  ExerciseCheckButton& button = *target.checkButton;
  button.setState(ExerciseCheckButton::ENABLED);
  listen(button, [this, raw] { checkButtonTapped(raw); });
  copy.setPosition(target.x(), target.y());
  copy.placed = true;
  // Only the source number counts, so any copy of the right source solves the target: with answer
  // 2, copies 1 and 2 of source 2 are equally right.
  target.solved = copy.i == target.answer;
}

// Undoes place and sends the copy back to its source's position. The copy must be looked up before
// occupiedBy is reset, as copyOn finds it only through that. The selection fields are left alone;
// callers reset them, and call removeFilters after this so that the returned copy loses its glow.
void DragAndDropPicturesExercise::release(DropPictureObject& target) {
  if (target.checked) target.setChecked(false);
  ExerciseCheckButton& button = *target.checkButton;
  button.setState(ExerciseCheckButton::DISABLED);
  stopListening(button);
  if (DragPictureObject* copy = copyOn(target)) {
    const SourceRecord& r = _sourceRecords[copy->i - 1];
    copy->setPosition(r.position[0], r.position[1]);
    copy->placed = false;
  }
  target.setAlpha(1);
  target.occupied = false;
  target.occupiedBy.reset();
  target.copy.reset();
  target.solved = false;
}

void DragAndDropPicturesExercise::copyTapped(DragPictureObject* copy) {
  if (copy->placed) {
    // The part of a placed copy that reaches beyond its target counts as its target.
    for (auto& target : _targets)
      if (copyOn(*target) == copy) return targetTapped(target.get());
    return;
  }
  // While a placed copy is selected, tapping a loose copy of the same source sends the selected
  // one home. Tapping a copy of another source changes nothing, and the selection stays.
  if (DropPictureObject* target = selectedTarget()) {
    DragPictureObject* selected = copyOn(*target);
    if (selected && selected->i == copy->i) {
      release(*target);
      removeFilters();
      _currDrag = nullptr;
      _dropFlag = -1;
    }
    recount(false);
    return;
  }
  // A loose copy is selected with _dropFlag left at -1, which later tells targetTapped that there
  // is no previous target to free.
  removeFilters();
  copy->addFilter(_filterColor);
  _currDrag = copy;
}

// Does the same as tapping a loose copy of the source, and is the way back when all its copies are
// placed and the bare source is what the learner can tap. Without a selected target the tap does
// nothing.
void DragAndDropPicturesExercise::sourceTapped(DragBasePictureObject* source) {
  DropPictureObject* target = selectedTarget();
  if (!target) return;
  DragPictureObject* selected = copyOn(*target);
  if (selected && selected->i == source->i) {
    release(*target);
    removeFilters();
    _currDrag = nullptr;
    _dropFlag = -1;
  }
  recount(false);
}

void DragAndDropPicturesExercise::targetTapped(DropPictureObject* target) {
  if (target->checked) return;  // a checked target takes no touches
  // Covers both a first placing and a move. With the copy on target 1 selected, a tap on empty
  // target 3 releases 1 and then places the copy on 3. The release must come first: it sets placed
  // to false and moves the copy home, which would undo the new placing if it ran afterwards.
  if (_currDrag && !target->occupied) {
    DragPictureObject* copy = _currDrag;
    if (DropPictureObject* previous = selectedTarget()) {
      release(*previous);
      _dropFlag = -1;
    }
    removeFilters();
    place(*copy, *target);
    _currDrag = nullptr;
    _dropFlag = -1;
    recount(false);
  } else if (target->occupied) {
    // The old selection ends before the new one is set, so that only one copy glows. Tapping the
    // target that is already selected therefore just selects it again.
    endSelection();
    if (DragPictureObject* copy = copyOn(*target)) {
      copy->addFilter(_filterColor);
      _currDrag = copy;
      _dropFlag = target->i;
    }
  } else {
    engine::trace("Drag And Drop Exercise, Please Click on a Drag Object First");
  }
}

// A tap beside the items sends a selected placed copy back to its source; a selected loose copy
// only loses its glow and stays where it is.
void DragAndDropPicturesExercise::catcherTapped() {
  if (DropPictureObject* target = selectedTarget()) {
    release(*target);
    removeFilters();
    _currDrag = nullptr;
    _dropFlag = -1;
    recount(false);
  } else if (_currDrag) {
    removeFilters();
    _currDrag = nullptr;
  }
}

void DragAndDropPicturesExercise::checkButtonTapped(DropPictureObject* target) {
  if (!target->occupied) return;
  // Ending the selection first takes off the selection glow and keeps a copy on a target about to
  // be checked from being moved by the next tap.
  endSelection();
  _checking.checkButtonTapped(*target);
}

void DragAndDropPicturesExercise::checkAll() {
  // A copy selected through a target that is now checked could otherwise leave that
  // target empty but checked; the selection ends first.
  endSelection();
  _checking.checkAll();
}

void DragAndDropPicturesExercise::uncheckAll() { _checking.uncheckAll(); }

// Lays the prepared answers over the learner's work, which is hidden and not changed, so hideAll
// can bring it back as it was. The sources stay visible but take no touches meanwhile.
void DragAndDropPicturesExercise::showAll() {
  for (auto& target : _targets) target->setVisible(false);
  for (auto& button : _dropBtns) button->setVisible(false);
  for (auto& copy : _solutionCopies) copy->setVisible(true);
  for (auto& button : _solutionButtons) button->setVisible(true);
  for (auto& reward : _rewards)
    if (reward) reward->setVisible(true);
  for (auto& copies : _copies)
    for (auto& copy : copies) copy->setVisible(false);
  for (auto& source : _sources) {
    source->setTouchable(false);
    source->setUseHandCursor(false);
  }
}

void DragAndDropPicturesExercise::hideAll() {
  for (auto& target : _targets) target->setVisible(true);
  for (auto& button : _dropBtns) button->setVisible(true);
  for (auto& copy : _solutionCopies) copy->setVisible(false);
  for (auto& button : _solutionButtons) button->setVisible(false);
  // Here a reward follows the learner's own result: a right copy that has not been checked shows
  // none.
  for (auto& target : _targets)
    if (target->reward) target->reward->setVisible(target->checked && target->solved);
  for (auto& copies : _copies)
    for (auto& copy : copies) copy->setVisible(true);
  for (auto& source : _sources) {
    source->setTouchable(true);
    source->setUseHandCursor(true);
  }
}

void DragAndDropPicturesExercise::unload() {
  if (isUnloaded()) return;
  // Holds a shared reference for the whole method, so the exercise is not destroyed halfway if its
  // last other owner lets go.
  auto keep = weak_from_this().lock();
  guarded("DragAndDropPicturesExercise unload", [&] {
    // Cleared before the copies are disposed of, because _currDrag is a bare pointer into _copies.
    _currDrag = nullptr;
    _dropFlag = -1;
    if (_clickBG) {
      _clickBG->removeEventListener(engine::TouchEvent::TOUCH, kKey);
      // A catcher that was not added here is not unloaded; it only loses this listener and this
      // reference.
      if (_clickBGAdded) _clickBG->unload();
    }
    _clickBG.reset();
    Dispose::atlas(_objectAtlas);
    _objectAtlas.reset();
    for (auto& source : _sources) Dispose::image(source);
    for (auto& copies : _copies)
      for (auto& copy : copies) Dispose::image(copy);
    for (auto& target : _targets) {
      // The target drops its shares in the button and the reward first; both are unloaded below
      // through _dropBtns and _rewards.
      target->checkButton.reset();
      target->reward.reset();
      Dispose::image(target);
    }
    for (auto& button : _dropBtns) button->unload();
    for (auto& reward : _rewards) Dispose::image(reward);
    for (auto& copy : _solutionCopies) Dispose::image(copy);
    for (auto& button : _solutionButtons) button->unload();
    _sources.clear();
    _copies.clear();
    _targets.clear();
    _dropBtns.clear();
    _rewards.clear();
    _solutionCopies.clear();
    _solutionButtons.clear();
    _atlas.reset();
  }, [&] {
    engine::trace(name(), ", unload Error.");
  });
  // Stands outside the guarded block, after the items are gone.
  ExerciseBase::unload();
}

// Declares the names that presentExercise looks up, one set per source record, so the sources have
// to be configured before it is called. Names count from 0 and labels from 1: dndp_drag_0 is
// labelled "picture 1".
void DragAndDropPicturesExercise::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  const std::string& folder = objectFolder();
  for (std::size_t k = 0; k < _sourceRecords.size(); ++k) {
    out.picture({.folder = folder, .name = SOURCE_PICTURE_PREFIX + std::to_string(k), .width = 120, .height = 120,
                 .atlas = OBJECT_ATLAS, .label = "picture " + std::to_string(k + 1), .look = "icon"});
    if (showMCsExist)
      out.picture({.folder = folder, .name = REWARD_PICTURE_PREFIX + std::to_string(k), .width = 160, .height = 120,
                   .atlas = OBJECT_ATLAS, .label = "well done " + std::to_string(k + 1), .look = "photo"});
  }
  out.picture({.folder = folder, .name = TARGET_PICTURE, .width = 120, .height = 120, .atlas = OBJECT_ATLAS,
               .label = "?", .look = "frame"});
}

}  // namespace ebook
