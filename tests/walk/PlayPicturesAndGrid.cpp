// The players of click-to-show (a tap on each tap area), the answer pictures (a tap on
// each answer button), the picture-placing
// game (a start picture, then its spot) and the word grid (a word's first letter, then
// its last). The pairs and the words come from the page tables.
#include "exercises/ClickShowExercise.hpp"
#include "exercises/ClickShowObject.hpp"
#include "exercises/ShowAnswerPicturesExercise.hpp"
#include "exercises/picturePlacing/C2CPEndObject.hpp"
#include "exercises/picturePlacing/C2CPStartObject.hpp"
#include "exercises/picturePlacing/Click2ClickPictureGame.hpp"
#include "exercises/wordGrid/CryptexAnswer.hpp"
#include "exercises/wordGrid/CryptexGame.hpp"
#include "exercises/wordGrid/CryptexLetter.hpp"
#include "walk/PlayWalkPlayer.hpp"

using namespace ebook;
using json = nlohmann::json;
using testing_support::BookPages;

namespace play_walk {
namespace {

// Only the number of settings entries is used; each tap goes to the button at the same index of
// answers(). Every false return has a failure recorded with it, by as(), by tapMiddle() or here.
bool playAnswerPictures(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  auto* e = as<ShowAnswerPicturesExercise>(p, base, r);
  if (!e) return false;
  const std::size_t buttons = r.settings.value("setSolutionButtonMCsXY", json::array()).size();
  // With no entries the loop would tap nothing and the verdict would rest on isSolved alone, so an
  // empty or absent list fails here.
  if (buttons == 0) {
    p.fail("the answer pictures have no answer button");
    return false;
  }
  for (std::size_t i = 0; i < buttons; ++i) {
    const std::string item = "answer button " + std::to_string(i + 1);
    if (i >= e->answers().size() || !e->answers()[i].button) {
      p.fail(item + " is not on the page");
      return false;
    }
    if (!p.tapMiddle(*e->answers()[i].button, item)) return false;
    // Read after each button, so the failure names the one that did nothing; tapMiddle() has
    // already run 100 ms of frames by now.
    if (!e->answers()[i].shown) {
      p.fail(item + " was tapped and its answer does not show");
      return false;
    }
  }
  if (!e->isSolved) p.fail("every answer button was tapped and the answers are not all shown");
  return e->isSolved;
}

bool playClickShow(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  auto* e = as<ClickShowExercise>(p, base, r);
  if (!e) return false;
  const json items = r.settings.value("addItem", json::array());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string item = "tap area " + std::to_string(i + 1);
    if (i >= e->items().size() || !e->items()[i]->click()) {
      p.fail(item + " is not on the page");
      return false;
    }
    const json& a = items[i]["click"];
    // Each entry needs all four numbers: operator[] on a const json neither adds nor defaults a
    // missing key.
    const double x = a["x"], y = a["y"], w = a["width"], h = a["height"];
    // A tap area may lie under later ones (a whole picture under its parts): the pupil
    // taps where it shows.
    const engine::Point corner = e->localToGlobal({x, y});
    // Only the corner was moved to stage coordinates; width and height pass through as the table
    // gives them, so the rectangle fits while the exercise is shown unscaled.
    if (!p.tapUncovered({corner.x, corner.y, w, h}, *e->items()[i]->click(), item)) return false;
  }
  if (!e->isSolved()) p.fail("every tap area was tapped and the exercise is not solved");
  return e->isSolved();
}

bool playPicturePlacing(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  auto* e = as<Click2ClickPictureGame>(p, base, r);
  if (!e) return false;
  for (const auto& pair : r.settings.value("addObjects", json::array())) {
    const int start = pair[0]["id"], end = pair[1]["id"];
    C2CPStartObject* from = nullptr;
    C2CPEndObject* to = nullptr;
    // Solved objects are skipped and the last match wins, so pairs that repeat an id still find a
    // free object: with two unsolved starts of id 3, the first pass takes the later one and the
    // next pass, once that is solved, the earlier.
    for (const auto& s : e->startObj())
      if (s->id() == start && !s->solved()) from = s.get();
    for (const auto& t : e->endObj())
      if (t->id() == end && !t->solved()) to = t.get();
    if (!from || !to) {
      p.fail("start picture " + std::to_string(start) + " or its spot " + std::to_string(end) + " is not on the page");
      return false;
    }
    if (!p.tapMiddle(*from, "start picture " + std::to_string(start))) return false;
    if (!p.tapMiddle(*to, "spot " + std::to_string(end))) return false;
    // Checked after each pair, so a wrong placement stops the play at its own ids instead of
    // surfacing only at the final isSolved().
    if (!from->solved()) {
      p.fail("start picture " + std::to_string(start) + " was placed on its spot and is not solved");
      return false;
    }
  }
  if (!e->isSolved()) p.fail("every picture was placed and the game is not solved");
  return e->isSolved();
}

bool playWordGrid(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  auto* e = as<CryptexGame>(p, base, r);
  if (!e) return false;
  const json letters = r.settings.value("addLetter", json::array());
  // A letter's cell centre from the table, and the letter built for it.
  auto tapLetter = [&](int id, const std::string& item) {
    const json* cell = nullptr;
    for (const auto& l : letters)
      if (l["id"] == id) cell = &l;
    const CryptexLetter* letter = nullptr;
    for (const auto& l : e->letterObj())
      if (l->id() == id) letter = l.get();
    // Both halves are needed: the table's cell gives the point to tap and the built letter is what
    // that point must hit, so a letter built away from its table position fails in tapAt().
    if (!cell || !letter) {
      p.fail(item + " (letter " + std::to_string(id) + ") is not on the page");
      return false;
    }
    return p.tapAt(e->localToGlobal({(*cell)["x"].get<double>(), (*cell)["y"].get<double>()}), *letter,
                   item + " (letter " + std::to_string(id) + ")");
  };
  for (const auto& word : r.settings.value("addAnswer", json::array())) {
    const int id = word[0]["id"], from = word[0]["from"], to = word[0]["to"];
    const std::string name = "word " + std::to_string(id);
    if (!tapLetter(from, name + " first letter") || !tapLetter(to, name + " last letter")) return false;
    // Stays false when no answer carries the id, so a word missing from answerObj() fails with the
    // same message as one that was not found.
    bool found = false;
    for (const auto& a : e->answerObj())
      if (a->id() == id) found = a->solved();
    if (!found) {
      p.fail(name + " was tapped from its first letter to its last and is not found");
      return false;
    }
  }
  if (!e->isSolved) p.fail("every word was found and the grid is not solved");
  return e->isSolved;
}

// In the last two rows nullptr leaves afterCheck empty, as it is by default in the first two, so
// endsByCheck() is false for all four and their players alone judge the end. The closing true sets
// celebratesItsEnd, which makes the walk expect a celebration when the kind is alone on the page
// or has forceBravo set.
const KindRows kPictureAndGridKinds{{
    {"ClickShowExercise", "isSolved: every item revealed", playClickShow},
    {"ShowAnswerPicturesExercise", "isSolved: every answer shown", playAnswerPictures},
    {"Click2ClickPictureGame", "isSolved: every start picture on its spot", playPicturePlacing, nullptr, true},
    {"CryptexGame", "isSolved: every word found", playWordGrid, nullptr, true},
}};

}  // namespace
}  // namespace play_walk
