// Units 11 and 12, the pages no menu leads to: their cases by object alone, the facts
// each case gives (choices and answers, letter banks and gaps, writing boxes, static
// texts, picture pairs, the word grid's bounds and check marks, the video hook), and
// plays on the running book: the score boxes, the letters and choices checked, the
// picture placing, the word grid with its ticks, and the video that opens by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "Main.hpp"
#include "components/BravoBase.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/NaviBarButton.hpp"
#include "engine/events/Event.hpp"
#include "engine/text/TextField.hpp"
#include "engine_text/TextPixels.hpp"
#include "exercises/AudioTextBalloonExercise.hpp"
#include "exercises/ExerciseBaseServices.hpp"
#include "exercises/ExerciseCheckButton.hpp"
#include "exercises/ScoreBox.hpp"
#include "exercises/VideoExercise.hpp"
#include "exercises/WriteExercise.hpp"
#include "exercises/WriteSentence.hpp"
#include "exercises/WriteTextField.hpp"
#include "exercises/choose/MultipleChoiceChoice.hpp"
#include "exercises/choose/MultipleChoiceExercise.hpp"
#include "exercises/choose/MultipleChoiceSentence.hpp"
#include "exercises/drag/DragAndDropExercise.hpp"
#include "exercises/picturePlacing/C2CPEndObject.hpp"
#include "exercises/picturePlacing/C2CPStartObject.hpp"
#include "exercises/picturePlacing/Click2ClickPictureGame.hpp"
#include "exercises/wordGrid/CryptexAnswer.hpp"
#include "exercises/wordGrid/CryptexGame.hpp"
#include "exercises/wordGrid/CryptexLetter.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PageOpener.hpp"
#include "support/BookPages.hpp"
#include "support/DemoFolder.hpp"
#include "TableExpect.hpp"
#include "unitTypes/records/PageTables.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace page_testing;
using json = nlohmann::json;

