#pragma once
// The book menu's table: timings, unit and extra buttons with their links, and the
// unit numbers and titles that the top bar shows.
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace ebook {

struct BookParameters {
  int delayTimer = 150;     // ms between the appearance of two buttons
  double delayTween = 0.3;  // s of one button's fade-in
  bool loaderVisible = false;
  std::vector<std::string> unitTitles;
  std::vector<std::string> unitDetails;
  std::vector<engine::Point> unitButtonsXY;
  std::vector<std::string> unitButtonsLinks;
  std::vector<int> inactiveUnitButtons;
  // The extra buttons (songs, flash cards, videos, games, posters).
  std::vector<engine::Point> workButtonsXY;
  std::vector<std::string> workButtonsLinks;
  std::vector<int> inactiveWorkButtons;
};

class BookContainerParams {
 public:
  // A new record for book num; a book without a row gets the two timings alone.
  static BookParameters getParameters(int num);
};

}  // namespace ebook
