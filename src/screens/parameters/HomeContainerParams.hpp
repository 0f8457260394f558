#pragma once
// The home screen's table.
#include <utility>
#include <vector>

namespace ebook {

class HomeContainerParams {
 public:
  struct Record {
    double tweenDelay = 0.3;
    int booksNo = 1;
    bool autoLoadBook1 = false;
    bool loaderVisible = false;
    std::vector<std::pair<double, double>> booksXY;  // centre of each book button
    int timerDelay = 0;                              // ms from the end of the intro to book 1
  };
  static Record getParameters();
};

}  // namespace ebook