namespace {

// The result of the lookup is dereferenced at once, so the number must be one that has a table;
// the tests here pass 11 and 12.
const PageTable& unit(int n) { return *PageTables::find("Unit", n); }
// An empty optional means the case sets no top-bar texts at all, which compares unequal to a pair
// of two empty strings.
const std::optional<std::pair<std::string, std::string>> kNoTexts;

// Static texts of an item, and how many of them have a font, colour and weight.
json statics(const ItemRecord& r) {
  json t = setting(r, "customTexts");
  return t.is_null() ? json::array() : t;
}
// Weight is compared apart from the face's name, because the two are independent: the spot numbers
// of unit 11's picture page use "VAG Rounded Std Bold" with bold false.
int countTexts(const ItemRecord& r, const std::string& font, double size, std::uint32_t colour, bool bold) {
  int n = 0;
  const json texts = statics(r);
  for (const auto& t : texts)
    if (t["font"] == font && t["size"] == size && t["color"] == colour && t["bold"] == bold) ++n;
  return n;
}

// The feedback sounds the exercises ask for, counted and still played.
struct CountingSounds : ExerciseSounds {
  // The counts run from the object's creation and are not reset, so the numbers expected later in
  // a test include the earlier taps.
  int correct = 0, wrong = 0;
  void playCorrectSound() override {
    ++correct;
    Tools::playCorrectSound();
  }
  void playWrongSound() override {
    ++wrong;
    Tools::playWrongSound();
  }
};

// Checks a choice page whose sentences all have the same number of choices. The entries of correct
// are choice numbers starting at 1, one per sentence, so {1, 2, 1, 1, 2} describes five sentences.
void expectMultipleChoice(const ItemRecord& r, int sentences, int choices, const std::vector<int>& correct,
                          const json& hint) {
  EXPECT_EQ(r.kind, "MultipleChoiceExercise");
  // A null hint demands that the item has no arguments whatever, not just that it names no
  // notification.
  if (hint.is_null())
    EXPECT_TRUE(r.args.is_null());
  else
    EXPECT_EQ(r.args["notification"], hint);
  EXPECT_TRUE(setting(r, "rubrik")["exists"].get<bool>());
  EXPECT_TRUE(setting(r, "background")["exists"].get<bool>());
  EXPECT_EQ(setting(r, "setSentencesType"), json(std::vector<std::string>(static_cast<std::size_t>(sentences), "rectangle")));
  const json xy = setting(r, "setChoicesXY"), dims = setting(r, "setChoicesDimensions"), colours = setting(r, "setChoicesColors");
  // Fatal, because the loop below indexes by sentence and must not run past a shorter list.
  ASSERT_EQ(xy.size(), static_cast<std::size_t>(sentences));
  for (int s = 0; s < sentences; ++s) {
    EXPECT_EQ(xy[s].size(), static_cast<std::size_t>(choices));
    EXPECT_EQ(dims[s].size(), static_cast<std::size_t>(choices));
    EXPECT_EQ(colours[s], json(std::vector<int>(static_cast<std::size_t>(choices), 3)));
  }
  EXPECT_EQ(setting(r, "setCorrectSentenceChoices"), json(correct));
  EXPECT_EQ(setting(r, "setCheckButtonsXY").size(), static_cast<std::size_t>(sentences));
  EXPECT_EQ(setting(r, "setCheckButtonsScale").size(), static_cast<std::size_t>(sentences));
  EXPECT_EQ(setting(r, "setHelp"), json({false, 2, 1}));
}

// The letter drag-and-drop and the letter writing of object 4.
void expectLettersPage(const PageTable& t, const std::vector<int>& answers, const std::vector<int>& boxes) {
  // The order of the items is part of the check: the dragging comes first and the typing second.
  // The answers are slot numbers, one per gap, and boxes gives the number of input boxes in each
  // typed sentence.
  const ItemRecord& dnd = itemAt(t, 1, 4, 0);
  EXPECT_EQ(setting(dnd, "addClickBG"), true);
  EXPECT_TRUE(setting(dnd, "rubrik")["exists"].get<bool>());
  EXPECT_TRUE(setting(dnd, "background")["exists"].get<bool>());
  EXPECT_EQ(setting(dnd, "setTextsColors"), json({0xDD042B, 0x20EE00, 0xDC4C3C, 0x666666, 0xDD042B}));
  EXPECT_EQ(setting(dnd, "setTextsFormat"), json({"VAG Rounded Std Bold", 20, false}));
  EXPECT_EQ(setting(dnd, "drBackground"), false);
  EXPECT_EQ(setting(dnd, "filterColor"), 0x0000FF);
  const json bank = setting(dnd, "setDropMCsTexts");
  ASSERT_EQ(bank.size(), 5u);
  for (const auto& letter : bank) EXPECT_EQ(letter.get<std::string>().size(), 1u) << "one letter a slot";
  // The middle slot gives out no letters, as its letter is already printed as the worked example;
  // the play below finds no chips there and five in slot 1.
  EXPECT_EQ(setting(dnd, "setDropMCsTimes"), json({5, 5, 0, 5, 5}));
  EXPECT_EQ(setting(dnd, "setHitMCsXY").size(), 4u);
  EXPECT_EQ(setting(dnd, "setHitButtonsXY").size(), 4u);
  EXPECT_EQ(setting(dnd, "setAnswers"), json(answers));
  // The expected final texts are derived from the bank, so the two settings cannot drift apart.
  // With unit 11's answers {5, 4, 1, 2}, gap 1 must end with bank[4] and gap 3 with bank[0]; the
  // slot numbers start at 1, hence the subtraction.
  json finals = json::array();
  for (int a : answers) finals.push_back(bank[static_cast<std::size_t>(a - 1)]);
  EXPECT_EQ(setting(dnd, "setFinalTexts"), finals);
  const json dndTexts = statics(dnd);
  ASSERT_EQ(dndTexts.size(), 1u);
  EXPECT_EQ(dndTexts[0]["text"], bank[2]) << "the worked example's answer is slot 3's letter";
  EXPECT_EQ(dndTexts[0]["color"], 0x00A4B7);
  EXPECT_EQ(dndTexts[0]["bold"], false);

  const ItemRecord& write = itemAt(t, 1, 4, 1);
  // The dragging item above has the page's rubric and background; the writing item gives both a
  // scale of 0.
  EXPECT_EQ(setting(write, "background")["scale"], 0);
  EXPECT_EQ(setting(write, "rubrik")["scale"], 0);
  const json sentences = setting(write, "addSentence");
  // Fatal, because sentences and boxes are walked with one index from here on.
  ASSERT_EQ(sentences.size(), boxes.size());
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    ASSERT_EQ(sentences[k]["texts"].size(), static_cast<std::size_t>(boxes[k])) << "sentence " << k + 1;
    for (const auto& b : sentences[k]["texts"]) {
      EXPECT_EQ(b["font"], "VAG Rounded Std Bold");
      EXPECT_EQ(b["size"], 20);
      EXPECT_EQ(b["bold"], true);
      EXPECT_EQ(b["color"], 0xDD042B);
      EXPECT_EQ(b["align"], "center");
      EXPECT_EQ(b["maxChars"], 1);
      EXPECT_EQ(b["case_sensitive"], false);
      ASSERT_EQ(b["answers"].size(), 1u);
      // The size is in bytes, so this asks for a single one-byte letter, in step with the limit of
      // one character.
      EXPECT_EQ(b["answers"][0].get<std::string>().size(), 1u);
    }
  }
  const json texts = statics(write);
  // The total closes the list: five numbers, one worked example and five templates make 11, so a
  // text of some other style cannot slip in.
  EXPECT_EQ(texts.size(), 11u);
  EXPECT_EQ(countTexts(write, "VAG Rounded Std Bold", 20, 0xE73132, true), 5) << "the item numbers";
  EXPECT_EQ(countTexts(write, "VAG Rounded Std Bold", 20, 0x00A4B7, true), 1) << "the worked example's letters";
  EXPECT_EQ(countTexts(write, "VAG Rounded Std Light", 20, 0x000000, false), 5) << "a word template per item";
  // Every template has as many blanks as its item takes letters: the gap's and the boxes'.
  std::vector<std::size_t> blanks;
  for (const auto& tx : texts)
    if (tx["font"] == "VAG Rounded Std Light") {
      // A blank is a run of underscores.
      const std::string pattern = tx["text"];
      std::size_t runs = 0;
      // A run is counted at its first underscore, the one at the start or after some other
      // character. In "__a _" the underscores at 0 and 4 start runs, giving 2.
      for (std::size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] == '_' && (i == 0 || pattern[i - 1] != '_')) ++runs;
      blanks.push_back(runs);
    }
  ASSERT_EQ(blanks.size(), 5u);
  // blanks[0] belongs to the worked item and is skipped. The others have one blank more than
  // boxes, for the letter that is dragged: {3, 1, 2, 3} asks for 4, 2, 3 and 4 blanks.
  for (std::size_t k = 0; k < boxes.size(); ++k) EXPECT_EQ(blanks[k + 1], static_cast<std::size_t>(boxes[k] + 1));
}

// pieces counts the texts without the heading, and keys says how many of those are red. For unit
// 11, 22 pieces with 8 keys mean 23 texts, 14 of them black.
void expectGrammarPage(const ItemRecord& r, std::size_t pieces, int keys, const std::string& headingAlign) {
  EXPECT_EQ(r.kind, "DisplayExercise");
  EXPECT_EQ(r.args["notification"], json::parse(R"([["grammarVideo"]])"));
  EXPECT_FALSE(setting(r, "rubrik")["exists"].get<bool>());
  EXPECT_TRUE(setting(r, "background")["exists"].get<bool>());
  const json texts = statics(r);
  ASSERT_EQ(texts.size(), pieces + 1);
  EXPECT_EQ(countTexts(r, "VAG Rounded Std Light", 24, 0xE73132, false), keys);
  EXPECT_EQ(countTexts(r, "VAG Rounded Std Light", 24, 0x000000, false), static_cast<int>(pieces) - keys);
  // The heading has to be the last text. Its bold face keeps it out of the two counts above, which
  // look for the light face.
  const json heading = texts.back();
  EXPECT_EQ(heading["text"], "Look and learn.");
  EXPECT_EQ(heading["font"], "VAG Rounded Std Bold");
  EXPECT_EQ(heading["size"], 24);
  EXPECT_EQ(heading["color"], 0x000000);
  EXPECT_EQ(heading["hAlign"], headingAlign);
  EXPECT_TRUE(r.demo.contains("video"));
}

