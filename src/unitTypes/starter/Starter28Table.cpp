// Starter unit 28, "Colours": a colour song to sing along with, colour words joined to things of that colour (a sun, the
// sky, an apple, a carrot, a frog), cats of five colours placed over their colour
// words with letters to write, and a picture to colour by a numbered legend.
#include <algorithm>

#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/starter/StarterTableForm.hpp"

namespace ebook {
using namespace tables;
using namespace tables::starter;

namespace {

// The colour song: four lines sung six times, the last time slower. Three times a line
// starts just before the one before it has ended, and both are lit for that moment.
ItemRecord colourSong() {
  const std::vector<std::string> lines{"Red and yellow,", "pink and blue,", "green and orange,", "colours for you!"};
  // Per line its six windows, in milliseconds of the song.
  const json windows = {
      {{17532, 20074}, {30942, 33484}, {44352, 46894}, {57762, 60304}, {71172, 73714}, {84584, 87591}},
      {{20132, 22432}, {33242, 35542}, {46952, 49252}, {60362, 62662}, {73772, 76072}, {88400, 91700}},
      {{22482, 24782}, {35592, 37892}, {49302, 51602}, {62386, 64686}, {76122, 78422}, {93100, 96400}},
      {{24842, 26976}, {38252, 40386}, {51662, 53796}, {65072, 67206}, {78272, 80616}, {99300, 101687}},
  };
  ItemRecord song = karaokeText(kLight, 28, karaokeColumn(lines, 62, 274.5, 331, 45.95, 45), windows);
  song.settings["rubrik"] = shown(398.5, 18);
  song.settings["background"] = shown(0, 54.95);
  song.demo = {{"pictures", rubrikDemo("karaoke_", 398.5, "Listen and sing.")}};
  // A rainbow right of the words.
  pictureDemo(song, "karaoke_BG", 1024, 520, "the colour song", {{"a rainbow", {480, 120, 480, 300}}});
  return song;
}

ItemRecord colourWords() {
  const std::vector<std::string> words{"red", "pink", "blue", "green", "yellow", "orange"};
  std::vector<json> texts;
  for (std::size_t i = 0; i < words.size(); ++i)
    texts.push_back(staticText(words[i], 435.75, 105.8 + 70.0 * static_cast<double>(i), 152.55, kWordHeight, kLight, 20,
                               kInk, false, "center"));
  const std::vector<std::pair<double, double>> starts{{452, 119}, {451, 259.8}, {451, 331.45}, {451, 399.4}, {451, 470.1}};
  const std::vector<std::pair<double, double>> ends{
      {755.4, 113.5}, {308.5, 291.5}, {709.5, 291}, {254.35, 483.45}, {782.45, 468.15}};
  const std::vector<std::pair<double, double>> buttons{
      {908.5, 95.5}, {116.5, 273.5}, {834.45, 271}, {63.5, 461.45}, {909.3, 449.45}};
  ItemRecord m = matchingOf({458.5, 18}, {109.5, 70.45}, starts, ends, buttons, {{4}, {2}, {1}, {5}, {3}}, texts,
                            "Match the colours and the pictures.");
  // Each end's thing between the end and its check button.
  const double bgX = 109.5, bgY = 70.45;
  const std::vector<std::string> things{"sun", "sky", "apple", "carrot", "frog"};
  PlacedTexts placed;
  for (std::size_t e = 0; e < ends.size(); ++e) {
    const auto [x, y] = ends[e];
    const double bx = buttons[e].first;
    const double left = bx > x ? x + 16 : bx + 40, right = bx > x ? bx - 4 : x - 16;
    placed.push_back({things[e], {left - bgX, y - bgY - 35, right - left, 70}});
  }
  pictureDemo(m, "match_BG", 830, 470, "colours", placed, "blank");
  return m;
}

// The letter boxes of the pictures object. The closest two boxes of one word stand 22
// points apart (green's), so no box reaches over its neighbour's; and a box no wider than
// the blank it stands on can meet it where the face draws two blanks a little closer
// together than their boxes stand (purple's "__rp__").
constexpr double kBoxWidth = 22;
// One phrase of the pictures object: its texts, and the x of each blank letter ("__")
// in it, in reading order; `parts` are the texts after the article.
struct Phrase {
  std::vector<json> texts;
  std::vector<double> blanks;
};
// Puts a phrase under its letter boxes (left edges in `boxes`, reading order):
// each text that holds blanks stands where its blanks' middles best meet its boxes'
// middles, the article before the first such text and a text without blanks right
// after the one before it. The given places of the boxes are kept even where the face
// draws a text's blanks closer together than they stand.
Phrase phraseUnder(const std::vector<double>& boxes, double y, const std::vector<std::string>& parts) {
  const double half = textWidth("__") / 2;
  // The room a text takes before the next one: a blank before the noun.
  auto advance = [&](std::size_t i) {
    return textWidth(parts[i]) + (i + 1 < parts.size() && parts[i + 1] == "cat" ? textWidth(" ") : 0);
  };
  std::vector<std::vector<double>> offsets(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (std::size_t k = 0; k + 1 < parts[i].size(); ++k)
      if (parts[i][k] == '_' && parts[i][k + 1] == '_') {
        offsets[i].push_back(textWidth(parts[i].substr(0, k)) + half);
        ++k;
      }
  std::vector<double> starts(parts.size(), 0);
  std::vector<bool> placed(parts.size(), false);
  std::size_t box = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (offsets[i].empty() || box + offsets[i].size() > boxes.size()) continue;
    double sum = 0;
    for (double o : offsets[i]) sum += boxes[box++] + kBoxWidth / 2 - o;
    starts[i] = sum / static_cast<double>(offsets[i].size());
    placed[i] = true;
  }
  // Texts without blanks: after the text before them, or (before the first placed one)
  // right before the text after them.
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (!placed[i] && i > 0 && placed[i - 1]) {
      starts[i] = starts[i - 1] + advance(i - 1);
      placed[i] = true;
    }
  for (std::size_t i = parts.size(); i-- > 0;)
    if (!placed[i] && i + 1 < parts.size() && placed[i + 1]) {
      starts[i] = starts[i + 1] - advance(i);
      placed[i] = true;
    }
  Phrase p;
  p.texts.push_back(word("a", starts.front() - textWidth("a") - textWidth(" "), y, 20));
  for (std::size_t i = 0; i < parts.size(); ++i) {
    p.texts.push_back(word(parts[i], starts[i], y, textWidth(parts[i]) + 12));
    for (double o : offsets[i]) p.blanks.push_back(starts[i] + o - half);
  }
  return p;
}

std::vector<ItemRecord> catsAndColours() {
  json s = {{"helpOn", {false, false}},
            {"x", 0},
            {"y", 0},
            {"addClickBG", true},
            {"rubrik", hidden(369, 13.85, 0)},
            {"background", hidden(168.95, 204, 0)},
            {"setColors", {0x0000FF, 0x6DB31A, 0xE30013}},
            {"setDropMCsXY", {{50, 68}, {251, 68}, {458.5, 68}, {664.05, 68}, {866.45, 68}}},
            {"setDropMCsPercent", {0.982421875, 0.96453857421875, 0.927734375, 0.927734375, 0.96759033203125}},
            {"setDropMCsTimes", {5, 5, 5, 5, 5}},
            {"setHitMCsXY", {{464.9, 204.05}, {744.95, 204}, {168.85, 384}, {464.95, 384}, {744.95, 384}}},
            {"setHitMCsPercent",
             {1.00006103515625, 0.9916534423828125, 0.9916534423828125, 0.9916534423828125, 0.9916534423828125}},
            {"setHitMCsCheckButtonsXY", {{412.9, 225.05}, {692.95, 225}, {116.85, 405}, {412.95, 405}, {692.95, 405}}},
            {"setHitMCsCheckButtonsPercent", {1, 1, 1, 1, 1}},
            {"setAnswers", {1, 2, 3, 4, 5}},
            {"showMCsExist", false},
            {"setShowMCsXY", json::array()},
            {"setShowMCsPercent", json::array()}};
  ItemRecord pictures = item("DragAndDropPicturesExercise", nullptr, s);
  pictures.id = "pictures";
  const std::vector<std::string> colours{"green", "blue", "pink", "purple", "yellow"};
  json demo = {{"dndp_drop_0", {{"width", 120}, {"height", 105}, {"look", "outline"}}}};
  for (std::size_t k = 0; k < colours.size(); ++k)
    demo["dndp_drag_" + std::to_string(k)] = {{"width", 120}, {"height", 115}, {"label", colours[k] + " cat"}};
  pictures.demo = {{"pictures", demo}};

  // The worked "a red cat", then green, blue, pink, purple and yellow with letters to
  // write.
  std::vector<json> texts;
  {
    const double x = 154.9, y = 315.35;
    const double r = x + textWidth("a") + textWidth(" "), blanks = r + textWidth("r");
    texts.push_back(word("a", x, y, 20));
    texts.push_back(word("r", r, y, 20));
    texts.push_back(word("____", blanks, y, 62));
    texts.push_back(word("cat", blanks + textWidth("____") + textWidth(" "), y, 50));
    const double e = blanks + textWidth("__") / 2 - textWidth("e", 20, true) / 2;
    texts.push_back(example("e" + kNbsp + kNbsp + "d", e, y - 2.35, 50));
  }
  struct Sentence {
    std::vector<std::string> parts;
    std::vector<std::string> letters;
    std::vector<std::pair<double, double>> boxes;
    std::pair<double, double> button;
  };
  const std::vector<Sentence> phrases{
      {{"gr", "____", "n cat"}, {"e", "e"}, {{484, 313}, {506, 313}}, {392, 307}},
      {{"bl____", "cat"}, {"u", "e"}, {{761, 312}, {785, 312}}, {685, 309}},
      {{"p__n__", "cat"}, {"i", "k"}, {{191, 492}, {226, 492}}, {97, 489}},
      {{"p__rp__", "e cat"}, {"u", "l"}, {{464, 492}, {510, 492}}, {391, 489}},
      // Yellow's boxes for "e" and "o" stand farther apart than "__ll__" is drawn: the
      // room left over is shared out on both sides of "ll", a no-break space before it.
      {{"y__" + kNbsp + "ll", "____", "cat"}, {"e", "o", "w"}, {{778, 489}, {816, 489}, {843, 489}}, {690, 489}},
  };
  std::vector<json> sentences;
  int id = 1;
  for (const auto& ph : phrases) {
    std::vector<double> lefts;
    for (const auto& b : ph.boxes) lefts.push_back(b.first);
    Phrase laid = phraseUnder(lefts, ph.boxes[0].second + 2.35, ph.parts);
    texts.insert(texts.end(), laid.texts.begin(), laid.texts.end());
    std::vector<json> boxes;
    for (std::size_t k = 0; k < ph.boxes.size(); ++k)
      boxes.push_back(answerBox(static_cast<int>(k) + 1, ph.letters[k], ph.boxes[k].first, ph.boxes[k].second, kBoxWidth));
    sentences.push_back(sentence(id++, ph.button.first, ph.button.second, boxes));
  }
  ItemRecord write = letterWrite(364, std::make_pair(169.0, 204.0), sentences, texts,
                                 "Put the cats in their places. Write the colours.");
  // The worked example's cat where a target would be.
  writeBackgroundDemo(write, 120, 105, "red cat");
  return {pictures, write, scoreBox({"write", "pictures"})};
}

ItemRecord colourByNumbers() {
  // Regions of the picture and the swatch each takes.
  struct Region {
    double x, y;
    int swatch;
    int width, height;
  };
  // A mosaic of rectangles that touch but do not overlap, region 1 clear of the
  // instruction strip.
  const std::vector<Region> regions{
      {302, 9, 2, 150, 80},          {302, 212.05, 4, 170, 93},    {323.85, 90.4, 2, 150, 115},
      {481.35, 156.2, 5, 140, 125},  {425.85, 309.15, 6, 110, 100}, {536.85, 363.2, 6, 200, 30},
      {304, 356.8, 4, 120, 130},     {548.65, 285.95, 1, 130, 75},  {575.55, 395.05, 3, 150, 95},
      {323.85, 323.7, 5, 100, 30},   {628.25, 118.4, 4, 120, 150},
  };
  // The legend: number n names the colour of swatch legend[n - 1].
  const std::vector<int> legend{5, 3, 2, 4, 1, 6};
  const std::vector<std::string> names{"red", "pink", "blue", "green", "yellow", "orange"};
  auto numberOf = [&](int swatch) {
    for (std::size_t n = 0; n < legend.size(); ++n)
      if (legend[n] == swatch) return static_cast<int>(n) + 1;
    return 0;
  };
  json items = json::array();
  json demo = rubrikDemo("color_", 457, "Colour by numbers.");
  for (std::size_t i = 0; i < regions.size(); ++i) {
    const auto& r = regions[i];
    items.push_back({{"id", i + 1}, {"x", r.x}, {"y", r.y}, {"scale", 1}, {"answer", {r.swatch}}});
    // White, to take the colour as it is, with its legend number.
    const std::string number = std::to_string(numberOf(r.swatch));
    demo["color_item_" + std::to_string(i)] = {
        {"width", r.width},
        {"height", r.height},
        {"label", number},
        {"look", "blank"},
        {"texts", json::array({{{"text", number},
                                 {"x", 4},
                                 {"y", (r.height - std::min(r.height - 4, 40)) / 2},
                                 {"width", r.width - 8},
                                 {"height", std::min(r.height - 4, 40)}}})}};
  }
  demo["color_BG"] = {{"width", 460}, {"height", 500}, {"label", "a picture to colour"}, {"look", "outline"}};
  std::vector<json> texts;
  for (int n = 0; n < 6; ++n) {
    const double y = 167.45 + 50.0 * n;
    texts.push_back(staticText(std::to_string(n + 1), 55.95, y, 69.4, 41.45, kBold, 26, kNumber, true, "right"));
    texts.push_back(staticText(names[static_cast<std::size_t>(n)], 135.55, y, 109.8, 40.65, kLight, 26, kInk, false));
  }
  const std::vector<std::uint32_t> codes{0xFFFF00, 0x0072BC, 0xFF66CC, 0x33A700, 0xE30013, 0xFF9900};
  json swatches = json::array();
  for (std::size_t k = 0; k < codes.size(); ++k)
    swatches.push_back({{"id", k + 1},
                        {"x", k == 0 ? 7.5 : 8.5},
                        {"y", 12.95 + 60.0 * static_cast<double>(k)},
                        {"code", codes[k]},
                        {"width", 47.5},
                        {"height", 47.5}});
  json s = {{"x", 0},
            {"y", 0},
            {"rubrik", shown(457, 16.35)},
            {"background", shown(302, 7.8)},
            {"addColorItem", items},
            {"customTexts", texts},
            {"setColorPalette", {{{"x", 877.45}, {"y", 97.15}, {"width", 76}, {"height", 374}}, swatches}}};
  ItemRecord c = item("ColorClickExercise", nullptr, s);
  c.demo = {{"pictures", demo}};
  return c;
}

}  // namespace

const PageTable& starter28Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(28);
    p.objects = {
        starterObject(1, {colourSong()}),
        starterObject(2, {colourWords(), scoreBox({"match"})}),
        starterObject(3, catsAndColours()),
        starterObject(4, {colourByNumbers()}),
    };
    return p;
  }();
  return t;
}

}  // namespace ebook
