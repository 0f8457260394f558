#pragma once
// Checks the walks of the book share: the demo folder they walk (or a damaged copy of
// it), the trace lines that tell of a missing or damaged file in any layer, the peak
// memory against the budget, and playing an open page's sound and video to their end
// through the bar.
#include <string>
#include <vector>

#include "support/BookApp.hpp"

namespace walk_checks {

// The demo book the walks open, written once for all test programs (under a lock).
// WALK_BOOK in the environment names another application folder instead (a damaged
// copy, say).
const std::string& walkBook();

// A copy of an application folder made of hard links (cheap), with one file replaced
// by the given bytes, or removed when `remove` is set. The copy's own file is written
// anew, so the source is never changed.
std::string damagedCopy(const std::string& source, const std::string& name, const std::string& relativeFile,
                        const std::string& bytes, bool remove = false);

// Trace lines that tell of a file missing, refused or damaged, from any layer (assets,
// pictures, atlases, sounds, videos, captions, fonts, XML and JSON), or of an error.
std::vector<std::string> badFileTraces(const std::vector<std::string>& lines);

// The files the book's screens and pages declare (the ones the demo book is written
// from) that the folder lacks: a missing file a page only looks for in its folder
// leaves no trace. One "missing file PATH" line each.
std::vector<std::string> missingBookFiles(const std::string& folder);

// Peak resident memory of the process so far, in MB.
double peakMemoryMb();
// The budget a walk must stay under, and whether this build is held to it: only the
// optimised build without sanitizers says what the program itself needs.
constexpr double kMemoryBudgetMb = 300;
bool memoryBudgetApplies();

// What playing a page's media found.
struct MediaPlayed {
  int sounds = 0;
  int videos = 0;
  std::vector<std::string> failures;  // what did not play to its end, and where
};

// On an open page: plays the page sound through the bar's audio player and the page
// video through the bar's video button, each once to its end (taps on the real
// controls), then closes the video again. `where` names the page in failures.
void playPageMedia(testing_support::BookApp& app, MediaPlayed& played, const std::string& where);

}  // namespace walk_checks
