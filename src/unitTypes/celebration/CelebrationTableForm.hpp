#pragma once
// What the celebration pages share: their traces ("Unit ", as these pages write them)
// and the project page, a long picture that scrolls with its video behind the bar.
#include <string>
#include <vector>

#include "unitTypes/records/PageRecord.hpp"
#include "unitTypes/records/ShortPageForm.hpp"

namespace ebook::tables {

PageTable celebrationTable(int number);
// A project page: the picture in a pane over a white page 1319 high; the demo book's
// picture says the label and the folder's video is the project's film.
ObjectRecord projectPage(const std::string& label);

}  // namespace ebook::tables
