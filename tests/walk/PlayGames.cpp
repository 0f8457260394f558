// The players of the games and of listen-and-point, played as children play them: the
// memory cards turned two by two, remembering what each card showed; the puzzle's
// pieces tapped and then their cells, from the layout file and the pieces on screen;
// listen-and-point by tapping each object while the page audio is inside its window;
// the team quiz and the board race by the picture of the word that is being spoken.
// The walk reads only the object folder's files, the display tree, the sounds that
// are playing and, at the end, the flag each kind reports.
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "controls/naviBar/AudioPlayer.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "engine/text/TextField.hpp"
#include "exercises/point/PointExercise.hpp"
#include "games/choosingGame/ChoosingGame.hpp"
#include "games/memoryCard/MemoryCards.hpp"
#include "games/puzzle/Puzzle.hpp"
#include "games/snakesAndLadders/SnakesAndLadders.hpp"
#include "support/DemoFolder.hpp"
#include "support/HeadlessApp.hpp"
#include "walk/PlayWalkPlayer.hpp"

using namespace ebook;
using json = nlohmann::json;
using testing_support::BookPages;

namespace play_walk {
namespace {

// Runs the program until the condition holds; false when it did not within the limit.
bool waitUntil(Player& p, const std::function<bool()>& holds, double limitMs) {
  for (double t = 0; t <= limitMs; t += 50) {
    if (holds()) return true;
    p.advance(50);
  }
  return holds();
}

// The sounds heard now, each by its name without folder and extension ("cat").
std::vector<std::string> heard() {
  std::vector<std::string> out;
  for (const auto& name : engine::SoundMixer::playingNames()) out.push_back(std::filesystem::path(name).stem().string());
  return out;
}
bool isHeard(const std::string& sound) {
  const auto now = heard();
  return std::find(now.begin(), now.end(), sound) != now.end();
}
// The last word of the list that is being spoken now, or "".
std::string spokenAmong(const std::set<std::string>& words) {
  std::string spoken;
  for (const auto& s : heard())
    if (words.count(s)) spoken = s;
  return spoken;
}

std::string objectFolderOf(const ExerciseBase& e) { return testing_support::demoBookFolder() + "/" + e.objectFolder(); }

bool belongsTo(const engine::DisplayObject* hit, const engine::DisplayObject& o) {
  for (; hit; hit = hit->parent())
    if (hit == &o) return true;
  return false;
}

// A point of the object that a tap reaches (the middle first, then a grid over its
// bounds): where a child sees it and can touch it. None when it is covered all over.
std::optional<engine::Point> visiblePoint(BookPages& book, const engine::DisplayObject& o) {
  auto& stage = book.app().headless().stage();
  const auto b = o.getBounds(nullptr);
  const engine::Point middle{b.x + b.width / 2, b.y + b.height / 2};
  if (belongsTo(stage.hitTest(middle), o)) return middle;
  constexpr int kSteps = 12;
  for (int i = 1; i < kSteps; ++i)
    for (int j = 1; j < kSteps; ++j) {
      const engine::Point q{b.x + b.width * i / kSteps, b.y + b.height * j / kSteps};
      if (belongsTo(stage.hitTest(q), o)) return q;
    }
  return std::nullopt;
}

// Taps the object where it can be touched; when it cannot, the failure names what its
// middle hits instead.
bool tapVisible(Player& p, BookPages& book, const engine::DisplayObject& o, const std::string& item) {
  if (auto q = visiblePoint(book, o)) return p.tapAt(*q, o, item);
  const auto b = o.getBounds(nullptr);
  return p.tapAt({b.x + b.width / 2, b.y + b.height / 2}, o, item);
}

// The direct children of the exercise of a class, in drawing order.
std::vector<engine::DisplayObject*> childrenOfClass(const engine::DisplayObjectContainer& c, const std::string& cls) {
  std::vector<engine::DisplayObject*> out;
  for (const auto& k : c.children())
    if (k->className() == cls) out.push_back(k.get());
  return out;
}

engine::DisplayObject* childNamed(const engine::DisplayObjectContainer& c, const std::string& name,
                                  const std::string& cls = "") {
  for (const auto& k : c.children())
    if (k->name() == name && (cls.empty() || k->className() == cls)) return k.get();
  return nullptr;
}

std::optional<json> readJson(Player& p, const std::string& path) {
  std::ifstream in(path);
  json doc = json::parse(in, nullptr, false);
  if (!in || doc.is_discarded()) {
    p.fail("cannot read " + path);
    return std::nullopt;
  }
  return doc;
}

bool readXml(Player& p, pugi::xml_document& doc, const std::string& path) {
  if (doc.load_file(path.c_str())) return true;
  p.fail("cannot read " + path);
  return false;
}

// ---------------------------------------------------------------------------------
// Memory cards: what a card shows is the picture on top of it; the walk remembers each
// card it has seen and turns a known pair as soon as it knows one.

bool playMemory(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  auto* e = as<MemoryCards>(p, base, r);
  if (!e) return false;
  std::vector<engine::DisplayObjectContainer*> cards;
  for (auto* o : childrenOfClass(*e, "MemoryCard"))
    if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(o)) cards.push_back(c);
  if (cards.empty() || cards.size() % 2) {
    p.fail("the memory game shows " + std::to_string(cards.size()) + " cards");
    return false;
  }
  auto shows = [](const engine::DisplayObjectContainer* c) {
    return c->numChildren() ? c->children().back()->name() : std::string();
  };
  auto faceDown = [&](const engine::DisplayObjectContainer* c) { return shows(c) == MemoryCards::CARD_BACK; };
  auto kindOf = [](const std::string& face) { return face.substr(0, face.rfind('_')); };
  auto label = [&](const engine::DisplayObjectContainer* c) {
    return "card " + std::to_string(std::find(cards.begin(), cards.end(), c) - cards.begin() + 1);
  };

