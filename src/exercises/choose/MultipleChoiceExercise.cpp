/*
 * Builds a choosing exercise in two stages: the setters collect one record per sentence, and
 * presentExercise later turns those records into marks, check buttons and sentences. A tap on a
 * choice makes its sentence occupied and unchecked and wakes its check button; checking and
 * counting go through the shared checking helper. Show-all changes only looks and touches, so
 * hide-all can rebuild the learner's view from what the sentences still hold.
 */
#include "exercises/choose/MultipleChoiceExercise.hpp"

#include <cmath>
#include <exception>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/ConfigurationLists.hpp"
#include "engine/display/Image.hpp"
#include "exercises/ExerciseBaseServices.hpp"
#include "utilities/Dispose.hpp"
#include "utilities/Scale9Image.hpp"

namespace ebook {

namespace {
constexpr const char* kKey = "multipleChoice";

// Halves upward.
double roundHalfUp(double v) { return std::floor(v + 0.5); }
}  // namespace

MultipleChoiceExercise::MultipleChoiceExercise(nlohmann::json notifications, std::string notificationText)
    : ExerciseBase("exercises.MultipleChoice.MultipleChoiceExercise", std::move(notifications),
                   std::move(notificationText)),
      _checking(*this, [this] {
        // The list is collected anew at each request, because the sentences do not exist yet when
        // the helper is constructed. The pointers are borrowed from _sentences.
        std::vector<CheckableItem*> items;
        for (auto& s : _sentences) items.push_back(s.get());
        return items;
      }) {
  _filesPrefix = FILES_PREFIX;
  _isCheckable = true;
  _hasShowAll = true;
  assets->enqueueFolder(ExerciseBaseServices::shell().applicationDirectory() + "/" + FOLDER);
  loadAssets();
}

// Starts the record list afresh, so whatever other setters stored before this call is lost.
void MultipleChoiceExercise::setSentencesType(const std::vector<std::string>& types) {
  _items.clear();
  for (const auto& t : types) _items.push_back({t, {}, 0, {0, 0}, 1});
  _totalNum = static_cast<int>(_items.size());
}

// Replaces each sentence's choices with new records of size 0, scale 1 and colour 0. Sizes, scales
// and colours must therefore come after the positions.
void MultipleChoiceExercise::setChoicesXY(const std::vector<std::vector<XY>>& positions) {
  appendTo(_items, positions, [](SentenceRecord& r, const std::vector<XY>& list) {
    r.choices.clear();
    for (const XY& p : list) r.choices.push_back({p, {0, 0}, 1, 0});
  });
}

void MultipleChoiceExercise::setChoicesDimensions(const std::vector<std::vector<XY>>& sizes) {
  // Sizes and scales exclude each other: the first setter called wins, and the later one is traced
  // and ignored.
  if (_percentFlag) {
    engine::trace("Multiple Choice Exercise,  set Percent or Dimensions not both.");
    return;
  }
  _dimensionsGiven = true;
  appendTo(_items, sizes, [](SentenceRecord& r, const std::vector<XY>& list) {
    appendTo(r.choices, list, [](ChoiceRecord& c, const XY& v) { c.size = v; });
  });
}

void MultipleChoiceExercise::setChoicesPercent(const std::vector<std::vector<double>>& scales) {
  if (_dimensionsGiven) {
    engine::trace("Multiple Choice Exercise,  set Percent or Dimensions not both.");
    return;
  }
  // Besides blocking sizes, this flag makes makeMark use plain scaled pictures, even for the types
  // that would otherwise be nine-slice.
  _percentFlag = true;
  appendTo(_items, scales, [](SentenceRecord& r, const std::vector<double>& list) {
    appendTo(r.choices, list, [](ChoiceRecord& c, double v) { c.scale = v; });
  });
}

void MultipleChoiceExercise::setChoicesColors(const std::vector<std::vector<int>>& colors) {
  appendTo(_items, colors, [](SentenceRecord& r, const std::vector<int>& list) {
    appendTo(r.choices, list, [](ChoiceRecord& c, int v) { c.color = v; });
  });
}

void MultipleChoiceExercise::setCorrectSentenceChoices(const std::vector<int>& answers) {
  // Choices count from 1, so a record left at its initial 0 names no choice.
  appendTo(_items, answers, [](SentenceRecord& r, int v) { r.correct = v; });
}

void MultipleChoiceExercise::setCheckButtonsXY(const std::vector<XY>& positions) {
  appendTo(_items, positions, [](SentenceRecord& r, const XY& v) { r.buttonPosition = v; });
}

void MultipleChoiceExercise::setCheckButtonsScale(const std::vector<double>& scales) {
  appendTo(_items, scales, [](SentenceRecord& r, double v) { r.buttonScale = v; });
}

void MultipleChoiceExercise::setHelp(bool on, int choiceItemsFrame, int correctWrongFrame) {
  _exerciseHelp = {on, choiceItemsFrame, correctWrongFrame};
}

void MultipleChoiceExercise::addToStage() {
  setParameters(*assets);
  // Kept for unload; the pictures themselves are looked up through assets.
  _atlas = assets->getTextureAtlas(ATLAS);
  addBackground();
  addRubrik();
  presentExercise();
}

// Gives null when the picture is missing. The choice is still built then, only without a mark, so
// the numbering of its neighbours does not shift.
engine::DisplayObjectPtr MultipleChoiceExercise::makeMark(const SentenceRecord& sentence,
                                                          const ChoiceRecord& choice) const {
  std::string pictureName = markName(sentence.type, choice.color);
  if (!assets->hasTexture(pictureName)) {
    engine::trace("Multiple Choice Exercise, no mark picture ", pictureName);
    return nullptr;
  }
  engine::TexturePtr texture = assets->getTexture(pictureName);
  bool nineSlice = !_percentFlag && (sentence.type == "rectangle" || sentence.type == "line" ||
                                     sentence.type == "rectangle2");
  if (nineSlice) {
    // The border outside the centre rectangle keeps its width when the mark stretches.
    engine::Rect centre = sentence.type == "rectangle2" ? engine::Rect(10, 4, 83, 35) : engine::Rect(4, 4, 22, 22);
    auto mark = Scale9Image::create(texture, centre);
    // Sizes lose their fraction, so 120.9 becomes 120.
    mark->setWidth(std::trunc(choice.size[0]));
    mark->setHeight(std::trunc(choice.size[1]));
    return mark;
  }
  auto mark = engine::Image::create(texture);
  mark->setSmoothing(true);
  if (_percentFlag) {
    // The scale is a factor on the picture's own size, not a number out of 100: a picture 40 wide
    // with scale 0.5 becomes 20 wide.
    mark->setWidth(mark->width() * choice.scale);
    mark->setHeight(mark->height() * choice.scale);
  } else {
    mark->setWidth(std::trunc(choice.size[0]));
    mark->setHeight(std::trunc(choice.size[1]));
  }
  return mark;
}

void MultipleChoiceExercise::presentExercise() {
  initCustomTxts();
  std::vector<engine::TexturePtr> buttonFrames = assets->getTextures(CHECK_BUTTON_PREFIX);
  // Without button pictures no sentence is built, but the base presentation still runs. The loops
  // over the sentences then simply have nothing to do.
  if (buttonFrames.empty()) {
    engine::trace(name(), ", the pictures of ", ATLAS, " are not there; the items are left out");
    ExerciseBase::presentExercise();
    return;
  }
  for (std::size_t s = 0; s < _items.size(); ++s) {
    const SentenceRecord& r = _items[s];
    std::vector<MultipleChoiceChoicePtr> choices;
    for (std::size_t c = 0; c < r.choices.size(); ++c) {
      auto choice = std::make_shared<MultipleChoiceChoice>(makeMark(r, r.choices[c]), static_cast<int>(s) + 1,
                                                           static_cast<int>(c) + 1);
      choice->setPosition(std::trunc(r.choices[c].position[0]), std::trunc(r.choices[c].position[1]));
      choice->setUseHandCursor(true);
      choices.push_back(choice);
    }
    auto button = engine::FrameClip::create(buttonFrames, 12);
    // The clip serves as a set of still pictures, not as an animation: frame 0 before a choice,
    // frame 1 when there is a choice to check.
    button->setLoop(false);
    button->stop();
    button->setCurrentFrame(0);
    // Counts from 0, unlike the sentence number: sentence 1 has checkBtn_0.
    button->setName("checkBtn_" + std::to_string(s));
    // Halves go up for negative values too: 10.5 becomes 11 and -10.5 becomes -10.
    button->setPosition(roundHalfUp(r.buttonPosition[0]), roundHalfUp(r.buttonPosition[1]));
    button->setWidth(roundHalfUp(button->width() * r.buttonScale));
    button->setHeight(roundHalfUp(button->height() * r.buttonScale));
    // There is nothing to check until the first choice, so choiceTapped turns touch on.
    button->setTouchable(false);

    auto sentence = std::make_shared<MultipleChoiceSentence>(choices, static_cast<int>(s) + 1, r.type, r.correct, button);
    // The listeners sit on objects the sentence itself holds. Capturing shared pointers there
    // would make a ring of owners that keeps them all alive, so plain pointers are captured, and
    // they are valid only while _sentences holds the sentence.
    MultipleChoiceSentence* raw = sentence.get();
    for (auto& choice : choices) {
      MultipleChoiceChoice* c = choice.get();
      ItemChecking::onTouchEnded(*choice, kKey, "Multiple Choice Exercise, choice",
                                 [this, raw, c] { choiceTapped(*raw, c->choiceNum); });
    }
    ItemChecking::onTouchEnded(*button, kKey, "Multiple Choice Exercise, check button",
                               [this, raw] { checkButtonTapped(*raw); });
    addChild(sentence);
    _sentences.push_back(sentence);
  }
  // Only the opacity changes, so help neither selects a choice nor makes a sentence occupied.
  if (_exerciseHelp.on && _exerciseHelp.choiceItemsFrame != 0)
    for (auto& sentence : _sentences)
      for (auto& choice : sentence->choice) choice->alphaState(true);
  _checking.recount(false);
  ExerciseBase::presentExercise();
}

void MultipleChoiceExercise::setButtonTouchable(MultipleChoiceSentence& sentence, bool on) {
  if (!sentence.check) return;
  sentence.check->setTouchable(on);
  sentence.check->setUseHandCursor(on);
}

// Also handles a new choice after a check: the sentence goes back to unchecked, so the old verdict
// does not stand for the new word. Taps are ignored while the answers are shown.
void MultipleChoiceExercise::choiceTapped(MultipleChoiceSentence& sentence, int choiceNum) {
  if (_showingAll) return;
  ExerciseBaseServices::naviBar().setButtonState(ExerciseNaviBar::Button::Check, ButtonState::Enabled);
  sentence.setCurrChoice(choiceNum);
  sentence.isOccupied = true;
  sentence.setChecked(false);
  // Set after setChecked, so that the ready picture is what remains, whatever unchecking does to
  // the button.
  if (sentence.check) sentence.check->setCurrentFrame(1);
  setButtonTouchable(sentence, true);
  refresh(false);
}

void MultipleChoiceExercise::checkButtonTapped(MultipleChoiceSentence& sentence) {
  if (_showingAll || !sentence.isOccupied) return;
  _checking.checkButtonTapped(sentence);
}

void MultipleChoiceExercise::checkAll() { _checking.checkAll(); }

void MultipleChoiceExercise::uncheckAll() { _checking.uncheckAll(); }

// Leaves each sentence's current choice, occupied flag and checked state alone, since hideAll
// depends on them. If the answer is 2 and the learner chose 3, mark 2 shows now and mark 3 returns
// afterwards.
void MultipleChoiceExercise::showAll() {
  _showingAll = true;
  for (auto& sentence : _sentences) {
    if (sentence->check) sentence->check->setCurrentFrame(0);
    for (auto& choice : sentence->choice) {
      choice->alphaState(choice->choiceNum == sentence->answer);
      choice->setTouchable(false);
      choice->setUseHandCursor(false);
    }
    setButtonTouchable(*sentence, false);
  }
}

void MultipleChoiceExercise::hideAll() {
  _showingAll = false;
  for (auto& sentence : _sentences) {
    for (auto& choice : sentence->choice) {
      // An unoccupied sentence shows no mark, whatever its current choice number is.
      choice->alphaState(sentence->isOccupied && choice->choiceNum == sentence->currChoice());
      choice->setTouchable(true);
      choice->setUseHandCursor(true);
    }
    // Unoccupied sentences keep the idle, untouchable button that showAll left.
    if (sentence->isOccupied) {
      // showAll put the button on frame 0, so a checked sentence gets its verdict again from
      // isSolved, and an unchecked one returns to the ready picture.
      if (sentence->isChecked())
        sentence->setCorrect(sentence->isSolved());
      else if (sentence->check)
        sentence->check->setCurrentFrame(1);
      setButtonTouchable(*sentence, true);
    }
  }
}

void MultipleChoiceExercise::unload() {
  if (isUnloaded()) return;
  // Holds a reference until the end, so the exercise cannot be destroyed in the middle of its own
  // unload if another owner lets go. The weak pointer gives null rather than throwing when no
  // shared pointer owns the object.
  auto keep = weak_from_this().lock();
  guarded("MultipleChoiceExercise unload", [&] {
    // The sentences go before the atlas, because their marks and buttons draw from its textures.
    for (auto& sentence : _sentences) sentence->unload();
    _sentences.clear();
    Dispose::atlas(_atlas);
    _atlas.reset();
  }, [&] {
    engine::trace("Multiple Choice Exercise, unload error.");
  });
  // Stands outside the guarded block, so the base part is released even when that block failed.
  ExerciseBase::unload();
}

}  // namespace ebook
