/*
 * Builds start and end markers from the configured records, joins them with lines as the learner
 * taps, and swaps the lines for coloured ones when an end is checked. Taps set _currStart or
 * _currEnd, and a following tap draws or removes a line. _lines and _linesCheck run in parallel:
 * index k is the same join in its drawn and its checked colour. Each end's matchedTo mirrors those
 * joins and decides whether it is solved. The records must be complete before presentExercise
 * reads them.
 */
#include "exercises/match/MatchingExercise.hpp"

#include <algorithm>
#include <exception>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/ConfigurationLists.hpp"
#include "exercises/ExerciseBaseServices.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

namespace {
constexpr const char* kKey = "matching";

// Listeners added here share kKey, by which setEndListening and unload take them off again.
void listen(engine::DisplayObject& object, std::function<void()> fn) {
  ItemChecking::onTouchEnded(object, kKey, "Matching Exercise, touch", std::move(fn));
}
}  // namespace

MatchingExercise::MatchingExercise(nlohmann::json notifications, std::string notificationText)
    : ExerciseBase("exercises.Matching.MatchingExercise", std::move(notifications), std::move(notificationText)),
      _checking(*this, [this] {
        // Reads _ends whenever it runs, since no end exists yet during construction.
        std::vector<CheckableItem*> items;
        for (auto& e : _ends) items.push_back(e.get());
        return items;
      }) {
  _filesPrefix = FILES_PREFIX;
  _isCheckable = true;
  _hasShowAll = true;
  assets->enqueueFolder(ExerciseBaseServices::shell().applicationDirectory() + "/" + FOLDER);
  loadAssets();
}

void MatchingExercise::setStartsXY(const std::vector<XY>& centres) {
  _startRecords.clear();
  for (const XY& c : centres) _startRecords.push_back({c, 1, {0, 0}, 1, {}});
}

void MatchingExercise::setStartsScale(const std::vector<double>& scales) {
  appendTo(_startRecords, scales, [](PointRecord& r, double v) { r.scale = v; });
}

// Drops the scales, button places and answers set earlier. The total counts ends, not lines: five
// starts and three ends give 3.
void MatchingExercise::setEndsXY(const std::vector<XY>& centres) {
  _endRecords.clear();
  for (const XY& c : centres) _endRecords.push_back({c, 1, {0, 0}, 1, {}});
  _totalNum = static_cast<int>(_endRecords.size());
}

void MatchingExercise::setEndsScale(const std::vector<double>& scales) {
  appendTo(_endRecords, scales, [](PointRecord& r, double v) { r.scale = v; });
}

void MatchingExercise::setEndsCheckButtonsXY(const std::vector<XY>& corners) {
  appendTo(_endRecords, corners, [](PointRecord& r, const XY& v) { r.buttonCorner = v; });
}

void MatchingExercise::setEndsCheckButtonsScale(const std::vector<double>& scales) {
  appendTo(_endRecords, scales, [](PointRecord& r, double v) { r.buttonScale = v; });
}

void MatchingExercise::setAnswers(const std::vector<std::vector<int>>& answers) {
  // A start named twice for one end still joins it once, so it counts once.
  appendTo(_endRecords, answers, [](PointRecord& r, const std::vector<int>& v) {
    // MatchingEndObject::evaluate compares list sizes, so {2, 2, 3} must shrink to {2, 3}, or two
    // joins could never solve it.
    r.answers.clear();
    for (int n : v)
      if (std::find(r.answers.begin(), r.answers.end(), n) == r.answers.end()) r.answers.push_back(n);
  });
}

void MatchingExercise::addClickBG(const ClickBGPtr& catcher, bool addToExercise, bool addListener) {
  _clickBG = catcher;
  _clickBGAdd = addToExercise;
  _clickBGListen = addListener;
}

// A line takes its colour when it is made, so this affects only later lines; the answer lines are
// made in presentExercise.
void MatchingExercise::setColorLines(std::uint32_t drawn, std::uint32_t correct, std::uint32_t wrong,
                                     std::uint32_t answer) {
  _colors = {drawn, correct, wrong, answer};
}

void MatchingExercise::addToStage() {
  setParameters(*assets);
  addBackground();
  addRubrik();
  _atlas = assets->getTextureAtlas(ATLAS);
  presentExercise();
}