  std::map<const engine::DisplayObjectContainer*, std::string> seen;  // card -> kind
  std::set<const engine::DisplayObjectContainer*> found;
  // Turns one card over and looks at it; none when it did not turn.
  auto turn = [&](engine::DisplayObjectContainer* c) -> std::optional<std::string> {
    if (!p.tapMiddle(*c, label(c))) return std::nullopt;
    // It narrows, shows its face and widens back.
    if (!waitUntil(p, [&] { return !faceDown(c) && c->scaleX() > 0.999; }, 2000)) {
      p.fail(label(c) + " did not turn over when tapped");
      return std::nullopt;
    }
    return seen[c] = kindOf(shows(c));
  };
  auto loose = [&](const engine::DisplayObjectContainer* c) { return !found.count(c); };

  for (std::size_t turns = 0; found.size() < cards.size(); ++turns) {
    if (turns > cards.size() * 2) {
      p.fail("the memory game is not over after " + std::to_string(turns) + " turns");
      return false;
    }
    engine::DisplayObjectContainer *a = nullptr, *b = nullptr;
    // A pair already seen is turned first.
    for (auto* x : cards)
      for (auto* y : cards)
        if (!a && x != y && loose(x) && loose(y) && seen.count(x) && seen.count(y) && seen[x] == seen[y]) a = x, b = y;
    if (!a)
      for (auto* x : cards)
        if (!a && loose(x) && !seen.count(x)) a = x;
    if (!a) {
      p.fail("every loose card was seen and no two of them match");
      return false;
    }
    const auto kindA = turn(a);
    if (!kindA) return false;
    if (!b)
      for (auto* y : cards)
        if (!b && y != a && loose(y) && seen.count(y) && seen[y] == *kindA) b = y;
    if (!b)
      for (auto* y : cards)
        if (!b && y != a && loose(y) && !seen.count(y)) b = y;
    if (!b) {
      p.fail(label(a) + " has no partner left on the table");
      return false;
    }
    const auto kindB = turn(b);
    if (!kindB) return false;
    if (*kindA == *kindB) {
      found.insert(a);
      found.insert(b);
      // The word is spoken while the pair blinks; the next turn waits for both.
      p.advance(1000);
      if (!waitUntil(p, [&] { return !isHeard(*kindA) && a->alpha() > 0.999 && b->alpha() > 0.999; }, 8000)) {
        p.fail("the pair \"" + *kindA + "\" did not stop blinking and speaking");
        return false;
      }
      p.advance(100);
    } else if (!waitUntil(p, [&] { return faceDown(a) && faceDown(b); }, 8000)) {
      p.fail(label(a) + " and " + label(b) + " do not match and did not turn back");
      return false;
    } else {
      p.advance(100);
    }
  }
  for (auto* c : cards)
    if (faceDown(c)) {
      p.fail(label(c) + " is face down at the end");
      return false;
    }
  // Its end: the celebration once the last pair's word has ended.
  if (!waitUntil(p, [&] { return p.celebrations() > 0; }, 5000)) {
    p.fail("every pair is found and the memory game did not celebrate");
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------
// Picture puzzle: each piece of the layout file, where it can be touched, then the cell
// of its id.

bool playPuzzle(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages& book) {
  auto* e = as<Puzzle>(p, base, r);
  if (!e) return false;
  pugi::xml_document doc;
  if (!readXml(p, doc, objectFolderOf(*e) + "/" + Puzzle::PARAMS_FILE)) return false;
  struct Piece {
    int id;
    std::string name;
  };
  std::vector<Piece> pieces;
  for (auto n : doc.document_element().child("Pieces").children("Piece"))
    pieces.push_back({n.attribute("id").as_int(), n.attribute("name").as_string()});
  if (pieces.empty()) {
    p.fail("the puzzle's layout file lists no pieces");
    return false;
  }
  auto pieceOnScreen = [&](const Piece& piece) -> engine::DisplayObject* {
    for (auto* o : childrenOfClass(*e, "PuzzlePiece"))
      if (o->name() == piece.name) return o;
    return nullptr;
  };
  // The pieces take no touch until the atlas picture is read: the child waits until one
  // can be picked up.
  waitUntil(
      p,
      [&] {
        for (const auto& piece : pieces)
          if (auto* o = pieceOnScreen(piece); o && visiblePoint(book, *o)) return true;
        return false;
      },
      3000);

  std::vector<Piece> loose = pieces;
  while (!loose.empty()) {
    // The first loose piece of the file that shows somewhere (scattered pieces overlap).
    auto next = loose.end();
    engine::DisplayObject* shown = nullptr;
    for (auto it = loose.begin(); it != loose.end() && !shown; ++it)
      if (auto* o = pieceOnScreen(*it); o && visiblePoint(book, *o)) next = it, shown = o;
    if (!shown) {
      auto* o = pieceOnScreen(loose.front());
      if (!o) {
        p.fail("puzzle piece " + loose.front().name + " is not on the page");
        return false;
      }
      return tapVisible(p, book, *o, "puzzle piece " + loose.front().name);
    }
    const std::string item = "puzzle piece " + next->name;
    if (!tapVisible(p, book, *shown, item)) return false;
    auto* cell = childNamed(*e, std::to_string(next->id), "Quad");
    if (!cell) {
      p.fail("the cell of " + item + " (id " + std::to_string(next->id) + ") is not on the page");
      return false;
    }
    if (!tapVisible(p, book, *cell, "puzzle cell " + std::to_string(next->id) + " for " + item)) return false;
    p.advance(300);
    if (!shown->parent() || shown->parent()->name() != "completedPuzzleSprite") {
      p.fail(item + " was tapped, then its cell, and is not placed");
      return false;
    }
    loose.erase(next);
  }
  if (!e->isSolved()) p.fail("every piece is placed and the puzzle is not solved");
  return e->isSolved();
}

// ---------------------------------------------------------------------------------
// Listen-and-point: the page audio is played from the bar, and each object is tapped
// while the audio is inside its window.

struct Window {
  double from, to;
};

std::vector<Window> windowsOf(const std::string& times) {
  std::vector<Window> out;
  std::size_t at = 0;
  while (at <= times.size()) {
    std::size_t end = times.find(',', at);
    if (end == std::string::npos) end = times.size();
    const std::string one = times.substr(at, end - at);
    const auto dash = one.find('-');
    if (dash != std::string::npos) {
      char* stop = nullptr;
      const std::string a = one.substr(0, dash), b = one.substr(dash + 1);
      const double from = std::strtod(a.c_str(), &stop);
      const bool fromOk = stop != a.c_str();
      const double to = std::strtod(b.c_str(), &stop);
      if (fromOk && stop != b.c_str() && to > from) out.push_back({from, to});
    }
    at = end + 1;
  }
  return out;
}

bool playPoint(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages& book) {
  auto* e = as<PointExercise>(p, base, r);
  if (!e) return false;
  pugi::xml_document doc;
  if (!readXml(p, doc, objectFolderOf(*e) + "/obj_params.xml")) return false;
  struct Target {
    int number;
    Window window;
    engine::DisplayObject* shown;
  };
  std::vector<Target> targets;
  int number = 0;
  for (auto object : doc.document_element().child("exercises").child("exercise").child("objects").children("object")) {
    ++number;
    const std::string item = "pointing object " + std::to_string(number);
    const auto windows = windowsOf(object.attribute("times").as_string());
    if (windows.empty()) {
      p.fail(item + " has no window of the page audio in which it can be pointed at");
      return false;
    }
    // Its picture (named by its texture), or else its text.
    engine::DisplayObject* shown = nullptr;
    const std::string texture = object.child("image").attribute("textureName").as_string();
    if (!texture.empty()) shown = childNamed(*e, texture, "AlphaImage");
    if (!shown && object.child("text"))
      for (auto* t : childrenOfClass(*e, "TextField"))
        if (static_cast<engine::TextField*>(t)->text() == object.child("text").child_value()) shown = t;
    if (!shown) {
      p.fail(item + " is not on the page");
      return false;
    }
    targets.push_back({number, windows.front(), shown});
  }
  std::stable_sort(targets.begin(), targets.end(),
                   [](const Target& a, const Target& b) { return a.window.from < b.window.from; });

  auto player = book.bar().audioPlayer;
  if (!player || !waitUntil(p, [&] { return player->isBuilt() && player->playButton(); }, 3000)) {
    p.fail("the bar has no audio player");
    return false;
  }
  if (!p.tapMiddle(*player->playButton(), "the audio player's play button")) return false;
  for (const Target& t : targets) {
    const std::string item = "pointing object " + std::to_string(t.number);
    // Well inside the window: the tap lands a frame or two later.
    const double aim = t.window.from + std::min(300.0, (t.window.to - t.window.from) / 3);
    if (!waitUntil(p, [&] { return player->audioPosition() >= aim || player->state() != "isPlaying"; },
                   t.window.to + 5000) ||
        player->state() != "isPlaying" || player->audioPosition() >= t.window.to) {
      char at[96];
      std::snprintf(at, sizeof at, " (the audio is %s at %.0f ms; the window is %.0f-%.0f)", player->state().c_str(),
                    player->audioPosition(), t.window.from, t.window.to);
      p.fail("the page audio did not reach the window of " + item + at);
      return false;
    }
    if (!tapVisible(p, book, *t.shown, item)) return false;
    // A right touch takes the hand cursor away for good.
    if (t.shown->useHandCursor()) {
      p.fail(item + " was tapped inside its window and still waits for a touch");
      return false;
    }
  }
  // Its end: every object solved; the audio then stops.
  for (const auto& o : e->params()->pointObjects)
    if (!o.solved) {
      p.fail("every object was pointed at and one is not solved");
      return false;
    }
  return true;
}

// ---------------------------------------------------------------------------------
// Team quiz: each question's spoken word, then the answer button that shows it. The
// last question is answered wrong on purpose when there are teams to tell apart, so
// that the end names one winner (all right, two teams would tie).

bool playQuiz(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages&) {
  auto* e = as<ChoosingGame>(p, base, r);
  if (!e) return false;
  const auto params = readJson(p, objectFolderOf(*e) + "/" + ChoosingGame::PARAMS_FILE);
  if (!params) return false;
  std::vector<std::string> teams;
  for (const auto& t : params->value("teams", json::object()).value("array", json::array()))
    teams.push_back(t.value("name", ""));
  std::set<std::string> words;
  std::size_t questions = 0;
  for (const auto& q : params->value("questions", json::object()).value("array", json::array())) {
    ++questions;
    for (const auto& w : q.value("answers", json::array()))
      if (w.is_string()) words.insert(w.get<std::string>());
  }
  if (teams.empty() || questions == 0) {
    p.fail("the quiz's file gives " + std::to_string(teams.size()) + " teams and " + std::to_string(questions) +
           " questions");
    return false;
  }
  // The answer buttons stand where the file's answer records put them (the word button,
  // named by the word too, stands apart).
  std::vector<engine::Point> places;
  for (const auto& a : params->value("answers", json::object()).value("array", json::array()))
    places.push_back({a.value("x", 0.0), a.value("y", 0.0)});
  auto isAnswerButton = [&](const engine::DisplayObject& o) {
    if (o.className() != "Image" || !words.count(o.name())) return false;
    for (const auto& at : places)
      if (std::abs(o.x() - at.x) < 0.5 && std::abs(o.y() - at.y) < 0.5) return true;
    return false;
  };
  auto feedback = [] { return isHeard(ChoosingGame::CORRECT_SOUND) || isHeard(ChoosingGame::WRONG_SOUND); };
  std::vector<int> points(teams.size(), 0);
  for (std::size_t q = 0; q < questions; ++q) {
    const std::string item = "question " + std::to_string(q + 1);
    std::string word;
    // The word is spoken when the question opens; a child who missed it taps the word
    // button to hear it again.
    if (!waitUntil(p, [&] { return !(word = spokenAmong(words)).empty(); }, 300)) {
      engine::DisplayObject* again = nullptr;
      for (const auto& k : e->children())
        if (k->className() == "Image" && words.count(k->name()) && !isAnswerButton(*k)) again = k.get();
      if (!again) {
        p.fail("no word is spoken for " + item + " and there is no word button to hear it again");
        return false;
      }
      if (!p.tapMiddle(*again, "the word button for " + item)) return false;
      if (!waitUntil(p, [&] { return !(word = spokenAmong(words)).empty(); }, 1000)) {
        p.fail("no word is spoken for " + item + ", not even after a tap on the word button");
        return false;
      }
    }
    const bool wrongOnPurpose = q + 1 == questions && teams.size() > 1;
    engine::DisplayObject* pick = nullptr;
    for (const auto& k : e->children())
      if (isAnswerButton(*k) && (k->name() == word) != wrongOnPurpose && k->visible()) pick = k.get();
    if (!pick) {
      p.fail(std::string("no answer button ") + (wrongOnPurpose ? "other than" : "shows") + " the spoken word \"" +
             word + "\" for " + item);
      return false;
    }
    if (!p.tapMiddle(*pick, "the answer \"" + pick->name() + "\" to " + item)) return false;
    if (!wrongOnPurpose) ++points[q % teams.size()];
    // The next question opens when the feedback has ended.
    if (!waitUntil(p, [&] { return !feedback(); }, 8000)) {
      p.fail("the feedback for " + item + " did not end");
      return false;
    }
    p.advance(100);
  }
  // Its end: the game is over and names the winner, or the teams that tie.
  const int top = *std::max_element(points.begin(), points.end());
  std::vector<std::string> winners;
  for (std::size_t t = 0; t < teams.size(); ++t)
    if (points[t] == top) winners.push_back(teams[t]);
  std::sort(winners.begin(), winners.end());
  std::string want = winners.size() == 1 ? "Winner : " + winners.front() + " has won." : "Tie : ";
  if (winners.size() > 1) {
    for (std::size_t i = 0; i < winners.size(); ++i) want += (i ? ", " : "") + winners[i];
    want += ".";
  }
  auto* message = dynamic_cast<engine::TextField*>(childNamed(*e, "questionTextField"));
  waitUntil(p, [&] { return e->isOver(); }, 3000);
  if (!e->isOver() || !message || !message->visible() || message->text().find(want) == std::string::npos) {
    p.fail("the quiz should end with \"" + want + "\"; it " + (e->isOver() ? "is over" : "is not over") +
           " and shows \"" + (message && message->visible() ? message->text() : std::string()) + "\"");
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------
// Board race: two players; each turn a spin, then the picture of the spoken word.

bool playRace(Player& p, ExerciseBase& base, const ItemRecord& r, BookPages& book) {
  auto* e = as<SnakesAndLadders>(p, base, r);
  if (!e) return false;
  std::set<std::string> words;
  for (const auto& w : (r.args.is_object() ? r.args.value("words", json::array()) : json::array()))
    if (w.is_string()) words.insert(w.get<std::string>());
  auto* panel = dynamic_cast<engine::DisplayObjectContainer*>(childNamed(*e, "sprChooseNumberOfPlayers"));
  auto* two = panel ? childNamed(*panel, "two") : nullptr;
  auto* spinner = childNamed(*e, "spinSprite");
  auto* group = dynamic_cast<engine::DisplayObjectContainer*>(childNamed(*e, "group"));
  if (words.size() < 2 || !two || !spinner || !group) {
    p.fail("the board race has no player panel, spinner or question panel, or fewer than two words");
    return false;
  }
  std::vector<engine::Image*> answers;
  for (const char* n : {"cmdAnswer1", "cmdAnswer2"})
    if (auto* a = dynamic_cast<engine::Image*>(childNamed(*group, n))) answers.push_back(a);
  // The panel drops in.
  p.advance(400);
  if (!p.tapMiddle(*two, "the two-players button")) return false;
  p.advance(400);
  for (int turn = 1;; ++turn) {
    if (turn > 200) {
      p.fail("nobody has won the board race after 200 turns");
      return false;
    }
    const std::string item = "turn " + std::to_string(turn);
    if (!tapVisible(p, book, *spinner, "the spinner on " + item)) return false;
    // The spin, the pawn's glide and the spoken number; then the word and its panel.
    std::string word;
    if (!waitUntil(p, [&] { return !(word = spokenAmong(words)).empty() && group->x() > -0.5; }, 10000)) {
      p.fail("no word was asked on " + item);
      return false;
    }
    // The button that shows the word's picture (the folder's picture of the word).
    const auto picture = e->assets ? e->assets->getTexture(word) : nullptr;
    engine::Image* pick = nullptr;
    for (auto* a : answers)
      if (a->visible() && picture && a->texture() == picture) pick = a;
    if (!pick) {
      p.fail("no answer button shows the picture of the spoken word \"" + word + "\" on " + item);
      return false;
    }
    if (!p.tapMiddle(*pick, "the picture of \"" + word + "\" on " + item)) return false;
    if (book.traces().contains("SnakesAndLadders, player ")) break;
    // The panel slides out; the next player's turn.
    p.advance(400);
  }
  // Its end: the winner's celebration.
  if (!waitUntil(p, [&] { return p.celebrations() > 0; }, 3000)) {
    p.fail("the board race was won and did not celebrate");
    return false;
  }
  return true;
}

const KindRows kGameRows{
    {"MemoryCards", "every card face up and the celebration after the last pair's word", playMemory, nullptr, true},
    {"Puzzle", "isSolved: every piece in the layer of placed pieces", playPuzzle, nullptr, true},
    {"PointExercise", "every object solved (pointed at inside one of its windows)", playPoint, nullptr, true},
    {"ChoosingGame", "isOver, with the winner or the tie in its message; no celebration", playQuiz},
    {"SnakesAndLadders", "the trace \"SnakesAndLadders, player N has won\" and the celebration", playRace, nullptr,
     true},
};

}  // namespace
}  // namespace play_walk
