// Activity book revision 3: everyday actions, the present continuous in statements,
// questions and short answers, can, and where things are.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/revisionWork/RevisionWorkTableForm.hpp"

namespace ebook {

// Built once by the lambda on the first call, then shared by reference. Most blocks follow one
// path: style, Sheet, lines, then a writing, choosing or word bank item; object 4 has no Sheet and
// places its texts and points itself. The objects are pushed in order, 1 to 7.
const PageTable& revisionWork3Table() {
  using namespace tables::revision;
  using namespace tables::text;
  static const PageTable table = [] {
    PageTable t = revisionWorkTable(3);
    std::vector<ObjectRecord> objects;
    // One button scale for objects 1, 4 and 7, which set it explicitly.
    const double dndScale = 0.899993896484375;

    // 1. Fifteen actions; the pictures' words stand in the picture, the verbs go on the lines.
    {
      Sheet::Style st = earlyStyle();
      st.printed = true;
      Sheet s(st);
      // The bank's order, which is alphabetical, while items below has the order on the page. The
      // answers link the two, so either list can be reordered as long as "climb" stays first in
      // both.
      const std::vector<std::string> verbs{"climb", "cook", "dance", "draw", "eat",   "fly",   "jump",  "play",
                                           "read",  "ride", "run",   "sing", "sleep", "swim",  "write"};
      // Item by item: its verb and what the picture shows with it.
      const std::pair<const char*, const char*> items[] = {
          {"climb", "a tree"},    {"swim", "in the sea"}, {"read", "a book"},      {"run", "in the park"},
          {"eat", "an apple"},    {"sing", "a song"},     {"ride", "a horse"},     {"cook", "dinner"},
          {"write", "a letter"},  {"dance", "at a party"}, {"sleep", "in bed"},     {"fly", "a kite"},
          {"jump", "over a box"}, {"draw", "a cat"},      {"play", "football"}};
      std::vector<int> answers;
      // Three columns of five: i / 5 is the column and i % 5 the row. Item 7 (i = 6) stands at x
      // 380, y 285.
      for (int i = 0; i < 15; ++i) {
        const double x = 50 + 330 * (i / 5), y = 215 + 70 * (i % 5);
        const std::string verb = items[i].first;
        s.line(x, y, "#" + std::to_string(i + 1) + (i == 0 ? " [=" + verb + "~8] " : " [" + verb + "~9] ") + items[i].second);
        // Item 1 is the example and gets no answer. The others store the verb's place in the bank,
        // counted from 1: "swim" is found at index 13 and gives 14. A verb not in the bank would
        // give 16, one past the last word.
        if (i > 0)
          answers.push_back(static_cast<int>(std::find(verbs.begin(), verbs.end(), verb) - verbs.begin()) + 1);
      }
      // Fourteen copies of each verb, one for each open gap. "climb" has none because the example
      // has used it; index 0 is right for it only while it heads the bank.
      std::vector<int> copies(15, 14);
      copies[0] = 0;
      WordBank b = bankOf(s, kBold, verbs, copies, answers, {80, 40}, slotRows(15, 8, 144, 80, 92, 50));
      b.buttonScale = dndScale;
      b.background = Picture{0, 190, 1};
      // printedOn gets the same 0, 190 as the background picture above; move one and the other has
      // to follow. It is called after the loop, when the sheet has all its lines.
      objects.push_back(revisionObject(1, {wordBank(b, {"Look and complete.", " ", 1014, 380, {}, s.printedOn(0, 190)}),
                                           scoreBox()}));
    }
    // 2. What are they doing? The sentences stand in the picture.
    {
      Sheet::Style st = earlyStyle();
      st.printed = st.printedNumbers = true;
      st.space = 12;
      Sheet s(st);
      const char* lines[] = {"#1 She is <reading|read> a book.", "#2 They are <play|playing> football.",
                             "#3 I am <eating|eat> an apple.", "#4 He is <sing|singing> a song.",
                             "#5 We are <dancing|dance> now."};
      for (int i = 0; i < 5; ++i) s.line(200, 130 + 80 * i, lines[i]);
      // correct tells which of the two words between the angle brackets is right, counted from 1:
      // in sentence 2, "play|playing" has 2.
      objects.push_back(revisionObject(2, {choosing({.sheet = &s,
                                                     .correct = {1, 2, 1, 2, 1},
                                                     .markHeight = 27,
                                                     .minMark = 63,
                                                     .background = {140, 90, 1}},
                                                    {"Choose.", " "}),
                                           scoreBox()}));
    }
    // 3. Which picture, and what is the game? A letter for each picture, then the
    // missing letters of the game. One score for both.
    {
      Sheet::Style wst = earlyStyle();
      Sheet w(wst);
      const char* lines[] = {"#1 She is playing t[*=ennis] in the park.", "#2 He is playing b[*asketball] at school.",
                             "#3 They are playing b[*adminton] now.", "#4 She is playing the p[*iano] at home.",
                             "#5 He is flying a k[*ite] on the beach."};
      Sheet::Style dst = earlyStyle();
      dst.example.hAlign = "center";
      Sheet d(dst);
      // Two sheets share each row's height: w has the sentence with its missing letters at x 60, d
      // the gap for the picture's letter at x 880. Keeping y common holds a sentence and its
      // letter on one line.
      for (int i = 0; i < 5; ++i) {
        const double y = 250 + 62 * i;
        w.line(60, y, lines[i]);
        d.line(880, y, i == 0 ? "[=!c~3]" : "[!?~3]");
      }
      // Answers for rows 2 to 5: basketball is picture d, so 4, then e, a and b. Row 1 is the
      // example with "c", which is why the third word has no copies and the rest have four.
      WordBank b = bankOf(d, kBold, {"a", "b", "c", "d", "e"}, {4, 4, 0, 4, 4}, {4, 5, 1, 2}, {40, 40},
                          slotRow(5, 40, 180, 30));
      // The buttons stand in one column at x 930, right of the gaps at 880; only the height
      // follows the gap, 3 above its y and rounded to a whole number.
      b.button = [](const Place& p) { return engine::Point{930, std::round(p.y - 3)}; };
      b.background = Picture{60, 62, 1};
      json pictures = json::array();
      const char* shown[] = {"a  piano", "b  kite", "c  tennis", "d  basketball", "e  badminton"};
      for (int i = 0; i < 5; ++i)
        pictures.push_back({{"text", shown[i]}, {"x", 20 + 180 * i}, {"y", 30}, {"width", 160}, {"height", 29}});
      objects.push_back(revisionObject(
          3, {wordBank(b, {"Look, write and complete.", " ", 904, 100, {}, pictures}),
              writing({.sheet = &w,
                       .box = boxOf(kBold, 1),
                       .rubrik = {460, 18, 0},
                       .background = Picture{552, 100, 0}},
                      {"Look, write and complete.", ""}),
              scoreBox()}));
    }
    // 4. Questions to their answers; question 1 and answer c are the example.
    {
      const Role label{kBold, 0xE73132, false, "left"}, body{kLight, 0x000000, false, "left"};
      const char* questions[] = {"What are you doing?",      "Is Tom swimming?",    "What is Anna eating?",
                                 "Are they playing football?", "Where is Dad going?", "Is the baby sleeping?"};
      const char* answers[] = {"Yes, they are.", "No, he isn't.", "I'm reading a book.", "She's eating a pear.",
                               "Yes, she is.",   "He's going to work."};
      json texts = json::array();
      std::vector<engine::Point> starts, ends, buttons;
      // One pass sets question i and answer i side by side, though they do not belong together;
      // the pairing is in answers below. The letter comes from 'a' + i, so the third row has "c".
      for (int i = 0; i < 6; ++i) {
        const double y = 110 + 72 * i;
        texts.push_back(staticText(std::to_string(i + 1), 40, y, 24, 29, label));
        texts.push_back(staticText(curly(questions[i]), 68, y, width(questions[i], false) + 6, 29, body));
        texts.push_back(staticText(std::string(1, static_cast<char>('a' + i)), 490, y, 24, 29, label));
        texts.push_back(staticText(curly(answers[i]), 518, y, width(answers[i], false) + 6, 29, body));
        // Question 1 is the example, so it gets no starting point. Adding 14.5 puts the point at
        // half the text's height of 29.
        if (i > 0) starts.push_back({360, y + 14.5});
        // Answer c is left out for the same reason. End and button are pushed together, so they
        // stay matched by index.
        if (i != 2) {
          ends.push_back({468, y + 14.5});
          buttons.push_back({740, y - 3.5});
        }
      }
      // answers runs over the ends and names the start for each, both counted from 1 without the
      // example. "Yes, they are." is the first end and belongs to question 4, the third start, so
      // the list opens with 3. Leaving out another question or answer shifts these numbers.
      objects.push_back(revisionObject(4, {joining({.starts = starts,
                                                    .ends = ends,
                                                    .buttons = buttons,
                                                    .answers = {3, 1, 2, 5, 4},
                                                    .customTexts = texts,
                                                    .buttonScale = dndScale,
                                                    .background = {20, 90, 1}},
                                                   {"Read and match.", "What are they doing?", 980, 470}),
                                           scoreBox()}));
    }
    // 5. Questions and short answers, then statements.
    {
      Sheet::Style st = earlyStyle();
      st.mode = Sheet::Mode::Padded;
      st.roomBefore = 42;
      Sheet s(st);
      const char* items[][2] = {{"[=Is~11] Anna reading?", "Yes, she [=is~11]."},
                                {"[Are~11] the boys playing?", "No, they [aren't~11]."},
                                {"[Is~11] Dad cooking?", "Yes, he [is~11]."},
                                {"Sam is swimming.", "He [isn't~11] reading."},
                                {"We are singing.", "We [aren't~11] dancing."},
                                {"The cat is sleeping.", "It [isn't~11] eating."}};
      for (int i = 0; i < 6; ++i) {
        s.line(60, 80 + 82 * i, "#" + std::to_string(i + 1) + " " + curly(items[i][0]));
        s.line(88, 118 + 82 * i, curly(items[i][1]));
      }
      objects.push_back(revisionObject(5, {writing({.sheet = &s, .box = boxOf(kBold, 15), .button = beforeGap()},
                                                   {"Read and write.", ""}),
                                           scoreBox()}));
    }
    // 6. Can you ...? The same opening word, then a short answer.
    {
      Sheet::Style st = earlyStyle();
      st.number.hAlign = "center";
      st.roomBefore = 42;
      Sheet s(st);
      // Both gaps of sentence 1 are examples, so the ten gaps of the other five are left to fill.
      // The second gap takes pronoun and verb together.
      const char* lines[] = {"#1 [=Can~9] you swim? Yes, [=I can~12].",
                             "#2 [Can~9] your dad cook? No, [he can't~12].",
                             "#3 [Can~9] Lily ride a bike? Yes, [she can~12].",
                             "#4 [Can~9] you play the piano? No, [I can't~12].",
                             "#5 [Can~9] your friends sing? Yes, [they can~12].",
                             "#6 [Can~9] Max fly a kite? No, [he can't~12]."};
      for (int i = 0; i < 6; ++i) s.line(60, 100 + 76 * i, curly(lines[i]));
      objects.push_back(revisionObject(6, {writing({.sheet = &s, .box = boxOf(kBold, 13), .button = beforeGap()},
                                                   {"Read and write.", ""}),
                                           scoreBox()}));
    }
    // 7. Where are they? The example's word is the last in the bank.
    {
      Sheet::Style st = earlyStyle();
      st.number.hAlign = "center";
      st.roomBefore = 42;
      Sheet s(st);
      const char* lines[] = {"The cat is (#1)[=under~7] the table.", "The ball is (#2)[in~11] the box.",
                             "The book is (#3)[on~11] the chair.", "The dog is (#4)[behind~11] the door.",
                             "The bike is (#5)[next to~11] the tree."};
      for (int i = 0; i < 5; ++i) s.line(50, 190 + 70 * i, lines[i]);
      // With the example's "under" at the end of the bank, the other words keep the numbers 1 to 4
      // in the order of their sentences. Its copies are 0, the others' four, one for each open
      // gap.
      WordBank b = bankOf(s, kBold, {"in", "on", "behind", "next to", "under"}, {4, 4, 4, 4, 0}, {1, 2, 3, 4}, {105, 40},
                          slotRow(5, 105, 100, 16));
      b.buttonScale = dndScale;
      b.button = beforeGap();
      b.background = Picture{600, 170, 1};
      objects.push_back(revisionObject(7, {wordBank(b, {"Look and complete.", "In the garden", 400, 400}), scoreBox()}));
    }
    // Moved only after the last block has pushed its object; the local list is not read again.
    t.objects = std::move(objects);
    return t;
  }();
  return table;
}

}  // namespace ebook