void MatchingExercise::presentExercise() {
  initCustomTxts();
  // Added ahead of the markers, so that lines drawn much later still lie beneath them.
  _linesSpr = std::make_shared<engine::Sprite>();
  _linesSpr->setName("match_lines");
  addChild(_linesSpr);
  if (_clickBG) {
    // Added before the starts, ends and buttons, the catcher lies beneath them and does not cover
    // their touches.
    if (_clickBGAdd) {
      addChild(_clickBG);
      _clickBGAdded = true;
    }
    if (_clickBGListen) listen(*_clickBG, [this] { catcherTapped(); });
  }
  auto startFrames = assets->getTextures(START_FRAMES);
  bool otherEnds = ExerciseBaseServices::shell().currentScreenID() == END2_SCREEN;
  auto endFrames = assets->getTextures(otherEnds ? END2_FRAMES : END_FRAMES);
  auto buttonFrames = assets->getTextures(CHECK_BUTTON_PREFIX);
  // If one picture set is missing, no marker or button is made; the item lists stay empty and the
  // base presentation still runs.
  if (startFrames.empty() || endFrames.empty() || buttonFrames.empty()) {
    engine::trace(name(), ", the pictures of ", ATLAS, " are not there; the items are left out");
    ExerciseBase::presentExercise();
    return;
  }
  for (std::size_t s = 0; s < _startRecords.size(); ++s) {
    const PointRecord& r = _startRecords[s];
    auto start = std::make_shared<MatchingStartObject>(startFrames, static_cast<int>(s), r.centre[0], r.centre[1], r.scale);
    // A shared pointer captured by the object's own listener would keep the object alive through
    // itself, so the listener holds a raw one.
    MatchingStartObject* raw = start.get();
    listen(*start, [this, raw] { startTapped(*raw); });
    start->setUseHandCursor(true);
    addChild(start);
    _starts.push_back(start);
  }
  for (std::size_t e = 0; e < _endRecords.size(); ++e) {
    const PointRecord& r = _endRecords[e];
    auto end = std::make_shared<MatchingEndObject>(endFrames, static_cast<int>(e), r.centre[0], r.centre[1], r.scale);
    end->answers = r.answers;
    MatchingEndObject* raw = end.get();
    engine::Listener onButton = [this, raw](engine::Event& ev) {
      if (!raw->checkBtn || !ItemChecking::endedTouch(ev, raw->checkBtn.get())) return;
      try {
        checkButtonTapped(*raw);
      } catch (const std::exception& ex) {
        engine::trace("Matching Exercise, check button error: ", ex.what());
      }
    };
    end->checkBtn = ExerciseCheckButton::create(buttonFrames, static_cast<int>(e), r.buttonCorner[0], r.buttonCorner[1],
                                                r.buttonScale, onButton, engine::TouchEvent::TOUCH,
                                                ExerciseCheckButton::DISABLED, false);
    // The button starts disabled and without a listener; evaluate adds it once a line reaches the
    // end.
    end->checkBtn->removeListener();
    addChild(end->checkBtn);
    setEndListening(*end, true);
    addChild(end);
    _ends.push_back(end);
  }
  // The answers, hidden until show-all: one line per answer number, and over each check
  // button a copy that never reacts.
  for (std::size_t e = 0; e < _endRecords.size(); ++e) {
    const PointRecord& r = _endRecords[e];
    for (int n : r.answers) {
      // Answer numbers count from 1: with three starts, 3 takes _starts[2], while 0 and 4 are
      // skipped to stay inside the vector.
      if (n < 1 || n > static_cast<int>(_starts.size())) continue;
      auto line = std::make_shared<MatchingLine>(*_starts[n - 1], *_ends[e], _colors.answer);
      line->setVisible(false);
      addChild(line);
      _linesSolution.push_back(line);
    }
    auto copy = ExerciseCheckButton::create(buttonFrames, static_cast<int>(e), r.buttonCorner[0], r.buttonCorner[1],
                                            r.buttonScale, nullptr, engine::TouchEvent::TOUCH,
                                            ExerciseCheckButton::DISABLED, false);
    copy->setVisible(false);
    addChild(copy);
    _solutionBtns.push_back(copy);
  }
  _checking.recount(false);
  ExerciseBase::presentExercise();
}