// Object 1: five word buttons over the picture, each word written under its button.
void expectWordButtons(const ItemRecord& r) {
  EXPECT_EQ(r.kind, "AudioButtonExercise");
  EXPECT_TRUE(r.args.is_null());
  EXPECT_TRUE(setting(r, "rubrik")["exists"].get<bool>());
  EXPECT_TRUE(setting(r, "background")["exists"].get<bool>());
  EXPECT_EQ(setting(r, "setAudioButtonsXY").size(), 5u);
  // The total and the styled count below are both five, so the item has no static text beyond the
  // five words.
  EXPECT_EQ(statics(r).size(), 5u);
  EXPECT_EQ(countTexts(r, "KG Second Chances Solid", 28, 0x004D56, false), 5);
  for (const auto& tx : statics(r)) EXPECT_EQ(tx["hAlign"], "center");
}

// Object 2: the pane, then the scrolling karaoke over a background alone, one window a
// line, three stops, the rest position 0 holding the closing window too.
void expectStory(const ObjectRecord& o, const std::string& font, double size, std::size_t lines,
                 const std::string& align) {
  // Fatal, because both items are indexed below, the pane at 0 and the karaoke at 1.
  ASSERT_EQ(o.items.size(), 2u);
  EXPECT_EQ(o.items[0].args, json({{"x", 0}, {"y", 0}, {"width", 1024}, {"height", 582}}));
  const ItemRecord& r = o.items[1];
  EXPECT_EQ(r.args["font"], font);
  // The karaoke refers to its pane by the pane's id, so changing that id in the table means
  // changing this argument with it.
  EXPECT_EQ(r.args["pane"], o.items[0].id);
  EXPECT_EQ(r.args["notification"], json::parse(R"([["audioPlayer"]])"));
  EXPECT_FALSE(setting(r, "rubrik")["exists"].get<bool>());
  EXPECT_TRUE(setting(r, "background")["exists"].get<bool>());
  EXPECT_EQ(setting(r, "setAfterFormat")[2], 0x0000FF);
  const json texts = setting(r, "setKaraokeTexts"), times = setting(r, "setKaraokeTimes");
  ASSERT_EQ(texts.size(), lines);
  for (const auto& t : texts) {
    // A karaoke line is a plain array read by position: font, size, colour, weight and alignment
    // are at 5 to 9. expectStoryLinesInView reads the top at 2 and the height at 4, so a field put
    // in between would shift both checks.
    EXPECT_EQ(t[5], font);
    EXPECT_EQ(t[6], size);
    EXPECT_EQ(t[7], 0x000000);
    EXPECT_EQ(t[8], false);
    EXPECT_EQ(t[9], align);
  }
  for (const auto& w : times) EXPECT_EQ(w.size(), 1u);
  const json stops = setting(r, "setScrollTimes"), ys = setting(r, "setScrollYs");
  ASSERT_EQ(stops.size(), 3u);
  EXPECT_EQ(ys[0], 0);
  const json closing = times[lines - 1][0];
  bool atRest = false;
  // A stop may hold several windows, and the closing one has to fit wholly inside one of them.
  // With windows 0 to 10 and 50 to 60, a closing window of 55 to 58 is held by the second.
  for (const auto& w : stops[0]) atRest = atRest || (w[0] <= closing[0] && closing[1] <= w[1]);
  EXPECT_TRUE(atRest) << "the closing window rests at the top";
  expectStoryLinesInView(r);
}

// Gives -1 unless the page reports exactly one score box. No test expects -1, so an absent or
// second box shows up as a failed comparison.
int scoreBoxTotal(testing_support::BookPages& book) {
  auto r = book.report();
  return r.scoreBoxes.size() == 1 ? r.scoreBoxes[0].second : -1;
}
int scoreBoxScore(testing_support::BookPages& book) {
  auto r = book.report();
  return r.scoreBoxes.size() == 1 ? r.scoreBoxes[0].first : -1;
}

}  // namespace

// ---------------------------------------------------------------------------- tables

TEST(Unit11Table, TheObjectsAloneDecideAndNoneNamesItself) {
  const PageTable& t = unit(11);
  // Cases are chosen by object number alone, which is why a play below can ask for part 5 and
  // still get the page of part 1.
  EXPECT_FALSE(t.switchOnPart);
  expectCases(t, {
                     {1, 1, {"AudioButtonExercise"}, kNoTexts},
                     {1, 2, {"MyScrollPane", "KaraokeScrollExercise"}, kNoTexts},
                     {1, 3, {"MultipleChoiceExercise", "ScoreBox"}, kNoTexts},
                     {1, 4, {"DragAndDropExercise", "WriteExercise", "ScoreBox"}, kNoTexts},
                     {1, 5, {"DisplayExercise"}, kNoTexts},
                     {1, 6, {"WriteExercise", "ScoreBox"}, kNoTexts},
                     {1, 7, {"DisplayExercise"}, kNoTexts},
                     {1, 8, {"Click2ClickPictureGame", "ScoreBox"}, kNoTexts},
                     {1, 9, {"VideoExercise"}, kNoTexts},
                 });
  // Comparing the flag with the condition catches both errors, a hook absent from object 9 and a
  // hook on some other object.
  for (const auto& o : t.objects) EXPECT_EQ(o.videoHook, o.obj == 9) << "object " << o.obj;
}

TEST(Unit12Table, TheObjectsAloneDecideAndNoneNamesItself) {
  const PageTable& t = unit(12);
  EXPECT_FALSE(t.switchOnPart);
  expectCases(t, {
                     {1, 1, {"AudioButtonExercise"}, kNoTexts},
                     {1, 2, {"MyScrollPane", "KaraokeScrollExercise"}, kNoTexts},
                     {1, 3, {"MultipleChoiceExercise", "ScoreBox"}, kNoTexts},
                     {1, 4, {"DragAndDropExercise", "WriteExercise", "ScoreBox"}, kNoTexts},
                     {1, 5, {"DisplayExercise"}, kNoTexts},
                     {1, 6, {"MultipleChoiceExercise", "ScoreBox"}, kNoTexts},
                     {1, 7, {"MultipleChoiceExercise", "ScoreBox"}, kNoTexts},
                     {1, 8, {"AudioTextBalloonExercise"}, kNoTexts},
                     {1, 9, {"CryptexGame"}, kNoTexts},
                 });
  for (const auto& o : t.objects) EXPECT_FALSE(o.videoHook) << "the page has no video hook";
}

