// The hello unit: the friends say hello, the learner writes a name, and a part of
// practice with letters, names and a greeting song. The only page with the unit's
// word list.
#include <algorithm>
#include <cmath>

#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/ShortPageForm.hpp"
#include "unitTypes/records/TextMetrics.hpp"

namespace ebook {
namespace {
using namespace tables;

constexpr std::uint32_t kInk = 0xDD042B;
constexpr std::uint32_t kExample = 0x00A4B7;

// One letter box of the page's writing exercises.
json letterBox(double x, double y, double width, const std::string& answer, int maxChars = 1) {
  return {{"id", 1},
          {"x", x},
          {"y", y},
          {"width", width},
          {"height", 29},
          {"font", "VAG Rounded Std Bold"},
          {"size", 20},
          {"color", kInk},
          {"bold", true},
          {"align", "center"},
          {"maxChars", maxChars},
          {"case_sensitive", false},
          {"answers", answer.empty() ? json::array() : json::array({answer})}};
}

json sentence(int id, double buttonX, double buttonY, const json& box) {
  return {{"id", id}, {"button", pictureAt(buttonX, buttonY)}, {"texts", {box}}};
}

TextStyle printed() { return {}; }
TextStyle example() {
  TextStyle s;
  s.font = "VAG Rounded Std Bold";
  s.color = kExample;
  s.bold = true;
  return s;
}

// The gap line "__" centred under a box of the width at x.
double gapLineX(double boxX, double boxWidth) { return boxX + boxWidth / 2 - textWidth("__") / 2; }

// Part 1, object 2: the learner's name, free.
ObjectRecord nameWriting() {
  json s = {{"x", 0}, {"y", 0}, {"background", pictureAt(309, 24)}, {"rubrik", pictureAt(463, 18)}};
  json box = letterBox(391, 533, 203, "", 20);
  s["addSentence"] = json::array({{{"id", 1}, {"button", {{"x", -53}, {"y", 163}}}, {"texts", {box}}}});
  ItemRecord r = item("WriteExercise", nullptr, s);
  r.demo = {{"picture", {{"label", "Hello! What's your name?"}}}};
  return untitled(1, 2, {r});
}

// Part 2, object 2: five pictures of greetings to the five words that say them.
ObjectRecord matchingGreetings() {
  json s = placement(placed(455, 18), placed(223.5, 81.45));
  s["addClickBG"] = true;
  s["setStartsXY"] = {{506.45, 180.45}, {530.45, 264.2}, {611.45, 333.2}, {507.45, 406.2}, {479.45, 505.15}};
  s["setStartsScale"] = layout::repeat(5, 0.75);
  s["setEndsXY"] = {{387.5, 183.45}, {399.4, 451.4}, {643.4, 124.45}, {653.3, 296.2}, {627.3, 470.4}};
  s["setEndsScale"] = layout::repeat(5, 0.75);
  s["setEndsCheckButtonsXY"] = {{194.5, 169.45}, {204.45, 434.4}, {803.4, 106.5}, {813.3, 277.2}, {786.3, 452.45}};
  s["setEndsCheckButtonsScale"] = layout::repeat(5, 0.9);
  s["setAnswers"] = {{1}, {5}, {3}, {2}, {4}};
  s["setColorLines"] = {0x0072BC, 0x00FF00, 0xDC4C3C, 0x0072BC};
  ItemRecord r = item("MatchingExercise", nullptr, s);
  // The demo book's picture says what the starts and ends stand for: the greetings by
  // the starts, the moments they belong to by the ends (left of the ends on the left,
  // right of those on the right), in the picture's own points.
  const double left = 223.5, top = 81.45;
  const std::vector<std::pair<std::string, std::pair<double, double>>> starts{
      {"Good morning!", {506.45, 180.45}}, {"Hello!", {530.45, 264.2}}, {"Goodbye!", {611.45, 333.2}},
      {"Thank you!", {507.45, 406.2}},     {"Good night!", {479.45, 505.15}}};
  const std::vector<std::pair<std::string, std::pair<double, double>>> ends{
      {"in the morning", {387.5, 183.45}}, {"at night", {399.4, 451.4}}, {"a friend goes home", {643.4, 124.45}},
      {"a new friend", {653.3, 296.2}},      {"a present", {627.3, 470.4}}};
  json printed = json::array();
  for (const auto& [text, at] : starts)
    printed.push_back({{"text", text}, {"x", at.first + 14 - left}, {"y", at.second - 12 - top}, {"width", 110}, {"height", 24}});
  for (const auto& [text, at] : ends) {
    const double x = at.first < 512 ? at.first - 14 - 130 : at.first + 14;
    printed.push_back({{"text", text}, {"x", x - left}, {"y", at.second - 12 - top}, {"width", 130}, {"height", 24}});
  }
  r.demo = {{"pictures", {{"match_BG", {{"label", "Say hello and goodbye"}, {"texts", printed}}}}}};
  return untitled(2, 2, {r, item("ScoreBox")});
}

// Part 2, object 3: the alphabet along a wavy line, six letters left out. The second
// gap is the worked example; the other five take the learner's letters.
ObjectRecord alphabetGaps() {
  // Where the letters stand: (index, x) and (index, y) anchors, evenly between them.
  const std::vector<std::pair<int, double>> xs{{0, 116}, {5, 267}, {13, 488}, {18, 636}, {20, 700}, {24, 821}, {25, 851}};
  const std::vector<std::pair<int, double>> ys{{0, 262}, {3, 280}, {5, 273}, {9, 248}, {13, 255}, {16, 281},
                                               {18, 277}, {20, 260}, {22, 266}, {24, 249}, {25, 252}};
  auto along = [](const std::vector<std::pair<int, double>>& anchors, int i) {
    for (std::size_t k = 1; k < anchors.size(); ++k)
      if (i <= anchors[k].first) {
        const auto& [i0, v0] = anchors[k - 1];
        const auto& [i1, v1] = anchors[k];
        return v0 + (v1 - v0) * (i - i0) / (i1 - i0);
      }
    return anchors.back().second;
  };
  struct Gap {
    int letter;
    double x, y, width, buttonX, buttonY;
  };
  const std::vector<Gap> gaps{{5, 271, 274, 18, 262, 312},
                              {13, 492, 256, 20, 482, 297},
                              {18, 640, 278, 18, 633, 316},
                              {20, 704, 261, 18, 694, 298},
                              {24, 825, 250, 16, 817, 288}};
  json texts = json::array(), sentences = json::array();
  for (int i = 0; i < 26; ++i) {
    const std::string letter(1, static_cast<char>('a' + i));
    const Gap* g = nullptr;
    for (const auto& candidate : gaps)
      if (candidate.letter == i) g = &candidate;
    if (g) {
      texts.push_back(staticText("__", gapLineX(g->x, g->width), g->y - 1, 30, 29, printed()));
      sentences.push_back(sentence(static_cast<int>(sentences.size()) + 1, g->buttonX, g->buttonY,
                                   letterBox(g->x, g->y, g->width, letter)));
    } else if (i == 1) {
      // The worked example: the letter written over its gap line.
      const double x = std::round(along(xs, i)), y = std::round(along(ys, i));
      texts.push_back(staticText("__", x, y, 30, 29, printed()));
      texts.push_back(staticText(letter, x + textWidth("__") / 2 - textWidth(letter, "VAG Rounded Std Bold") / 2, y - 3, 30,
                                 29, example()));
    } else {
      texts.push_back(staticText(letter, std::round(along(xs, i)), std::round(along(ys, i)), 30, 29, printed()));
    }
  }
  json s = {{"x", 0}, {"y", 0}, {"rubrik", pictureAt(465, 18)}, {"background", pictureAt(2, 208)}};
  s["addSentence"] = sentences;
  s["customTexts"] = texts;
  ItemRecord r = item("WriteExercise", nullptr, s);
  // The demo book's road runs on to its last letter and the last gap's check button.
  r.demo = {{"picture", {{"label", "The alphabet road"}, {"width", 870}}}};
  return untitled(2, 3, {r, item("ScoreBox")});
}

// Part 2, object 4: capital letters, each with the gap for its small letter; the
// first is the worked example.
ObjectRecord capitalsAndSmall() {
  struct Pair {
    char capital;
    double x, y, width, buttonX, buttonY;
  };
  const std::vector<Pair> pairs{{'A', 290, 171, 18, 0, 0},      {'B', 469, 167, 18, 413, 99},
                                {'D', 666, 171, 20, 634, 90},   {'E', 844, 197, 18, 801, 132},
                                {'G', 227, 337, 22, 181, 464},  {'H', 400, 353, 18, 374, 453},
                                {'Q', 549, 313, 20, 497, 453},  {'R', 770, 343, 18, 723, 453}};
  json texts = json::array(), sentences = json::array();
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const Pair& p = pairs[k];
    const std::string capital(1, p.capital), small(1, static_cast<char>(p.capital - 'A' + 'a'));
    texts.push_back(staticText(capital, p.x - 30, p.y - 1, 30, 29, printed()));
    const double line = gapLineX(p.x, p.width);
    texts.push_back(staticText("__", line, p.y - 1, 30, 29, printed()));
    if (k == 0) {
      texts.push_back(staticText(small, line + textWidth("__") / 2 - textWidth(small, "VAG Rounded Std Bold") / 2,
                                 p.y - 4, 30, 29, example()));
      continue;
    }
    sentences.push_back(sentence(static_cast<int>(k), p.buttonX, p.buttonY, letterBox(p.x, p.y, p.width, small)));
  }
  json s = {{"x", 0}, {"y", 0}, {"background", pictureAt(1, 90)}, {"rubrik", pictureAt(467, 18)}};
  s["addSentence"] = sentences;
  s["customTexts"] = texts;
  ItemRecord r = item("WriteExercise", nullptr, s);
  r.demo = {{"picture", {{"label", "Big letters and small letters"}}}};
  return untitled(2, 4, {r, item("ScoreBox")});
}

// Part 2, object 5: the three friends say their names.
ObjectRecord names() {
  TextStyle lead;
  lead.font = "KG Fall For You";
  lead.size = 28;
  struct Frame {
    double leadX, lineX, lineY, boxX, boxY, boxWidth, buttonX;
    std::string name;
  };
  const std::vector<Frame> frames{{163, 268, 163, 268, 159, 100, 115, "Max"},
                                  {478, 581, 163, 586, 159, 97, 429, "Lily"},
                                  {797, 828, 163, 832, 161, 98, 749, "Sam"}};
  json texts = json::array(), sentences = json::array();
  for (std::size_t k = 0; k < frames.size(); ++k) {
    const Frame& f = frames[k];
    // The third frame leaves its words little room: their box is never narrower than they are.
    texts.push_back(
        staticText("I’m", f.leadX, 154, std::max(f.lineX - f.leadX, textWidth("I’m", lead.font, lead.size) + 6), 40, lead));
    texts.push_back(staticText(underscores(10) + ".", f.lineX, f.lineY, 150, 29, printed()));
    sentences.push_back(sentence(static_cast<int>(k) + 1, f.buttonX, 156, letterBox(f.boxX, f.boxY, f.boxWidth, f.name, 8)));
  }
  json s = {{"x", 0}, {"y", 0}, {"background", pictureAt(2, 71)}, {"rubrik", pictureAt(396, 18)}};
  s["addSentence"] = sentences;
  s["customTexts"] = texts;
  ItemRecord r = item("WriteExercise", hinted(audioPlayerHint()), s);
  r.demo = {{"picture", {{"label", "Max, Lily and Sam"}}}};
  return untitled(2, 5, {r, item("ScoreBox")});
}
// Part 1, object 1: the story. Two friends say hello, and further down the page a
// third asks the learner's name; the pane follows the audio.
ObjectRecord story() {
  const std::string font = "KG Fall For You";
  json texts = json::array({
      {"Hello! I’m Max.", 356, 277.4, 213.95, 41.6, font, 28, 0x000000, false, "center", "center"},
      {"Hi! I’m Lily.", 643.95, 341.9, 187.95, 45.1, font, 28, 0x000000, false, "center", "center"},
      {"Hello! I’m Sam.\nWhat’s your name?", 245.45, 1180.2, 228.5, 88.75, font, 28, 0x000000, false, "center", "center"},
  });
  json s = placement(notPlaced(), placed(1.05, 0));
  s["setAfterFormat"] = {font, 28, 0x0000FF, false, false, "center", "center"};
  s["setKaraokeTexts"] = texts;
  s["setKaraokeTimes"] = {{{9080, 11388}}, {{13152, 15417}}, {{21122, 27131}}};
  s["setScrollTimes"] = {{{0, 6489}, {27284, 31269}}, {{6499, 15417}}, {{15427, 27284}}};
  s["setScrollYs"] = {0, 260, 1170};
  ItemRecord karaoke = item("KaraokeScrollExercise",
                            {{"font", font}, {"pane", "pane"}, {"notification", audioPlayerHint()}, {"text", ""}}, s);
  // The story's picture is as tall as its last scroll stop needs.
  karaoke.demo = {{"picture", {{"width", 1022}, {"height", 1760}, {"label", "Hello! Max, Lily and Sam"}}}};
  ItemRecord pane = item("MyScrollPane", {{"x", 0}, {"y", 0}, {"width", 1024}, {"height", 582}});
  pane.id = "pane";
  return untitled(1, 1, {pane, karaoke});
}

// Part 2, object 6: the greeting song, the friends' greetings sung twice.
ObjectRecord greetingSong() {
  const std::string font = "VAG Rounded Std Light";
  struct Line {
    std::string text;
    double y, width;
    json windows;
  };
  const std::vector<Line> lines{
      {"Hello, I’m Max! Hello, hello!", 133.8, 276.45,
       {{8611, 11442}, {13838, 18106}, {42608, 45386}, {48428, 52511}, {75324, 78234}}},
      {"Hello, I’m Lily! Hello, hello!", 173.8, 278.45, {{18143, 22614}, {52655, 56834}}},
      {"Hello, I’m Sam! Hello, hello!", 213.8, 270.45, {{22636, 26694}, {57026, 61086}}},
      {"Hello, hello, hello to you!", 253.8, 236.45, {{26904, 30873}, {61265, 65528}}},
      {"Hi, Max! Hi, Max!", 313.8, 188.45, {{31494, 33419}, {65864, 67540}}},
      {"Hi, Lily! Hi, Lily!", 353.8, 188.45, {{33613, 35530}, {67947, 69875}}},
      {"Hi, Sam! Hi, Sam!", 393.8, 185.45, {{35770, 37687}, {70139, 71851}}},
      {"And what’s your name, please?", 433.8, 270.45, {{37672, 39866}, {72234, 74127}}},
  };
  json texts = json::array(), times = json::array();
  for (const auto& l : lines) {
    texts.push_back({l.text, 92.55, l.y, l.width, 28.3, font, 20, 0x000000, false, "left", "center"});
    times.push_back(l.windows);
  }
  json s = placement(notPlaced(), placed(36.85, 9));
  s["setAfterFormat"] = {font, 20, 0x0000FF, false, false, "left", "center"};
  s["setKaraokeTexts"] = texts;
  s["setKaraokeTimes"] = times;
  ItemRecord song = item("KaraokeExercise", {{"font", font}, {"notification", audioPlayerHint()}, {"text", ""}}, s);
  song.demo = {{"picture", {{"label", "The hello song"}}}};
  return untitled(2, 6, {song});
}
}  // namespace

const PageTable& hello1Table() {
  static const PageTable table = [] {
    PageTable t = shortTable("Hello", 1, "hello", "Hello {unit}, loading exercise : {obj}/{objs}",
                             "Hello {unit} Exercise Load Error !!!", true);
    // Parts past 2 have no case and no default branch.
    t.silentParts = {3};
    t.withWordlist = true;
    // The video poll of this page traces no frames.
    t.videoHookTracesFrames = false;
    t.objects = {
        story(),
        nameWriting(),
        videoObject(1, 3, json::array({"Hello! I’m Max.", "Hello! I’m Lily.", "What’s your name?"})),
        untitled(2, 1, {item("DisplayExercise", hinted(audioPlayerHint()), placement(placed(402.5, 17), placed(310.5, 79.3)))}),
        matchingGreetings(),
        alphabetGaps(),
        capitalsAndSmall(),
        names(),
        greetingSong(),
        untitled(2, 7, {item("DisplayExercise", nullptr, placement(placed(483, 17), placed(55.5, 131.3)))}),
        videoObject(2, 8, json::array({"Hello, hello!", "How are you?", "I’m fine, thank you."})),
    };
    return t;
  }();
  return table;
}

}  // namespace ebook
