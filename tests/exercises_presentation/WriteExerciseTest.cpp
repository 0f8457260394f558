#include <gtest/gtest.h>

#include <SDL.h>

#include "PresentationFixture.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "engine/ui/TextInput.hpp"
#include "exercises/CircleExercise.hpp"
#include "exercises/ScoreBox.hpp"
#include "exercises/WriteExercise.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace presentation_testing;

namespace {

const std::string kRightApostrophe = "\u2019";

WriteInputRecord box(double x, double y, double w, std::vector<std::string> answers, int maxChars = 0,
                     bool caseSensitive = false) {
  WriteInputRecord r;
  r.x = x;
  r.y = y;
  r.width = w;
  r.height = 40;
  r.font = "Arial";
  r.size = 24;
  r.color = 0x1F3A93;
  r.align = "center";
  r.answers = std::move(answers);
  r.maxChars = maxChars;
  r.case_sensitive = caseSensitive;
  return r;
}

WriteSentenceRecord sentence(int id, double buttonX, double buttonY, std::vector<WriteInputRecord> texts) {
  WriteSentenceRecord s;
  s.id = id;
  s.button = {buttonX, buttonY, 1};
  s.texts = std::move(texts);
  return s;
}

// Three sentences: one word, a contraction and a joined phrase, and free writing.
std::shared_ptr<WriteExercise> threeSentences() {
  auto ex = WriteExercise::create();
  ex->setRubrik({62, 10, 1});
  ex->setBackground({62, 76, 1});
  ex->addSentence(sentence(1, 700, 120, {box(420, 120, 200, {"cat"})}));
  ex->addSentence(sentence(2, 900, 200,
                           {box(300, 200, 180, {"don" + kRightApostrophe + "t"}),
                            box(520, 200, 330, {"I am / I" + kRightApostrophe + "m", "I am", "I" + kRightApostrophe + "m"})}));
  WriteInputRecord free = box(120, 300, 780, {}, 300);
  free.wordWrap = true;
  free.vAlign = "top";
  free.height = 200;
  free.align = "left";
  ex->addSentence(sentence(3, 0, 0, {free}));
  Tools::addCustomText(*ex, "1. It is a", 120, 126, 280, 40, "Arial", 24, 0x222222, false, "left");
  Tools::addCustomText(*ex, "2. I", 120, 206, 170, 40, "Arial", 24, 0x222222, false, "left");
  Tools::addCustomText(*ex, "3. Write about your pet.", 120, 270, 500, 30, "Arial", 22, 0x222222, false, "left");
  return ex;
}

void declareWritingFolder(Scene& s) {
  files::declareRubrik(s.fixture.declarations, s.fixture.objectFolder(), WriteExercise::FILES_PREFIX);
  files::declareBackground(s.fixture.declarations, s.fixture.objectFolder(), WriteExercise::FILES_PREFIX);
}

void type(WriteTextField& input, const std::string& text) {
  input.setFocus();
  input.insertText(text);
}

struct Counters {
  int active, checked, correct, score, total;
  bool operator==(const Counters&) const = default;
};
Counters counters(const ExerciseBase& e) {
  return {e.activeNum(), e.checkedNum(), e.correctNum(), e.score(), e.totalNum()};
}
std::ostream& operator<<(std::ostream& o, const Counters& c) {
  return o << "active " << c.active << " checked " << c.checked << " correct " << c.correct << " score " << c.score
           << " total " << c.total;
}

}  // namespace