void MatchingExercise::setEndListening(MatchingEndObject& end, bool on) {
  if (on) {
    MatchingEndObject* raw = &end;
    listen(end, [this, raw] { endTapped(*raw); });
  } else {
    end.removeEventListener(engine::TouchEvent::TOUCH, kKey);
  }
  end.setUseHandCursor(on);
}

int MatchingExercise::lineIndex(int start, int end) const {
  for (std::size_t k = 0; k < _lines.size(); ++k)
    if (_lines[k]->fromIndex() == start && _lines[k]->toIndex() == end) return static_cast<int>(k);
  return -1;
}

void MatchingExercise::deselectStarts() {
  for (auto& s : _starts) s->setClicked(false);
  _currStart = nullptr;
}

void MatchingExercise::deselectEnds() {
  for (auto& e : _ends) e->setClicked(false);
  _currEnd = nullptr;
}

// Selects the start in place of the previous one. If the selected end already has a line from it,
// that line goes and removeLine clears both selections. With starts 0 and 1 joined to end 2,
// tapping end 2 and then start 1 leaves only the line from 0.
void MatchingExercise::startTapped(MatchingStartObject& start) {
  if (_showingAll) return;
  engine::trace("Matching Exercise, Start Item : ", start.i, ", Clicked");
  deselectStarts();
  start.setClicked(true);
  _currStart = &start;
  if (_currEnd && lineIndex(start.i, _currEnd->i) >= 0) {
    removeLine(start.i, _currEnd->i);
    refresh(false);
  }
}

// With a start selected, the tap joins the two; a repeated join draws nothing and leaves the start
// selected. Without one, the end is selected only if it has lines, since its selection serves to
// remove them.
void MatchingExercise::endTapped(MatchingEndObject& end) {
  if (_showingAll || end.checked) return;
  engine::trace("Matching Exercise, End Object ", end.i, " Clicked");
  deselectEnds();
  if (_currStart) {
    if (lineIndex(_currStart->i, end.i) < 0) {
      engine::trace("Matching Exercise, Draw line from start Object ", _currStart->i, " to end Object ", end.i);
      drawLine(*_currStart, end);
    } else {
      engine::trace("Matching Exercise, Line already exists");
    }
  } else if (end.matched) {
    end.setClicked(true);
    _currEnd = &end;
  }
  refresh(false);
}

void MatchingExercise::drawLine(MatchingStartObject& start, MatchingEndObject& end) {
  auto line = std::make_shared<MatchingLine>(start, end, _colors.drawn);
  _linesSpr->addChild(line);
  _lines.push_back(line);
  end.matchedTo.push_back(start.i);
  end.evaluate();
  // The colour of the check line is settled here: start index 1 is looked up as 2, so answers {2,
  // 3} give the correct colour. The line stays hidden until the end is checked.
  bool belongs = std::find(end.answers.begin(), end.answers.end(), start.i + 1) != end.answers.end();
  auto check = std::make_shared<MatchingLine>(start, end, belongs ? _colors.correct : _colors.wrong);
  check->setVisible(false);
  _linesSpr->addChild(check);
  _linesCheck.push_back(check);
  deselectStarts();
}

// Both line lists lose the same index, which keeps them parallel, and the end is evaluated again
// without that start. With removeAll the selection stays, and the caller clears it after the last
// line.
void MatchingExercise::removeLine(int start, int end, bool removeAll) {
  int k = lineIndex(start, end);
  if (k >= 0) {
    _lines[k]->removeFromParent(true);
    _linesCheck[k]->removeFromParent(true);
    _lines.erase(_lines.begin() + k);
    _linesCheck.erase(_linesCheck.begin() + k);
  }
  if (end >= 0 && end < static_cast<int>(_ends.size())) {
    MatchingEndObject& e = *_ends[end];
    std::erase(e.matchedTo, start);
    e.evaluate();
  }
  if (!removeAll) {
    deselectStarts();
    deselectEnds();
  }
}

void MatchingExercise::catcherTapped() {
  if (_currStart) deselectStarts();
  if (MatchingEndObject* end = _currEnd) {
    // removeLine erases from matchedTo, so the loop has to walk a copy.
    std::vector<int> joined = end->matchedTo;
    for (int s : joined) removeLine(s, end->i, true);
    deselectEnds();
    refresh(false);
  }
}

