// Activity book revision 4: days and parts of the day, irregular plurals, where things
// are, and the present simple in statements, a daily routine and questions.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/revisionWork/RevisionWorkTableForm.hpp"

namespace ebook {

// The table is made on the first call and returned by reference from then on. Each block gathers
// its texts, gaps and answers in locals, builds one exercise from them and pushes it with a score
// box. The item takes the address of the block's Sheet where there is one, so it is built before
// the block closes. Objects are pushed in order, 1 to 8.
const PageTable& revisionWork4Table() {
  using namespace tables::revision;
  using namespace tables::text;
  static const PageTable table = [] {
    PageTable t = revisionWorkTable(4);
    std::vector<ObjectRecord> objects;
    // Used by the joining exercise of object 2; the word banks of objects 5 and 8 do not set a
    // button scale here.
    const double dndScale = 0.899993896484375;

    // 1. The days of the week, in order; the picture shows a week's calendar.
    {
      Sheet s(earlyStyle());
      const char* days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
      json printed = json::array();
      // Seven rows 66 apart. The calendar's short names are the first three letters, "Wed" for
      // Wednesday, and subtracting the picture's top of 80 sets them level with their lines: y 232
      // becomes 152.
      for (int i = 0; i < 7; ++i) {
        const double y = 100 + 66 * i;
        s.line(300, y, "#" + std::to_string(i + 1) + (i == 0 ? " [=" : " [") + days[i] + "~11]");
        printed.push_back({{"text", std::string(days[i]).substr(0, 3)}, {"x", 20}, {"y", static_cast<int>(y - 80)},
                           {"width", 60}, {"height", 29}});
      }
      BoxStyle box = boxOf(kBold, 10);
      box.align = "left";
      objects.push_back(
          revisionObject(1, {writing({.sheet = &s, .box = box, .background = Picture{140, 80, 1}},
                                     {"Write the days.", "My week", 120, 480, {}, printed}),
                             scoreBox()}));
    }
    // 2. Parts of the day: the pictures to their phrases; the night and "at night" are
    // the example.
    {
      const Role number{kBold, 0xE73132, false, "left"}, phrase{kLight, 0x000000, false, "center"};
      const double xs[] = {160, 360, 560, 760};
      const char* phrases[] = {"at night", "in the evening", "in the morning", "in the afternoon"};
      json texts = json::array();
      std::vector<engine::Point> starts, ends, buttons;
      // Each column is built around xs[i]: a phrase 160 wide starts 80 to its left. Picture 4 gets
      // no start and phrase 1 no end, as these two form the example; each end has its button
      // pushed with it.
      for (int i = 0; i < 4; ++i) {
        texts.push_back(staticText(std::to_string(i + 1), xs[i] - 8, 100, 24, 29, number));
        texts.push_back(staticText(phrases[i], xs[i] - 80, 470, 160, 29, phrase));
        if (i < 3) starts.push_back({xs[i], 330});
        if (i > 0) {
          ends.push_back({xs[i], 430});
          buttons.push_back({xs[i] + 24, 412});
        }
      }
      json printed = json::array();
      const char* pictures[] = {"the sun comes up", "the sun is high", "the sun goes down", "the moon and stars"};
      // Here 90 is half the width of 180 and 60 is the background's x, so the text is centred on
      // its column: 160 gives 10 in the picture, which is 70 to 250 on the page.
      for (int i = 0; i < 4; ++i)
        printed.push_back({{"text", pictures[i]}, {"x", static_cast<int>(xs[i] - 90 - 60)}, {"y", 70}, {"width", 180},
                           {"height", 60}});
      // answers gives the start for each end, counted from 1. The first end is "in the evening",
      // which belongs to picture 3, the sun going down; morning and afternoon follow with 1 and 2.
      objects.push_back(revisionObject(2, {joining({.starts = starts,
                                                    .ends = ends,
                                                    .buttons = buttons,
                                                    .answers = {3, 1, 2},
                                                    .customTexts = texts,
                                                    .buttonScale = dndScale,
                                                    .background = {60, 140, 1}},
                                                   {"Look and match.", " ", 880, 160, {}, printed}),
                                           scoreBox()}));
    }
    // 3. One, two: the plurals of the pictures, missing letters in the boxes.
    {
      Sheet s(earlyStyle());
      const char* rows[] = {"[?=m??|men]", "[?f??t|feet]", "[?m???|mice]", "[?t????|teeth]", "[?ch??????|children]",
                            "[?wo???|women]"};
      for (int i = 0; i < 6; ++i) s.line(120, 260 + 50 * i, "#" + std::to_string(i + 1) + " " + rows[i]);
      // Starts from the sheet's own texts because the list replaces the item's customTexts below;
      // with the numbers alone, the words' texts would be missing from it.
      json texts = s.texts();
      // The pictures' numbers, in two rows of three above the words.
      const Role number{kBold, 0xE73132, true, "left"};
      json printed = json::array();
      const char* singular[] = {"a man", "a foot", "a mouse", "a tooth", "a child", "a woman"};
      for (int i = 0; i < 6; ++i) {
        // i % 3 is the column and i / 3 the row, so number 5 (i = 4) stands at x 410, y 160. Its
        // word begins 30 further right; taking off the background's 100 and 70 puts it at 340, 90
        // in the picture.
        const double x = 150 + 260 * (i % 3), y = 80 + 80 * (i / 3);
        texts.push_back(staticText(std::to_string(i + 1), x, y, 24, 29, number));
        printed.push_back({{"text", singular[i]}, {"x", static_cast<int>(x + 30 - 100)}, {"y", static_cast<int>(y - 70)},
                           {"width", 140}, {"height", 29}});
      }
      Writing w{.sheet = &s, .box = boxOf(kBold, 1), .background = Picture{100, 70, 1}};
      ItemRecord r = writing(w, {"Write.", " ", 820, 170, {}, printed});
      // Has to come after writing has returned the item, as it overwrites a setting of that
      // finished record.
      r.settings["customTexts"] = texts;
      objects.push_back(revisionObject(3, {r, scoreBox()}));
    }
    // 4. Two words in each sentence of the picture: one is right.
    {
      Sheet::Style st = earlyStyle();
      st.printed = st.printedNumbers = true;
      st.space = 12;
      Sheet s(st);
      const char* lines[] = {"#1 My sister <goes|go> to school.", "#2 We <has|have> breakfast at eight.",
                             "#3 Tom <plays|play> football on Monday.", "#4 I <watches|watch> TV in the evening.",
                             "#5 Dad <drinks|drink> coffee."};
      for (int i = 0; i < 5; ++i) s.line(200, 130 + 80 * i, lines[i]);
      // The right word's place in each pair, counted from 1: "goes" is first in sentence 1, "have"
      // second in sentence 2.
      objects.push_back(revisionObject(
          4, {choosing({.sheet = &s, .correct = {1, 2, 1, 2, 1}, .background = {140, 90, 1}}, {"Choose.", " "}), scoreBox()}));
    }
    // 5. Where is it? Where are they?
    {
      Sheet s(earlyStyle());
      const char* lines[] = {"#1 Where [=are~6] my shoes?", "#2 Where [is~6] the cat?", "#3 Where [are~6] the books?",
                             "#4 Where [is~6] your bag?", "#5 Where [are~6] Tom and Anna?", "#6 Where [is~6] my pencil?"};
      for (int i = 0; i < 6; ++i) s.line(300, 170 + 64 * i, lines[i]);
      // Five answers for sentences 2 to 6, alternating "is" and "are". The example's word "are"
      // keeps its copies here, since sentences 3 and 5 need it again.
      WordBank b = bankOf(s, kBold, {"is", "are"}, {5, 5}, {1, 2, 1, 2, 1}, {70, 40}, slotRow(2, 70, 90, 30));
      b.background = std::nullopt;
      objects.push_back(revisionObject(5, {wordBank(b, {"Read and complete.", ""}), scoreBox()}));
    }
    // 6. What they do, and what they don't.
    {
      Sheet::Style st = earlyStyle();
      st.number.hAlign = "center";
      st.roomBefore = 42;
      Sheet s(st);
      // Each sentence has the positive form in its first gap and the whole negative, helper and
      // verb, in its second: "plays", then "doesn't play".
      const char* lines[] = {"#1 I [=like~9] apples, but I [=don't like~11] pears.",
                             "#2 Tom [plays~9] football, but he [doesn't play~11] tennis.",
                             "#3 We [live~9] in a flat, but we [don't live~11] in a house.",
                             "#4 Anna [reads~9] books, but she [doesn't read~11] comics.",
                             "#5 They [eat~9] fish, but they [don't eat~11] meat."};
      for (int i = 0; i < 5; ++i) s.line(20, 130 + 80 * i, curly(lines[i]));
      objects.push_back(revisionObject(6, {writing({.sheet = &s,
                                                    .box = boxOf(kBold, 15),
                                                    .button = beforeGap(),
                                                    .background = Picture{0, 80, 1}},
                                                   {"Read and write.", " ", 1014, 480}),
                                           scoreBox()}));
    }
    // 7. Lucy's day: a running text, the item numbers in brackets.
    {
      Sheet::Style st = earlyStyle();
      st.number.hAlign = "center";
      st.roomBefore = 42;
      Sheet s(st);
      // Numbers are part of the text, not taken from i. The last string has no gap, so six strings
      // hold five items.
      const char* lines[] = {"Every morning Lucy (#1)[=gets up~9] at seven.", "She (#2)[has a shower~11]|and then",
                             "she (#3)[eats~9] her breakfast.", "At eight o'clock she (#4)[goes~9] to school.",
                             "In the evening she (#5)[watches~9] TV with her brother.", "She goes to bed at nine."};
      for (int i = 0; i < 6; ++i) s.line(60, 110 + 72 * i, curly(lines[i]));
      objects.push_back(revisionObject(7, {writing({.sheet = &s,
                                                    .box = boxOf(kBold, 13),
                                                    .button = beforeGap(),
                                                    .background = Picture{760, 90, 1}},
                                                   {"Read and write.", "Lucy's day", 240, 460}),
                                           scoreBox()}));
    }
    // 8. Do and does: questions and short answers.
    {
      Sheet::Style st = earlyStyle();
      st.roomBefore = 42;
      Sheet s(st);
      const char* lines[] = {"#1 [=Do~8] you like milk? Yes, I [=do~8].",
                             "#2 [does~8] Tom play tennis? No, he [doesn't~8].",
                             "#3 [do~8] your friends swim? Yes, they [do~8].",
                             "#4 [does~8] Anna like cats? Yes, she [does~8].",
                             "#5 [do~8] you walk to school? No, I [don't~8]."};
      for (int i = 0; i < 5; ++i) s.line(60, 170 + 72 * i, curly(lines[i]));
      // The bank words go through curly just as the sentences do, so "don't" is spelt alike in
      // both.
      const std::vector<std::string> words{"do", "does", curly("don't"), curly("doesn't")};
      // Two entries for each of sentences 2 to 5, in reading order; sentence 1 is the example.
      // Sentence 2 gives 2, 4 for "does" and "doesn't".
      const std::vector<int> answers{2, 4, 1, 1, 2, 2, 1, 3};
      WordBank b = bankOf(s, kBold, words, {8, 8, 8, 8}, answers, {90, 40}, slotRow(4, 90, 90, 24));
      b.finals.clear();
      // An even g is the gap that opens a sentence, an odd one the short answer: g = 0 gives
      // "Does", g = 1 leaves "doesn't" as it is. This holds only while each sentence after the
      // example has exactly two gaps, the first at its start. The answers count from 1, hence the
      // minus one; a 0 would index far outside words.
      for (std::size_t g = 0; g < answers.size(); ++g) {
        const std::string& w = words[static_cast<std::size_t>(answers[g] - 1)];
        b.finals.push_back(g % 2 == 0 ? capitalised(w) : w);
      }
      b.button = beforeGap();
      objects.push_back(revisionObject(8, {wordBank(b, {"Read and complete.", ""}), scoreBox()}));
    }
    // The finished list is handed over in one move, after object 8.
    t.objects = std::move(objects);
    return t;
  }();
  return table;
}

}  // namespace ebook