// A writing page with a score box: typing, each sentence's own check and its take-back,
// the bar's check and take-back, with the counters and the score box after each step.
TEST(WriteExerciseScene, SentencesAreTypedCheckedAndTakenBack) {
  Scene s;
  declareWritingFolder(s);
  s.generate();
  auto ex = threeSentences();
  auto box = ScoreBox::create({ex});
  s.open({ex});
  s.page->addChild(box);
  s.app.advance(100);

  ASSERT_EQ(ex->sentences().size(), 3u);
  EXPECT_TRUE(ex->isCheckable());
  EXPECT_FALSE(ex->isFree());
  EXPECT_EQ(counters(*ex), (Counters{0, 0, 0, 0, 3}));
  EXPECT_EQ(box->text(), "0 / 3");
  EXPECT_EQ(s.services.bar.check(), "disabled");
  EXPECT_EQ(s.services.bar.showAll(), "enabled");
  auto s1 = ex->sentence(1), s2 = ex->sentence(2), s3 = ex->sentence(3);
  EXPECT_EQ(s1->checkButton()->state(), ExerciseCheckButton::DISABLED);
  EXPECT_FALSE(s1->checkButton()->isListening());
  EXPECT_TRUE(s3->isFree());
  EXPECT_EQ(s3->checkButton()->parent(), nullptr) << "a free sentence shows no check button";
  EXPECT_EQ(ex->getChildAt(0)->name(), "write_BG");
  EXPECT_EQ(ex->getChildAt(1)->name(), "write_rubrik");

  // Typing: the sentence is answered, its button listens; the bar re-evaluates quietly,
  // without the celebration unless the page ends with a writing exercise (it does here).
  type(*s1->input(1), "Cat");
  EXPECT_EQ(s1->input(1)->currentAnswer(), "Cat");
  EXPECT_EQ(s1->checkButton()->state(), ExerciseCheckButton::ENABLED);
  EXPECT_TRUE(s1->checkButton()->isListening());
  EXPECT_EQ(counters(*ex), (Counters{1, 0, 1, 0, 3}));
  EXPECT_EQ(s.services.bar.check(), "enabled");
  EXPECT_FALSE(s.services.bar.skipBravoArgs.back());
  EXPECT_EQ(box->text(), "0 / 3") << "typing alone does not refresh the score box";

  // The sentence's own check: correct sound, green, counted.
  s.tapOn(*s1->checkButton());
  EXPECT_EQ(s1->checkButton()->state(), ExerciseCheckButton::CORRECT);
  EXPECT_EQ(s.services.sounds.correct, 1);
  EXPECT_EQ(s1->input(1)->format().color, WriteSentence::CORRECT_COLOR);
  EXPECT_EQ(counters(*ex), (Counters{1, 1, 1, 1, 3}));
  EXPECT_EQ(box->text(), "1 / 3");
  EXPECT_EQ(s.services.bar.check(), "pressed");
  EXPECT_TRUE(s.app.traces().contains("exercises.WriteExercise, Check Button 1 Clicked"));

  // A second tap takes it back.
  s.tapOn(*s1->checkButton());
  EXPECT_EQ(s1->checkButton()->state(), ExerciseCheckButton::ENABLED);
  EXPECT_EQ(s1->input(1)->format().color, 0x1F3A93u);
  EXPECT_EQ(counters(*ex), (Counters{1, 0, 1, 0, 3}));
  EXPECT_EQ(box->text(), "0 / 3");

  // A typed apostrophe becomes the typographic one; one right and one wrong input.
  type(*s2->input(1), "don't");
  EXPECT_EQ(s2->input(1)->text(), "don" + kRightApostrophe + "t");
  EXPECT_EQ(s2->input(1)->currentAnswer(), "don" + kRightApostrophe + "t");
  EXPECT_TRUE(s2->input(1)->solved());
  type(*s2->input(2), "I are");
  EXPECT_FALSE(s2->isSolved());
  s.tapOn(*s2->checkButton());
  EXPECT_EQ(s2->checkButton()->state(), ExerciseCheckButton::WRONG);
  EXPECT_EQ(s.services.sounds.wrong, 1);
  EXPECT_EQ(s2->input(1)->format().color, WriteSentence::CORRECT_COLOR);
  EXPECT_EQ(s2->input(2)->format().color, WriteSentence::WRONG_COLOR);
  EXPECT_EQ(counters(*ex), (Counters{2, 1, 1, 0, 3}));
  EXPECT_EQ(box->text(), "0 / 3");

  // Editing a checked sentence unchecks it; the edited input regains its colour when
  // it takes focus, the other keeps its feedback colour.
  s2->input(2)->clearFocus();
  s2->input(2)->setFocus();
  EXPECT_EQ(s2->input(2)->format().color, 0x1F3A93u);
  s2->input(2)->selectAll();
  s2->input(2)->insertText("I'm");
  EXPECT_EQ(s2->input(2)->currentAnswer(), "I" + kRightApostrophe + "m");
  EXPECT_EQ(s2->checkButton()->state(), ExerciseCheckButton::ENABLED);
  EXPECT_FALSE(s2->isChecked());
  EXPECT_EQ(s2->input(1)->format().color, WriteSentence::CORRECT_COLOR);
  EXPECT_EQ(counters(*ex), (Counters{2, 0, 2, 0, 3}));

  // Free writing counts as answered and solved once written.
  type(*s3->input(1), "My dog is big. He likes to run.");
  EXPECT_EQ(counters(*ex), (Counters{3, 0, 3, 0, 3}));
  EXPECT_TRUE(ex->isSolved) << "every sentence answered and right, checked or not";
  EXPECT_EQ(s.services.bar.check(), "enabled");

  // The bar's check: every answered sentence is checked, without sounds.
  int soundsBefore = s.services.sounds.correct + s.services.sounds.wrong;
  s.services.bar.touchCheckButton();
  EXPECT_EQ(s.services.sounds.correct + s.services.sounds.wrong, soundsBefore);
  EXPECT_EQ(s1->checkButton()->state(), ExerciseCheckButton::CORRECT);
  EXPECT_EQ(s2->checkButton()->state(), ExerciseCheckButton::CORRECT);
  EXPECT_TRUE(s3->isChecked());
  EXPECT_EQ(s3->input(1)->format().color, 0x1F3A93u) << "free inputs are never coloured";
  EXPECT_EQ(counters(*ex), (Counters{3, 3, 3, 3, 3}));
  EXPECT_TRUE(ex->isSolved);
  EXPECT_EQ(box->text(), "3 / 3");
  EXPECT_EQ(s.services.bar.bravoRequests, 1);
  s.app.advance(100);
  s.shot("write-exercise-checked.png");

  // The take-back returns every sentence to its typed text in its own colour.
  s.services.bar.states[ExerciseNaviBar::Button::Check] = "pressed";
  s.services.bar.touchCheckButton();
  EXPECT_EQ(s1->checkButton()->state(), ExerciseCheckButton::ENABLED);
  EXPECT_EQ(s2->input(2)->format().color, 0x1F3A93u);
  EXPECT_EQ(s2->input(2)->text(), "I" + kRightApostrophe + "m");
  EXPECT_EQ(counters(*ex), (Counters{3, 0, 3, 0, 3}));

  s.page->unload();
  EXPECT_TRUE(ex->isUnloaded());
  EXPECT_TRUE(box->isUnloaded());
}

