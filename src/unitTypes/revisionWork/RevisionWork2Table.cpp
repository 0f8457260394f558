// Activity book revision 2: the body, have got, a and an, there is and there are, and
// whose things are whose.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/revisionWork/RevisionWorkTableForm.hpp"

namespace ebook {

// The lambda runs on the first call only; later calls return the same static table by reference.
// Each block lays out its sentences on a Sheet, makes an exercise item from it and pushes one
// object with a score box after the exercise. The blocks run in object order, 1 to 6.
const PageTable& revisionWork2Table() {
  using namespace tables::revision;
  using namespace tables::text;
  static const PageTable table = [] {
    PageTable t = revisionWorkTable(2);
    std::vector<ObjectRecord> objects;

    // 1. Parts of the body, letter by letter, beside their pictures.
    {
      Sheet s(earlyStyle());
      const char* words[] = {"head", "mouth", "fingers", "tongue", "stomach", "nose"};
      json printed = json::array();
      // The bound is written out here and in the loops below, so it has to change with the array:
      // too small drops rows, too large reads past the end.
      for (int i = 0; i < 6; ++i) {
        const double y = 100 + 76 * i;
        // The equals sign marks the gap that is filled in as the example, here the first: "#1
        // [*=head]", then "#2 [*mouth]".
        s.line(520, y, "#" + std::to_string(i + 1) + (i == 0 ? " [*=" : " [*") + words[i] + "]");
        // These words are placed relative to the background, whose top is at 80: the second line
        // at y 176 has its word at 96, level with it on the page.
        printed.push_back({{"text", std::to_string(i + 1) + "  " + words[i]}, {"x", 40}, {"y", static_cast<int>(y - 80)},
                           {"width", 300}, {"height", 29}});
      }
      // The item is given the address of s, which lives only to the end of this block, so it has
      // to be built in here.
      objects.push_back(revisionObject(1, {writing({.sheet = &s,
                                                    .box = boxOf(kBold, 1),
                                                    .background = Picture{60, 80, 1}},
                                                   {"Write.", " ", 400, 480, {}, printed}),
                                           scoreBox()}));
    }
    // 2. Zog the monster: a running text, the item numbers in brackets before the gaps.
    {
      // The style is completed before the Sheet is made from it. The sheets here whose button is
      // beforeGap() all have roomBefore 42, so the two settings go together.
      Sheet::Style st = earlyStyle();
      st.roomBefore = 42;
      Sheet s(st);
      // The item numbers are typed into the text and do not come from the loop index: six strings
      // hold eight items, and the last string holds none. A new gap in the middle means
      // renumbering those after it.
      const char* lines[] = {
          "Look at my monster!|His name is Zog.|He has got two (#1)[=heads~6].",
          "He has got six (#2)[eyes~6]|and a big, red (#3)[nose~6].",
          "His (#4)[mouth~6] is very big.|He has got ten (#5)[teeth~6].",
          "Zog has got four (#6)[arms~6]|and four big (#7)[hands~6].",
          "He has got two long (#8)[legs~6].|He can run.|He can jump.",
          "Zog likes apples.|He eats ten apples a day.|He is my friend!",
      };
      for (int i = 0; i < 6; ++i) s.line(60, 110 + 72 * i, lines[i]);
      objects.push_back(revisionObject(2, {writing({.sheet = &s,
                                                    .box = boxOf(kBold, 8),
                                                    .button = beforeGap(),
                                                    .background = Picture{820, 80, 1}},
                                                   {"Read and write.", "Zog", 190, 480}),
                                           scoreBox()}));
    }
    // 3. Have got: questions, short answers and statements.
    {
      Sheet::Style st = earlyStyle();
      st.roomBefore = 42;
      Sheet s(st);
      // Items 5 and 6 name the full and the contracted form one by one after the combined one.
      // curly takes the whole string, so the apostrophes inside the gaps go through it as well.
      const char* lines[] = {
          "#1 I [=have got] a red bike.",
          "#2 [Has~4] your sister [got~4] a bike? No, she [hasn't~6].",
          "#3 Tom [has got] a big dog.",
          "#4 [Have~5] you [got~4] a kite? Yes, I [have~5].",
          "#5 We [have got / 've got|have got|'ve got] two cats.",
          "#6 They [have got / 've got|have got|'ve got] a new car.",
      };
      for (int i = 0; i < 6; ++i) s.line(60, 100 + 76 * i, curly(lines[i]));
      objects.push_back(revisionObject(3, {writing({.sheet = &s, .box = boxOf(kBold, 18), .button = beforeGap()},
                                                   {"Write.", ""}),
                                           scoreBox()}));
    }
    // 4. A or an? The third word goes in no gap.
    {
      Sheet::Style st = earlyStyle();
      st.roomBefore = 42;
      Sheet s(st);
      const char* lines[] = {"#1 It's [=an~6] apple and [=a~6] pear.", "#2 I can see [a~6] cat and [an~6] owl.",
                             "#3 Look!|This is [an~6] egg.", "#4 [an~6] elephant and [a~6] dog.",
                             "#5 I've got [a~6] pen and [an~6] umbrella."};
      for (int i = 0; i < 5; ++i) s.line(80, 190 + 76 * i, curly(lines[i]));
      const std::vector<std::string> words{"a", "an", "the"};
      // Numbers into words, counted from 1, for the gaps in reading order without the two example
      // gaps of sentence 1. Sentence 2 gives 1, 2 for "a cat" and "an owl"; seven open gaps give
      // seven entries.
      const std::vector<int> answers{1, 2, 2, 2, 1, 1, 2};
      // Each word has seven copies, as many as there are open gaps, including "the", which no
      // answer uses.
      WordBank b = bankOf(s, kBold, words, {7, 7, 7}, answers, {70, 40}, slotRow(3, 70, 90, 24));
      // One entry per answer, in the same order. The fourth is "An" because that gap opens
      // sentence 4, while the bank has the word in small letters.
      b.finals = {"a", "an", "an", "An", "a", "a", "an"};
      b.button = beforeGap();
      objects.push_back(revisionObject(4, {wordBank(b, {"Read and complete.", ""}), scoreBox()}));
    }
    // 5. There is and there are: the question, its short answer and the statement.
    {
      Sheet::Style st = earlyStyle();
      st.roomBefore = 42;
      Sheet s(st);
      const char* items[][2] = {
          {"[=Is there~9] a dog in the park? Yes, [=there is~9].", "[=There is~9] a dog in the park."},
          {"[Are there~9] two cats in the garden? No, [there aren't~9].", "[There aren't~9] two cats in the garden."},
          {"[Is there~9] a ball under the bed? No, [there isn't~9].", "[There isn't~9] a ball under the bed."},
          {"[Are there~9] three books on the desk? Yes, [there are~9].", "[There are~9] three books on the desk."},
      };
      // Each item takes 122 in height, its statement 55 below the question and indented from 40 to
      // 68. Item 3 (i = 2) has its question at 339 and its statement at 394; only the question
      // carries the number.
      for (int i = 0; i < 4; ++i) {
        s.line(40, 95 + 122 * i, "#" + std::to_string(i + 1) + " " + curly(items[i][0]));
        s.line(68, 150 + 122 * i, curly(items[i][1]));
      }
      objects.push_back(revisionObject(5, {writing({.sheet = &s, .box = boxOf(kBold, 15), .button = beforeGap()},
                                                   {"Write.", ""}),
                                           scoreBox()}));
    }
    // 6. Whose is it? The possessive 's, then his, her or its.
    {
      Sheet::Style st = earlyStyle();
      st.roomBefore = 42;
      Sheet s(st);
      const char* items[][2] = {{"This is [=Anna's~8] doll.", "It's [=her~8] doll."},
                                {"This is [Tom's~8] bike.", "It's [his~8] bike."},
                                {"These are [Lily's~8] shoes.", "They're [her~8] shoes."},
                                {"This is [Max's~8] kite.", "It's [his~8] kite."},
                                {"This is [the dog's~8] bowl.", "It's [its~8] bowl."}};
      // The same two-line layout with a tighter step: 96 per item and 44 between its lines, so
      // item 5 stands at 474 and 518.
      for (int i = 0; i < 5; ++i) {
        s.line(40, 90 + 96 * i, "#" + std::to_string(i + 1) + " " + curly(items[i][0]));
        s.line(68, 134 + 96 * i, curly(items[i][1]));
      }
      objects.push_back(revisionObject(6, {writing({.sheet = &s,
                                                    .box = boxOf(kBold, 11),
                                                    .button = beforeGap(),
                                                    .background = Picture{560, 80, 1}},
                                                   {"Look and write.", "Anna, Tom, Lily, Max and the dog", 440, 480}),
                                           scoreBox()}));
    }
    // The blocks have filled the list in order by now; it is moved into the table and not used
    // again.
    t.objects = std::move(objects);
    // Object 7 holds nothing.
    t.spareCases = {{1, 7}};
    return t;
  }();
  return table;
}

}  // namespace ebook
