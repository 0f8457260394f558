// Activity book unit 12, "At the shops": containers of food, some, any and an, and a
// short shopping text.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/work/TextExercises.hpp"
#include "unitTypes/work/WorkTableForm.hpp"

namespace ebook {
namespace {
using namespace tables::text;

Sheet::Style unitStyle(const std::string& blankAlign = "center") {
  Sheet::Style s;
  s.number = {kBold, 0xE73132, false, "left"};
  s.body = {kLight, 0x000000, false, "left"};
  s.line = {kLight, 0x000000, false, blankAlign};
  s.example = {kBold, 0x00A4B7, false, blankAlign};
  return s;
}

// The unit's word drag-and-drop settings.
WordBank bankOf(const Sheet& sheet, std::vector<std::string> words, std::vector<int> copies, std::vector<int> answers,
                double slotWidth, double slotsY, double rubrikX, std::optional<Picture> background) {
  WordBank b{.sheet = &sheet, .words = words, .copies = std::move(copies), .answers = std::move(answers)};
  b.slotsAt = slotRow(static_cast<int>(words.size()), slotWidth, slotsY, 16);
  b.size = {slotWidth, 40};
  b.buttonScale = 0.899993896484375;
  b.bold = false;
  b.colours[0] = 0xE73132;
  b.colours[4] = 0xE73132;
  b.rubrik = Picture{rubrikX, 18, 1};
  b.background = background;
  return b;
}

// A gap's final text: its word, with a capital where it begins a sentence.
std::vector<std::string> finalsOf(const Sheet& sheet, const std::vector<std::string>& words, const std::vector<int>& answers,
                                  const std::vector<int>& opening) {
  std::vector<std::string> out;
  for (std::size_t g = 0; g < answers.size(); ++g) {
    std::string w = words[static_cast<std::size_t>(answers[g] - 1)];
    bool first = std::find(opening.begin(), opening.end(), static_cast<int>(g) + 1) != opening.end();
    out.push_back(first ? capitalised(w) : w);
  }
  (void)sheet;
  return out;
}
}  // namespace

const PageTable& work12Table() {
  using tables::work::workTable;
  static const PageTable table = [] {
    PageTable t = workTable(12);
    std::vector<ObjectRecord> objects;
    auto add = [&](int obj, std::vector<ItemRecord> items) { objects.push_back(tables::untitled(1, obj, std::move(items))); };

    // 1. A bottle of water: the containers. The first word is the worked example's.
    {
      Sheet::Style st = unitStyle();
      st.printed = true;
      Sheet s(st);
      const char* lines[] = {"#1 a [=bottle~7] of water", "#2 a [carton~7] of milk", "#3 a [packet~7] of biscuits",
                             "#4 a [bag~7] of apples", "#5 a [box~7] of chocolates"};
      for (int i = 0; i < 5; ++i) s.line(230, 200 + 70 * i, lines[i]);
      WordBank b = bankOf(s, {"bottle", "packet", "box", "bag", "carton"}, {0, 4, 4, 4, 4}, {5, 2, 4, 3}, 80, 81, 460.5,
                          Picture{137, 165, 1});
      add(1, {wordBank(b, {"Look and complete.", "At the shop", 0, 0, {}, s.printedOn(137, 165)}), scoreBox()});
    }
    // 2. The phrases to their pictures; the first is done.
    {
      Sheet::Style st = unitStyle("left");
      Sheet s(st);
      s.line(120, 177.7, "#1 |");
      const char* items[] = {"a jar of jam", "a tin of soup", "a bag of rice", "a cup of tea"};
      for (int i = 0; i < 4; ++i) s.line(120, 243.7 + 66 * i, "#" + std::to_string(i + 2) + " " + items[i]);
      json texts = s.texts();
      texts.push_back(staticText("a loaf of bread", 148, 177.7, 140, 29, st.example));
      const std::vector<engine::Point> ends{{581.55, 180.45}, {757.55, 244.45}, {757.55, 388.55}, {580.55, 462.4}};
      std::vector<engine::Point> buttons;
      for (const auto& e : ends) buttons.push_back({e.x + 14, e.y - 44});
      // What the picture shows at each end, and the example's loaf beside its number.
      json printed = json::array();
      const char* pictures[] = {"soup", "rice", "tea", "jam"};
      for (int i = 0; i < 4; ++i)
        printed.push_back({{"text", pictures[i]}, {"x", static_cast<int>(ends[i].x - 108 - 40)},
                           {"y", static_cast<int>(ends[i].y - 120.75 + 14)}, {"width", 80}, {"height", 28}});
      printed.push_back({{"text", "bread 1"}, {"x", 700}, {"y", 20}, {"width", 100}, {"height", 28}});
      add(2, {joining({.starts = {{297.95, 258.2}, {297.95, 324.2}, {297.95, 390.2}, {297.95, 455.2}},
                       .ends = ends,
                       .buttons = buttons,
                       .answers = {2, 3, 4, 1},
                       .customTexts = texts,
                       .buttonScale = 0.899993896484375,
                       .rubrik = {459.5, 18, 1},
                       .background = {108, 120.75, 1}},
                      {"Read and match.", "Food at the shop", 0, 0, {}, printed}),
              scoreBox()});
    }
    // 3. Some, an or any? Sentences 5 and 6 share a line.
    {
      Sheet::Style st = unitStyle();
      st.printed = st.printedNumbers = true;
      Sheet s(st);
      const std::string choice = "<some@45|an@27|any@38>";
      const std::string lines[] = {"#1 I want " + choice + " orange.", "#2 We need " + choice + " eggs.",
                                   "#3 There is " + choice + " milk.", "#4 Can I have " + choice + " bread?"};
      for (int i = 0; i < 4; ++i) s.line(222, 175 + 63 * i, lines[i]);
      s.line(222, 427, "#5 Is there " + choice + " tea?");
      s.line(s.lineEnds().back() + 16, 427, "#6 Have " + choice + "!");
      add(3, {choosing({.sheet = &s,
                        .correct = {2, 1, 1, 1, 3, 1},
                        .markHeight = 32,
                        .padding = 0,
                        .button = [](const Place& p) {
                          if (p.item == 6) return engine::Point{810, 421.9};
                          return engine::Point{p.item % 2 ? 159.85 : 160, p.y - 5.1};
                        },
                        .rubrik = {463, 18, 1},
                        .background = {212.5, 150.9, 1}},
                       {"Choose.", "Shopping"}),
              scoreBox()});
    }
    // 4. There, some and any: two gaps in each item.
    {
      Sheet::Style st = unitStyle();
      st.roomBefore = 42;
      Sheet s(st);
      const char* lines[] = {"#1 Are there [=any~7] pears? Yes, there are [=some~7].", "#2 [there~7] are [some~7] apples.",
                             "#3 Are there [any~7] eggs?|Yes, there are [some~7].", "#4 [there~7] is [some~7] cheese.",
                             "#5 Is there [any~7] juice?|Yes, there is [some~7]."};
      for (int i = 0; i < 5; ++i) s.line(190, 190 + 66 * i, lines[i]);
      const std::vector<std::string> words{"some", "any", "there"};
      const std::vector<int> answers{3, 1, 2, 1, 3, 1, 2, 1};
      WordBank b = bankOf(s, words, {8, 8, 8}, answers, 74, 81, 464, Picture{154, 158, 1});
      b.finals = finalsOf(s, words, answers, {1, 5});
      b.button = beforeGap();
      add(4, {wordBank(b, {"Read and complete.", "In the kitchen", 0, 0, {}, json::array()}), scoreBox()});
    }
    // 5. A shopping text: some, any or an in every line.
    {
      Sheet s(unitStyle());
      const char* lines[] = {"We buy [some~7] bread.",   "[some~7] apples are red.",   "Mum buys [some~7] milk.",
                             "I want [some~7] cheese.",  "[some~7] eggs are brown.",   "Is there [any~7] juice?",
                             "We get [some~7] tea.",     "I eat [an~7] orange.",       "[some~7] bananas are green.",
                             "[some~7] pears are yellow."};
      for (int i = 0; i < 10; ++i) s.line(171.2, 93.55 + 48.5556 * i, lines[i]);
      const std::vector<std::string> words{"some", "any", "an"};
      const std::vector<int> answers{1, 1, 1, 1, 1, 2, 1, 3, 1, 1};
      WordBank b = bankOf(s, words, {10, 10, 10}, answers, 74, 55, 466, Picture{6, 25, 1});
      b.finals = finalsOf(s, words, answers, {2, 5, 9, 10});
      b.centred = false;
      b.button = [](const Place& p) { return engine::Point{119.6, std::round(p.y - 5.5)}; };
      add(5, {wordBank(b, {"Read and complete.", " ", 0, 0, {}, json::array()}), scoreBox()});
    }
    t.objects = std::move(objects);
    return t;
  }();
  return table;
}

}  // namespace ebook