// Emptying the only input of a checked sentence leaves it unanswered, its button
// "disabled" and deaf; show-all shows the first answers read-only, hide-all restores
// the typed texts and the buttons' states.
TEST(WriteExerciseScene, EmptyingShowAllAndHideAll) {
  Scene s;
  declareWritingFolder(s);
  s.generate();
  auto ex = threeSentences();
  s.open({ex});
  auto s1 = ex->sentence(1), s2 = ex->sentence(2), s3 = ex->sentence(3);

  type(*s1->input(1), "dog");
  s.tapOn(*s1->checkButton());
  ASSERT_EQ(s1->checkButton()->state(), ExerciseCheckButton::WRONG);
  s1->input(1)->setFocus();
  s1->input(1)->selectAll();
  s1->input(1)->keyDown(SDLK_BACKSPACE, 0);
  EXPECT_EQ(s1->input(1)->text(), "");
  EXPECT_EQ(s1->checkButton()->state(), ExerciseCheckButton::DISABLED);
  EXPECT_FALSE(s1->checkButton()->isListening());
  EXPECT_FALSE(s1->isChecked());
  EXPECT_FALSE(s1->isOccupied());
  EXPECT_EQ(ex->activeNum(), 0);
  EXPECT_EQ(s.services.bar.check(), "disabled");

  type(*s2->input(1), "do not");
  type(*s3->input(1), "I like cats.");
  s.tapOn(*s2->checkButton());
  ASSERT_EQ(s2->checkButton()->state(), ExerciseCheckButton::WRONG);

  s.services.bar.touchShowAllButton();
  EXPECT_EQ(s1->input(1)->text(), "cat");
  EXPECT_FALSE(s1->input(1)->editable());
  EXPECT_EQ(s2->input(1)->text(), "don" + kRightApostrophe + "t");
  EXPECT_EQ(s2->input(2)->text(), "I am / I" + kRightApostrophe + "m") << "show-all shows the joined first answer";
  EXPECT_EQ(s3->input(1)->text(), "I like cats.") << "free writing keeps its text";
  EXPECT_TRUE(s3->input(1)->editable());
  EXPECT_EQ(s2->checkButton()->state(), ExerciseCheckButton::DISABLED);
  EXPECT_FALSE(s2->checkButton()->isListening());
  EXPECT_EQ(s2->input(1)->format().color, 0x1F3A93u) << "answers show in the own colour";
  EXPECT_EQ(s.services.bar.check(), "disabled");
  s.shot("write-exercise-show-all.png");

  s.services.bar.touchShowAllButton();
  EXPECT_EQ(s1->input(1)->text(), "");
  EXPECT_TRUE(s1->input(1)->editable());
  EXPECT_EQ(s2->input(1)->text(), "do not");
  EXPECT_EQ(s2->checkButton()->state(), ExerciseCheckButton::WRONG);
  EXPECT_TRUE(s2->checkButton()->isListening());
  EXPECT_EQ(s2->input(1)->format().color, WriteSentence::WRONG_COLOR) << "the check's colours come back";

  // The empty sentence's button shows "disabled" but now listens: a tap shows that
  // sentence's answers, the next hides them again.
  EXPECT_EQ(s1->checkButton()->state(), ExerciseCheckButton::DISABLED);
  ASSERT_TRUE(s1->checkButton()->isListening());
  s.tapOn(*s1->checkButton());
  EXPECT_EQ(s1->input(1)->text(), "cat");
  EXPECT_TRUE(s1->showAnswers());
  s.tapOn(*s1->checkButton());
  EXPECT_EQ(s1->input(1)->text(), "");
  EXPECT_FALSE(s1->showAnswers());
  s.page->unload();
}