TEST(Unit11Table, ChoicesLettersGrammarRepliesSpeechAndPicturesAsGiven) {
  const PageTable& t = unit(11);
  expectWordButtons(itemAt(t, 1, 1, 0));
  expectStory(*t.find(1, 2), "KG Fall For You", 27, 11, "center");
  expectMultipleChoice(itemAt(t, 1, 3, 0), 5, 2, {1, 2, 1, 1, 2}, json::parse(R"([["showText"]])"));
  expectLettersPage(t, {5, 4, 1, 2}, {3, 1, 2, 3});
  expectGrammarPage(itemAt(t, 1, 5, 0), 22, 8, "center");

  // Seven questions, the first answered: six one-box sentences of short replies.
  const ItemRecord& replies = itemAt(t, 1, 6, 0);
  EXPECT_EQ(setting(replies, "background")["scale"], 1);
  EXPECT_EQ(setting(replies, "rubrik")["scale"], 1);
  const json sentences = setting(replies, "addSentence");
  // Six sentences for seven questions, since one question comes with its reply as the worked
  // example.
  ASSERT_EQ(sentences.size(), 6u);
  for (const auto& s : sentences) {
    ASSERT_EQ(s["texts"].size(), 1u);
    const json box = s["texts"][0];
    EXPECT_EQ(box["font"], "VAG Rounded Std Bold");
    EXPECT_EQ(box["size"], 20);
    EXPECT_EQ(box["bold"], true);
    EXPECT_EQ(box["color"], 0xDD042B);
    EXPECT_EQ(box["align"], "left");
    EXPECT_EQ(box["maxChars"], 20);
    EXPECT_EQ(box["case_sensitive"], false);
    ASSERT_EQ(box["answers"].size(), 1u);
    const std::string answer = box["answers"][0];
    // The box takes 20 characters, so a longer answer could not be typed. The size counts bytes,
    // and a typographic apostrophe takes three in UTF-8, which makes this check a little stricter
    // than the box itself.
    EXPECT_LE(answer.size(), 20u);
    EXPECT_EQ(answer.find('\''), std::string::npos) << answer << ": apostrophes are typographic";
  }
  // Seven numbers, one worked reply and 14 light texts add up to the 22, so the three counts below
  // cover the whole item.
  EXPECT_EQ(statics(replies).size(), 22u);
  EXPECT_EQ(countTexts(replies, "VAG Rounded Std Bold", 20, 0xE73132, true), 7) << "the question numbers";
  EXPECT_EQ(countTexts(replies, "VAG Rounded Std Bold", 20, 0x00A4B7, true), 1) << "the worked reply";
  EXPECT_EQ(countTexts(replies, "VAG Rounded Std Light", 20, 0x000000, false), 14) << "questions and their rows";

  const ItemRecord& speech = itemAt(t, 1, 7, 0);
  EXPECT_TRUE(setting(speech, "rubrik")["exists"].get<bool>());
  EXPECT_TRUE(setting(speech, "background")["exists"].get<bool>());
  EXPECT_EQ(statics(speech).size(), 2u);
  EXPECT_EQ(countTexts(speech, "KG Fall For You", 27, 0x000000, false), 2);
  for (const auto& tx : statics(speech)) EXPECT_EQ(tx["hAlign"], "center");

  // Nine pairs, start k to spot k; the spots' numbers and the areas' letters.
  const ItemRecord& placing = itemAt(t, 1, 8, 0);
  EXPECT_TRUE(setting(placing, "rubrik")["exists"].get<bool>());
  EXPECT_TRUE(setting(placing, "background")["exists"].get<bool>());
  EXPECT_FALSE(setting(placing, "soundBtnX").is_null());
  EXPECT_FALSE(setting(placing, "soundBtnY").is_null());
  const json pairs = setting(placing, "addObjects");
  ASSERT_EQ(pairs.size(), 9u);
  for (std::size_t k = 0; k < 9; ++k) {
    // Start and spot share the id k + 1, so the k-th picture belongs on the k-th spot; the play
    // below relies on this when it taps both lists with one index.
    EXPECT_EQ(pairs[k][0]["id"], static_cast<int>(k) + 1);
    EXPECT_EQ(pairs[k][1]["id"], static_cast<int>(k) + 1);
  }
  // Nine spot numbers and four area letters. As four texts remain beside the numbers, finding A,
  // B, C and D in the set below also means that none of them is repeated.
  EXPECT_EQ(statics(placing).size(), 13u);
  EXPECT_EQ(countTexts(placing, "VAG Rounded Std Bold", 24, 0x000000, false), 9);
  std::set<std::string> letters;
  for (const auto& tx : statics(placing))
    if (tx["font"] == "JuniorMyriad") {
      EXPECT_EQ(tx["size"], 30);
      EXPECT_EQ(tx["color"], 0x0072BC);
      letters.insert(tx["text"].get<std::string>());
    }
  EXPECT_EQ(letters, (std::set<std::string>{"A", "B", "C", "D"}));

  // The video page: the video exercise alone, and a clip in the demo book.
  const ItemRecord& video = itemAt(t, 1, 9, 0);
  EXPECT_TRUE(video.settings.empty());
  EXPECT_TRUE(video.args.is_null());
  EXPECT_TRUE(video.demo.contains("video"));
}

