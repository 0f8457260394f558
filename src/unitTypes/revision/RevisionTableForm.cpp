/*
 * Builds the records behind the review pages from plain numbers and words. The item builders turn
 * ids, areas or fixed lyrics into the JSON settings of one exercise, add what the demo book shows
 * where there is something to add, and hand back an ItemRecord. reviewObject then wraps such a
 * record for its page, with or without an info line. No state changes between calls.
 */
#include "unitTypes/revision/RevisionTableForm.hpp"

#include "unitTypes/records/CardWords.hpp"

namespace ebook::tables {

PageTable revisionTable(int number) {
  return shortTable("Revision", number, "revision", "Revision {unit}, loading exercise : {obj}/{objs}",
                    "Revision {unit} Exercise Load Error !!!");
}

ItemRecord reviewPoint(const std::string& noun, const std::vector<std::string>& demoWords) {
  return point(noun, demoWords);
}

ItemRecord reviewCards(const std::vector<int>& ids) {
  // Column positions: k % 5 picks the column and k < 5 the upper row. The eighth id (k = 7) lands
  // at x 515, y 412 with sound "8"; an eleventh would fall on the sixth card's place.
  static const double xs[] = {111, 313, 515, 717, 920};
  json cards = json::array();
  for (std::size_t k = 0; k < ids.size(); ++k)
    cards.push_back({{"id", ids[k]},
                     {"x", xs[k % 5]},
                     {"y", k < 5 ? 148 : 412},
                     {"scale", 0.22},
                     {"sounds", {std::to_string(k + 1)}}});
  json s = placement(placed(424, 18), notPlaced());
  s["addFlashcard"] = cards;
  ItemRecord r = item("FlashcardsExercise", nullptr, s);
  r.demo = {{"words", cardWords(ids)}};
  return r;
}

ItemRecord reviewCircle(const std::vector<Area>& areas) {
  json objects = json::array();
  // The position in the list decides the answer: the ninth area (i = 8) gets id 9 and is the first
  // with a true answer. Moving an area across that border flips its answer.
  for (std::size_t i = 0; i < areas.size(); ++i)
    objects.push_back({{"id", static_cast<int>(i) + 1},
                       {"x", areas[i].x},
                       {"y", areas[i].y},
                       {"width", areas[i].width},
                       {"height", areas[i].height},
                       {"answer", i >= 8}});
  json s = placement(placed(462, 18), placed(294, 114));
  s["addObject"] = objects;
  ItemRecord r = item("CircleExercise", nullptr, s);
  r.demo = {{"picture", {{"label", "Find and circle eight differences."}}},
            {"rubric", "Find the differences."},
            {"differences", true}};
  return r;
}

ItemRecord alphabetSong() {
  const std::string font = "CCW Precursive 4";
  struct Line {
    std::string text;
    double y, width;
    std::vector<double> first, second;
  };
  // The letters in groups of 4, 3, 4, 5, 6 and 4, then two closing lines, each sung twice.
  const std::vector<Line> lines{
      {"a, b, c, d,", 144, 330, {19532, 21829}, {57909, 59791}},
      {"e, f, g,", 185, 330, {21931, 23720}, {59909, 61605}},
      {"h, i, j, k,", 226, 154, {24304, 26653}, {61893, 63885}},
      {"l, m, n, o, p,", 267, 180, {26754, 28780}, {63970, 65606}},
      {"q, r, s, t, u and v,", 308, 275, {29137, 33511}, {65920, 69607}},
      {"w, x, y, z!", 349, 200, {33960, 38284}, {69929, 73532}},
      {"Now I can say my letters,", 390, 342, {38707, 43048}, {73905, 78195}},
      {"Sing them with me one more time!", 431, 341, {43472, 48007}, {78644, 83298}},
  };
  // Both arrays are filled in one pass, so entry n of the times belongs to entry n of the texts.
  // The pairs rise on one scale: the first singing ends at 48007, the second starts at 57909.
  json texts = json::array(), times = json::array();
  for (const auto& l : lines) {
    texts.push_back({l.text, 357, l.y, l.width, 41, font, 23, 0x000000, false, "left", "center"});
    times.push_back({l.first, l.second});
  }
  json s = placement(placed(447, 18), placed(117, 97));
  s["setAfterFormat"] = {font, 23, 0x0000FF, false, false, "left", "center"};
  s["setKaraokeTexts"] = texts;
  s["setKaraokeTimes"] = times;
  ItemRecord r = item("KaraokeExercise", {{"font", font}, {"notification", audioPlayerHint()}, {"text", ""}}, s);
  r.demo = {{"picture", {{"label", "The alphabet song"}}}};
  return r;
}

ItemRecord reviewPicture(double rubrikX, double rubrikY, double backgroundX, double backgroundY) {
  return item("DisplayExercise", nullptr, placement(placed(rubrikX, rubrikY), placed(backgroundX, backgroundY)));
}

ObjectRecord reviewObject(int obj, ItemRecord r, int infoNumber) {
  // Zero or a negative number gives the untitled form; 3 gives "Review 3".
  if (infoNumber <= 0) return untitled(1, obj, {std::move(r)});
  return object(1, obj, {std::move(r)}, "Review " + std::to_string(infoNumber), "");
}

}  // namespace ebook::tables
