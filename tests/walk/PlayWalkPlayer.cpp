/*
 * Drives the book as a pupil would, in hit-tested taps and 50 ms frames, and gathers what went
 * wrong as text. The player's taps all go through tapAt(), which records a failure instead of
 * tapping when the point belongs to something else, and otherwise runs on for 100 ms. Taps and
 * frames are both followed by watch(), which counts celebrations by comparing the state with the
 * last one seen. Separately, one shared list holds the kind rows that the player files add.
 */
#include "walk/PlayWalkPlayer.hpp"

#include <cstdio>

#include "components/BravoBase.hpp"
#include "engine/display/Stage.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;

namespace play_walk {

bool isPiece(const std::string& kind) { return kind == "MyScrollPane" || kind == "ScoreBox" || kind == "Quad"; }

std::string describe(const engine::DisplayObject* o) {
  if (!o) return "nothing";
  std::string out = o->className() + (o->name().empty() ? "" : " \"" + o->name() + "\"");
  if (auto* p = o->parent()) out += " in " + p->className() + (p->name().empty() ? "" : " \"" + p->name() + "\"");
  return out;
}

void Player::advance(double ms) {
  // Whole frames only, so a time is rounded up: advance(120) runs three frames, 150 ms.
  for (double t = 0; t < ms; t += 50) {
    _book.app().headless().frame(50);
    watch();
  }
}

bool Player::tapAt(engine::Point p, const engine::DisplayObject& meant, const std::string& item) {
  engine::DisplayObject* hit = _book.app().headless().stage().hitTest(p);
  bool ours = false;
  for (const engine::DisplayObject* o = hit; o && !ours; o = o->parent()) ours = o == &meant;
  if (!ours) {
    char at[64];
    std::snprintf(at, sizeof at, " at (%.1f, %.1f)", p.x, p.y);
    _failures.push_back(_where + ": " + item + at + " hits " + describe(hit));
    return false;
  }
  _book.app().headless().tap(p.x, p.y);
  watch();
  advance(100);
  return true;
}

bool Player::tapMiddle(const engine::DisplayObject& o, const std::string& item) {
  auto b = o.getBounds(nullptr);
  return tapAt({b.x + b.width / 2, b.y + b.height / 2}, o, item);
}

bool Player::tapUncovered(const engine::Rect& area, const engine::DisplayObject& meant, const std::string& item) {
  auto reaches = [&](engine::Point p) {
    for (const engine::DisplayObject* o = _book.app().headless().stage().hitTest(p); o; o = o->parent())
      if (o == &meant) return true;
    return false;
  };
  const engine::Point middle{area.x + area.width / 2, area.y + area.height / 2};
  if (!reaches(middle)) {
    constexpr int kSteps = 8;
    // Seven by seven inner points, edges left out: in an area 80 wide the columns stand at 10, 20
    // and so on to 70. If none reaches the item, the tap on the middle below records the failure.
    for (int i = 1; i < kSteps; ++i)
      for (int j = 1; j < kSteps; ++j) {
        const engine::Point p{area.x + area.width * i / kSteps, area.y + area.height * j / kSteps};
        if (reaches(p)) return tapAt(p, meant, item);
      }
  }
  return tapAt(middle, meant, item);
}

// Relies on the flag watch() last set and ends without a failure at the limit; each round is one
// frame, so 15000 ms allows 300.
void Player::waitCelebrationOver(double limitMs) {
  for (double t = 0; t < limitMs && _wasCelebrating; t += 50) advance(50);
}

void Player::watch() {
  auto page = _book.page();
  if (!page || !page->bravo) return;
  const bool waiting = page->bravo->phase() != BravoBase::Phase::Hidden;
  // Counts only the step from hidden to showing, so a celebration spanning many frames adds one.
  if (waiting && !_wasCelebrating) ++_celebrations;
  _wasCelebrating = waiting;
}

namespace {
std::vector<KindRow>& rows() {
  // A local static is built on first use, so rows can be added whichever file's KindRows is
  // constructed first.
  static std::vector<KindRow> all;
  return all;
}
}  // namespace

KindRows::KindRows(std::initializer_list<KindRow> added) {
  for (const auto& r : added) rows().push_back(r);
}

const std::vector<KindRow>& kindTable() { return rows(); }

const KindRow* findKind(const std::string& kind) {
  for (const auto& r : rows())
    if (kind == r.kind) return &r;
  return nullptr;
}

const std::set<std::string>& unplayedKinds() {
  // One kind a line, so a kind that gets its player leaves by its own line.
  static const std::set<std::string> kinds{
  };
  return kinds;
}

const std::set<std::string>& presentationKinds() {
  static const std::set<std::string> kinds{
      "AudioButtonExercise",   "AudioTextBalloonExercise", "AudioTextExercise",     "DisplayExercise",
      "FlashcardsExercise",    "KaraokeExercise",          "KaraokeImageExercise",  "KaraokeImageExercise2",
      "KaraokeScrollExercise", "VideoExercise",
  };
  return kinds;
}

}  // namespace play_walk
