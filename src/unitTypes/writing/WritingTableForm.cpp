/*
 * Turns one WritingUnit into a page table with three objects: a scrolling model text, the story
 * exercise and a free writing page. writingTable is the entry point and calls one builder for each
 * object. The story builder walks the lines once, placing words while it gathers gap and button
 * positions, then writes the settings of the two exercises as JSON. Gaps, buttons and answers are
 * matched by position alone, so the gaps must stand in the lines in the order of the answers.
 */
#include "unitTypes/writing/WritingTableForm.hpp"

#include "unitTypes/records/TextMetrics.hpp"

namespace ebook::tables {
namespace {
constexpr double kLineX = 150, kFirstLineY = 175, kLineGap = 40, kLineHeight = 29.4;
constexpr double kGapWidth = 115, kGapHeight = 40;
// Room for a check button: the no-break spaces the story leaves before a gap or a pair.
const std::string kButtonRoom = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";
constexpr int kGapUnderscores = 12;
constexpr std::uint32_t kWorkedColour = 0x00A4B8;

const std::uint32_t kRed = 0xDD042B;

// Index 0 gives 175 and index 3 gives 175 + 3 * 40 = 295.
double lineY(std::size_t index) { return kFirstLineY + kLineGap * static_cast<double>(index); }

// The model text: one long picture in a pane that the reader scrolls.
ObjectRecord modelText(const WritingUnit& u) {
  ItemRecord pane = item("MyScrollPane", {{"x", 0}, {"y", 0}, {"width", 1024}, {"height", 582}, {"verticalLayout", false}});
  // The white page and the picture take the same height. With a modelHeight of 1300 in a pane 582
  // high, 718 remains to scroll.
  ItemRecord page = item("Quad", {{"width", 1024}, {"height", u.modelHeight}, {"color", 0xFFFFFF}});
  ItemRecord text = item("DisplayExercise", nullptr, placement(notPlaced(), placed(0, 0)));
  text.demo = {{"picture", {{"width", 1024}, {"height", u.modelHeight}, {"label", u.modelLabel}}}};
  pane.content = {page, text};
  return untitled(1, 1, {pane});
}

// The story: its lines as static texts, the bank's gaps and the marked pairs.
ObjectRecord storyGapFill(const WritingUnit& u) {
  const TextStyle style;  // VAG Rounded Std Light 20, black, left
  json texts = json::array(), gaps = json::array(), buttons = json::array();
  // Each blank has the same number of underscores, so one measured width serves to centre them
  // all.
  const double underline = underscoresWidth(kGapUnderscores, style);
  // Counts across the whole story, not per line, so firstGapX applies to one gap only.
  std::size_t gapIndex = 0;
  for (std::size_t l = 0; l < u.lines.size(); ++l) {
    TextLine line(kLineX, lineY(l), style);
    for (const StoryPiece& p : u.lines[l]) {
      switch (p.kind) {
        case StoryPiece::Kind::Words:
          line.add(p.text);
          break;
        case StoryPiece::Kind::Gap: {
          // The check button lies left of the gap, as gapButtonDx is negative in both units;
          // without this room it would cover the words before.
          line.add(kButtonRoom);
          // The first gap stands where the page puts it; the others follow their words.
          double start = gapIndex == 0 ? line.addAt(u.firstGapX + kGapWidth / 2 - underline / 2, underscores(kGapUnderscores))
                                       : line.add(underscores(kGapUnderscores));
          // The first gap stands exactly where the page puts it, over its blank.
          double gx = gapIndex == 0 ? u.firstGapX : start + underline / 2 - kGapWidth / 2, gy = line.y() - u.gapRaise;
          // Gap and button are pushed together, so index i means the same gap in both lists and in
          // the answers. In Writing 1 the first gap has x 418 and its button 418 - 47.95 = 370.05.
          gaps.push_back({gx, gy});
          buttons.push_back({gx + u.gapButtonDx, gy + u.gapButtonDy});
          ++gapIndex;
          break;
        }
        case StoryPiece::Kind::Worked: {
          // Slots count from 1, so workedSlot must lie between 1 and the bank's size; the index is
          // not checked.
          const std::string& word = u.bank[static_cast<std::size_t>(u.workedSlot - 1)];
          double w = textWidth(word, style.font, style.size, u.workedBold);
          // The underscores are centred on the word, whose left edge is workedX. Nothing is added
          // to gaps and gapIndex stays as it is, so the worked example takes no answer.
          line.addAt(u.workedX + w / 2 - underline / 2, underscores(kGapUnderscores));
          break;
        }
        case StoryPiece::Kind::Choice: {
          // A pair without a sentence number, such as cat / dog, is printed in the run of the line
          // and gets no marks or check button.
          if (p.marks < 0) {
            line.add("<b>" + p.text + " / " + p.other + "</b>");
            break;
          }
          // The sentence number picks the row of marks, so it must be 0 or 1.
          const Box& a = u.marks[p.marks][0];
          const Box& b = u.marks[p.marks][1];
          // The pair is printed bold: centred in its marks by its bold width.
          double wa = textWidth(p.text, style.font, style.size, true), wb = textWidth(p.other, style.font, style.size, true),
                 ws = textWidth("/", style.font, style.size, true);
          line.add(kButtonRoom);
          line.addAt(a.x + (a.width - wa) / 2, "<b>" + p.text + "</b>");
          // The slash is centred between the two marks. In Writing 1 the first mark ends at 320 +
          // 40 = 360 and the second begins at 373, so its centre is 366.5.
          line.addAt((a.x + a.width + b.x) / 2 - ws / 2, "<b>/</b>");
          line.addAt(b.x + (b.width - wb) / 2, "<b>" + p.other + "</b>");
          // The words after the pair begin past the second mark's outline.
          line.addAt(b.x + b.width, "");
          break;
        }
      }
    }
    // One text per story line, 1000 - 150 = 850 wide.
    texts.push_back(line.record(1000 - kLineX, kLineHeight));
  }
  // The worked example's word, written over its gap in the example's colour.
  TextStyle example = style;
  example.color = kWorkedColour;
  example.bold = u.workedBold;
  texts.push_back(staticText(u.bank[static_cast<std::size_t>(u.workedSlot - 1)], u.workedX, u.workedY, 140,
                             kLineHeight, example));

  // The bank: one row across the top, six tiles of each word but the worked example's.
  static const double bankX[] = {52, 187.8, 322.6, 457.4, 592.2, 727, 862.2};
  json bankXY = json::array(), copies = json::array(), finals = json::array();
  // bankX has seven positions, so a bank may hold no more than seven words.
  for (std::size_t i = 0; i < u.bank.size(); ++i) {
    bankXY.push_back({bankX[i], 79.95});
    // The worked word keeps its place in the row but has 0 copies: in Writing 1 that is Sunday,
    // index 4 for slot 5.
    copies.push_back(static_cast<int>(i) + 1 == u.workedSlot ? 0 : 6);
  }
  // Slots become words here: answers beginning 1, 2, 7 in Writing 1 give park, ball, big.
  for (int slot : u.answers) finals.push_back(u.bank[static_cast<std::size_t>(slot - 1)]);

  json dnd = placement(placed(417, 18), placed(u.backgroundX, u.backgroundY));
  dnd["addClickBG"] = true;
  dnd["setTextsColors"] = {kRed, 0x20EE00, 0xDC4C3C, 0x666666, kRed};
  dnd["setTextsFormat"] = {"VAG Rounded Std Light", 20, true};
  dnd["drBackground"] = false;
  dnd["setDropMCsXY"] = bankXY;
  // The tiles have the size of the gaps, but as plain numbers, so a change to kGapWidth or
  // kGapHeight does not reach them.
  dnd["setDropMCsDimensions"] = layout::sizes(static_cast<int>(u.bank.size()), 115, 40);
  dnd["setDropMCsTexts"] = u.bank;
  dnd["setDropMCsTimes"] = copies;
  dnd["setHitMCsXY"] = gaps;
  // The count comes from the gaps found in the lines, so sizes and scales keep step with them; the
  // unit's answers must have that many entries too.
  dnd["setHitMCsDimensions"] = layout::sizes(static_cast<int>(gaps.size()), kGapWidth, kGapHeight);
  dnd["setHitButtonsXY"] = buttons;
  dnd["setHitButtonsScale"] = layout::repeat(static_cast<int>(gaps.size()), 0.9);
  dnd["setFinalTexts"] = finals;
  dnd["setAnswers"] = u.answers;
  dnd["filterColor"] = 0x0000FF;
  dnd["customTexts"] = texts;
  ItemRecord dragAndDrop = item("DragAndDropExercise", nullptr, dnd);
  // The score box lists its exercises by the ids dnd and mc, so a renamed id must be changed there
  // as well.
  dragAndDrop.id = "dnd";

  json choicesXY = json::array(), choicesSize = json::array(), buttonsXY = json::array();
  for (int s = 0; s < 2; ++s) {
    choicesXY.push_back({{u.marks[s][0].x, u.marks[s][0].y}, {u.marks[s][1].x, u.marks[s][1].y}});
    choicesSize.push_back({{u.marks[s][0].width, u.marks[s][0].height}, {u.marks[s][1].width, u.marks[s][1].height}});
    // These are positions on the page, unlike the gap buttons, which are offsets from their gap.
    buttonsXY.push_back({u.markButtons[s][0], u.markButtons[s][1]});
  }
  json mc = placement(notPlaced(), notPlaced());
  mc["setSentencesType"] = {"rectangle", "rectangle"};
  mc["setChoicesXY"] = choicesXY;
  mc["setChoicesDimensions"] = choicesSize;
  mc["setChoicesColors"] = {{3, 3}, {3, 3}};
  // One value serves both sentences, so a unit must have its right words on the same side of both
  // pairs.
  mc["setCorrectSentenceChoices"] = {u.correctChoice, u.correctChoice};
  mc["setCheckButtonsXY"] = buttonsXY;
  mc["setCheckButtonsScale"] = {0.9, 0.9};
  mc["setHelp"] = {false, 2, 1};
  ItemRecord multipleChoice = item("MultipleChoiceExercise", nullptr, mc);
  multipleChoice.id = "mc";

  ItemRecord score = item("ScoreBox", {{"exercises", {"mc", "dnd"}}});
  return untitled(1, 2, {dragAndDrop, multipleChoice, score});
}

// Free writing: one large box over eleven ruled lines, under the unit's heading.
ObjectRecord freeWriting(const WritingUnit& u) {
  static const double ruleY[] = {133, 159, 184, 210, 234, 259, 284, 309, 334, 359, 384};
  static const double ruleWidth[] = {717, 715, 713, 711, 709, 707, 705, 703, 701, 711, 713};
  json texts = json::array();
  // The count of 11 must match both arrays. Each rule has 68 underscores and its own y and width,
  // as the steps between rules are not even.
  for (std::size_t i = 0; i < 11; ++i) texts.push_back(staticText(underscores(68), 167, ruleY[i], ruleWidth[i], 29));
  TextStyle heading;
  heading.font = "KG Second Chances Solid";
  heading.size = 24;
  heading.color = 0xE73132;
  texts.push_back(staticText(u.heading, 169, 90, 711, 36, heading));

  // A single wrapping box reaches from y 130 to 409, over the rules that start at 133 to 384, so
  // the text runs on from rule to rule.
  json box = {{"id", 1},
              {"x", 173},
              {"y", 130},
              {"width", 670},
              {"height", 279},
              {"font", "VAG Rounded Std Bold"},
              {"size", 20},
              {"color", kRed},
              {"bold", true},
              {"align", "left"},
              {"wordWrap", true},
              {"vAlign", "top"},
              {"maxChars", 834},
              {"case_sensitive", false},
              {"answers", json::array()}};
  json s = {{"x", 0}, {"y", 0}, {"rubrik", pictureAt(u.writingRubrikX, 18)}};
  s["addSentence"] = json::array({{{"id", 1}, {"button", pictureAt(42, 77)}, {"texts", {box}}}});
  s["customTexts"] = texts;
  return untitled(1, 3, {item("WriteExercise", nullptr, s)});
}
}  // namespace

// The -1 is a filler in pieces other than a choice, where marks is not read.
StoryPiece words(const std::string& text) { return {StoryPiece::Kind::Words, text, "", -1}; }
StoryPiece gap() { return {StoryPiece::Kind::Gap, "", "", -1}; }
StoryPiece worked() { return {StoryPiece::Kind::Worked, "", "", -1}; }
StoryPiece choice(const std::string& first, const std::string& second, int sentence) {
  return {StoryPiece::Kind::Choice, first, second, sentence};
}

PageTable writingTable(const WritingUnit& u) {
  PageTable t = shortTable("Writing", u.number, "Writing", "Writing {unit}, loading exercise : {obj}/{objs}",
                           "Writing {unit} Exercise Load Error !!!", true);
  // Part 2 and beyond have no case and no default branch.
  t.silentParts = {2};
  t.withWordlist = true;
  // The order matches the numbers 1, 2 and 3 that the builders give their objects.
  t.objects = {modelText(u), storyGapFill(u), freeWriting(u)};
  return t;
}

}  // namespace ebook::tables
