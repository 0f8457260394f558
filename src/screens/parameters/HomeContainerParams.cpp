/*
 * Returns one fixed record: a single book button centred at (512, 318), without automatic loading.
 */
#include "screens/parameters/HomeContainerParams.hpp"

namespace ebook {

HomeContainerParams::Record HomeContainerParams::getParameters() {
  Record r;
  r.tweenDelay = 0.3;
  r.booksNo = 1;
  r.autoLoadBook1 = false;
  r.loaderVisible = false;
  r.booksXY = {{512, 318}};
  r.timerDelay = 0;
  return r;
}

}  // namespace ebook