TEST(Unit12Table, ChoicesLettersGrammarAndTheWordGridAsGiven) {
  const PageTable& t = unit(12);
  expectWordButtons(itemAt(t, 1, 1, 0));
  expectStory(*t.find(1, 2), "VAG Rounded Std Light", 20, 20, "left");
  expectMultipleChoice(itemAt(t, 1, 3, 0), 4, 2, {2, 1, 1, 2}, json::parse(R"([["showText"]])"));
  // The nullptr becomes a null json, so this page must give its exercise no arguments and with
  // them no hint.
  expectMultipleChoice(itemAt(t, 1, 6, 0), 5, 3, {1, 1, 1, 3, 1}, nullptr);
  expectMultipleChoice(itemAt(t, 1, 7, 0), 5, 2, {1, 1, 1, 2, 2}, json::parse(R"([["audioPlayer"]])"));
  expectLettersPage(t, {1, 2, 5, 4}, {1, 2, 2, 1});
  // Thirteen pieces, six red and seven black; with the heading that makes 14 texts.
  expectGrammarPage(itemAt(t, 1, 5, 0), 13, 6, "left");

  // The balloon: one button, one sentence, one balloon that glides to where it stands.
  const ItemRecord& balloon = itemAt(t, 1, 8, 0);
  EXPECT_EQ(balloon.args["font"], "KG Fall For You");
  EXPECT_FALSE(setting(balloon, "rubrik")["exists"].get<bool>());
  EXPECT_TRUE(setting(balloon, "background")["exists"].get<bool>());
  EXPECT_EQ(setting(balloon, "setAudioButtonsXY").size(), 1u);
  EXPECT_EQ(setting(balloon, "setTextsFormat"), json({"KG Fall For You", 27, 0x000000, false, "center"}));
  EXPECT_EQ(setting(balloon, "setTexts").size(), 1u);
  EXPECT_EQ(setting(balloon, "setBalloonsXY").size(), 1u);
  EXPECT_EQ(setting(balloon, "setTextsTurn"), json::parse("[[1]]"));
  EXPECT_EQ(setting(balloon, "uniqueBalloon"), false);
  const json movement = setting(balloon, "setBalloonsMovement");
  ASSERT_EQ(movement.size(), 1u);
  EXPECT_EQ(movement[0][0], 1);
  // The target equals the starting place, so the glide takes time but ends without a change of
  // position. The balloon's play below checks the same on the running page.
  EXPECT_EQ(movement[0][1], setting(balloon, "setBalloonsXY")[0]) << "to the balloon's own place";
  EXPECT_EQ(setting(balloon, "helpOn")[0], false);

  const ItemRecord& grid = itemAt(t, 1, 9, 0);
  EXPECT_TRUE(setting(grid, "rubrik")["exists"].get<bool>());
  EXPECT_TRUE(setting(grid, "background")["exists"].get<bool>());
  EXPECT_TRUE(setting(grid, "soundBtnX").is_null()) << "the music button stands at the game's default place";
  const json letters = setting(grid, "addLetter");
  // Ninety letters are nine rows of ten, numbered from 1 along the rows: id 16 is the sixth letter
  // of the second row.
  ASSERT_EQ(letters.size(), 90u);
  for (int id = 1; id <= 90; ++id) {
    const json l = letters[static_cast<std::size_t>(id - 1)];
    EXPECT_EQ(l["id"], id);
    // The letter with this id is at index id - 1, so id - 2 is its left neighbour. The first cell
    // of a row (1, 11, 21 and so on) has none and is left out.
    if (id % 10 != 1) EXPECT_GT(l["x"], letters[static_cast<std::size_t>(id - 2)]["x"]) << "row by row";
    // Ten cells back is the letter above: id 16, at index 15, is compared with index 5. The first
    // row has nothing above it.
    if (id > 10) EXPECT_GT(l["y"], letters[static_cast<std::size_t>(id - 11)]["y"]) << "ten columns";
  }
  struct Word {
    int from, to, length;
    bool down;
  };
  // The bounds are letter ids and the order is that of the answers. A word running down moves ten
  // ids a letter, so 6 to 76 is 70 / 10 + 1 = 8 letters; 33 to 36 runs across and has 4.
  const std::vector<Word> words{{6, 76, 8, true},  {33, 36, 4, false}, {14, 17, 4, false},
                                {22, 72, 6, true}, {1, 10, 10, false}, {88, 90, 3, false},
                                {41, 81, 5, true}, {75, 77, 3, false}, {9, 59, 6, true}};
  const json answers = setting(grid, "addAnswer");
  ASSERT_EQ(answers.size(), 9u);
  // The grid the demo book prints, one letter a cell in id order, then the clues.
  const json printed = grid.demo["printed"];
  // Ninety letters and nine clues; clue w is therefore at 90 + w.
  ASSERT_EQ(printed.size(), 99u);
  for (std::size_t w = 0; w < 9; ++w) {
    const json a = answers[w][0], check = answers[w][1];
    EXPECT_EQ(a["from"], words[w].from) << "word " << w + 1;
    EXPECT_EQ(a["to"], words[w].to);
    const int step = words[w].down ? 10 : 1;
    EXPECT_EQ((words[w].to - words[w].from) / step + 1, words[w].length);
    // The word is read off the printed grid between its bounds, which ties three things together:
    // the answer's ids, the letters the picture shows and the clue. Changing one of them alone
    // breaks the comparison.
    std::string spelled;
    for (int id = words[w].from; id <= words[w].to; id += step)
      spelled += printed[static_cast<std::size_t>(id - 1)]["text"].get<std::string>();
    std::string clue = printed[90 + w]["text"];
    // The clue is raised to capitals before it is compared with the letters of the grid. The
    // parameter is unsigned char because std::toupper is undefined for negative values other than
    // EOF.
    std::transform(clue.begin(), clue.end(), clue.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_EQ(spelled, clue) << "word " << w + 1 << " lies between its bounds";
    // The character is a 3, and the dingbats font is what makes it a tick; the word grid's play
    // below measures the drawn ink to make sure of it.
    EXPECT_EQ(check["txt"], "3");
    EXPECT_EQ(check["font"], "ITC Zapf Dingbats");
    EXPECT_EQ(check["size"], 100);
    EXPECT_EQ(check["color"], 0x0072BC);
    EXPECT_EQ(check["bold"], false);
    EXPECT_EQ(check["hAlign"], "center");
  }
}

// ---------------------------------------------------------------------------- plays

TEST(Units11And12Pages, EachPagePictureOfTheDemoBookPrintsItsOwnWords) {
  // Two pictures of one name and size with different words are two pictures.
  auto bytes = [](const std::string& object) {
    // Opened as binary so that the bytes are compared as stored, without any line-end translation.
    std::ifstream in(testing_support::demoBookFolder() + "/assets/books/book1/unit/" + object + "/mc_BG.png",
                     std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  };
  const std::string a = bytes("11/part1/obj3"), b = bytes("12/part1/obj3"), c = bytes("12/part1/obj6");
  // A file that does not open reads as an empty string, so the first picture has to have content
  // before the comparisons mean anything.
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
}

TEST(Units11And12Pages, ScoreBoxesCountTheirExercisesOnceLoaded) {
  testing_support::BookPages book;
  struct Case {
    int unit, obj, total;
  };
  // The totals follow from the tables: object 4 counts four gaps and four typed sentences, 8 in
  // all, the choice and reply pages count their sentences, and the picture placing adds nothing,
  // hence 0.
  for (const Case& c : {Case{11, 3, 5}, Case{11, 4, 8}, Case{11, 6, 6}, Case{11, 8, 0}, Case{12, 3, 4}, Case{12, 4, 8},
                        Case{12, 6, 5}, Case{12, 7, 5}}) {
    auto page = book.open("UnitTypes.Unit.Unit" + std::to_string(c.unit), 1, c.obj);
    ASSERT_TRUE(page);
    EXPECT_EQ(scoreBoxTotal(book), c.total) << "unit " << c.unit << " object " << c.obj;
    EXPECT_EQ(scoreBoxScore(book), 0);
    auto r = book.report();
    EXPECT_EQ(r.topLine1, "") << "the page names nothing in the top bar";
    EXPECT_EQ(r.topLine2, "");
    book.close();
  }
}

TEST(Units11And12Pages, AnyPartGivesTheSameObjectAndObjectsPastNineTraceTheLoadError) {
  testing_support::BookPages book;
  for (int part : {1, 5}) {
    // Part 5 is folded back to part 1 when the position is looked up, before any page is opened.
    auto position = PageOpener::positionOf("UnitTypes.Unit.Unit12", part, 3);
    ASSERT_TRUE(position);
    EXPECT_EQ(position->partNo, 1) << "a page of one part";
    auto page = book.open("UnitTypes.Unit.Unit12", part, 3);
    ASSERT_TRUE(page);
    EXPECT_EQ(book.report().exercises, std::vector<std::string>{"MultipleChoiceExercise"});
    EXPECT_EQ(book.home().objsNo, 9) << "no part screen row: the page's own count";
    book.close();
  }
  for (int unitNo : {11, 12}) {
    // Clears what earlier pages traced, so that the message looked for below comes from this
    // opening.
    book.traces().clear();
    auto page = book.open("UnitTypes.Unit.Unit" + std::to_string(unitNo), 1, 10);
    ASSERT_TRUE(page);
    EXPECT_TRUE(book.traces().contains("Unit " + std::to_string(unitNo) + " Exercise Load Error !!!"));
    // An object without a case still gives a page that opens and closes; it has no exercises, yet
    // its celebration object exists.
    EXPECT_EQ(page->childrenEx, 0);
    EXPECT_TRUE(page->bravo);
    book.close();
  }
}

TEST(Units11And12Pages, TheLettersAreDraggedAndTypedAndOneScoreBoxCountsBoth) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit11", 1, 4);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->childrenEx, 2);
  auto dnd = std::dynamic_pointer_cast<DragAndDropExercise>(page->exercisesArray[0]);
  auto write = std::dynamic_pointer_cast<WriteExercise>(page->exercise);
  ASSERT_TRUE(dnd && write) << "the writing is the page's last exercise";
  ASSERT_EQ(dnd->slots().size(), 5u);
  ASSERT_EQ(dnd->gaps().size(), 4u);
  EXPECT_TRUE(dnd->chips()[2].empty()) << "slot 3 offers nothing to place";
  EXPECT_EQ(dnd->chips()[0].size(), 5u);
  book.advance(4000);  // no hint on this page; let everything settle

  // Places one letter: it taps the last chip of the slot, then the gap, both counted from 0. A
  // failed ASSERT leaves just the lambda, so the test itself goes on after it.
  auto drop = [&](std::size_t slot, std::size_t gap) {
    ASSERT_FALSE(dnd->chips()[slot].empty());
    book.tap(*dnd->chips()[slot].back());
    book.advance(100);
    book.tap(*dnd->gaps()[gap]);
    book.advance(300);
  };
  // Gap 1 (rabbit) takes slot 5's "r"; slot 1's "f" there is wrong.
  drop(0, 0);
  EXPECT_EQ(dnd->gaps()[0]->text(), "f");
  book.tap(*dnd->gapButtons()[0]);
  book.advance(300);
  // A wrong letter that has been checked adds nothing, neither to the exercise nor to the score
  // box.
  EXPECT_EQ(dnd->correctNum(), 0);
  EXPECT_EQ(scoreBoxScore(book), 0);
  book.tap(*dnd->gapButtons()[0]);  // unchecks
  book.advance(300);
  // Gap 3 (fish) takes slot 1's "f": right, and counted once checked.
  drop(0, 2);
  book.tap(*dnd->gapButtons()[2]);
  book.advance(300);
  // Slot 1 is the answer of gap 3 in {5, 4, 1, 2}, so the same letter that failed in gap 1 is
  // right here.
  EXPECT_TRUE(dnd->gaps()[2]->isSolved());
  EXPECT_EQ(scoreBoxScore(book), 1);

  // Sentence 3 (fish): "i" and "s".
  auto& sentence = *write->sentences()[2];
  ASSERT_EQ(sentence.inputs().size(), 2u);
  // Each box is given the focus before its letter is inserted, the way a pupil moves from one box
  // to the next.
  sentence.inputs()[0]->setFocus();
  sentence.inputs()[0]->insertText("i");
  sentence.inputs()[1]->setFocus();
  sentence.inputs()[1]->insertText("S");  // not case-sensitive
  book.advance(100);
  EXPECT_EQ(scoreBoxScore(book), 1) << "typing alone counts nothing";
  book.tap(*sentence.checkButton());
  book.advance(300);
  EXPECT_TRUE(sentence.isSolved());
  // The sentence counts as one point although it has two boxes: the score goes from 1 to 2, and
  // the total of 8 counts four sentences, not their nine boxes.
  EXPECT_EQ(scoreBoxScore(book), 2);
  EXPECT_EQ(scoreBoxTotal(book), 8);
  book.close();
}

TEST(Units11And12Pages, AChoiceIsMarkedCheckedAndCounted) {
  testing_support::BookPages book;
  // The guard on the next line is given a pointer to this object. Declared first, it is destroyed
  // last and so outlives the guard; swapping the two would leave that pointer dangling at the end
  // of the test.
  CountingSounds sounds;
  ExerciseBaseServices::Scoped scoped(nullptr, nullptr, nullptr, &sounds);
  auto page = book.open("UnitTypes.Unit.Unit12", 1, 3);
  ASSERT_TRUE(page);
  auto mc = std::dynamic_pointer_cast<MultipleChoiceExercise>(page->exercise);
  ASSERT_TRUE(mc);
  ASSERT_EQ(mc->sentences().size(), 4u);
  book.advance(5000);  // the show-text hint goes
  // Sentence 1: "There are two apples." (choice 2); sentence 2: "There is a cake." (1).
  book.tap(*mc->sentences()[0]->choice[1]->mark());
  book.advance(100);
  EXPECT_TRUE(mc->sentences()[0]->choice[1]->markShown());
  book.tap(*mc->sentences()[0]->check);
  book.advance(300);
  // Sentence 2 wants choice 1, and index 1 is choice 2, so this tap is deliberately the wrong one.
  // Together the two sentences give one right and one wrong sound.
  book.tap(*mc->sentences()[1]->choice[1]->mark());
  book.advance(100);
  book.tap(*mc->sentences()[1]->check);
  book.advance(300);
  EXPECT_EQ(sounds.correct, 1);
  EXPECT_EQ(sounds.wrong, 1);
  // The wrong choice is checked but not counted, so one of four is scored.
  EXPECT_EQ(scoreBoxScore(book), 1);
  EXPECT_EQ(scoreBoxTotal(book), 4);
  book.close();
}

TEST(Units11And12Pages, ThePicturePlacingKeepsNoScoreAndCelebratesItsLastPicture) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit11", 1, 8);
  ASSERT_TRUE(page);
  auto game = std::dynamic_pointer_cast<Click2ClickPictureGame>(page->exercise);
  ASSERT_TRUE(game);
  ASSERT_EQ(game->startObj().size(), 9u);
  ASSERT_EQ(game->endObj().size(), 9u);
  // Read before the first picture is placed, so that the disabled state at the end is known to be
  // a change.
  EXPECT_EQ(book.bar().naviBar_showAll->state(), "enabled");
  for (std::size_t k = 0; k < 9; ++k) {
    book.tap(*game->startObj()[k]);
    book.advance(100);
    book.tap(*game->endObj()[k]);
    book.advance(300);
    EXPECT_TRUE(game->endObj()[k]->solved()) << "picture " << k + 1;
    // Checked after every picture, because a score added and taken back would not show at the end.
    EXPECT_EQ(scoreBoxScore(book), 0);
    EXPECT_EQ(scoreBoxTotal(book), 0);
  }
  EXPECT_TRUE(game->isSolved());
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Waiting);
  EXPECT_EQ(book.bar().naviBar_showAll->state(), "disabled");
  book.close();
}

