// Activity book revision 6: jobs, the park and holidays, rooms, the time, past
// questions, going to and will.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/revisionWork/RevisionWorkTableForm.hpp"

namespace ebook {

// The table is made once, on the first call, and later calls return a reference to the same
// object. In its exercises the category lists and bank answers count words from 1, while copies is
// indexed from 0.
const PageTable& revisionWork6Table() {
  using namespace tables::revision;
  using namespace tables::text;
  static const PageTable table = [] {
    PageTable t = revisionWorkTable(6);
    std::vector<ObjectRecord> objects;
    // The digits 3 and 7 show as a tick and a cross only in this font; without the font tag the
    // pupil would see plain digits.
    const std::string tick = "<font face='ITC Zapf Dingbats'>3</font>", cross = "<font face='ITC Zapf Dingbats'>7</font>",
                      question = "<b>?</b>";

    // 1. Jobs, the park and holidays: every word but the example's to its category.
    {
      Sheet s(lateStyle());
      const std::vector<std::string> words{"beach", "bench", "doctor", "farmer", "hotel", "nurse", "pilot", "pond",
                                           "slide", "suitcase", "swing", "teacher", "tent", "ticket", "tree"};
      // Numbers 4, 6, 7 and 12 are farmer, nurse, pilot and teacher; doctor, word 3, is the
      // example and is in no list. Three columns of five lines make 15 places for the 15 words, so
      // a word added to the list also needs a line.
      const auto columns = tables::revision::sortingColumns(
          s, {{"Jobs", "In the park", "On holiday"}, {{4, 6, 7, 12}, {2, 8, 9, 11, 15}, {1, 5, 10, 13, 14}},
              "doctor", 70, 320, 226, 260, 270, 60, 5});
      std::vector<int> copies(15, 3);
      // Index 2 is word 3, doctor. The other words have three copies, one for each column.
      copies[2] = 0;
      WordBank b = bankOf(s, kLight, words, copies, {}, {120, 40}, slotRows(15, 5, 170, 66, 140, 46));
      // Puts the button 44 to the left of the place and 3 above it, rounded to whole units: x =
      // 130.4 gives 86.
      b.button = [](const Place& p) { return engine::Point{std::round(p.x - 44), std::round(p.y - 3)}; };
      b.background = Picture{60, 220, 1};
      ItemRecord r = categoryBank({b, columns.lists}, {"Sort the words.", " ", 940, 42, "bar"});
      tables::revision::addCustomTexts(r, columns.headerTexts);
      objects.push_back(revisionObject(1, {r, scoreBox()}));
    }
    // 2. Rooms: what the pictures show, and the room's name on the line.
    {
      Sheet::Style st = lateStyle();
      st.printed = true;
      st.space = 12;
      Sheet s(st);
      const std::vector<std::string> words{"bathroom", "bedroom", "garage", "garden", "hall", "kitchen", "living room"};
      const std::pair<const char*, const char*> items[] = {{"kitchen", "a cooker and a fridge"}, {"bedroom", "a bed"},
                                                          {"garden", "flowers and grass"},      {"bathroom", "a bath"},
                                                          {"living room", "a sofa and a TV"},   {"hall", "coats by the door"},
                                                          {"garage", "a car"}};
      std::vector<int> answers;
      for (int i = 0; i < 7; ++i) {
        const std::string room = items[i].first;
        s.line(120, 160 + 58 * i,
               "#" + std::to_string(i + 1) + (i == 0 ? " [=" : " [") + room + "~10] " + items[i].second);
        // The answers are looked up because the rooms are asked in a different order from the
        // sorted words: bedroom gives 2, garden 4, bathroom 1. The first room is the example and
        // adds no answer. A room spelled differently from its entry in words would give 7 + 1 = 8,
        // a word that does not exist, so the two lists must match exactly.
        if (i > 0) answers.push_back(static_cast<int>(std::find(words.begin(), words.end(), room) - words.begin()) + 1);
      }
      // The word without copies is kitchen, the example's, at index 5. The other six can each be
      // used in any of the six open lines.
      WordBank b = bankOf(s, kLight, words, {6, 6, 6, 6, 6, 0, 6}, answers, {120, 40}, slotRow(7, 120, 90, 10));
      b.background = Picture{60, 145, 1};
      // printedOn() gets the same corner, 60 and 145, as the background picture above; when the
      // picture moves, both have to change.
      objects.push_back(revisionObject(2, {wordBank(b, {"Look and complete.", " ", 920, 420, {}, s.printedOn(60, 145)}),
                                           scoreBox()}));
    }
    // 3. The clocks to their times; clock a and label 1 are the example.
    {
      const Role mark{kLight, 0xE73431, true, "left"}, label{kLight, 0x000000, false, "center"};
      const double xs[] = {170, 380, 590, 800};
      const char* times[] = {"It's seven o'clock.", "It's half past three.", "It's quarter past ten.", "It's quarter to six."};
      const char* clocks[] = {"7:00", "10:15", "5:45", "3:30"};
      json texts = json::array(), printed = json::array();
      std::vector<engine::Point> starts, ends, buttons;
      for (int i = 0; i < 4; ++i) {
        texts.push_back(staticText(std::string(1, static_cast<char>('a' + i)), xs[i] - 6, 215, 20, 29, mark));
        texts.push_back(staticText("<b><font color='#E73431'>" + std::to_string(i + 1) + "</font></b>" + kNbsp + kNbsp +
                                       curly(times[i]),
                                   xs[i] - 100, 440, 200, 29, label));
        // The clock text is placed from the picture's corner, not the page's: 50 is half its width
        // and 40 the picture's left edge. For the first clock, 170 - 50 - 40 = 80 puts its middle
        // at x = 170 on the page, above its letter.
        printed.push_back({{"text", clocks[i]}, {"x", static_cast<int>(xs[i] - 50 - 40)}, {"y", 20}, {"width", 100},
                           {"height", 80}});
        // The example gets no points to join, so the three lists start with clock b and label 2.
        if (i > 0) {
          starts.push_back({xs[i], 270});
          ends.push_back({xs[i], 400});
          buttons.push_back({xs[i] + 24, 382});
        }
      }
      // The answers go by label and name the clock, both counted without the example. Half past
      // three takes 3, clock d; quarter past ten takes 1, clock b; quarter to six takes 2, clock
      // c. Listed by clock instead, the numbers would be 2, 3, 1, so take care to keep the
      // direction when a time changes.
      objects.push_back(revisionObject(3, {joining({.starts = starts,
                                                    .ends = ends,
                                                    .buttons = buttons,
                                                    .answers = {3, 1, 2},
                                                    .customTexts = texts,
                                                    .background = {40, 90, 1}},
                                                   {"Look and match.", " ", 900, 120, {}, printed}),
                                           scoreBox()}));
    }
    // 4. Did you ...? The question's two words, then the short answer.
    {
      Sheet::Style st = lateStyle();
      st.mode = Sheet::Mode::Inline;
      Sheet s(st);
      const char* lines[] = {"{1} [=Did~5] you [=play~8] football yesterday? [=Yes, I did.~12]",
                             "{2} [Did~5+] you [watch~8] TV last night? [^No, I didn't.~12]",
                             "{3} [Did~5+] Anna [go~8] to the park on Sunday? [^Yes, she did.~12]",
                             "{4} [Did~5+] Tom [eat~8] pizza at the party? [^No, he didn't.~12]"};
      for (int i = 0; i < 4; ++i) s.line(70, 130 + 90 * i, curly(lines[i]));
      // The first sentence has several example gaps, unlike those exercises with a single one, and
      // they are joined here before the sheet is used for the record.
      s.joinExamples(0);
      Writing w{.sheet = &s, .box = boxOf(kLight, 5)};
      // A gap less than 80 from the start of its line is the opening Did, and its button goes in
      // front of the whole line. A short answer stands further along, and its button goes just
      // before the gap.
      w.button = [](const Place& g) {
        if (g.x - g.lineX < 80) return engine::Point{std::round(g.lineX - 46), std::round(g.y - 5.5)};
        return engine::Point{std::round(g.x - 42), std::round(g.y - 5.5)};
      };
      // The question parts first, then the short answers.
      w.order = {0, 2, 4, 1, 3, 5};
      // Tells the three kinds of gap apart by their first answer. Did keeps the limit of 5 from
      // boxOf(), a verb such as watch has no space and gets 10, and an answer such as "No, he
      // didn't." has spaces and gets 15, enough for its 14 characters.
      w.tweak = [](json& b, const Place& g, int) {
        const std::string first = g.answers[0];
        // rfind() from position 0 can match only at the very start, so this tests how the answer
        // begins. The short answers contain did in small letters and do not match.
        if (first.rfind("Did", 0) == 0) return;
        if (first.find(' ') == std::string::npos) {
          b["maxChars"] = 10;
        } else {
          b["maxChars"] = 15;
          b["align"] = "left";
        }
      };
      objects.push_back(revisionObject(4, {writing(w, {"Read and write.", ""}), scoreBox()}));
    }
    // 5. Questions with a question word, and their answers.
    {
      Sheet::Style st = lateStyle();
      st.mode = Sheet::Mode::Inline;
      st.example.hAlign = "center";
      st.roomBefore = 44;
      Sheet s(st);
      const char* lines[] = {"{1} [=Where did you go~17] on holiday? I went to Spain.",
                             "{2} [What did you eat~17] at the party? I ate pizza.",
                             "{3} [When did you arrive~17] at school? At eight o'clock.",
                             "{4} [Who did you see~17] at the park? I saw my friends."};
      for (int i = 0; i < 4; ++i) s.line(80, 140 + 90 * i, curly(lines[i]));
      // The longest answer, When did you arrive, has 19 characters and fits the limit of 25.
      objects.push_back(revisionObject(5, {writing({.sheet = &s, .box = boxOf(kLight, 25), .button = beforeGap()},
                                                   {"Read and write.", ""}),
                                           scoreBox()}));
    }
    // 6. Who did it? The whole question on the line.
    {
      Sheet::Style st = lateStyle();
      st.mode = Sheet::Mode::Inline;
      st.roomBefore = 44;
      Sheet s(st);
      const char* items[][2] = {{"{1} eat / the cake", "[=Who ate the cake?~28]"},
                                {"{2} break / the window", "[Who broke the window?~28]"},
                                {"{3} find / my bag", "[Who found my bag?~28]"}};
      for (int i = 0; i < 3; ++i) {
        // The prompt and its answer line are 50 apart, and the pairs 140 apart: 110 and 160, then
        // 250 and 300, then 390 and 440.
        s.line(120, 110 + 140 * i, items[i][0]);
        s.line(150, 160 + 140 * i, items[i][1]);
      }
      BoxStyle box = boxOf(kLight, 40);
      // boxOf() centres its text; these boxes take a whole question, so the copy is changed to
      // start at the left.
      box.align = "left";
      objects.push_back(revisionObject(6, {writing({.sheet = &s, .box = box, .button = beforeGap()}, {"Write the questions.", ""}),
                                           scoreBox()}));
    }
    // 7. Going to: yes, no or a question, as the sign at the end says.
    {
      Sheet::Style st = lateStyle();
      st.mode = Sheet::Mode::Inline;
      st.example.hAlign = "center";
      st.roomBefore = 44;
      Sheet s(st);
      // curly() gets only the pieces with an apostrophe. The tick and the cross are joined on
      // outside it because their font tags contain straight quotes that have to stay as they are.
      const std::string lines[] = {"{1} I [=am going to visit~16] my grandma. (" + tick + ")",
                                   "{2} We [are going to play~16] tennis. (" + tick + ")",
                                   curly("{3} Tom [isn't going to swim~16] today. (") + cross + ")",
                                   "{4} [Are~5+] you [going to watch~13] the film? (" + question + ")",
                                   curly("{5} They [aren't going to walk~16] to school. (") + cross + ")"};
      for (int i = 0; i < 5; ++i) s.line(60, 120 + 84 * i, lines[i]);
      objects.push_back(revisionObject(7, {writing({.sheet = &s, .box = boxOf(kLight, 25), .button = beforeGap()},
                                                   {"Read and write.", ""}),
                                           scoreBox()}));
    }
    // 8. Will: the future, as the pupils see it.
    {
      Sheet::Style st = lateStyle();
      st.mode = Sheet::Mode::Inline;
      st.example.hAlign = "center";
      st.roomBefore = 44;
      Sheet s(st);
      const char* lines[] = {"{1} [=Will~5] people [=live~8] on the moon?", "{2} I think it [will rain~11] tomorrow.",
                             "{3} We [won't go~11] to school in 2050.", "{4} Robots [will help~11] us at home.",
                             "{5} My sister [will be~11] a doctor.", "{6} [Will~5+] we [fly~8] to the stars?"};
      for (int i = 0; i < 6; ++i) s.line(60, 100 + 76 * i, curly(lines[i]));
      // Needed here as in exercise 4, because the first sentence has two example gaps, Will and
      // live.
      s.joinExamples(0);
      Writing w{.sheet = &s, .box = boxOf(kLight, 15), .button = beforeGap(), .background = Picture{640, 90, 1}};
      // Only the gap that is exactly Will, in sentence 6, is cut to 5 characters. Answers such as
      // will rain start with a small letter, do not match and keep 15.
      w.tweak = [](json& b, const Place& g, int) {
        if (g.answers[0] == "Will") b["maxChars"] = 5;
      };
      objects.push_back(revisionObject(8, {writing(w, {"Read and write.", "In the year 2050", 360, 460}), scoreBox()}));
    }
    t.objects = std::move(objects);
    return t;
  }();
  return table;
}

}  // namespace ebook
