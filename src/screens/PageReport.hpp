#pragma once
// What an open page holds, as the page viewer prints it and the tests read it: the
// registered exercises in order, the exercises and panes on the page that are not
// registered, the score boxes, the top bar's object lines and the registry's count.
#include <string>
#include <utility>
#include <vector>

#include "unitTypes/UnitTypeBase.hpp"

namespace ebook {

struct PageReport {
  std::vector<std::string> exercises;  // class names, registry order
  std::vector<std::string> children;   // unregistered exercises and panes, tree order
  std::vector<std::pair<int, int>> scoreBoxes;  // score, total
  std::string topLine1, topLine2;      // "" where the line is not shown
  int childrenEx = 0;

  static PageReport of(const UnitTypeBase& page);
  // The viewer's lines: "exercise X", "child X", "scorebox S T", "topbar \"a\" \"b\"",
  // "childrenEx N".
  std::string text() const;
};

// Whether a trace line reports a failure: a missing or unreadable file, an error, a
// build or unload failure.
bool isErrorTrace(const std::string& line);
// The lines the shell writes for positions its menu tables do not list (the units no
// menu leads to have no unit row, the top bar knows 10 grammar videos, songs and games,
// 5 reviews, 3 celebrations, 8 dictionary topics and the posters, writing pages and
// starter units it has titles for): notes on the tables, not failures of the page.
bool isTableGapTrace(const std::string& line);

}  // namespace ebook
