/*
 * Takes a snapshot of an open page as plain lines and sorts trace lines by their wording.
 * PageReport::of copies the page's registry first, then walks the display tree for what the
 * registry lacks, and last reads the top bar shared through Main. text() works from the stored
 * fields alone, so it can run after the page has changed. The two trace tests stand apart from the
 * report.
 */
#include "screens/PageReport.hpp"

#include <algorithm>
#include <cctype>

#include "Main.hpp"
#include "components/BravoBase.hpp"
#include "components/MyScrollPane.hpp"
#include "components/Wordlist.hpp"
#include "controls/OnTopSprite.hpp"
#include "controls/TopBar.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/ScoreBox.hpp"

namespace ebook {
namespace {

// Depth first, parents before their children, so a pane is listed ahead of what it holds. The
// layer test applies to direct children of the page only.
void walk(const engine::DisplayObject& object, const UnitTypeBase& page, PageReport& r) {
  const auto* container = dynamic_cast<const engine::DisplayObjectContainer*>(&object);
  if (!container) return;
  for (const auto& child : container->children()) {
    // The page's own layers hold panels, not content.
    if (&object == &page && (child == page.onTopSprite || child == page.wordlist || child == page.bravo)) continue;
    if (auto* ex = dynamic_cast<const ExerciseBase*>(child.get())) {
      bool registered = std::any_of(page.exercisesArray.begin(), page.exercisesArray.end(),
                                    [&](const auto& e) { return e.get() == ex; });
      // Compared by address, not class name: a second, unregistered exercise of a registered class
      // is still reported.
      if (!registered) r.children.push_back(ex->className());
      continue;  // an exercise's own pieces are its business
    }
    if (auto* box = dynamic_cast<const ScoreBox*>(child.get())) {
      r.scoreBoxes.push_back({box->score(), box->total()});
      continue;
    }
    // No continue here, unlike the two cases above: the pane is listed and then searched for
    // exercises and score boxes inside it.
    if (dynamic_cast<const MyScrollPane*>(child.get())) r.children.push_back("MyScrollPane");
    walk(*child, page, r);
  }
}

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

PageReport PageReport::of(const UnitTypeBase& page) {
  PageReport r;
  for (const auto& e : page.exercisesArray)
    if (e) r.exercises.push_back(e->className());
  walk(page, page, r);
  if (auto bar = Main::topBar) {
    r.topLine1 = bar->objInfo1Shown() ? bar->objInfo1() : "";
    r.topLine2 = bar->objInfo2Shown() ? bar->objInfo2() : "";
  }
  r.childrenEx = page.childrenEx;
  return r;
}

std::string PageReport::text() const {
  std::string out;
  for (const auto& e : exercises) out += "exercise " + e + "\n";
  for (const auto& c : children) out += "child " + c + "\n";
  for (const auto& [score, total] : scoreBoxes) out += "scorebox " + std::to_string(score) + " " + std::to_string(total) + "\n";
  out += "topbar " + quoted(topLine1) + " " + quoted(topLine2) + "\n";
  out += "childrenEx " + std::to_string(childrenEx) + "\n";
  return out;
}

bool isTableGapTrace(const std::string& line) {
  // The whole line must match. Each of these notes also contains "error", so isErrorTrace is true
  // for them too; a caller that wants page failures only has to ask both.
  for (const char* note : {"Parts Unit No Parameters Error !!!", "Parts Unit Type Parameters Error !!!",
                           "Video Number error!", "Review Number error!", "ReviewWork Number error!",
                           "Celebration Number error!", "Song Number error!", "Game Number error!",
                           "Poster Number error!", "Writing Number error!", "Starter Number error!",
                           "Picture Dictionary Number error!"})
    if (line == note) return true;
  return false;
}

bool isErrorTrace(const std::string& line) {
  std::string l = line;
  // Lowering the line lets "Missing" match, so new entries below must be lower case. The unsigned
  // char parameter matters because tolower is undefined for negative values.
  std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* bad : {"error", "missing", "not found", "cannot", "can't", "no picture", "no builder", "failed",
                          "unreadable", "damaged", "no runtime"})
    if (l.find(bad) != std::string::npos) return true;
  return false;
}

}  // namespace ebook
