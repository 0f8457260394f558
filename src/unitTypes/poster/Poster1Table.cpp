// The poster section: a picture with its video behind the bar's button, and two
// posters of words that a tap reveals and a button speaks.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/ShortPageForm.hpp"

namespace ebook {
namespace {
using namespace tables;

// A tap area and the word it reveals.
struct Word {
  std::string text;
  // Only the position of the text is kept per word; its box has the same size for all words, set
  // in wordPoster().
  double areaX, areaY, areaWidth, areaHeight, textX, textY;
};

json clickShowPlacement(double x, double y) { return {{"exists", true}, {"x", x}, {"y", y}, {"scale", 1}}; }

// Builds one poster as two items on the same object: the tap areas with their words, then the
// audio buttons. The words and buttons arrive as separate lists, so callers add one of each per
// step to keep them in the same order.
ObjectRecord wordPoster(int obj, double backgroundX, double backgroundY, const std::vector<Word>& words,
                        const std::vector<std::pair<double, double>>& buttons, const std::string& label) {
  // Starts as an explicit array, so a poster with no words would give an empty list and not a
  // null.
  json items = json::array();
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Word& w = words[i];
    // Ids count from 1, and the tap area and its text carry the same id, which is what ties them
    // together.
    const int id = static_cast<int>(i) + 1;
    items.push_back({{"click", {{"x", w.areaX}, {"y", w.areaY}, {"width", w.areaWidth}, {"height", w.areaHeight}, {"id", id}}},
                     {"text",
                      {{"text", w.text},
                       {"x", w.textX},
                       {"y", w.textY},
                       {"width", 81.05},
                       {"height", 39.6},
                       {"font", "CCW Precursive 4"},
                       {"size", 23},
                       {"color", 0x000000},
                       {"bold", false},
                       {"hAlign", "center"},
                       {"vAlign", "center"},
                       {"id", id}}}});
  }
  json show = {{"background", clickShowPlacement(backgroundX, backgroundY)},
               {"rubrik", clickShowPlacement(387, 2)},
               {"setHelp", false},
               {"addItem", items}};
  ItemRecord reveal = item("ClickShowExercise", nullptr, show);
  reveal.demo = {{"picture", {{"label", label}}}};
  json points = json::array();
  // Each button becomes an array of two numbers, such as [93, 229.05] for the first one of the
  // numbers poster.
  for (const auto& [x, y] : buttons) points.push_back({x, y});
  json s = placement(notPlaced(), notPlaced());
  s["setAudioButtonsXY"] = points;
  // One entry per button, so the length follows the list of points set just before.
  s["setAudioButtonsPercent"] = layout::repeat(static_cast<int>(buttons.size()), 1);
  return untitled(1, obj, {reveal, item("AudioButtonExercise", nullptr, s)});
}

// Poster 2: the numbers one to ten in two rows of five.
ObjectRecord numbersPoster() {
  const std::vector<std::string> numbers{"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
  std::vector<Word> words;
  std::vector<std::pair<double, double>> buttons;
  for (int i = 0; i < 10; ++i) {
    // The remainder gives the column and the whole-number division gives the row. For i = 7,
    // "eight", that is column 2 and row 1, so dx = 306 and dy = 244: the tap area starts at (458,
    // 338) and the button stands at (399, 473.05).
    const double dx = 153.0 * (i % 5), dy = 244.0 * (i / 5);
    words.push_back({numbers[static_cast<std::size_t>(i)], 152 + dx, 94 + dy, 50, 119, 153 + dx, 237 + dy});
    buttons.push_back({93 + dx, 229.05 + dy});
  }
  return wordPoster(2, 145, 96, words, buttons, "Numbers 1 to 10");
}

// Poster 3: ten colours, four, three and three to a row, each row between the one above.
ObjectRecord coloursPoster() {
  const std::vector<std::string> colours{"red", "blue", "yellow", "green", "orange",
                                         "pink", "purple", "brown", "black", "white"};
  const std::vector<std::pair<double, double>> areas{{171, 119}, {371, 119}, {571, 119}, {771, 119}, {271, 247},
                                                     {471, 247}, {671, 247}, {171, 395}, {371, 395}, {571, 395}};
  // One height per row, each 26 below the top of that row's areas (119, 247, 395). Moving a row
  // means changing both lists.
  const double buttonY[] = {145, 273, 421};
  std::vector<Word> words;
  std::vector<std::pair<double, double>> buttons;
  for (std::size_t i = 0; i < 10; ++i) {
    const auto [x, y] = areas[i];
    words.push_back({colours[i], x, y, 78, 162, x + 57, y + 47});
    // The limits 4 and 7 are where the second and third rows begin, and must follow the order of
    // the areas. For i = 6, "purple", the area is (671, 247), so the button goes to (611, 273).
    buttons.push_back({x - 60, buttonY[i < 4 ? 0 : i < 7 ? 1 : 2]});
  }
  return wordPoster(3, 64, 118, words, buttons, "Colours");
}
}  // namespace

const PageTable& poster1Table() {
  static const PageTable table = [] {
    PageTable t = shortTable("Poster", 1, "poster", "Poster {unit}, loading exercise : {obj}/{objs}",
                             "Poster {unit} Exercise Load Error !!!");
    // The picture, and a video the user opens from the bar (no captions).
    ItemRecord picture = item("DisplayExercise", hinted(grammarVideoHint()), placement(placed(387, 2), placed(174, 110)));
    picture.demo = {{"video", json::array()}};
    // The posters number themselves 2 and 3 inside their own functions, so the order here is kept
    // in step with those numbers.
    t.objects = {untitled(1, 1, {picture}), numbersPoster(), coloursPoster()};
    return t;
  }();
  return table;
}

}  // namespace ebook