TEST(Units11And12Pages, TheWordGridTakesWordsFromTheirFirstLetterAndTicksThem) {
  testing_support::BookPages book;
  CountingSounds sounds;
  ExerciseBaseServices::Scoped scoped(nullptr, nullptr, nullptr, &sounds);
  auto page = book.open("UnitTypes.Unit.Unit12", 1, 9);
  ASSERT_TRUE(page);
  auto grid = std::dynamic_pointer_cast<CryptexGame>(page->exercise);
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->letterObj().size(), 90u);
  ASSERT_EQ(grid->answerObj().size(), 9u);
  // Ids start at 1 and the list at 0; the helper lets the rest of the test speak in the ids of the
  // table.
  auto letter = [&](int id) -> CryptexLetter& { return *grid->letterObj()[static_cast<std::size_t>(id - 1)]; };
  // A word is chosen with two taps, its first letter and then its last, with time in between for
  // the first to be taken up.
  auto touch = [&](int first, int second) {
    book.tap(letter(first));
    book.advance(100);
    book.tap(letter(second));
    book.advance(200);
  };
  // A reference, not a copy, so the checks below see the answer change as the game goes on.
  const CryptexAnswer& macaroni = *grid->answerObj()[0];

  // Its last letter first, the same letter twice, letters that bound no word: wrong.
  touch(76, 6);
  EXPECT_FALSE(macaroni.solved()) << "a word found in reverse does not count";
  EXPECT_EQ(sounds.wrong, 1);
  EXPECT_FALSE(grid->currLetter()) << "the selection is cleared";
  touch(6, 6);
  touch(6, 66);
  // Two more wrong tries after the first: the same letter twice, and 6 with 66, which lies in the
  // right column but one letter short of 76.
  EXPECT_EQ(sounds.wrong, 3);
  EXPECT_EQ(sounds.correct, 0);

  touch(6, 76);
  EXPECT_TRUE(macaroni.solved());
  EXPECT_EQ(sounds.correct, 1);
  // Fatal, because the measuring below reads the mark's bounds and format through this pointer.
  ASSERT_TRUE(macaroni.check() && macaroni.check()->visible());
  touch(6, 76);
  EXPECT_EQ(sounds.correct, 2) << "a word found again sounds right and changes nothing";
  EXPECT_TRUE(macaroni.solved());

  // The check mark is a tick, not the digit it is written as: its ink rises from the
  // lower left to the upper right, where a three's top and foot stand one above the
  // other. A three in a text font, drawn beside it, tells the two apart.
  const std::string shot = book.app().headless().screenshot("unit12-word-grid-tick.png");
  const auto bounds = macaroni.check()->getBounds(nullptr);
  // The format is copied and only its font replaced, so the digit keeps the mark's colour and the
  // ink test below fits both.
  engine::TextFormat textFont = macaroni.check()->format();
  textFont.font = "Arial";
  auto digit = engine::TextField::create(macaroni.check()->width(), macaroni.check()->height(), "3", textFont);
  digit->setAutoScale(true);
  // Drawn 150 points below the tick, the same distance at which it is measured further down; the
  // two numbers must change together.
  digit->setPosition(bounds.x, bounds.y + 150);
  book.app().headless().stage().addChild(digit);
  text_test::Screen screen(book.app().headless());
  // How far right of its foot a mark's top stands (the middles of its first and last
  // inked rows), in parts of its box; ink is the mark's blue.
  auto lean = [&](double left, double top) {
    std::vector<std::vector<int>> rows;
    for (int y = 0; y < static_cast<int>(bounds.height); ++y) {
      std::vector<int> inked;
      for (int x = 0; x < static_cast<int>(bounds.width); ++x) {
        std::uint32_t c = screen.at(static_cast<int>(left) + x, static_cast<int>(top) + y);
        int r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
        // The mark's colour 0x0072BC is red 0, green 114, blue 188, well inside these bounds. The
        // margins leave room for the blended pixels at the edges of a stroke.
        if (b > 140 && r < 90 && g > 50 && g < 170) inked.push_back(x);
      }
      if (!inked.empty()) rows.push_back(inked);
    }
    // Without any ink the result is -1, which fails both checks below: it is not above 0.2, and
    // its absolute value of 1 is not under 0.2.
    if (rows.empty()) return -1.0;
    auto middle = [](const std::vector<int>& xs) { return (xs.front() + xs.back()) / 2.0; };
    // Rows are collected from the top down, so front is the top of the mark. With the top row's
    // middle at 80 and the bottom one's at 40 in a box 100 wide, the lean is 0.4.
    return (middle(rows.front()) - middle(rows.back())) / bounds.width;
  };
  EXPECT_GT(lean(bounds.x, bounds.y), 0.2) << "a tick (" << shot << ")";
  EXPECT_LT(std::abs(lean(bounds.x, bounds.y + 150)), 0.2) << "the digit three stands upright";
  // The comparison digit leaves the stage before the play goes on.
  digit->removeFromParent(true);

  // The other eight, each from its first letter to its last.
  const std::vector<std::pair<int, int>> rest{{33, 36}, {14, 17}, {22, 72}, {1, 10}, {88, 90}, {41, 81}, {75, 77}, {9, 59}};
  for (std::size_t w = 0; w < rest.size(); ++w) {
    // Asked before each word is touched, so the last time round eight words are solved and the
    // celebration still has to be hidden.
    EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Hidden) << "not before the ninth word";
    touch(rest[w].first, rest[w].second);
    // The list starts at the second word, the first being solved above, so entry w belongs to
    // answer w + 1.
    EXPECT_TRUE(grid->answerObj()[w + 1]->solved()) << "word " << w + 2;
  }
  EXPECT_TRUE(grid->isSolved);
  EXPECT_EQ(page->bravo->phase(), BravoBase::Phase::Waiting) << "the ninth word celebrates";
  EXPECT_EQ(book.bar().naviBar_showAll->state(), "disabled");
  // With the last word found the letters stop listening, so a finished grid takes no further
  // touches.
  for (const auto& l : grid->letterObj()) EXPECT_FALSE(l->hasEventListener(engine::TouchEvent::TOUCH));
  book.close();
}

