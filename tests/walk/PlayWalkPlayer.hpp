#pragma once
// The play walk's pieces: the player that taps as a pupil does (each tap hit-tested
// first, so a covered item is caught), and the table of kinds the walk plays, each
// with the end it reports and the function that plays it there.
//
// A kind is added by one row in the .cpp file that holds its player:
//   const play_walk::KindRows kMyKinds{{{"MyExercise", "its end", playMine}}};
// The rows of every file are gathered before the walk starts.
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "support/BookPages.hpp"
#include "unitTypes/records/PageRecord.hpp"

namespace ebook {
class ExerciseBase;
}

namespace play_walk {

// The page's own pieces: no exercise of their own.
bool isPiece(const std::string& kind);

// A display object as a failure names it: class, name and its parent's.
std::string describe(const engine::DisplayObject* o);

class Player {
 public:
  Player(testing_support::BookPages& book, std::string where) : _book(book), _where(std::move(where)) {}

  const std::vector<std::string>& failures() const { return _failures; }
  int celebrations() const { return _celebrations; }
  testing_support::BookPages& book() { return _book; }

  // Runs the program, counting each celebration that begins.
  void advance(double ms);

  // A tap at a stage point that must reach `meant` (or a child of it); otherwise the
  // failure names the item and what the point hits.
  bool tapAt(engine::Point p, const engine::DisplayObject& meant, const std::string& item);
  bool tapMiddle(const engine::DisplayObject& o, const std::string& item);
  // A tap where the item shows within a stage rectangle that later items partly cover:
  // its middle when that reaches it, else the first point of a grid over it that does.
  bool tapUncovered(const engine::Rect& area, const engine::DisplayObject& meant, const std::string& item);

  // A celebration takes the bar's buttons away while it lasts: the pupil waits for it.
  void waitCelebrationOver(double limitMs = 15000);

  void fail(const std::string& what) { _failures.push_back(_where + ": " + what); }

  void watch();

 private:
  testing_support::BookPages& _book;
  std::string _where;
  std::vector<std::string> _failures;
  int _celebrations = 0;
  bool _wasCelebrating = false;
};

// Plays one exercise of a page (or, after the bar's check button, looks at its end).
using PlayFn = bool (*)(Player&, ebook::ExerciseBase&, const ebook::ItemRecord&, testing_support::BookPages&);

struct KindRow {
  const char* kind;
  const char* end;  // the flag or event that says the kind reached its end
  PlayFn play;
  // When set, the page is finished with the bar's check button, and this then checks
  // the kind's end; a page checked all right celebrates once.
  PlayFn afterCheck = nullptr;
  // The kind celebrates its own end (when alone on the page, or made to).
  bool celebratesItsEnd = false;
  // When set and true for an item, the bar's check does not reach it (a free writing
  // page): its player sees its end, and the page is not checked for it.
  bool (*uncheckable)(const ebook::ItemRecord&) = nullptr;
};

// Whether the item is finished with the bar's check button.
inline bool endsByCheck(const KindRow& row, const ebook::ItemRecord& item) {
  return row.afterCheck && !(row.uncheckable && row.uncheckable(item));
}

// Adds its rows to the walk's table when the program starts.
struct KindRows {
  KindRows(std::initializer_list<KindRow> rows);
};

// Every row added; a kind added twice is a failure the walk reports.
const std::vector<KindRow>& kindTable();
const KindRow* findKind(const std::string& kind);

// Kinds with an end that the walk does not play yet: their cases are counted apart.
const std::set<std::string>& unplayedKinds();

// Kinds without an end (to look at, listen to or read): their cases are touched once.
const std::set<std::string>& presentationKinds();

// The exercise as the kind's own class, or none with a failure saying what it is.
template <class E>
E* as(Player& p, ebook::ExerciseBase& e, const ebook::ItemRecord& r) {
  auto* typed = dynamic_cast<E*>(&e);
  if (!typed) p.fail(r.kind + " is built as another class");
  return typed;
}

}  // namespace play_walk