void MatchingExercise::showLinesOf(const MatchingEndObject& end, bool checkLines) {
  for (std::size_t k = 0; k < _lines.size(); ++k) {
    if (_lines[k]->toIndex() != end.i) continue;
    _lines[k]->setVisible(!checkLines);
    _linesCheck[k]->setVisible(checkLines);
  }
}

// Locks a checked end against touches and shows its coloured lines, or undoes both. It reads
// end.checked, so it must run after _checking has changed that state.
void MatchingExercise::followCheck(MatchingEndObject& end) {
  setEndListening(end, !end.checked);
  showLinesOf(end, end.checked);
}

void MatchingExercise::checkButtonTapped(MatchingEndObject& end) {
  if (_showingAll || !end.matched) return;
  engine::trace("Matching Exercise, End Check Button ", end.i, " Clicked");
  // A checked end leaves the selection, so the background cannot take its lines away
  // while it is locked.
  if (!end.checked && _currEnd == &end) deselectEnds();
  _checking.checkButtonTapped(end);
  followCheck(end);
}

void MatchingExercise::checkAll() {
  // The selection is cleared before the ends are locked, for the same reason as in
  // checkButtonTapped.
  if (_currEnd && _currEnd->matched) deselectEnds();
  _checking.checkAll();
  for (auto& end : _ends)
    if (end->matched) followCheck(*end);
}

void MatchingExercise::uncheckAll() {
  _checking.uncheckAll();
  for (auto& end : _ends)
    if (end->matched) followCheck(*end);
}

// Joins and check states are left alone; the flag makes startTapped, endTapped and
// checkButtonTapped return early while the answers are shown.
void MatchingExercise::showAll() {
  _showingAll = true;
  for (auto& line : _lines) line->setVisible(false);
  for (auto& line : _linesCheck) line->setVisible(false);
  for (auto& copy : _solutionBtns) copy->setVisible(true);
  for (auto& line : _linesSolution) line->setVisible(true);
  for (auto& start : _starts) start->setUseHandCursor(false);
  for (auto& end : _ends) end->setUseHandCursor(false);
}

// Which line of each pair returns is worked out from its end's check state: with end 0 checked and
// end 1 not, end 0 gets its coloured lines back and end 1 its drawn ones.
void MatchingExercise::hideAll() {
  _showingAll = false;
  for (std::size_t k = 0; k < _lines.size(); ++k) {
    int e = _lines[k]->toIndex();
    bool checked = e >= 0 && e < static_cast<int>(_ends.size()) && _ends[e]->checked;
    _lines[k]->setVisible(!checked);
    _linesCheck[k]->setVisible(checked);
  }
  for (auto& copy : _solutionBtns) copy->setVisible(false);
  for (auto& line : _linesSolution) line->setVisible(false);
  for (auto& start : _starts) start->setUseHandCursor(true);
  for (auto& end : _ends) end->setUseHandCursor(!end->checked);
}

void MatchingExercise::unload() {
  if (isUnloaded()) return;
  // Keeps the exercise alive until unload returns, even if a step drops its last other owner. lock
  // gives null instead of throwing when no shared pointer owns it.
  auto keep = weak_from_this().lock();
  guarded("MatchingExercise unload", [&] {
    _currStart = nullptr;
    _currEnd = nullptr;
    if (_clickBG) {
      _clickBG->removeEventListener(engine::TouchEvent::TOUCH, kKey);
      // A catcher that was not added here only loses this listener and is not unloaded.
      if (_clickBGAdded) _clickBG->unload();
    }
    _clickBG.reset();
    Dispose::atlas(_atlas);
    _atlas.reset();
    for (auto& end : _ends) end->unload();
    for (auto& start : _starts) Dispose::frameClip(start);
    for (auto* list : {&_lines, &_linesCheck, &_linesSolution})
      for (auto& line : *list) line->removeFromParent(true);
    for (auto& copy : _solutionBtns) copy->unload();
    if (_linesSpr) Dispose::sprite(_linesSpr);
    _ends.clear();
    _starts.clear();
    _lines.clear();
    _linesCheck.clear();
    _linesSolution.clear();
    _solutionBtns.clear();
    _linesSpr.reset();
  }, [&] {
    engine::trace(name(), ", unload Error.");
  });
  ExerciseBase::unload();
}

}  // namespace ebook
