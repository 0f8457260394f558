#pragma once
// Checks the short page families share: that what a page lays over its static texts
// (input boxes, gaps, choice marks) stands over the blanks and words the texts print
// for it, and small helpers of their plays.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "unitTypes/records/PageRecord.hpp"

namespace ebook {
class WriteTextField;
}

namespace page_testing {

struct Span {
  double left, right, y;
  std::string text;
};
// The runs of underscores the item's static texts print, where they stand.
std::vector<Span> blanksOf(const ebook::ItemRecord& item);
// The words printed in bold ("<b>word</b>").
std::vector<Span> boldWordsOf(const ebook::ItemRecord& item);
// Every static text ends inside the page.
void expectTextsInsidePage(const ebook::ItemRecord& item, const std::string& where);
// Every rectangle [x, y, width, height] lies over one of the spans: most of its width
// inside it, its middle within `dy` of the span's line.
void expectOver(const std::vector<std::vector<double>>& boxes, const std::vector<Span>& spans, const std::string& where,
                double dy = 16);
// The input boxes of a write record, as rectangles.
std::vector<std::vector<double>> boxesOf(const ebook::ItemRecord& write);

// Types into a box as a learner would.
void type(ebook::WriteTextField& input, const std::string& text);

}  // namespace page_testing
