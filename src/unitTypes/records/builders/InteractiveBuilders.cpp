/*
 * Describes the interactive exercises to the record system, one function per kind. Each returns a
 * KindBuilder holding the accepted constructor arguments, a lambda that creates the exercise, and
 * a chain of named settings that turn a JSON value into typed setter calls. The order of the chain
 * matters, because some settings must come before others; those given with `after` wait until the
 * exercise has been added. The registration function at the end puts all the builders into the map
 * under their kind names.
 */
#include "unitTypes/records/builders/InteractiveBuilders.hpp"

#include "exercises/choose/MultipleChoiceExercise.hpp"
#include "exercises/colour/ColorClickExercise.hpp"
#include "exercises/drag/DragAndDropCategoriesExercise.hpp"
#include "exercises/drag/DragAndDropExercise.hpp"
#include "exercises/drag/DragAndDropPicturesExercise.hpp"
#include "exercises/match/MatchingExercise.hpp"
#include "exercises/picturePlacing/Click2ClickPictureGame.hpp"
#include "exercises/point/PointExercise.hpp"
#include "exercises/wordGrid/CryptexGame.hpp"
#include "unitTypes/records/builders/KindBuilder.hpp"

namespace ebook {
namespace {
using json = nlohmann::json;
using XY = std::array<double, 2>;
using XYs = std::vector<XY>;
using Numbers = std::vector<double>;
using Ints = std::vector<int>;
using Strings = std::vector<std::string>;

// "addClickBG": true attaches a new background catcher.
template <class E>
void clickBG(E& e, const json& v, PageBuildContext&) {
  // With false nothing is attached, the same as leaving the setting out. The value must be a real
  // JSON boolean, as get<bool> throws on a number such as 1.
  if (v.get<bool>()) e.addClickBG(ClickBG::create());
}

// The settings every word drag-and-drop shares, in the order the kind needs them.
template <class E>
KindBuilder<E>& wordDragAndDrop(KindBuilder<E>& b) {
  // Works on the caller's builder and returns it by reference, so a kind can chain its own
  // settings after these. Positions and dimensions are lists of pairs: [[10, 20], [30, 40]] gives
  // two entries, and a pair with a single number throws.
  b.set("addClickBG", &clickBG<E>)
      .set("setTextsColors",
           [](E& e, const json& v, PageBuildContext&) {
             // All five colours are needed, as at() throws on a shorter list; a sixth would be
             // ignored.
             e.setTextsColors(v.at(0).get<std::uint32_t>(), v.at(1).get<std::uint32_t>(), v.at(2).get<std::uint32_t>(),
                              v.at(3).get<std::uint32_t>(), v.at(4).get<std::uint32_t>());
           })
      .set("setTextsFormat",
           [](E& e, const json& v, PageBuildContext&) {
             // The third entry may be left out and then counts as false: ["Arial", 20] calls
             // setTextsFormat("Arial", 20, false).
             e.setTextsFormat(v.at(0).get<std::string>(), v.at(1).get<double>(), v.size() > 2 && v[2].get<bool>());
           })
      .set("drBackground", [](E& e, const json& v, PageBuildContext&) { e.setDrBackground(v.get<bool>()); })
      .set("setDropMCsXY", [](E& e, const json& v, PageBuildContext&) { e.setDropMCsXY(v.get<XYs>()); })
      .set("setDropMCsDimensions", [](E& e, const json& v, PageBuildContext&) { e.setDropMCsDimensions(v.get<XYs>()); })
      .set("setDropMCsTexts", [](E& e, const json& v, PageBuildContext&) { e.setDropMCsTexts(v.get<Strings>()); })
      .set("setDropMCsTimes", [](E& e, const json& v, PageBuildContext&) { e.setDropMCsTimes(v.get<Ints>()); })
      .set("setHitMCsXY", [](E& e, const json& v, PageBuildContext&) { e.setHitMCsXY(v.get<XYs>()); })
      .set("setHitMCsDimensions", [](E& e, const json& v, PageBuildContext&) { e.setHitMCsDimensions(v.get<XYs>()); })
      .set("setHitButtonsXY", [](E& e, const json& v, PageBuildContext&) { e.setHitButtonsXY(v.get<XYs>()); })
      .set("setHitButtonsScale", [](E& e, const json& v, PageBuildContext&) { e.setHitButtonsScale(v.get<Numbers>()); })
      .set("filterColor", [](E& e, const json& v, PageBuildContext&) { e.filterColor = v.get<std::uint32_t>(); });
  return b;
}

// The word drag-and-drop with flat lists: one number per entry in its answers and one string per
// entry in its final texts.
KindBuilder<DragAndDropExercise> dragAndDrop() {
  KindBuilder<DragAndDropExercise> b("DragAndDropExercise", {"notification", "text"}, [](const RecordArgs& a) {
    return DragAndDropExercise::create(a.notification(), a.text());
  });
  // The chain changes b itself through the returned reference, so the shared settings stand before
  // the two added here.
  wordDragAndDrop(b)
      .set("setFinalTexts",
           [](DragAndDropExercise& e, const json& v, PageBuildContext&) { e.setFinalTexts(v.get<Strings>()); })
      .set("setAnswers", [](DragAndDropExercise& e, const json& v, PageBuildContext&) { e.setAnswers(v.get<Ints>()); });
  return b;
}

// Shares the word settings with dragAndDrop() but nests its answers and final texts one level
// deeper, so such settings cannot be copied from a record of one kind to the other.
KindBuilder<DragAndDropCategoriesExercise> categories() {
  KindBuilder<DragAndDropCategoriesExercise> b("DragAndDropCategoriesExercise", {"notification", "text"},
                                               [](const RecordArgs& a) {
                                                 return DragAndDropCategoriesExercise::create(a.notification(), a.text());
                                               });
  // Each outer entry is a list of its own: [[1, 3], [2]] hands over two lists, of two numbers and
  // one. A flat [1, 2] throws, even where every list would have a single number.
  wordDragAndDrop(b)
      .set("setAnswers", [](DragAndDropCategoriesExercise& e, const json& v,
                            PageBuildContext&) { e.setAnswers(v.get<std::vector<Ints>>()); })
      .set("setFinalDragTexts", [](DragAndDropCategoriesExercise& e, const json& v,
                                   PageBuildContext&) { e.setFinalDragTexts(v.get<std::vector<Strings>>()); })
      .set("setFinalTexts", [](DragAndDropCategoriesExercise& e, const json& v,
                               PageBuildContext&) { e.setFinalTexts(v.get<std::vector<Strings>>()); });
  return b;
}

// The picture version does not use wordDragAndDrop: its pieces have percentages in place of
// dimensions and no texts, so its chain is written out in full.
KindBuilder<DragAndDropPicturesExercise> pictures() {
  using E = DragAndDropPicturesExercise;
  KindBuilder<E> b("DragAndDropPicturesExercise", {"notification", "text"},
                   [](const RecordArgs& a) { return E::create(a.notification(), a.text()); });
  // helpOn needs both flags, as [true] alone throws. showMCsExist is a plain field and stands
  // before the two setShowMCs settings, so the flag is already set when those run.
  b.set("helpOn", [](E& e, const json& v, PageBuildContext&) { e.helpOn(v.at(0).get<bool>(), v.at(1).get<bool>()); })
      .set("addClickBG", &clickBG<E>)
      .set("setColors",
           [](E& e, const json& v, PageBuildContext&) {
             // Three colours are read here, against five in the word version's setTextsColors; a
             // shorter list throws.
             e.setColors(v.at(0).get<std::uint32_t>(), v.at(1).get<std::uint32_t>(), v.at(2).get<std::uint32_t>());
           })
      .set("setDropMCsXY", [](E& e, const json& v, PageBuildContext&) { e.setDropMCsXY(v.get<XYs>()); })
      .set("setDropMCsPercent", [](E& e, const json& v, PageBuildContext&) { e.setDropMCsPercent(v.get<Numbers>()); })
      .set("setDropMCsTimes", [](E& e, const json& v, PageBuildContext&) { e.setDropMCsTimes(v.get<Ints>()); })
      .set("setHitMCsXY", [](E& e, const json& v, PageBuildContext&) { e.setHitMCsXY(v.get<XYs>()); })
      .set("setHitMCsPercent", [](E& e, const json& v, PageBuildContext&) { e.setHitMCsPercent(v.get<Numbers>()); })
      .set("setHitMCsCheckButtonsXY",
           [](E& e, const json& v, PageBuildContext&) { e.setHitMCsCheckButtonsXY(v.get<XYs>()); })
      .set("setHitMCsCheckButtonsPercent",
           [](E& e, const json& v, PageBuildContext&) { e.setHitMCsCheckButtonsPercent(v.get<Numbers>()); })
      .set("setAnswers", [](E& e, const json& v, PageBuildContext&) { e.setAnswers(v.get<Ints>()); })
      .set("showMCsExist", [](E& e, const json& v, PageBuildContext&) { e.showMCsExist = v.get<bool>(); })
      .set("setShowMCsXY", [](E& e, const json& v, PageBuildContext&) { e.setShowMCsXY(v.get<XYs>()); })
      .set("setShowMCsPercent", [](E& e, const json& v, PageBuildContext&) { e.setShowMCsPercent(v.get<Numbers>()); })
      // The help flags before the placement, the click catcher between the position and
      // the rubric.
      .lead({"helpOn", "x", "y", "addClickBG"});
  return b;
}

KindBuilder<MatchingExercise> matching() {
  using E = MatchingExercise;
  KindBuilder<E> b("MatchingExercise", {"notification", "text"},
                   [](const RecordArgs& a) { return E::create(a.notification(), a.text()); });
  // Places and scales are given separately for starts, ends and the ends' check buttons. Answers
  // are nested, so that one entry can hold several numbers: [[1, 2], [3]] is two entries, the
  // first with two.
  b.set("addClickBG", &clickBG<E>)
      .set("setStartsXY", [](E& e, const json& v, PageBuildContext&) { e.setStartsXY(v.get<XYs>()); })
      .set("setStartsScale", [](E& e, const json& v, PageBuildContext&) { e.setStartsScale(v.get<Numbers>()); })
      .set("setEndsXY", [](E& e, const json& v, PageBuildContext&) { e.setEndsXY(v.get<XYs>()); })
      .set("setEndsScale", [](E& e, const json& v, PageBuildContext&) { e.setEndsScale(v.get<Numbers>()); })
      .set("setEndsCheckButtonsXY", [](E& e, const json& v, PageBuildContext&) { e.setEndsCheckButtonsXY(v.get<XYs>()); })
      .set("setEndsCheckButtonsScale",
           [](E& e, const json& v, PageBuildContext&) { e.setEndsCheckButtonsScale(v.get<Numbers>()); })
      .set("setAnswers", [](E& e, const json& v, PageBuildContext&) { e.setAnswers(v.get<std::vector<Ints>>()); })
      .set("setColorLines", [](E& e, const json& v, PageBuildContext&) {
        // Colours left out at the end of the list get their own fallback. A list of one colour
        // replaces the first and leaves 0x33A700, 0xDC4C3C and 0x0072BC for the rest. The fourth
        // falls back to the same value as the first does but does not follow it when the first is
        // given. An empty list gives all four fallbacks.
        auto c = v.get<std::vector<std::uint32_t>>();
        e.setColorLines(c.size() > 0 ? c[0] : 0x0072BC, c.size() > 1 ? c[1] : 0x33A700, c.size() > 2 ? c[2] : 0xDC4C3C,
                        c.size() > 3 ? c[3] : 0x0072BC);
      });
  return b;
}

KindBuilder<MultipleChoiceExercise> multipleChoice() {
  using E = MultipleChoiceExercise;
  KindBuilder<E> b("MultipleChoiceExercise", {"notification", "text"},
                   [](const RecordArgs& a) { return E::create(a.notification(), a.text()); });
  // The choice settings are nested one level deeper than the check button ones. [[[10, 20], [60,
  // 20]], [[10, 80]]] for setChoicesXY is two entries, the first with two places and the second
  // with one, whereas setCheckButtonsXY takes a plain list of pairs.
  b.set("setSentencesType", [](E& e, const json& v, PageBuildContext&) { e.setSentencesType(v.get<Strings>()); })
      .set("setChoicesXY", [](E& e, const json& v, PageBuildContext&) { e.setChoicesXY(v.get<std::vector<XYs>>()); })
      .set("setChoicesDimensions",
           [](E& e, const json& v, PageBuildContext&) { e.setChoicesDimensions(v.get<std::vector<XYs>>()); })
      .set("setChoicesPercent",
           [](E& e, const json& v, PageBuildContext&) { e.setChoicesPercent(v.get<std::vector<Numbers>>()); })
      .set("setChoicesColors",
           [](E& e, const json& v, PageBuildContext&) { e.setChoicesColors(v.get<std::vector<Ints>>()); })
      .set("setCorrectSentenceChoices",
           [](E& e, const json& v, PageBuildContext&) { e.setCorrectSentenceChoices(v.get<Ints>()); })
      .set("setCheckButtonsXY", [](E& e, const json& v, PageBuildContext&) { e.setCheckButtonsXY(v.get<XYs>()); })
      .set("setCheckButtonsScale", [](E& e, const json& v, PageBuildContext&) { e.setCheckButtonsScale(v.get<Numbers>()); })
      // Read only when the load completes, so the pages give it after adding the exercise.
      .after("setHelp", [](E& e, const json& v, PageBuildContext&) {
        // The first two entries are required and the third counts as 0 when left out: [true, 2]
        // calls setHelp(true, 2, 0).
        e.setHelp(v.at(0).get<bool>(), v.at(1).get<int>(), v.size() > 2 ? v[2].get<int>() : 0);
      });
  return b;
}

KindBuilder<ColorClickExercise> colouring() {
  using E = ColorClickExercise;
  KindBuilder<E> b("ColorClickExercise", {"notification", "text"},
                   [](const RecordArgs& a) { return E::create(a.notification(), a.text()); });
  // The free, sprite, alpha and group settings stand before addColorItem, so they are in place
  // when the regions are added.
  b.set("free", [](E& e, const json& v, PageBuildContext&) { e.setFree(v.get<bool>()); })
      .set("useColoredSprite", [](E& e, const json& v, PageBuildContext&) { e.setUseColoredSprite(v.get<bool>()); })
      .set("initialObjAlpha", [](E& e, const json& v, PageBuildContext&) { e.setInitialObjAlpha(v.get<double>()); })
      .set("colorGroups", [](E& e, const json& v, PageBuildContext&) { e.setColorGroups(v.get<std::vector<Ints>>()); })
      .set("addColorItem",
           [](E& e, const json& v, PageBuildContext&) {
             // One record value holds all the regions. The exercise gets one addColorItem call per
             // entry, in the order of the list.
             for (const auto& item : listOf(v, "addColorItem")) {
               // The key list repeats the keys read below, here and at every other Fields in these
               // builders; a key added to one belongs in the other as well.
               Fields f(item, {"id", "x", "y", "scale", "answer"}, "colour region");
               // A new region is made on each turn, so no value can carry over from the region
               // before.
               E::ColorItem r;
               f.read("id", r.id);
               f.read("x", r.x);
               f.read("y", r.y);
               f.read("scale", r.scale);
               f.read("answer", r.answer);
               e.addColorItem(r);
             }
           })
      // The pages give the palette after adding the exercise.
      .after("setColorPalette", [](E& e, const json& v, PageBuildContext&) {
        // The value is a list of two, the panel and then the list of swatches; at() throws when
        // either is missing.
        Fields p(v.at(0), {"x", "y", "width", "height"}, "palette panel");
        E::PanelRect panel;
        p.read("x", panel.x);
        p.read("y", panel.y);
        p.read("width", panel.width);
        p.read("height", panel.height);
        // The swatches are gathered first because setColorPalette takes the panel and the whole
        // list in one call, unlike the regions, which are added one at a time.
        std::vector<E::Swatch> swatches;
        for (const auto& s : listOf(v.at(1), "swatches")) {
          Fields f(s, {"id", "x", "y", "code", "width", "height"}, "swatch");
          E::Swatch w;
          f.read("id", w.id);
          f.read("x", w.x);
          f.read("y", w.y);
          f.read("code", w.code);
          f.read("width", w.width);
          f.read("height", w.height);
          swatches.push_back(w);
        }
        e.setColorPalette(panel, swatches);
      });
  return b;
}

// Reads one end of a pair. The start and the end have the same fields, so addObjects uses this for
// both.
C2CPObjectParams pairEnd(const json& v) {
  Fields f(v, {"id", "x", "y", "scale"}, "picture");
  C2CPObjectParams p;
  f.read("id", p.id);
  f.read("x", p.x);
  f.read("y", p.y);
  f.read("scale", p.scale);
  return p;
}

KindBuilder<Click2ClickPictureGame> picturePlacing() {
  using E = Click2ClickPictureGame;
  KindBuilder<E> b("Click2ClickPictureGame", {"notification", "text"},
                   [](const RecordArgs& a) { return E::create(a.notification(), a.text()); });
  // For addObjects, [[s1, e1], [s2, e2]] leads to two calls. Both ends are read before the call is
  // made, so a pair without its end throws and adds nothing itself, though the pairs before it
  // have already been added.
  b.set("soundBtnX", [](E& e, const json& v, PageBuildContext&) { e.setSoundBtnX(v.get<double>()); })
      .set("soundBtnY", [](E& e, const json& v, PageBuildContext&) { e.setSoundBtnY(v.get<double>()); })
      .set("addObjects", [](E& e, const json& v, PageBuildContext&) {
        // One [start, end] pair per call.
        for (const auto& pair : listOf(v, "addObjects")) e.addObjects(pairEnd(pair.at(0)), pairEnd(pair.at(1)));
      });
  return b;
}

KindBuilder<CryptexGame> wordGrid() {
  using E = CryptexGame;
  KindBuilder<E> b("CryptexGame", {"notification", "text"},
                   [](const RecordArgs& a) { return E::create(a.notification(), a.text()); });
  // The letters stand before the answers in the chain, so the grid has its letters by the time
  // addAnswer runs.
  b.set("soundBtnX", [](E& e, const json& v, PageBuildContext&) { e.setSoundBtnX(v.get<double>()); })
      .set("soundBtnY", [](E& e, const json& v, PageBuildContext&) { e.setSoundBtnY(v.get<double>()); })
      .set("addLetter",
           [](E& e, const json& v, PageBuildContext&) {
             // Each letter is read into its own parameters and added at once, so the letters
             // arrive in list order.
             for (const auto& l : listOf(v, "addLetter")) {
               Fields f(l, {"id", "x", "y", "width", "height"}, "letter");
               CryptexLetterParams p;
               f.read("id", p.id);
               f.read("x", p.x);
               f.read("y", p.y);
               f.read("width", p.width);
               f.read("height", p.height);
               e.addLetter(p);
             }
           })
      .set("addAnswer", [](E& e, const json& v, PageBuildContext&) {
        // One [answer, check mark] pair per call.
        for (const auto& pair : listOf(v, "addAnswer")) {
          // The first half of the pair. With [[a1, c1], [a2, c2]] the first turn reads a1 here and
          // c1 below, adds the two, and then goes on to a2.
          Fields a(pair.at(0), {"id", "x", "y", "width", "height", "from", "to"}, "answer");
          CryptexAnswerParams answer;
          a.read("id", answer.id);
          a.read("x", answer.x);
          a.read("y", answer.y);
          a.read("width", answer.width);
          a.read("height", answer.height);
          a.read("from", answer.from);
          a.read("to", answer.to);
          // The second half has more fields, as the check mark carries its text and the font,
          // size, colour and alignment to show it in.
          Fields c(pair.at(1), {"id", "txt", "x", "y", "width", "height", "font", "size", "color", "bold", "hAlign", "vAlign"},
                   "check mark");
          CryptexCheckParams check;
          c.read("id", check.id);
          c.read("txt", check.txt);
          c.read("x", check.x);
          c.read("y", check.y);
          c.read("width", check.width);
          c.read("height", check.height);
          c.read("font", check.font);
          c.read("size", check.size);
          c.read("color", check.color);
          c.read("bold", check.bold);
          c.read("hAlign", check.hAlign);
          c.read("vAlign", check.vAlign);
          // Both halves are complete before this call. An entry without a check mark throws at
          // pair.at(1), so an answer is never added without one.
          e.addAnswer(answer, check);
        }
      });
  return b;
}

}  // namespace

// The string given here is the key in the map and repeats the name given to the KindBuilder; a
// kind that is renamed needs both changed, along with the records that use it.
void registerInteractiveBuilders(std::map<std::string, std::unique_ptr<ItemBuilder>>& into) {
  registerKind(into, "DragAndDropExercise", dragAndDrop());
  registerKind(into, "DragAndDropCategoriesExercise", categories());
  registerKind(into, "DragAndDropPicturesExercise", pictures());
  registerKind(into, "MatchingExercise", matching());
  registerKind(into, "MultipleChoiceExercise", multipleChoice());
  registerKind(into, "ColorClickExercise", colouring());
  registerKind(into, "Click2ClickPictureGame", picturePlacing());
  registerKind(into, "CryptexGame", wordGrid());
  // Everything else comes from the object's parameter file.
  registerKind(into, "PointExercise", KindBuilder<PointExercise>("PointExercise", {"notification", "text"},
                                                                 [](const RecordArgs& a) {
                                                                   return PointExercise::create(a.notification(), a.text());
                                                                 }));
}

}  // namespace ebook
