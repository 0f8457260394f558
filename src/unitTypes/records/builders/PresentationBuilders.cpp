/*
 * Fills the builder map with presentation exercise kinds, each a KindBuilder holding a factory for
 * the item and an ordered list of settings that turn JSON into calls on the exercise. The free
 * functions before the registration convert nested records into plain structs, which the setting
 * lambdas hand over. Bad values are left to travel as exceptions: KindBuilder catches them per
 * setting, reports the key and goes on with the next setting. Settings run in the builder's order,
 * whatever their order in the item's JSON.
 */
#include "unitTypes/records/builders/PresentationBuilders.hpp"

#include "exercises/CircleExercise.hpp"
#include "exercises/ClickShowExercise.hpp"
#include "exercises/FlashcardsExercise.hpp"
#include "exercises/FollowExercise.hpp"
#include "exercises/KaraokeImageExercise.hpp"
#include "exercises/KaraokeImageExercise2.hpp"
#include "exercises/ShowAnswerPicturesExercise.hpp"
#include "exercises/WriteExercise.hpp"
#include "unitTypes/records/builders/KindBuilder.hpp"

namespace ebook {
namespace {
using json = nlohmann::json;
using XY = std::array<double, 2>;
using XYs = std::vector<XY>;
using Numbers = std::vector<double>;

// Serves both the background and the rubrik of ClickShowExercise, whose records carry a "scale"
// where the shared ones carry a "percent".
ClickShowPlacement clickShowPlacement(const json& v) {
  Fields f(v, {"exists", "x", "y", "scale"}, "placement");
  ClickShowPlacement p;
  f.read("exists", p.exists);
  f.read("x", p.x);
  f.read("y", p.y);
  f.read("scale", p.scale);
  return p;
}

// Builds one item from its "click" record plus an optional text and picture. An item with "click"
// alone comes back with r.text and r.picture as the record's constructor leaves them, because they
// are assigned only inside their branches.
ClickShowItemRecord clickShowItem(const json& v) {
  Fields f(v, {"click", "text", "picture"}, "click-show item");
  ClickShowItemRecord r;
  Fields c(f.at("click"), {"x", "y", "width", "height", "id"}, "click");
  c.read("x", r.click.x);
  c.read("y", r.click.y);
  c.read("width", r.click.width);
  c.read("height", r.click.height);
  c.read("id", r.click.id);
  if (f.has("text")) {
    // The has test must come first: v is const, and nlohmann's operator[] on a const object
    // requires the key to exist.
    Fields t(v["text"], {"text", "x", "y", "width", "height", "font", "size", "color", "bold", "hAlign", "vAlign", "id"},
             "text");
    ClickShowTextRecord text;
    t.read("text", text.text);
    t.read("x", text.x);
    t.read("y", text.y);
    t.read("width", text.width);
    t.read("height", text.height);
    t.read("font", text.font);
    t.read("size", text.size);
    t.read("color", text.color);
    t.read("bold", text.bold);
    t.read("hAlign", text.hAlign);
    t.read("vAlign", text.vAlign);
    t.read("id", text.id);
    r.text = text;
  }
  if (f.has("picture")) {
    Fields p(v["picture"], {"id", "x", "y", "scale"}, "picture");
    ClickShowPictureRecord picture;
    p.read("id", picture.id);
    p.read("x", picture.x);
    p.read("y", picture.y);
    p.read("scale", picture.scale);
    r.picture = picture;
  }
  return r;
}

// Used for the background and the rubrik of WriteExercise alike, so a change to the keys here
// affects both settings.
WritePictureRecord writePicture(const json& v) {
  Fields f(v, {"x", "y", "scale"}, "picture record");
  WritePictureRecord r;
  f.read("x", r.x);
  f.read("y", r.y);
  f.read("scale", r.scale);
  return r;
}

// Collects one sentence with its input boxes in the order of "texts". "button" may be left out,
// and r.button then keeps its defaults; "texts" is fetched without such a test.
WriteSentenceRecord writeSentence(const json& v) {
  Fields f(v, {"id", "button", "texts"}, "sentence");
  WriteSentenceRecord r;
  f.read("id", r.id);
  if (f.has("button")) {
    Fields b(v["button"], {"x", "y", "scale"}, "button");
    b.read("x", r.button.x);
    b.read("y", r.button.y);
    b.read("scale", r.button.scale);
  }
  for (const auto& t : listOf(f.at("texts"), "texts")) {
    Fields b(t,
             {"id", "x", "y", "width", "height", "font", "size", "color", "bold", "align", "vAlign", "answers", "maxChars",
              "case_sensitive", "wordWrap"},
             "text box");
    // A fresh record for each box, so a value read for one box cannot carry over to the next.
    WriteInputRecord in;
    b.read("id", in.id);
    b.read("x", in.x);
    b.read("y", in.y);
    b.read("width", in.width);
    b.read("height", in.height);
    b.read("font", in.font);
    b.read("size", in.size);
    b.read("color", in.color);
    b.read("bold", in.bold);
    b.read("align", in.align);
    b.read("vAlign", in.vAlign);
    b.read("answers", in.answers);
    b.read("maxChars", in.maxChars);
    b.read("case_sensitive", in.case_sensitive);
    b.read("wordWrap", in.wordWrap);
    r.texts.push_back(std::move(in));
  }
  return r;
}

}  // namespace

// Each registration assigns into[kind], so a name already in the map gets its builder replaced and
// the old one destroyed. Calling this twice on one map still leaves one builder per kind.
void registerPresentationBuilders(std::map<std::string, std::unique_ptr<ItemBuilder>>& into) {
  registerKind(into, "FlashcardsExercise",
               KindBuilder<FlashcardsExercise>("FlashcardsExercise", {"notification", "text"},
                                               [](const RecordArgs& a) {
                                                 // KindBuilder::make runs this factory for build and
                                                 // declare alike; an exception thrown here is
                                                 // reported as a "constructor arguments" error and
                                                 // the item is dropped before any setting is applied.
                                                 return FlashcardsExercise::create(a.notification(), a.text(""));
                                               })
                   .set("addFlashcard", [](FlashcardsExercise& e, const json& v, PageBuildContext&) {
                     // Settings are looked up once per key, so several cards have to come as one
                     // list under "addFlashcard". They are added in list order, and a failing card
                     // ends the loop: with a bad third card, the first two stay on the exercise.
                     for (const auto& card : listOf(v, "addFlashcard")) {
                       Fields f(card, {"id", "x", "y", "scale", "sounds"}, "flash card");
                       FlashcardRecord r;
                       f.read("id", r.id);
                       f.read("x", r.x);
                       f.read("y", r.y);
                       f.read("scale", r.scale);
                       f.read("sounds", r.sounds);
                       e.addFlashcard(r);
                     }
                   }));

  // The shared entries come first in the list, so without lead "firstClicked" would run fifth.
  // With it the order is firstClicked, x, y, rubrik, background, then setClickMCsXY and the others
  // as written, ending with helpOn.
  registerKind(into, "FollowExercise",
               KindBuilder<FollowExercise>("FollowExercise", {"notification", "text"},
                                           [](const RecordArgs& a) {
                                             return FollowExercise::create(a.notification(), a.text());
                                           })
                   .set("firstClicked",
                        [](FollowExercise& e, const json& v, PageBuildContext&) { e.setFirstClicked(v.get<bool>()); })
                   .set("setClickMCsXY",
                        [](FollowExercise& e, const json& v, PageBuildContext&) { e.setClickMCsXY(v.get<XYs>()); })
                   .set("setClickMCsDimensions",
                        [](FollowExercise& e, const json& v, PageBuildContext&) { e.setClickMCsDimensions(v.get<XYs>()); })
                   .set("setArrowMCsXY",
                        [](FollowExercise& e, const json& v, PageBuildContext&) { e.setArrowMCsXY(v.get<XYs>()); })
                   .set("setArrowMCsPercent",
                        [](FollowExercise& e, const json& v, PageBuildContext&) { e.setArrowMCsPercent(v.get<Numbers>()); })
                   .set("setCorrectOrder", [](FollowExercise& e, const json& v,
                                              PageBuildContext&) { e.setCorrectOrder(v.get<std::vector<int>>()); })
                   .set("helpOn", [](FollowExercise& e, const json& v, PageBuildContext&) { e.helpOn = v.get<bool>(); })
                   // The first tap's flag comes before the placement.
                   .lead({"firstClicked"}));

  // The list starts as x, y, rubrik, background, addObject. Taking x, y and background to the
  // front turns it into x, y, background, rubrik, addObject.
  registerKind(into, "CircleExercise",
               KindBuilder<CircleExercise>("CircleExercise", {"notification", "text"},
                                           [](const RecordArgs& a) {
                                             return CircleExercise::create(a.notification(), a.text());
                                           })
                   .set("addObject", [](CircleExercise& e, const json& v, PageBuildContext&) {
                     for (const auto& o : listOf(v, "addObject")) {
                       Fields f(o, {"id", "x", "y", "width", "height", "answer"}, "circle object");
                       CircleRecord r;
                       f.read("id", r.id);
                       f.read("x", r.x);
                       f.read("y", r.y);
                       f.read("width", r.width);
                       f.read("height", r.height);
                       f.read("answer", r.answer);
                       e.addObject(r);
                     }
                   })
                   // The page picture before the instruction strip.
                   .lead({"x", "y", "background"}));

  // Setting "background" and "rubrik" again swaps the shared functions but keeps their slots, so
  // rubrik still runs before background although it is written after it here. The full order is x,
  // y, rubrik, background, setHelp, addItem.
  registerKind(
      into, "ClickShowExercise",
      KindBuilder<ClickShowExercise>("ClickShowExercise", {"notification", "text"},
                                     [](const RecordArgs& a) {
                                       return ClickShowExercise::create(a.notification(), a.text());
                                     })
          // The kind places its pictures from records of its own: {exists, x, y, scale}.
          .set("background",
               [](ClickShowExercise& e, const json& v, PageBuildContext&) { e.setBackground(clickShowPlacement(v)); })
          .set("rubrik", [](ClickShowExercise& e, const json& v, PageBuildContext&) { e.setRubrik(clickShowPlacement(v)); })
          .set("setHelp", [](ClickShowExercise& e, const json& v, PageBuildContext&) { e.setHelp(v.get<bool>()); })
          .set("addItem", [](ClickShowExercise& e, const json& v, PageBuildContext&) {
            // Each item is converted completely before addItem sees it, so a bad record is never
            // added in part, though the items before it remain.
            for (const auto& item : listOf(v, "addItem")) e.addItem(clickShowItem(item));
          }));

  // The XY lists are pairs such as [[10, 20], [30, 40]]. The whole list is converted before the
  // setter is called, so a pair with one number throws and the setter is not reached. The flags
  // need a JSON true or false; a 1 throws.
  registerKind(
      into, "ShowAnswerPicturesExercise",
      KindBuilder<ShowAnswerPicturesExercise>("ShowAnswerPicturesExercise", {"notification", "text"},
                                              [](const RecordArgs& a) {
                                                return ShowAnswerPicturesExercise::create(a.notification(), a.text());
                                              })
          .set("setTextsFormat",
               [](ShowAnswerPicturesExercise& e, const json& v, PageBuildContext&) {
                 // Read by position, not by key: the first two values are required, since at()
                 // throws when they are missing, and the last two are optional. ["Arial", 14]
                 // passes 0x0000FF and false for them. To give the fourth value, the third has to
                 // be given too. The size tests guard v[2] and v[3], which do no bounds check of
                 // their own on a const array.
                 e.setTextsFormat(v.at(0).get<std::string>(), v.at(1).get<double>(),
                                  v.size() > 2 ? v[2].get<std::uint32_t>() : 0x0000FF, v.size() > 3 && v[3].get<bool>());
               })
          .set("setAnswerMCsXY",
               [](ShowAnswerPicturesExercise& e, const json& v, PageBuildContext&) { e.setAnswerMCsXY(v.get<XYs>()); })
          .set("setAnswerMCsDimensions", [](ShowAnswerPicturesExercise& e, const json& v,
                                            PageBuildContext&) { e.setAnswerMCsDimensions(v.get<XYs>()); })
          .set("setAnswers", [](ShowAnswerPicturesExercise& e, const json& v,
                                PageBuildContext&) { e.setAnswers(v.get<std::vector<std::string>>()); })
          .set("setSolutionButtonMCsXY", [](ShowAnswerPicturesExercise& e, const json& v,
                                            PageBuildContext&) { e.setSolutionButtonMCsXY(v.get<XYs>()); })
          .set("setSolutionButtonMCsPercent", [](ShowAnswerPicturesExercise& e, const json& v,
                                                 PageBuildContext&) { e.setSolutionButtonMCsPercent(v.get<Numbers>()); })
          .set("setPicturesXY",
               [](ShowAnswerPicturesExercise& e, const json& v, PageBuildContext&) { e.setPicturesXY(v.get<XYs>()); })
          .set("setPicturesPercent", [](ShowAnswerPicturesExercise& e, const json& v,
                                        PageBuildContext&) { e.setPicturesPercent(v.get<Numbers>()); })
          .set("helpOn",
               [](ShowAnswerPicturesExercise& e, const json& v, PageBuildContext&) { e.helpOn = v.get<bool>(); }));

  // Both picture settings replace the shared ones in their slots, so rubrik and background are
  // placed before the first sentence is added.
  registerKind(into, "WriteExercise",
               KindBuilder<WriteExercise>("WriteExercise", {"notification", "text"},
                                          [](const RecordArgs& a) {
                                            return WriteExercise::create(a.notification(), a.text());
                                          })
                   // The kind's own picture records: {x, y, scale}, no exists flag.
                   .set("background",
                        [](WriteExercise& e, const json& v, PageBuildContext&) { e.setBackground(writePicture(v)); })
                   .set("rubrik", [](WriteExercise& e, const json& v, PageBuildContext&) { e.setRubrik(writePicture(v)); })
                   .set("addSentence", [](WriteExercise& e, const json& v, PageBuildContext&) {
                     for (const auto& s : listOf(v, "addSentence")) e.addSentence(writeSentence(s));
                   }));

  // Everything else comes from the object's parameter file.
  registerKind(into, "KaraokeImageExercise",
               KindBuilder<KaraokeImageExercise>("KaraokeImageExercise", {"notification", "text"}, [](const RecordArgs& a) {
                 // With no set calls, this builder knows just the shared settings. A key such as
                 // "addObject" in such a record matches no entry, and build passes over it without
                 // an error.
                 return KaraokeImageExercise::create(a.notification(), a.text());
               }));
  registerKind(into, "KaraokeImageExercise2",
               KindBuilder<KaraokeImageExercise2>("KaraokeImageExercise2", {"notification", "text"},
                                                  [](const RecordArgs& a) {
                                                    return KaraokeImageExercise2::create(a.notification(), a.text());
                                                  }));

  // Runs last on the same map, so a kind registered there under a name used above would take the
  // place of the builder made here.
  registerTextPresentationBuilders(into);
}

}  // namespace ebook
