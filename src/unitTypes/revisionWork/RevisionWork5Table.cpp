// Activity book revision 5: words of four topics, the months, the tens, was and were,
// where things are, object pronouns, at and on, and the past simple.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/revisionWork/RevisionWorkTableForm.hpp"

namespace ebook {

namespace {
using namespace tables::text;

// Two printed words in each sentence of the picture, one of them right.
ItemRecord twoWords(const std::vector<std::string>& lines, std::vector<int> correct, const std::string& topic) {
  Sheet::Style st = tables::revision::lateStyle();
  st.printed = st.printedNumbers = true;
  st.space = 12;
  Sheet s(st);
  // Seven sentences need the tighter step: they end at 110 + 62 * 6 = 482, while six at the wide
  // step end at 110 + 74 * 5 = 480, so both lengths fill the same height. Five sentences keep the
  // wide step and end at 406.
  const double step = lines.size() > 6 ? 62 : 74;
  for (std::size_t i = 0; i < lines.size(); ++i) s.line(200, 110 + step * static_cast<double>(i), lines[i]);
  // correct holds one number per sentence, counted from 1 in the order the two words are printed:
  // 2 for was|were means were. The sheet goes in by address and ends with this function, so
  // choosing() has to be done with it when it returns.
  return choosing({.sheet = &s, .correct = std::move(correct), .markHeight = 34, .minMark = 44, .background = {140, 80, 1}},
                  {"Choose.", topic});
}
}  // namespace

// Builds the table on the first call and hands the same object to later callers. A function static
// is set up once even when several threads call, and it lives until the program ends, so the
// reference stays valid. Exercises are appended in order, and the number given to revisionObject()
// has to follow the section's number.
const PageTable& revisionWork5Table() {
  using namespace tables::revision;
  static const PageTable table = [] {
    PageTable t = revisionWorkTable(5);
    std::vector<ObjectRecord> objects;

    // 1. Four topics: every word but the example's to its category.
    {
      Sheet s(lateStyle());
      const std::vector<std::string> words{"actor", "beach", "cloud", "coat",    "dress", "film", "fish", "fog",
                                           "jumper", "popcorn", "scarf", "shell", "snow", "sun", "ticket", "wave"};
      // The lists hold word numbers counted from 1: 4, 5 and 11 are coat, dress and scarf. Number
      // 9, jumper, is in no list because it is the example. A word inserted in the middle shifts
      // the numbers after it, so the lists must change too. Four columns of four lines give 16
      // places, one for the example and 15 for the other words. The call also writes those lines
      // on the sheet, so it comes before the bank is turned into a record.
      const auto columns = tables::revision::sortingColumns(
          s, {{"Clothes", "The sea", "The cinema", "The weather"},
              {{4, 5, 11}, {2, 7, 12, 16}, {1, 6, 10, 15}, {3, 8, 13, 14}},
              "jumper", 50, 240, 268, 220, 318, 44, 4});
      std::vector<int> copies(16, 4);
      // copies is indexed from 0 while the lists count from 1, so word 9 is copies[8]. Zero leaves
      // the example's word nothing to place; the others have four, one for each column.
      copies[8] = 0;
      // The answers stay empty here, since the accepted words are passed separately as
      // columns.lists.
      WordBank b = bankOf(s, kLight, words, copies, {}, {130, 40}, slotRows(16, 4, 212, 66, 152, 46));
      b.background = Picture{40, 262, 1};
      ItemRecord r = categoryBank({b, columns.lists}, {"Sort the words.", " ", 944, 42, "bar"});
      // The headings can go in only after categoryBank() has made the record, because they are
      // added to that record's own settings.
      tables::revision::addCustomTexts(r, columns.headerTexts);
      objects.push_back(revisionObject(1, {r, scoreBox()}));
    }
    // 2. The months: the first letters go in the boxes.
    {
      Sheet::Style st = lateStyle();
      st.mode = Sheet::Mode::Inline;
      st.example.hAlign = "center";
      Sheet s(st);
      const std::pair<const char*, const char*> months[] = {
          {"[*:Jan]", "uary"}, {"[*Feb]", "ruary"}, {"[*Mar]", "ch"},   {"[*Apr]", "il"},
          {"[*Ma]", "y"},      {"[*Ju]", "ne"},     {"[*Ju]", "ly"},    {"[*Aug]", "ust"},
          {"[*Sept]", "ember"}, {"[*Octo]", "ber"},  {"[*Novem]", "ber"}, {"[*Decem]", "ber"}};
      for (int i = 0; i < 12; ++i) {
        // Whole-number division picks the column and the remainder picks the row: July, i = 6,
        // lands at x = 560, y = 110, the top of the second column.
        const double x = 100 + 460 * (i / 6), y = 110 + 72 * (i % 6);
        s.line(x, y, "#" + std::to_string(i + 1) + " " + months[i].first + " " + months[i].second);
      }
      // A box holds a single character here, which is why each one is narrowed to 22.
      objects.push_back(revisionObject(2, {writing({.sheet = &s,
                                                    .box = boxOf(kLight, 1),
                                                    .tweak = [](json& b, const Place&, int) { b["width"] = 22; }},
                                                   {"Write the months.", ""}),
                                           scoreBox()}));
    }
    // 3. The tens as words.
    {
      Sheet::Style st = lateStyle();
      st.example.hAlign = "center";
      st.numberWidth = 40;
      Sheet s(st);
      const char* tens[] = {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety", "one hundred"};
      for (int i = 0; i < 9; ++i) {
        // The numeral comes from the index, from 20 + 10 * 0 = 20 to 20 + 10 * 8 = 100, so tens
        // has to stay in rising order with no number left out. The equals sign is added for i = 0
        // alone and makes twenty the example.
        const std::string numeral = std::to_string(20 + 10 * i);
        s.line(220, 80 + 54 * i,
               "#" + std::to_string(i + 1) + " " + numeral + (i == 0 ? " [=" : " [") + tens[i] + "~21]");
      }
      // Fifteen characters cover the longest answer, one hundred, which has 11. The width goes
      // 240, 241, 242 and round again with the index.
      objects.push_back(revisionObject(3, {writing({.sheet = &s,
                                                    .box = boxOf(kLight, 15),
                                                    .tweak = [](json& b, const Place&, int i) { b["width"] = 240 + i % 3; }},
                                                   {"Write the numbers.", ""}),
                                           scoreBox()}));
    }
    // 4. Was or were?
    objects.push_back(revisionObject(
        4, {twoWords({"#1 Yesterday I <was|were> at home.", "#2 We <was|were> at the beach.", "#3 The film <was|were> great.",
                      "#4 My friends <was|were> at the cinema.", "#5 It <was|were> cold and windy.",
                      "#6 The shells <was|were> very pretty."},
                     {1, 2, 1, 2, 1, 2}, "Yesterday"),
            scoreBox()}));
    // 5. Where is it? The example's word is also the third slot's, which can be placed.
    {
      Sheet::Style st = lateStyle();
      st.mode = Sheet::Mode::Inline;
      st.example.hAlign = "center";
      // Keeps space in the line for the button that beforeGap() puts in front of the gap, so the
      // two settings belong together.
      st.roomBefore = 44;
      Sheet s(st);
      const char* lines[] = {"{1} The fish is [=in~11] the sea.", "{2} The cat is sleeping [under~11] the table.",
                             "{3} My hat is [on~11] my head.", "{4} The shells are [in~11] the bag.",
                             "{5} The dog is [under~11] the chair."};
      for (int i = 0; i < 5; ++i) s.line(90, 190 + 70 * i, lines[i]);
      // Words 2 and 3 are both "in". The first has no copies, so sentence 4 has to name 3 and not
      // 2. The answers leave out the example and run under, on, in, under for sentences 2 to 5.
      WordBank b = bankOf(s, kLight, {"on", "in", "in", "under"}, {4, 0, 4, 4}, {4, 1, 3, 4}, {122.75, 40},
                          slotRow(4, 122.75, 100, 20));
      b.buttonScale = 1;
      b.button = beforeGap();
      b.background = Picture{640, 170, 1};
      objects.push_back(revisionObject(5, {wordBank(b, {"Read and complete.", "At the seaside", 360, 400}), scoreBox()}));
    }
    // 6. Object pronouns; the last word is the example's.
    {
      Sheet::Style st = lateStyle();
      st.mode = Sheet::Mode::Inline;
      st.roomBefore = 44;
      Sheet s(st);
      const char* lines[] = {"{1} I can see [=you~7]. Can you see me?", "{2} Tom is my friend. I like [him~7].",
                             "{3} Anna is here. Look at [her~7]!", "{4} Where is my ball? I can't find [it~7].",
                             "{5} We are here. Can you help [us~7]?", "{6} Mum and Dad are at home. Call [them~7].",
                             "{7} I'm lost! Please help [me~7]!"};
      for (int i = 0; i < 7; ++i) s.line(90, 160 + 58 * i, curly(lines[i]));
      // The answers stand for him, her, it, us, them and me in sentences 2 to 7. The other words
      // have six copies, one for each open sentence. The width 83.4 is given for the words and
      // again to slotRow(), and the two have to agree.
      WordBank b = bankOf(s, kLight, {"me", "him", "her", "it", "us", "them", "you"}, {6, 6, 6, 6, 6, 6, 0},
                          {2, 3, 4, 5, 6, 1}, {83.4, 40}, slotRow(7, 83.4, 90, 14));
      b.buttonScale = 1;
      b.button = beforeGap();
      // An empty optional: this exercise has no picture behind it.
      b.background = std::nullopt;
      objects.push_back(revisionObject(6, {wordBank(b, {"Read and complete.", ""}), scoreBox()}));
    }
    // 7. At or on?
    objects.push_back(revisionObject(
        7, {twoWords({"#1 I get up <at|on> seven o'clock.", "#2 We go swimming <at|on> Saturday.",
                      "#3 The film starts <at|on> six.", "#4 My birthday is <at|on> Monday.", "#5 I go to bed <at|on> nine."},
                     {1, 2, 1, 2, 1}, "My week"),
            scoreBox()}));
    // 8. Yesterday: the past or the present?
    objects.push_back(revisionObject(
        8, {twoWords({"#1 Yesterday I <played|play> football.", "#2 Last week we <go|went> to the sea.",
                      "#3 She <watched|watches> a film yesterday.", "#4 They <swim|swam> in the sea last summer.",
                      "#5 I <ate|eat> popcorn at the cinema yesterday.", "#6 Last night it <rains|rained>.",
                      "#7 We <saw|see> a big fish yesterday."},
                     {1, 2, 1, 2, 1, 2, 1}, "Last week"),
            scoreBox()}));
    // 9. The past of the verb in brackets.
    {
      Sheet::Style st = lateStyle();
      st.mode = Sheet::Mode::Inline;
      st.example.hAlign = "center";
      st.roomBefore = 44;
      Sheet s(st);
      const char* lines[] = {"{1} Yesterday I [=played~12] football. (play)", "{2} We [went~12] to the park. (go)",
                             "{3} She [watched~12] TV. (watch)",            "{4} They [swam~12] in the sea. (swim)",
                             "{5} Tom [ate~12] an apple. (eat)",            "{6} I [saw~12] a film. (see)",
                             "{7} Mum [cooked~12] dinner. (cook)",          "{8} We [had~12] a party. (have)"};
      for (int i = 0; i < 8; ++i) s.line(110, 90 + 60 * i, lines[i]);
      // The longest answer, watched, has 7 characters and fits the limit of 10.
      objects.push_back(revisionObject(9, {writing({.sheet = &s,
                                                    .box = boxOf(kLight, 10),
                                                    .button = beforeGap(),
                                                    .tweak = [](json& b, const Place&, int i) { b["width"] = 140 + i % 3; }},
                                                   {"Write.", ""}),
                                           scoreBox()}));
    }
    // 10. What they did not do.
    {
      Sheet::Style st = lateStyle();
      st.mode = Sheet::Mode::Inline;
      st.example.hAlign = "center";
      st.roomBefore = 44;
      Sheet s(st);
      const char* lines[] = {"{1} I [=didn't play~17] tennis. (not play)", "{2} We [didn't go~17] to school. (not go)",
                             "{3} She [didn't watch~17] TV. (not watch)", "{4} They [didn't eat~17] fish. (not eat)"};
      for (int i = 0; i < 4; ++i) s.line(110, 130 + 90 * i, curly(lines[i]));
      // The longest answer, didn't watch, has 12 characters and fits the limit of 15. The boxes
      // share one width, whatever their index.
      objects.push_back(revisionObject(10, {writing({.sheet = &s,
                                                     .box = boxOf(kLight, 15),
                                                     .button = beforeGap(),
                                                     .tweak = [](json& b, const Place&, int) { b["width"] = 191; }},
                                                    {"Write.", ""}),
                                            scoreBox()}));
    }
    // The list is moved out, so an exercise has to be appended before this line to reach the
    // table.
    t.objects = std::move(objects);
    return t;
  }();
  return table;
}

}  // namespace ebook
