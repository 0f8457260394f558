/*
 * Plays the team quiz headless from parameter files built as JSON, and checks turns, points,
 * feedback, the closing message and how bad entries are handled. params() makes the document;
 * QuizScene writes it to a folder with pictures and sounds of known length and opens a page, and
 * open() seeds the random numbers and starts the game. Since questions and answers are shuffled,
 * the tests find a button by comparing its name with the current question's correct word. The
 * clock sets the pace: the turn passes on when the feedback sound ends, so tests advance past its
 * 300 ms between answers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameTestSupport.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/Stage.hpp"
#include "exercises/capabilities/ExerciseCapabilities.hpp"
#include "games/choosingGame/ChoosingGame.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;
using namespace game_testing;
using testing_support::HeadlessApp;
using nlohmann::json;

namespace {
const char* kObj = "assets/books/book1/game/1/part1/obj4";
// Each word gets a button picture and a sound in QuizScene, so a question added to fourQuestions()
// may use only these words.
const std::vector<std::string> kWords{"cat", "dog", "hen", "pig", "cow"};

// text is a json value, so a caller can pass a number: the team counters pass 0, and the game has
// to show it as "0".
json textField(double x, double y, double w, double h, json text = "") {
  // Each inner pair starts with a string, which makes the JSON library build an object from the
  // list and not an array.
  return {{"x", x},        {"y", y},          {"width", w},           {"height", h},
          {"text", text},  {"fontName", "Arial"}, {"fontSize", 24},   {"fontColor", 0},
          {"fontBold", true}, {"fontHAlign", "right"}, {"fontVAlign", "center"}};
}

// Teams by name, questions as [correct, answers...].
json params(const std::vector<std::string>& teams, const std::vector<std::vector<std::string>>& questions) {
  json doc;
  doc["background"] = {{"x", 0}, {"y", 0}, {"scale", 1}};
  doc["rubrik"] = {{"x", 10}, {"y", 10}, {"scale", 0}, {"exists", false}};
  json list = json::array();
  // Ids count from 1. Each team stands 400 points right of the one before: logos at 200, 600 and
  // 1000, counters at 230, 630 and 1030.
  for (std::size_t i = 0; i < teams.size(); ++i)
    list.push_back({{"id", i + 1},
                    {"name", teams[i]},
                    {"logo", {{"x", 200.0 + 400 * i}, {"y", 30}}},
                    {"counter", textField(230.0 + 400 * i, 98, 64, 44, 0)}});
  doc["teams"] = {{"name", "teams"}, {"array", list}};
  doc["questionTextField"] = textField(210, 451, 600, 40);
  json answers = json::array();
  // Four places make four answer buttons, whatever the number of answers in a question.
  for (double x : {20.0, 270.0, 515.0, 765.0}) answers.push_back({{"x", x}, {"y", 260}, {"scale", 1}});
  doc["answers"] = {{"array", answers}};
  // Made an array explicitly, so that with no questions the file holds an empty list and not null.
  json qs = json::array();
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const auto& q = questions[i];
    // The first word is the correct one and the rest are the choices, so it has to appear again
    // among them. {"hen", "pig", "hen", "cat", "dog"} becomes "Find the hen" with the choices pig,
    // hen, cat and dog.
    qs.push_back({{"id", i + 1}, {"text", "Find the " + q[0]}, {"correct", q[0]},
                  {"answers", std::vector<std::string>(q.begin() + 1, q.end())}});
  }
  doc["questions"] = {{"array", qs}};
  return doc;
}

// The four correct words all differ, which lets a test tell from the word alone that the question
// has changed.
std::vector<std::vector<std::string>> fourQuestions() {
  return {{"cat", "cat", "dog", "hen", "pig"},
          {"dog", "dog", "cat", "cow", "hen"},
          {"hen", "pig", "hen", "cat", "dog"},
          {"pig", "cow", "dog", "pig", "cat"}};
}

struct QuizScene {
  HeadlessApp app;
  GameServices fakes;
  GameFixture fixture{"quiz"};
  std::shared_ptr<TestPage> page;
  std::shared_ptr<ChoosingGame> game;

  // Writes the folder and opens the page, but leaves the game to open(). Any document can be
  // passed, including one with broken entries.
  explicit QuizScene(const json& doc, bool withBackground = true) {
    std::vector<Region> regions{{"rubrik", 200, 40, 0x2E86DEFF},  {"team_1", 120, 60, 0xE74C3CFF},
                                {"team_2", 120, 60, 0x3498DBFF},  {"team_3", 120, 60, 0x2ECC71FF},
                                {"button_clr", 200, 150, 0xFFFFFFFF}, {"ab_button", 70, 70, 0x9B59B6FF}};
    if (withBackground) regions.push_back({"background", 400, 300, 0xF5F5DCFF});
    // The game looks a button's picture up as "button_" plus its word. "button_clr" above follows
    // the same pattern for the name "clr" that the buttons take at the end.
    for (const auto& w : kWords) regions.push_back({"button_" + w, 200, 150, 0x95A5A6FF});
    fixture.atlas(kObj, ChoosingGame::atlasName(), regions);
    fixture.text(kObj, ChoosingGame::PARAMS_FILE, doc.dump(2));
    // The tests' timing rests on these lengths: feedback 300 ms, closing sound 500, a word 400.
    // Advancing 400 after an answer ends the feedback and leaves most of the closing sound to
    // play.
    fixture.sound(kObj, "correct", 300);
    fixture.sound(kObj, "wrong", 300);
    fixture.sound(kObj, "bravo", 500);
    fixture.sound(kObj, "song", 2000);
    for (const auto& w : kWords) fixture.sound(kObj, w, 400);
    fixture.picture(kObj, {"audio_on", 48, 48, 0x33CC33FF});
    fixture.picture(kObj, {"audio_off", 48, 48, 0xCC3333FF});
    fakes.useFolder(fixture);
    fakes.shell.pos = {1, "game", 1, 1, 4};
    page = openPage(app);
  }
  // Seeds before creating the game, so the order of questions and answers is the same on each run
  // with the same number.
  void open(std::uint32_t seed = 11) {
    Tools::seedRandom(seed);
    game = ChoosingGame::create();
    page->add(game);
    app.advance(100);
  }
  // With true it gives the button of the correct word, with false the first of the others. The
  // answer holds for the current question only, and there must be one, since it is dereferenced.
  engine::Image* button(bool right) {
    for (auto& b : game->buttons())
      if ((b->name() == game->currentQuestion()->correctAnswer()) == right) return b.get();
    return nullptr;
  }
  void answer(bool right) { tapObject(app, *button(right)); }
  // Team ids start at 1, so 0 can stand for no active team.
  int activeTeam() const {
    for (auto& t : game->teams())
      if (t->active()) return t->id();
    return 0;
  }
};
}  // namespace

// Two teams take turns: a point for a right answer, none for a wrong one, the next
// question once the feedback has ended; the end names the winner.
TEST(TeamQuiz, TeamsTakeTurnsAndTheBestTeamWins) {
  QuizScene s(params({"Red team", "Blue team"}, fourQuestions()));
  s.open();
  auto& g = *s.game;
  EXPECT_TRUE(s.app.traces().contains("######################## ChoosingGame, Created #########################"));
  ASSERT_EQ(g.teams().size(), 2u);
  ASSERT_EQ(g.buttons().size(), 4u);
  ASSERT_TRUE(g.currentQuestion());
  // Four questions were given; the one being asked has been taken out of the list.
  EXPECT_EQ(g.questions().size(), 3u);
  EXPECT_EQ(s.activeTeam(), 1);
  EXPECT_EQ(glowColour(*g.teams()[0]->logo()), 0x0000FF);
  EXPECT_DOUBLE_EQ(glowBlur(*g.teams()[0]->logo()), 16);
  EXPECT_EQ(glowColour(*g.teams()[1]->logo()), -1);
  EXPECT_EQ(g.teams()[0]->counter()->text(), "0") << "the record's text, a number shown in decimal";
  EXPECT_TRUE(g.teams()[0]->counter()->format().bold);
  EXPECT_EQ(g.teams()[0]->name(), "Red team");
  EXPECT_EQ(g.abuttons()->name(), g.currentQuestion()->correctAnswer());
  EXPECT_GE(s.fakes.audio.stops, 1) << "the page audio stops for the word";
  for (auto& b : g.buttons())
    EXPECT_EQ(b->texture(), g.assets->getTextureAtlas(ChoosingGame::atlasName())->getTexture("button_" + b->name()));

  std::string first = g.currentQuestion()->correctAnswer();
  s.answer(true);
  // The question does not change until the feedback ends, so this is still the button that was
  // just tapped.
  auto* right = s.button(true);
  EXPECT_EQ(glowColour(*right), 0x00FF00);
  EXPECT_DOUBLE_EQ(glowBlur(*right), 15);
  EXPECT_EQ(g.teams()[0]->points(), 1);
  EXPECT_EQ(g.teams()[0]->counter()->text(), "1");
  EXPECT_FALSE(g.buttonsActive());
  s.answer(false);  // during the feedback: nothing
  EXPECT_EQ(g.teams()[0]->points(), 1);
  // Halfway through the 300 ms of feedback; the 250 ms further down bring the total to 400, past
  // its end.
  s.app.advance(150);
  EXPECT_EQ(s.activeTeam(), 1) << "the turn waits for the feedback to end";
  EXPECT_EQ(g.currentQuestion()->correctAnswer(), first);
  s.app.advance(250);
  EXPECT_EQ(s.activeTeam(), 2);
  EXPECT_NE(g.currentQuestion()->correctAnswer(), first);
  EXPECT_TRUE(g.buttonsActive());
  EXPECT_EQ(glowColour(*s.button(true)), -1);

  // Taken before the tap; answer(false) picks the same first wrong button.
  auto* wrong = s.button(false);
  s.answer(false);
  EXPECT_EQ(glowColour(*wrong), 0xFF0000);
  EXPECT_EQ(g.teams()[1]->points(), 0);
  s.app.advance(400);
  EXPECT_EQ(s.activeTeam(), 1);
  // Red answers its second question and Blue, below, its second: right and right against wrong and
  // right, so 2 to 1.
  s.answer(true);
  s.app.advance(400);
  EXPECT_EQ(s.activeTeam(), 2);
  s.answer(true);
  s.app.advance(400);

  EXPECT_TRUE(g.isOver());
  EXPECT_EQ(g.teams()[0]->points(), 2);
  EXPECT_EQ(g.teams()[1]->points(), 1);
  EXPECT_TRUE(g.questionTextField()->visible());
  EXPECT_EQ(g.questionTextField()->text(), "Winner : Red team has won.");
  EXPECT_EQ(glowColour(*g.teams()[0]->logo()), 0x00FF00);
  EXPECT_EQ(glowColour(*g.teams()[1]->logo()), -1);
  for (auto& b : g.buttons()) {
    EXPECT_EQ(b->name(), "clr");
    EXPECT_EQ(glowColour(*b), -1);
  }
  ASSERT_TRUE(g.soundChannel);
  // The feedback ended about 300 ms into the last 400, so roughly 100 of the closing sound's 500
  // ms have played.
  EXPECT_TRUE(g.soundChannel->isPlaying()) << "the closing sound";
  EXPECT_NE(g.soundChannel->sound()->name().find("bravo"), std::string::npos);
  EXPECT_EQ(s.fakes.shell.bravos, 0) << "the page's celebration is not shown";
  tapObject(s.app, *g.buttons()[0]);
  // A live word button would grow to scale 1 when tapped, as the replay test shows; here it stays
  // at its resting 0.8.
  tapObject(s.app, *g.abuttons());
  EXPECT_DOUBLE_EQ(g.abuttons()->scaleX(), 0.8) << "nothing reacts after the end";
  g.unload();
}

TEST(TeamQuiz, EqualScoresTieInNameOrder) {
  struct Case {
    std::vector<std::string> teams;
    std::vector<std::vector<std::string>> questions;
    std::string message;
  };
  const Case cases[] = {
      {{"Zebras", "Ants"}, {}, "Tie : Ants, Zebras."},             // no question: everyone ties at 0
      {{"Owls"}, {}, "Winner : Owls has won."},                     // one team always wins
      {{"Zebras", "Ants", "Bees"}, {}, "Tie : Ants, Bees, Zebras."},
  };
  for (const auto& c : cases) {
    QuizScene s(params(c.teams, c.questions));
    // With no questions to ask, the game is over as soon as it has loaded, without an answer.
    s.open();
    EXPECT_TRUE(s.game->isOver());
    EXPECT_EQ(s.game->questionTextField()->text(), c.message);
    // All teams level at the top glow green, not just the first; a single team is its own winner.
    for (auto& t : s.game->teams()) EXPECT_EQ(glowColour(*t->logo()), 0x00FF00) << t->name();
    s.game->unload();
  }
}

// Two wrong answers after one right from each side: 1 to 1, a tie of both.
TEST(TeamQuiz, AWrongAnswerGivesNoPointAndNoSecondTry) {
  QuizScene s(params({"Red team", "Blue team"}, fourQuestions()));
  s.open();
  // Red and Blue alternate, so the list reads Red right, Blue right, Red wrong, Blue wrong.
  for (bool right : {true, true, false, false}) {
    s.answer(right);
    s.app.advance(400);
  }
  // Names are sorted for the message: Blue comes first although Red is team 1.
  EXPECT_EQ(s.game->questionTextField()->text(), "Tie : Blue team, Red team.");
}

// The answers of each question are shuffled with 10 passes after the questions with 100.
TEST(TeamQuiz, AnswersAreShuffledWithTenPasses) {
  auto questions = fourQuestions();
  std::vector<std::vector<std::string>> expected;
  {
    // Repeats the game's draws by hand from the same seed. All shuffles share one random sequence,
    // so the order and the number of passes must match: 100 over the questions, then 10 over the
    // answers of the first one.
    Tools::seedRandom(5);
    std::vector<std::vector<std::string>> order = questions;
    Tools::shuffleArray(order, 100);
    // Skips the leading correct word, as params() does when it writes the choices.
    std::vector<std::string> answers(order[0].begin() + 1, order[0].end());
    Tools::shuffleArray(answers, 10);
    expected.push_back(answers);
  }
  QuizScene s(params({"Red team", "Blue team"}, questions));
  // Seeds again with 5, so the sequence starts afresh; an extra draw by the game before its
  // shuffles would change the result.
  s.open(5);
  std::vector<std::string> shown;
  for (auto& b : s.game->buttons()) shown.push_back(b->name());
  EXPECT_EQ(shown, expected[0]);
  s.game->unload();
}

TEST(TeamQuiz, TheWordButtonReplaysTheWordWithoutDisturbingTheTurn) {
  QuizScene s(params({"Red team", "Blue team"}, fourQuestions()));
  s.open();
  auto& g = *s.game;
  auto& word = *g.abuttons();
  EXPECT_DOUBLE_EQ(word.x(), 489);
  EXPECT_DOUBLE_EQ(word.y(), 56);
  EXPECT_DOUBLE_EQ(word.scaleX(), 0.8);
  s.answer(true);  // the feedback runs for 300 ms
  // Read after the answer, so a rise can come only from the tap on the word button.
  int stops = s.fakes.audio.stops;
  tapObject(s.app, word);
  EXPECT_DOUBLE_EQ(word.x(), 482);
  EXPECT_DOUBLE_EQ(word.y(), 51);
  EXPECT_DOUBLE_EQ(word.scaleX(), 1);
  EXPECT_GT(s.fakes.audio.stops, stops);
  // The replayed word lasts 400 ms and is not over at 350, so it is the new question that puts the
  // button back to rest. Team 2 being active shows that the replay did not lengthen the feedback.
  s.app.advance(350);  // the feedback has ended: the next question, the button at rest
  EXPECT_EQ(s.activeTeam(), 2);
  EXPECT_DOUBLE_EQ(word.scaleX(), 0.8);
  EXPECT_DOUBLE_EQ(word.x(), 489);
  g.unload();
}

TEST(TeamQuiz, PicturesTheAtlasLacksAreTracedAndLeftOut) {
  // Only the background picture is missing from the atlas; the rubric's is there, so one trace is
  // expected and not the other.
  QuizScene s(params({"Red team", "Blue team"}, fourQuestions()), false);
  s.open();
  EXPECT_TRUE(s.app.traces().contains("ChoosingGame, Background not found."));
  EXPECT_FALSE(s.app.traces().contains("ChoosingGame, Rubrik not found."));
  auto rubrik = s.game->getChildByName("rubrik");
  // The file says "exists": false for the rubric, yet the child is added, with the scale of 0 it
  // asks for.
  ASSERT_TRUE(rubrik);
  EXPECT_DOUBLE_EQ(rubrik->scaleX(), 0) << "a scale of 0 shrinks it to nothing";
  // The file gives no place for the song button, so this is the game's own default.
  EXPECT_DOUBLE_EQ(s.game->audioButton()->x(), 20);
  EXPECT_DOUBLE_EQ(s.game->audioButton()->y(), 500);
  s.game->unload();
}

// Entries of the wrong type or out of range take their defaults, questions that cannot
// be asked are left out, and each is traced with the file's name; the rest still plays.
TEST(TeamQuiz, BadEntriesOfTheParameterFileAreTracedAndTakeTheirDefaults) {
  json doc = params({"Red team", "Blue team"}, fourQuestions());
  // One fault of each kind: text for a number, numbers far out of range, a string where a list
  // belongs and a missing key. The default depends on the entry, 0 for a position and 1 for a
  // scale.
  doc["answers"]["array"][0]["x"] = "left";
  doc["answers"]["array"][1]["y"] = 1e300;
  doc["teams"]["array"][1]["logo"]["scale"] = -1e200;
  doc["questions"]["array"][1]["answers"] = "dog, cat";
  doc["questions"]["array"][2].erase("correct");
  QuizScene s(doc);
  s.open();
  const std::string file = std::string(ChoosingGame::PARAMS_FILE);
  for (const char* said : {"\"x\" is string, not a number; 0 taken", "\"y\" is 1e+300, out of range; 0 taken",
                           "\"scale\" is -1e+200, out of range; 1 taken", "a question without a \"correct\" word"}) {
    // Each message must name both the game and the file, so that whoever edits the file can find
    // the entry.
    auto lines = s.app.traces().matching(said);
    ASSERT_FALSE(lines.empty()) << said;
    EXPECT_NE(lines[0].find("ChoosingGame, "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(file), std::string::npos) << lines[0];
  }
  // One line for the question whose answers are a string and one for the question without a
  // correct word.
  EXPECT_EQ(s.app.traces().count("a question without"), 2u);
  // The buttons come from the four places, so a place with a bad coordinate still gives a button,
  // at 0.
  ASSERT_EQ(s.game->buttons().size(), 4u);
  EXPECT_DOUBLE_EQ(s.game->buttons()[0]->x(), 0);
  EXPECT_DOUBLE_EQ(s.game->buttons()[1]->y(), 0);
  // Two questions are left to ask: one is on, one waits.
  ASSERT_TRUE(s.game->currentQuestion());
  EXPECT_EQ(s.game->questions().size(), 1u);
  s.answer(true);
  EXPECT_EQ(s.game->teams()[0]->points(), 1);
  s.game->unload();
}

TEST(TeamQuiz, AnswersNoneOfTheBarsCalls) {
  QuizScene s(params({"Red team", "Blue team"}, fourQuestions()));
  s.open();
  EXPECT_FALSE(s.game->isCheckable());
  EXPECT_FALSE(s.game->hasShowAll());
  // The capability calls return false when the exercise does not take them, which agrees with the
  // two flags above.
  EXPECT_FALSE(ExerciseCapabilities::showAll(s.game.get()));
  EXPECT_FALSE(ExerciseCapabilities::checkAll(s.game.get()));
  EXPECT_EQ(s.fakes.audio.enables + s.fakes.audio.disables, 0) << "the folder services are not used";
  EXPECT_EQ(s.fakes.bar.showAllInits, 0);
  s.game->unload();
}

TEST(TeamQuiz, UnloadDuringTheFeedbackStopsTheGame) {
  QuizScene s(params({"Red team", "Blue team"}, fourQuestions()));
  s.open();
  s.answer(true);
  // Starts the word as well, so that feedback, word and song are all in progress when the page is
  // unloaded.
  tapObject(s.app, *s.game->abuttons());
  // Fetched before the unload and held here, so its state can still be read afterwards.
  auto song = s.game->song();
  s.page->unload();
  EXPECT_FALSE(song->isPlaying());
  // Far longer than the 300 ms of feedback, so a callback still waiting would have run by now.
  s.app.advance(2000);
  EXPECT_EQ(engine::SoundMixer::playingCount(), 0u);
  EXPECT_FALSE(s.game->isOver()) << "the next question never came";
  EXPECT_EQ(s.game->numChildren(), 0);
  // The atlas is a static member and would outlast the game object, so unload has to let go of it;
  // s.game is still alive at this point.
  EXPECT_FALSE(ChoosingGame::atlas);
}