TEST(Units11And12Pages, TheVideoPageOpensItsVideoByItselfAndStopsPolling) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit11", 1, 9);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->childrenEx, 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<VideoExercise>(page->exercise));
  book.advance(200);
  EXPECT_TRUE(book.traces().contains("VideoXML Loaded"));
  EXPECT_TRUE(book.bar().videoPlayer) << "the player opened without the video button";
  EXPECT_EQ(book.bar().naviBar_video->state(), "disabled");
  // The listener is the page's poll for its video; left in place, it would go on running on every
  // frame.
  EXPECT_FALSE(page->hasEventListener(engine::Event::ENTER_FRAME)) << "the poll ends once the video is in";
  // The count is kept and compared again after another 500 ms. Equal numbers show that the polling
  // has really stopped, which the absent listener alone would not prove for one registered
  // elsewhere.
  const std::size_t polls = book.traces().count("EventListener");
  EXPECT_GE(polls, 1u);
  book.advance(500);
  EXPECT_EQ(book.traces().count("EventListener"), polls);
  book.close();
}

TEST(Units11And12Pages, AVideoPageLeftBeforeItsVideoArrivesStopsPolling) {
  testing_support::BookPages book;
  auto position = PageOpener::positionOf("UnitTypes.Unit.Unit11", 1, 9);
  ASSERT_TRUE(position);
  // Goes to the opener directly, which returns while the exercise is not yet built, as the checks
  // below require. The callback lets the opener run the program's time through the book.
  auto page = PageOpener::open(*position, [&](double ms) { book.advance(ms); });
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->hasEventListener(engine::Event::ENTER_FRAME)) << "the page polls for its video";
  EXPECT_FALSE(page->exercise->isBuilt());
  book.close();
  // The test's own pointer keeps the page alive after the close, so its listeners can still be
  // asked about.
  EXPECT_FALSE(page->hasEventListener(engine::Event::ENTER_FRAME)) << "the unload removes the poll";
  // Emptied after the close, so that any trace found in the next second comes from a poll that
  // outlived the page.
  book.traces().clear();
  book.advance(1000);
  EXPECT_EQ(book.traces().count("EventListener"), 0u);
  EXPECT_FALSE(book.traces().contains("VideoXML Loaded"));
  EXPECT_FALSE(book.bar().videoPlayer) << "no video opens over the screen left";
}

