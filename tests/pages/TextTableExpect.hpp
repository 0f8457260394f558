#pragma once
// Reading the text pages' records in tests: their static texts by role (item numbers,
// words, lines of underscores, worked examples, category headers) and the places a
// pupil touches (answer boxes, gaps, word-bank slots, choice marks, matching points and
// every check button), so a test can hold a page to its counts and to a layout where
// nothing touchable lies under anything else.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "unitTypes/records/PageRecord.hpp"

namespace page_testing {

struct TextRoles {
  int numbers = 0, words = 0, lines = 0, examples = 0, headers = 0;
  int total() const { return numbers + words + lines + examples + headers; }
  bool operator==(const TextRoles&) const = default;
};
std::ostream& operator<<(std::ostream& o, const TextRoles& r);

// The static texts of an item ("customTexts") by their role: a text of underscores only is
// a line, the number colours make numbers (and letters), the worked-example colours
// examples, white headers, anything else words.
TextRoles rolesOf(const ebook::ItemRecord& item);
// The texts of one role ("example", "number", ...).
std::vector<nlohmann::json> textsOf(const ebook::ItemRecord& item, const std::string& role);

struct Spot {
  double x, y, width, height;
  std::string what;
  bool button = false;
};
// The places of an item a pupil touches, in page points.
std::vector<Spot> spotsOf(const ebook::ItemRecord& item);
bool overlap(const Spot& a, const Spot& b);

// The answers of a writing item's boxes, sentence by sentence.
std::vector<std::vector<std::string>> writingAnswers(const ebook::ItemRecord& item);

}  // namespace page_testing
