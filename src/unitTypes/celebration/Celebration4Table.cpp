// Celebration 4: counting in the garden, and a picture.
#include "unitTypes/celebration/CelebrationTableForm.hpp"
#include "unitTypes/records/PageTables.hpp"

namespace ebook {
namespace {
using namespace tables;

ObjectRecord counting() {
  constexpr std::uint32_t kRed = 0xE73132;
  // One sentence row. The button and box positions are listed by hand because their spacing is
  // uneven: the buttons stand at 381, 423, 463 and 503, a step of 42 and then of 40.
  struct Row {
    double buttonY, boxY, boxWidth, boxHeight;
    std::string lead, noun, answer;
  };
  const std::vector<Row> rows{{381, 387, 85, 32, "There are", "flowers.", "six"},
                              {423, 427, 85, 30, "There are", "trees.", "three"},
                              {463, 467, 84, 29, "There are", "birds.", "four"},
                              {503, 507, 84, 29, "There are", "butterflies.", "five"}};
  TextStyle label;
  label.size = 20;
  // Ends up with 20 texts: the four picture words, then number, lead, gap line and noun for each
  // of the four rows.
  json texts = json::array();
  // What the picture shows, named over it.
  const std::vector<std::tuple<std::string, double, double>> labels{
      {"butterflies", 663.05, 156.85}, {"birds", 286.15, 188.35}, {"flowers", 660.05, 275.85}, {"trees", 45.2, 398.2}};
  for (const auto& [word, x, y] : labels) texts.push_back(staticText(word, x, y, 120, 28.3, label));
  TextStyle number;
  number.font = "VAG Rounded Std Bold";
  number.color = kRed;
  number.bold = true;
  json sentences = json::array();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // The printed texts, unlike the boxes, step evenly by 40: the row numbers stand at 388.4,
    // 428.4, 468.4 and 508.4. A change to a row's box must therefore be matched here by eye.
    const double dy = 40.0 * static_cast<double>(r);
    texts.push_back(staticText(std::to_string(r + 1), 613.75, 388.4 + dy, 17.45, 29, number));
    texts.push_back(staticText(rows[r].lead, 636.75, 389.5 + dy, 103.2 + static_cast<double>(r % 2) * 5, 29, {}));
    // The gap line's box ends where the noun begins, so its eight underscores are drawn
    // narrowed to the room between them.
    texts.push_back(staticText(underscores(8), 726.8, 388.75 + dy, 817.75 - 726.8, 29, {}));
    texts.push_back(staticText(rows[r].noun, 817.75, 389.5 + dy, 141.2, 29, {}));
    // The input box lies over the gap line: it starts at 726 and, at 84 or 85 wide, ends before
    // the noun at 817.75. The id can be 1 in every row because each sentence has just one box.
    json box = {{"id", 1},
                {"x", 726},
                {"y", rows[r].boxY},
                {"width", rows[r].boxWidth},
                {"height", rows[r].boxHeight},
                {"font", "VAG Rounded Std Bold"},
                {"size", 20},
                {"color", kRed},
                {"bold", true},
                {"align", "center"},
                {"maxChars", 8},
                {"case_sensitive", false},
                {"answers", {rows[r].answer}}};
    // The sentence id is the row index plus one, so it equals the number printed in front of the
    // row.
    sentences.push_back({{"id", static_cast<int>(r) + 1}, {"button", pictureAt(562, rows[r].buttonY)}, {"texts", {box}}});
  }
  json s = {{"x", 0}, {"y", 0}, {"rubrik", pictureAt(376, 18)}, {"background", pictureAt(20, 50)}};
  s["addSentence"] = sentences;
  s["customTexts"] = texts;
  ItemRecord write = item("WriteExercise", nullptr, s);
  write.demo = {{"picture", {{"label", "Our garden"}}}};
  return untitled(1, 1, {write, item("ScoreBox")});
}
}  // namespace

const PageTable& celebration4Table() {
  static const PageTable table = [] {
    PageTable t = celebrationTable(4);
    // Two objects, numbered 1 and 2 by the second argument of untitled: the exercise first, then
    // the picture page.
    t.objects = {counting(), untitled(1, 2, {item("DisplayExercise", nullptr, placement(placed(388.5, 18), placed(165.55, 61)))})};
    return t;
  }();
  return table;
}

}  // namespace ebook