TEST(Units11And12Pages, TheBalloonSpeaksASecondAfterItsButtonAndKeepsItsText) {
  testing_support::BookPages book;
  auto page = book.open("UnitTypes.Unit.Unit12", 1, 8);
  ASSERT_TRUE(page);
  auto balloon = std::dynamic_pointer_cast<AudioTextBalloonExercise>(page->exercise);
  ASSERT_TRUE(balloon);
  ASSERT_EQ(balloon->buttonCount(), 1u);
  ASSERT_EQ(balloon->textCount(), 1u);
  EXPECT_FALSE(balloon->text(0)->visible()) << "hidden when the page opens";
  // The bounds are taken as a value before the touch, to be compared with the place where the
  // glide ends.
  const auto before = balloon->balloon(0)->getBounds(nullptr);
  book.tap(*balloon->button(0));
  book.advance(500);
  EXPECT_TRUE(balloon->gliding()) << "the balloon glides first";
  EXPECT_FALSE(balloon->text(0)->visible());
  // The playing text is an index from 0, and -1 means that none is playing.
  EXPECT_EQ(balloon->playingText(), -1);
  // Together with the 500 ms before, this is 1200 ms after the touch, past the one second at which
  // the sound starts.
  book.advance(700);
  EXPECT_FALSE(balloon->gliding());
  EXPECT_EQ(balloon->playingText(), 0) << "the sound starts a second after the touch";
  EXPECT_TRUE(balloon->text(0)->visible());
  const auto after = balloon->balloon(0)->getBounds(nullptr);
  EXPECT_EQ(after.x, before.x) << "it glides to where it stood";
  EXPECT_EQ(after.y, before.y);
  // Long enough for the sound to end, as the next line confirms; the text must outlast it.
  book.advance(6000);
  EXPECT_EQ(balloon->playingText(), -1);
  EXPECT_TRUE(balloon->text(0)->visible()) << "and stays shown after the sound";
  book.tap(*balloon->button(0));
  book.advance(100);
  EXPECT_FALSE(balloon->text(0)->visible()) << "hidden again at the next touch";
  book.close();
}
