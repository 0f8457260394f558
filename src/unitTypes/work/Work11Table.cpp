// Activity book unit 11, "My house": rooms and furniture, there is and there are, have
// got and has got, and a short text about one's own house.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/work/TextExercises.hpp"
#include "unitTypes/work/WorkTableForm.hpp"

namespace ebook {
namespace {
using namespace tables::text;
using Mode = Sheet::Mode;

// The looks of the unit's static texts and answers.
Sheet::Style unitStyle(bool numbersBold = false, const std::string& blankAlign = "left") {
  Sheet::Style s;
  s.number = {kBold, 0xE73132, numbersBold, "left"};
  s.body = {kLight, 0x000000, false, "left"};
  s.line = {kLight, 0x000000, false, blankAlign};
  s.example = {kBold, 0x00A4B7, numbersBold, blankAlign};
  return s;
}
const BoxStyle kBox{kBold, 0xE73132, true, "center", 29, 8};

// The word drag-and-drop settings of the unit's two gap objects.
WordBank bankOf(const Sheet& sheet, std::vector<std::string> words, std::vector<int> answers, double slotWidth,
                std::uint32_t show) {
  WordBank b{.sheet = &sheet, .words = words, .copies = {4, 4}, .answers = std::move(answers)};
  b.slotsAt = slotRow(2, slotWidth, 81, 30);
  b.size = {slotWidth, 40};
  b.buttonScale = 0.899993896484375;
  b.bold = false;
  b.colours[0] = 0xDD042B;
  b.colours[4] = show;
  b.rubrik = Picture{464, 18, 1};
  b.background = std::nullopt;
  return b;
}
}  // namespace

const PageTable& work11Table() {
  using tables::work::workTable;
  static const PageTable table = [] {
    PageTable t = workTable(11);
    std::vector<ObjectRecord> objects;
    auto add = [&](int obj, std::vector<ItemRecord> items) { objects.push_back(tables::untitled(1, obj, std::move(items))); };

    // 1. Is or are? The sentences stand in the picture, a mark goes round the word.
    {
      Sheet::Style st = unitStyle();
      st.printed = st.printedNumbers = true;
      st.space = 12;
      Sheet s(st);
      const char* lines[] = {"#1 There <is|are> a sofa in the living room.", "#2 There <is|are> a bath in the bathroom.",
                             "#3 There <is|are> a lamp in my bedroom.", "#4 There <is|are> two beds in my bedroom."};
      for (int i = 0; i < 4; ++i) s.line(250, 160 + 80 * i, lines[i]);
      add(1, {choosing({.sheet = &s,
                        .correct = {1, 1, 1, 2},
                        .markHeight = 30,
                        .button = [](const Place& p) { return engine::Point{190, p.y - 5.5}; },
                        .rubrik = {459.5, 18, 1},
                        .background = {193, 99.15, 1}},
                       {"Choose.", "In my house"}),
              scoreBox()});
    }
    // 2. What is it? The sentences stand in the picture; the words go on the lines.
    {
      Sheet::Style st = unitStyle();
      st.printed = true;
      Sheet s(st);
      const char* lines[] = {"#1 You sleep in a [=bed~6].", "#2 You sit on a [sofa~6].",
                             "#3 It gives light. It's a [lamp~6].", "#4 You do your homework at a [desk~6].",
                             "#5 You sit on a [chair~6] at the table."};
      for (int i = 0; i < 5; ++i) s.line(110, 150 + 78 * i, lines[i]);
      add(2, {writing({.sheet = &s, .box = kBox, .rubrik = {464, 18, 1}, .background = Picture{60, 106.2, 1}},
                      {"Read and write.", "Things in my house", 0, 0, {}, s.printedOn(60, 106.2)}),
              scoreBox()});
    }
    // 3. There is or there are?
    {
      Sheet::Style st = unitStyle(false, "center");
      st.number.hAlign = "center";
      st.numberWidth = 29.5;
      Sheet s(st);
      const char* lines[] = {"#1 [=There are~10] four chairs in the kitchen.", "#2 [There is~10] a bed in my room.",
                             "#3 [There are~10] two windows.", "#4 [There is~10] a clock on the wall.",
                             "#5 [There are~10] three cats on the sofa."};
      for (int i = 0; i < 5; ++i) s.line(304.6, 200.55 + 60 * i, lines[i]);
      WordBank b = bankOf(s, {"There is", "There are"}, {1, 2, 1, 2}, 109, 0x0072BC);
      b.button = [](const Place& p) { return engine::Point{252.6, p.y + 0.5}; };
      b.centred = false;
      add(3, {wordBank(b, {"Read and complete.", ""}), scoreBox()});
    }
    // 4. Has got or have got?
    {
      Sheet::Style st = unitStyle(false, "center");
      st.number.hAlign = "center";
      Sheet s(st);
      const char* lines[] = {"#1 My brother [=has got~12] a big bedroom.", "#2 We [have got~12] a garden.",
                             "#3 My sister [has got~12] a pink lamp.", "#4 My grandparents [have got~12] a dog.",
                             "#5 Our house [has got~12] two doors."};
      for (int i = 0; i < 5; ++i) s.line(190, 200.55 + 60 * i, lines[i]);
      add(4, {wordBank(bankOf(s, {"has got", "have got"}, {2, 1, 2, 1}, 134, 0xDD042B), {"Read and complete.", ""}),
              scoreBox()});
    }
    // 5. Questions and short answers: the opening of the question, then the answer.
    {
      Sheet::Style style = unitStyle(true);
      style.padSpaces = 24;  // each short answer leaves 24 no-break spaces for its box
      Sheet s(style);
      const char* items[][2] = {{"[=Is there~10] a sofa in the living room?", "Yes, [=there is~10]."},
                                {"[Is there~10] a bath in the bathroom?", "Yes, [there is~10]."},
                                {"[Are there~10] two beds in your room?", "No, [there aren't~10]."},
                                {"[Is there~10] a garden?", "No, [there isn't~10]."},
                                {"[Are there~10] four chairs in the kitchen?", "Yes, [there are~10]."}};
      for (int i = 0; i < 5; ++i) {
        s.line(150, 80 + 100 * i, "#" + std::to_string(i + 1) + " " + curly(items[i][0]));
        s.line(178, 130 + 100 * i, curly(items[i][1]), Mode::Padded);
      }
      BoxStyle box = kBox;
      box.maxChars = 14;
      add(5, {writing({.sheet = &s,
                       .box = box,
                       .rubrik = {464, 18, 1},
                       .tweak = [](json& b, const Place&, int i) { b["width"] = i % 2 == 0 ? 110 : 111; }},
                      {"Read and write.", ""}),
              scoreBox()});
    }
    // 6. A dialogue over the picture.
    {
      Sheet s(unitStyle());
      s.line(200, 430, "Is the cat [on the~8] bed?");
      s.line(200, 480, curly("No, it isn't.|It's [in the~8] box."));
      BoxStyle box = kBox;
      box.maxChars = 12;
      add(6, {writing({.sheet = &s,
                       .box = box,
                       .rubrik = {464, 18, 1},
                       .background = Picture{152.5, 71.8, 1},
                       .tweak = [](json& b, const Place&, int i) { b["width"] = i == 0 ? 91 : 93; }},
                      {"Look and write.", "Where is the cat?", 720, 330}),
              scoreBox()});
    }
    // 7. Free writing: a few lines about one's own house; nothing to check.
    {
      json lines = json::array();
      for (double y : {209.0, 234.0, 259.0, 283.0, 308.0, 333.0})
        lines.push_back(staticText(std::string(45, '_'), 478, y, 525, 29, {kLight, 0x000000, false, "left"}));
      json box = {{"id", 1},      {"x", 478},           {"y", 206},        {"width", 457},     {"height", 154},
                  {"font", kBold}, {"size", 20},         {"color", 0xDD042B}, {"bold", false},   {"align", "left"},
                  {"answers", json::array()}, {"maxChars", 174}, {"case_sensitive", false}, {"wordWrap", true},
                  {"vAlign", "top"}};
      json settings = {{"x", 0},
                       {"y", 0},
                       {"rubrik", {{"x", 414}, {"y", 18}, {"scale", 1}}},
                       {"background", {{"x", 42}, {"y", 131}, {"scale", 1}}},
                       {"addSentence", json::array({{{"id", 1},
                                                     {"button", {{"x", 438}, {"y", 199}, {"scale", 1}}},
                                                     {"texts", json::array({box})}}})},
                       {"customTexts", lines}};
      ItemRecord w = tables::item("WriteExercise", nullptr, settings);
      w.demo = demoOf("write_", 414, Picture{42, 131, 1}, {"Write about your house.", "My house", 420, 320});
      add(7, {w});
    }
    t.objects = std::move(objects);
    // Object 8 builds nothing and says nothing.
    t.spareCases = {{1, 8}};
    return t;
  }();
  return table;
}

}  // namespace ebook
