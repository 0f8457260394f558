#pragma once
// What the top bar shows for a screen: which of its fields are visible and their texts,
// from a section's settings record or from the screen state, the unit type and the
// position in the book. Kept apart from the bar's pictures so the rules can be checked
// on their own.
#include <string>
#include <vector>

#include "ScreenState.hpp"
#include "UnitType.hpp"

namespace ebook {

// The settings a section screen hands the top bar.
struct TopBarParams {
  bool URL = true;
  bool Logo1 = true;
  bool Logo2 = false;  // not read by the bar
  std::string textLesson;
  std::string unitTitle;
  std::string unitDetails;
};

struct TopBarLook {
  bool logo = true;
  bool url = true;
  bool lessonShown = false;
  bool unitTitleShown = false;
  bool unitDetailsShown = false;
  std::string lesson = "Lesson";
  std::string unitTitle;
  std::string unitDetails;
};

struct TopBarPosition {
  ScreenState state{};
  UnitType unitType;
  int unitNo = 0;
  int objNo = 0;
  // The book menu's lists: entry i for unit i + 1.
  std::vector<std::string> unitTitles;
  std::vector<std::string> unitDetails;
};

class TopBarTexts {
 public:
  // A section's record: the link and logo follow it; an empty text hides its field and
  // leaves the text as it was.
  static TopBarLook apply(TopBarLook look, const TopBarParams& params);
  // Follows the screen state (the object lines are emptied by the caller). Error lines
  // of out-of-range numbers are traced.
  static TopBarLook follow(TopBarLook look, const TopBarPosition& position);

  // Course titles by number (entry i for number i + 1).
  static const std::vector<std::string>& celebrationTitles();
  static const std::vector<std::string>& posterTitles();
  static const std::vector<std::string>& writingTitles();
  static const std::vector<std::string>& dictionaryTitles();
  static const std::vector<std::string>& starterTitles();
  static const std::vector<std::string>& revisionWorkDetails();
  static const std::string& helloTitle();
};

}  // namespace ebook