// What an input accepts and how it compares: the character limit in code points, no
// character set given, case rules (accented Latin letters too), blanks and the
// typographic apostrophe.
TEST(WriteExerciseScene, InputLimitsAndMatching) {
  Scene s;
  s.generate();
  auto ex = WriteExercise::create();
  ex->addSentence(sentence(1, 900, 20, {box(20, 20, 400, {"cat"}, 0)}));
  ex->addSentence(sentence(2, 900, 80, {box(20, 80, 40, {"B"}, 1, true)}));
  ex->addSentence(sentence(3, 900, 140, {box(20, 140, 100, {"b\u03B1t"}, 3)}));
  s.open({ex});

  auto wide = ex->sentence(1)->input(1);
  EXPECT_EQ(wide->maxChars(), 25u) << "0 gives 25";
  EXPECT_FALSE(wide->restrict().has_value()) << "every character may be typed";
  type(*wide, std::string(30, 'x'));
  EXPECT_EQ(wide->length(), 25u);
  auto letter = ex->sentence(2)->input(1);
  type(*letter, "bB");
  EXPECT_EQ(letter->text(), "b");
  EXPECT_FALSE(letter->solved()) << "case-sensitive";
  auto three = ex->sentence(3)->input(1);
  type(*three, "\u03B1\u03B1\u03B1\u03B1");
  EXPECT_EQ(three->length(), 3u) << "the limit counts characters, not bytes";

  struct Case {
    const char* typed;
    const char* answer;
    bool caseSensitive;
    bool same;
  };
  const Case cases[] = {
      {"Cat", "cat", false, true},
      {"Cat", "cat", true, false},
      {"cat ", "cat", false, false},
      {" cat", "cat", false, false},
      {"don\u2019t", "don\u2019t", false, true},
      {"don't", "don\u2019t", false, false},  // only typing turns the apostrophe
      // Nothing stands in for another letter: the Greek alpha is not the Latin a.
      {"bat", "b\u03B1t", true, false},
      {"bat", "b\u03B1t", false, false},
      {"b\u03B1t", "b\u03B1t", true, true},
      // Case-sensitive: character for character.
      {"Caf\u00E9", "Caf\u00E9", true, true},
      {"CAF\u00C9", "caf\u00E9", true, false},
      // Otherwise Latin letters beyond ASCII fold too.
      {"CAF\u00C9", "caf\u00E9", false, true},
      {"\u0141\u00D3D\u0179", "\u0142\u00F3d\u017A", false, true},  // Polish
      {"\u0130", "i", false, true},
      {"\u1EA0", "\u1EA1", false, true},
      {"\u00D7", "\u00F7", false, false},  // signs are not letters
      {"\u0391", "\u03B1", false, false},  // Greek stays as it is
      {"", "", false, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WriteTextField::sameAnswer(c.typed, c.answer, c.caseSensitive), c.same)
        << "\"" << c.typed << "\" / \"" << c.answer << "\" case-sensitive " << c.caseSensitive;

  // An empty input is never solved, even against an empty answer.
  auto odd = std::make_shared<WriteTextField>(1, 1, 0, 0, 100, 40, "Arial", 20, 0, false, "left",
                                               std::vector<std::string>{""});
  EXPECT_FALSE(odd->solved());
  s.page->unload();
}

// A page of free writing only: not checkable, not counted, no show-all; typing leaves
// the check button alone.
TEST(WriteExerciseScene, FreeWritingPage) {
  Scene s;
  s.generate();
  auto ex = WriteExercise::create();
  WriteInputRecord lines = box(60, 60, 900, {}, 600);
  lines.wordWrap = true;
  lines.vAlign = "top";
  lines.height = 400;
  ex->addSentence(sentence(1, 0, 0, {lines}));
  auto box = ScoreBox::create({ex});
  s.page->addChild(box);
  s.open({ex});
  s.app.advance(100);

  EXPECT_TRUE(ex->isFree());
  EXPECT_FALSE(ex->isCheckable());
  EXPECT_EQ(ex->totalNum(), 1);
  EXPECT_EQ(box->text(), "0 / 0");
  EXPECT_EQ(s.services.bar.showAll(), "disabled");
  int evaluations = s.services.bar.evaluations;
  type(*ex->sentence(1)->input(1), "Line one.\nLine two.");
  EXPECT_EQ(s.services.bar.evaluations, evaluations);
  EXPECT_EQ(ex->activeNum(), 0);
  EXPECT_EQ(ex->sentence(1)->input(1)->text(), "Line one.\nLine two.");
  s.page->unload();
}

// Sentence checks celebrate only on a page whose last exercise is a writing exercise.
TEST(WriteExerciseScene, CelebrationOnlyWhenTheWritingExerciseIsLast) {
  for (bool writingLast : {true, false}) {
    SCOPED_TRACE(writingLast ? "writing last" : "circling last");
    Scene s;
    s.generate();
    auto ex = WriteExercise::create();
    ex->addSentence(sentence(1, 700, 20, {box(20, 20, 300, {"sun"})}));
    auto other = CircleExercise::create();
    if (writingLast)
      s.open({other, ex});
    else
      s.open({ex, other});
    type(*ex->sentence(1)->input(1), "sun");
    s.tapOn(*ex->sentence(1)->checkButton());
    EXPECT_EQ(ex->sentence(1)->checkButton()->state(), ExerciseCheckButton::CORRECT);
    EXPECT_EQ(s.services.bar.skipBravoArgs.back(), !writingLast);
    EXPECT_EQ(s.services.bar.bravoRequests, writingLast ? 1 : 0);
    s.page->unload();
  }
}

// Leaving the page while an input has the keyboard and a check is shown.
TEST(WriteExerciseScene, UnloadWhileTyping) {
  Scene s;
  declareWritingFolder(s);
  s.generate();
  auto ex = threeSentences();
  s.open({ex});
  auto input = ex->sentence(1)->input(1);
  type(*input, "ca");
  ASSERT_TRUE(input->hasFocus());
  std::weak_ptr<WriteSentence> sentence = ex->sentence(1);
  s.page->unload();
  EXPECT_FALSE(input->hasFocus());
  EXPECT_EQ(input->parent(), nullptr);
  EXPECT_EQ(s.app.runtime().keyboardFocus(), nullptr);
  input->insertText("t");  // a late key goes nowhere
  s.app.advance(100);
  EXPECT_TRUE(ex->isUnloaded());
  EXPECT_EQ(s.services.audio.stops, 1);
  EXPECT_FALSE(s.app.traces().contains("unload error"));
  ex->unload();  // a second unload changes nothing
  EXPECT_EQ(s.services.audio.stops, 1);
}
