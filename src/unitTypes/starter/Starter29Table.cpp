// Starter unit 29, "Numbers": number words joined to groups of stars, and numerals and
// number words to write under groups to count.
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

ItemRecord wordsToStars() {
  // Ten words out of counting order; the fifth has no start.
  const std::vector<int> rows{3, 7, 1, 9, 10, 2, 5, 4, 8, 6};
  std::vector<json> texts;
  for (std::size_t i = 0; i < rows.size(); ++i)
    texts.push_back(staticText(numberWords()[static_cast<std::size_t>(rows[i] - 1)], 435.75,
                               75.8 + 50.0 * static_cast<double>(i), 152.55, kWordHeight, kLight, 20, kInk, false,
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
        starterObject(2, {wordsToStars(), scoreBox({"match"})}),
        starterObject(3, {numeralsAndWords(), scoreBox({"write"})}),
    };
    return p;
  }();
  return t;
}

}  // namespace ebook
