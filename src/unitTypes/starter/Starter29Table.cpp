// Starter unit 29, "Numbers": the number words to listen to, number words joined to
// groups of stars, numerals and number words to write under groups to count, and one
// thing and many (one cat, ten cats).
#include <algorithm>
#include <array>

#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/starter/StarterTableForm.hpp"

namespace ebook {
using namespace tables;
using namespace tables::starter;

namespace {

const std::vector<std::string>& numberWords() {
  static const std::vector<std::string> w{"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
  return w;
}

std::string stars(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? " " : "") + std::string("\u2605");
  return out;
}

// The words one to ten over a picture of groups to count, said in two runs of five.
ItemRecord numberWordsToHear() {
  // Each word's corner; its stars stand above it on the picture.
  const std::vector<std::pair<double, double>> at{{445.45, 345.95}, {610.45, 300.95}, {760.45, 250.95}, {250.45, 270.95},
                                                  {97, 482},        {300.45, 470.95}, {120.45, 150.95}, {560.45, 150.95},
                                                  {630.45, 470.95}, {839.45, 484.45}};
  const json windows = {{{18772, 19329}}, {{19332, 19880}}, {{19891, 20440}}, {{20451, 21000}}, {{21010, 21600}},
                        {{23472, 24069}}, {{24070, 24660}}, {{24672, 25260}}, {{25283, 25883}}, {{25863, 26409}}};
  std::vector<LitText> texts;
  std::vector<ClickArea> areas;
  PlacedTexts groups;
  for (std::size_t i = 0; i < at.size(); ++i) {
    const std::string& w = numberWords()[i];
    const auto [x, y] = at[i];
    const double width = std::clamp(textWidth(w, 28, true) + 6, 56.95, 88.5);
    texts.push_back({w, x, y, width, 45.95, kBold, 28, 0x969696, false, "center"});
    areas.push_back({x + 0.5, y + 0.45, std::clamp(width - 0.5, 57.0, 80.0), 39, {static_cast<int>(i) + 1}});
    groups.push_back({stars(static_cast<int>(i) + 1), {x - 40, y - 18 - 44, width + 80, 40}});
  }
  ItemRecord words = audioText({0, 18}, kBold, 28, texts, windows, areas, "center");
  pictureDemo(words, "at_BG", 1024, 560, "numbers", groups);
  return words;
}

// One thing on the left, more of it on the right; the plural ending stands apart in bold.
ItemRecord oneAndMore() {
  struct Row {
    std::string one, more;
    double y, endingX;
    std::array<double, 2> oneWindow, moreWindow;
  };
  const std::vector<Row> rows{{"one cat", "ten cat", 154, 789.95, {5979, 7012}, {8689, 10099}},
                              {"one hat", "six hat", 271, 780.95, {12209, 13396}, {14932, 16455}},
                              {"one dog", "four dog", 394, 814.95, {18606, 19863}, {21288, 23034}}};
  std::vector<LitText> texts;
  json windows = json::array();
  PlacedTexts pictures;
  for (const auto& r : rows) {
    texts.push_back({r.one, 248.95, r.y, 158, 45.95});
    texts.push_back({r.more, 703.95, r.y, 158, 45.95});
    texts.push_back({"s", r.endingX, r.y, 30, 45.95, kBold, 28});
    windows.push_back({r.oneWindow});
    windows.push_back({r.moreWindow});
    windows.push_back({r.moreWindow});
    // The things above their words.
    const std::string thing = r.one.substr(4);
    pictures.push_back({thing, {248.95 - 125, r.y - 20 - 62, 158, 56}});
    pictures.push_back({r.more.substr(0, r.more.find(' ')) + " " + thing + "s", {703.95 - 125, r.y - 20 - 62, 158, 56}});
  }
  const std::vector<ClickArea> areas{{257.95, 154, 100, 39, {1}}, {703.95, 154, 110, 39, {2, 3}},
                                     {248.95, 271, 100, 39, {4}}, {703.95, 271, 102, 39, {5, 6}},
                                     {248.95, 394, 116, 39, {7}}, {703.95, 394, 133, 39, {8, 9}}};
  ItemRecord more = audioText({125, 20}, "VAG Rounded Std Thin", 28, texts, windows, areas);
  pictureDemo(more, "at_BG", 780, 480, "one and more", pictures);
  return more;
}

ItemRecord wordsToStars() {
  // Ten words out of counting order; the fifth has no start.
  const std::vector<int> rows{3, 7, 1, 9, 10, 2, 5, 4, 8, 6};
  std::vector<json> texts;
  for (std::size_t i = 0; i < rows.size(); ++i)
    // In steps of 50 down the column; the fourth stands a point lower.
    texts.push_back(staticText(numberWords()[static_cast<std::size_t>(rows[i] - 1)], 435.75,
                               75.8 + 50.0 * static_cast<double>(i) + (i == 3 ? 1.0 : 0.0), 152.55, kWordHeight, kLight, 20, kInk, false,
                               "center"));
  const std::vector<double> startYs{89, 138.8, 188.45, 240.4, 338.1, 390.1, 442.1, 490.1, 537.1};
  std::vector<std::pair<double, double>> starts;
  for (std::size_t i = 0; i < startYs.size(); ++i) starts.push_back({i == 0 ? 451.0 : 450.0, startYs[i]});
  const std::vector<std::pair<double, double>> ends{{641.4, 94.1},   {305.45, 209.1}, {695.5, 209.1},
                                                    {349.3, 319.1},  {640.45, 319.1}, {320.45, 419.1},
                                                    {694.45, 419.1}, {352.45, 534.1}, {642.45, 536.1}};
  const std::vector<std::pair<double, double>> buttons{{744.5, 73.1},    {167.5, 194.1},   {798.45, 190.1},
                                                       {213.5, 298.45},  {742.3, 297.45},  {183.3, 400.45},
                                                       {796.3, 400.45},  {214.3, 520.45},  {743.3, 517.45}};
  const std::vector<std::vector<int>> answers{{7}, {3}, {9}, {1}, {4}, {5}, {6}, {2}, {8}};
  ItemRecord m = matchingOf({458.5, 18}, {213.95, 58.45}, starts, ends, buttons, answers, texts,
                            "Count and match.");
  // Each end's stars between the end and its check button: as many as the word of
  // the start it takes.
  const double bgX = 213.95, bgY = 58.45;
  std::vector<int> startNumbers;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (i != 4) startNumbers.push_back(rows[i]);
  PlacedTexts placed;
  for (std::size_t e = 0; e < ends.size(); ++e) {
    const auto [x, y] = ends[e];
    const double bx = buttons[e].first;
    const double left = bx > x ? x + 16 : std::max(bgX, bx + 40), right = bx > x ? bx - 4 : x - 16;
    placed.push_back({stars(startNumbers[static_cast<std::size_t>(answers[e][0] - 1)]),
                      {left - bgX, y - bgY - 34, right - left, 68}});
  }
  pictureDemo(m, "match_BG", 600, 520, "numbers", placed, "blank");
  return m;
}

ItemRecord numeralsAndWords() {
  // Numeral box, word box and its width, check button; the numbers as they stand.
  struct Row {
    int number;
    double numeralX, numeralY, wordX, wordY, wordWidth, buttonX, buttonY;
  };
  const std::vector<Row> rows{
      {1, 628, 102, 677, 102, 79, 575, 98},   {2, 288, 202, 338, 202, 78, 236, 201},
      {4, 629, 203, 674, 203, 83, 575, 202},  {6, 289, 312, 335, 313, 83, 236, 309},
      {10, 629, 311, 674, 309, 86, 575, 309}, {7, 289, 421, 335, 422, 83, 236, 418},
      {9, 629, 420, 674, 418, 86, 575, 418},  {8, 629, 507, 674, 506, 86, 575, 505},
  };
  const double left = 283.55, right = 623.55;
  const std::string pair = kRun + " " + kNbsp + kNbsp + "_________";
  // The worked 3, then the eight items in reading order.
  std::vector<json> texts{run(pair, left, 104, 187.4)};
  std::vector<std::pair<double, double>> places{{left, 104}};
  std::vector<json> sentences;
  int id = 1;
  for (const auto& r : rows) {
    const double x = r.numeralX < 500 ? left : right;
    texts.push_back(run(pair, x, r.numeralY + 2, 205.4));
    places.push_back({x, r.numeralY + 2});
    sentences.push_back(sentence(id++, r.buttonX, r.buttonY,
                                 {answerBox(1, std::to_string(r.number), r.numeralX, r.numeralY, 26, 8),
                                  answerBox(2, numberWords()[static_cast<std::size_t>(r.number - 1)], r.wordX, r.wordY,
                                            r.wordWidth, 8)}));
  }
  // "3" over the short blank and "three" over the long one.
  const double numeralAt = left + textWidth(kRun) / 2 - textWidth("3", 20, true) / 2;
  const double wordAt = left + textWidth(kRun + " " + kNbsp + kNbsp) + textWidth("_________") / 2 - textWidth("three", 20, true) / 2;
  std::string worked = "3";
  while (numeralAt + textWidth(worked, 20, true) + textWidth(kNbsp, 20, true) <= wordAt) worked += kNbsp;
  texts.push_back(example(worked + "three", numeralAt, 101.65, 187.4));

  ItemRecord write = letterWrite(418, std::make_pair(307.0, 48.0), sentences, texts, "Count and write.");
  // Stars to count above each item.
  const std::vector<int> counts{3, 1, 2, 4, 6, 10, 7, 9, 8};
  PlacedTexts placed;
  for (std::size_t i = 0; i < places.size(); ++i)
    placed.push_back({stars(counts[i]), {places[i].first - 307, places[i].second - 48 - 52, 190, 46}});
  pictureDemo(write, "write_BG", 520, 470, "count", placed, "blank");
  return write;
}

}  // namespace

const PageTable& starter29Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(29);
    p.objects = {
        starterObject(1, {numberWordsToHear()}),
        starterObject(2, {wordsToStars(), scoreBox({"match"})}),
        starterObject(3, {numeralsAndWords(), scoreBox({"write"})}),
        starterObject(4, {oneAndMore()}),
    };
    return p;
  }();
  return t;
}

}  // namespace ebook
