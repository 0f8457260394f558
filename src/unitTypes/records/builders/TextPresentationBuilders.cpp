/*
 * Adds builders for six exercise kinds to the caller's map, each pairing a factory that creates
 * the exercise from its named constructor arguments with a chain of named settings that turn JSON
 * into setter calls or field values. Karaoke, karaoke scroll and audio text share three settings
 * through one template; the other three kinds list their own. Settings with several arguments go
 * through Call, which checks the list's length before an element is read and fills in trailing
 * defaults. A value that fails to convert throws before its setter is called, and nothing is
 * caught here.
 */
#include <stdexcept>

#include "components/MyScrollPane.hpp"
#include "exercises/AudioButtonExercise.hpp"
#include "exercises/AudioTextBalloonExercise.hpp"
#include "exercises/AudioTextExercise.hpp"
#include "exercises/ComicStripExercise.hpp"
#include "exercises/KaraokeExercise.hpp"
#include "exercises/KaraokeScrollExercise.hpp"
#include "unitTypes/records/builders/KindBuilder.hpp"
#include "unitTypes/records/builders/PresentationBuilders.hpp"

namespace ebook {
namespace {
using json = nlohmann::json;
using XY = std::array<double, 2>;
using XYs = std::vector<XY>;
using Numbers = std::vector<double>;
using Windows = std::vector<KaraokeWindows>;
using Lists = std::vector<std::vector<int>>;

// The arguments of one call of a setter of several arguments, in order: the first
// `needed` must be there, the rest take the setter's defaults.
class Call {
 public:
  // Keeps only a reference to the list, so a Call must not outlive the JSON it was given; here
  // each one is a local used within a single setting.
  Call(const json& v, const char* what, std::size_t needed, std::size_t most) : _v(v) {
    // A single value must still be wrapped in a list: setHelp takes [true], not true.
    if (!v.is_array()) throw std::invalid_argument(std::string(what) + " takes its arguments as a list");
    // Both bounds are inclusive: with 5 and 11, lists of 5 to 11 entries pass, while 4 or 12 throw
    // with the count in the message.
    if (v.size() < needed || v.size() > most)
      throw std::invalid_argument(std::string(what) + " takes " + std::to_string(needed) + " to " + std::to_string(most) +
                                  " arguments, not " + std::to_string(v.size()));
  }
  // The fallback applies only past the end of the list, so an optional argument cannot be skipped:
  // giving index 7 means giving 5 and 6 as well. Required arguments are read without a fallback,
  // since the constructor has already ruled out their absence.
  template <class T>
  T at(std::size_t i, T fallback = T{}) const {
    // An entry that is there but null does not take the fallback; get throws on it for the
    // strings, numbers and flags read here.
    return i < _v.size() ? _v[i].template get<T>() : fallback;
  }

 private:
  const json& _v;
};

// One setKaraokeTexts call: [text, x, y, width, height, font, fontSize, color, bold,
// hAlign, vAlign], the last six optional.
template <class E>
void addKaraokeTexts(E& e, const json& v) {
  // One setter call per entry, in list order. Entries ahead of a bad one have already reached the
  // exercise when it throws, and an empty list makes no call.
  for (const auto& entry : listOf(v, "setKaraokeTexts")) {
    Call c(entry, "setKaraokeTexts", 5, 11);
    // ["Hi", 10, 20, 100, 30] becomes a call with those five values, then Arial, 14, colour 0, not
    // bold, and centred both ways.
    e.setKaraokeTexts(c.at<std::string>(0), c.at<double>(1), c.at<double>(2), c.at<double>(3), c.at<double>(4),
                      c.at<std::string>(5, "Arial"), c.at<double>(6, 14), c.at<std::uint32_t>(7, 0), c.at<bool>(8, false),
                      c.at<std::string>(9, "center"), c.at<std::string>(10, "center"));
  }
}

// [font, size, colorAfter, boldAfter, italicAfter, hAlign, vAlign], the last five optional.
template <class E>
void afterFormat(E& e, const json& v) {
  Call c(v, "setAfterFormat", 2, 7);
  // ["Arial", 16] gives blue (0x0000FF), bold, not italic, left and centre.
  e.setAfterFormat(c.at<std::string>(0), c.at<double>(1), c.at<std::uint32_t>(2, 0x0000FF), c.at<bool>(3, true),
                   c.at<bool>(4, false), c.at<std::string>(5, "left"), c.at<std::string>(6, "center"));
}

// The settings the three kinds with karaoke lines share, in the order they need.
template <class E>
KindBuilder<E>& karaokeSettings(KindBuilder<E>& b) {
  // Extends the caller's own builder and passes on the reference from the last set, so a caller
  // can register the result at once or chain more settings after these three.
  return b.set("setAfterFormat", [](E& e, const json& v, PageBuildContext&) { afterFormat(e, v); })
      .set("setKaraokeTexts", [](E& e, const json& v, PageBuildContext&) { addKaraokeTexts(e, v); })
      .set("setKaraokeTimes", [](E& e, const json& v, PageBuildContext&) { e.setKaraokeTimes(v.get<Windows>()); });
}

// Exactly three lists are needed, even when one is empty: [[1], [1, 2], []] is a page with
// background 1, texts 1 and 2 and no custom texts.
ComicStripExercise::Page comicPage(const json& v) {
  if (!v.is_array() || v.size() != 3)
    throw std::invalid_argument("a comic strip page is [backgrounds, texts, custom texts]");
  return {v[0].get<std::vector<int>>(), v[1].get<std::vector<int>>(), v[2].get<std::vector<int>>()};
}

// [2, [300, 150]] moves balloon 2 with the pair (300, 150).
AudioTextBalloonExercise::Movement movement(const json& v) {
  if (!v.is_array() || v.size() != 2) throw std::invalid_argument("a balloon movement is [balloon, [x, y]]");
  // Converting to a two-element array throws when the inner list has fewer than two numbers.
  return {v[0].get<int>(), v[1].get<XY>()};
}

}  // namespace

// The first three kinds name their builder because karaokeSettings takes a non-const reference,
// which a temporary cannot bind to; the blocks let each reuse the name b. The other three chain on
// a temporary and register it directly.
void registerTextPresentationBuilders(std::map<std::string, std::unique_ptr<ItemBuilder>>& into) {
  {
    KindBuilder<KaraokeExercise> b("KaraokeExercise", {"font", "notification", "text"}, [](const RecordArgs& a) {
      // The names listed beside the factory match the arguments it reads, so a new argument has to
      // be added in both places. A record without text gets the default of RecordArgs::text.
      return KaraokeExercise::create(a.value<std::string>("font", ""), a.notification(), a.text());
    });
    registerKind(into, "KaraokeExercise", karaokeSettings(b));
  }
  {
    KindBuilder<KaraokeScrollExercise> b(
        "KaraokeScrollExercise", {"font", "pane", "notification", "text"}, [](const RecordArgs& a) {
          // The pane is required and looked up by id among the items already built, so its record
          // must come before this one in the same object. A missing argument, an unknown id or an
          // item that is not a MyScrollPane throws.
          return KaraokeScrollExercise::create(a.value<std::string>("font", ""), a.item<MyScrollPane>("pane"),
                                               a.notification(), a.text());
        });
    // The scroll settings are chained after the shared karaoke ones. Times are windows like the
    // karaoke times, while the Ys are a flat list of numbers.
    karaokeSettings(b)
        .set("setScrollTimes",
             [](KaraokeScrollExercise& e, const json& v, PageBuildContext&) { e.setScrollTimes(v.get<Windows>()); })
        .set("setScrollYs",
             [](KaraokeScrollExercise& e, const json& v, PageBuildContext&) { e.setScrollYs(v.get<Numbers>()); });
    registerKind(into, "KaraokeScrollExercise", b);
  }
  {
    KindBuilder<AudioTextExercise> b("AudioTextExercise", {"notification", "text"}, [](const RecordArgs& a) {
      return AudioTextExercise::create(a.notification(), a.text());
    });
    // Areas are given as two parallel lists of pairs, positions and dimensions, and their texts as
    // one list of numbers per entry, such as [[1, 2], [3]]. Here helpOn is a plain flag written
    // straight to the field.
    karaokeSettings(b)
        .set("setClickAreasXY",
             [](AudioTextExercise& e, const json& v, PageBuildContext&) { e.setClickAreasXY(v.get<XYs>()); })
        .set("setClickAreasDimensions",
             [](AudioTextExercise& e, const json& v, PageBuildContext&) { e.setClickAreasDimensions(v.get<XYs>()); })
        .set("connectClickAreasWithTexts",
             [](AudioTextExercise& e, const json& v, PageBuildContext&) { e.connectClickAreasWithTexts(v.get<Lists>()); })
        .set("helpOn", [](AudioTextExercise& e, const json& v, PageBuildContext&) { e.helpOn = v.get<bool>(); });
    registerKind(into, "AudioTextExercise", b);
  }
  registerKind(
      into, "AudioTextBalloonExercise",
      KindBuilder<AudioTextBalloonExercise>("AudioTextBalloonExercise", {"font", "notification", "text"},
                                            [](const RecordArgs& a) {
                                              // Arial is the font when the record names none,
                                              // unlike in the karaoke kinds above.
                                              return AudioTextBalloonExercise::create(
                                                  a.value<std::string>("font", "Arial"), a.notification(), a.text());
                                            })
          .set("setAudioButtonsXY",
               [](AudioTextBalloonExercise& e, const json& v, PageBuildContext&) { e.setAudioButtonsXY(v.get<XYs>()); })
          .set("setAudioButtonsPercent", [](AudioTextBalloonExercise& e, const json& v,
                                            PageBuildContext&) { e.setAudioButtonsPercent(v.get<Numbers>()); })
          .set("setBalloonsXY",
               [](AudioTextBalloonExercise& e, const json& v, PageBuildContext&) { e.setBalloonsXY(v.get<XYs>()); })
          .set("setBalloonsPercent", [](AudioTextBalloonExercise& e, const json& v,
                                        PageBuildContext&) { e.setBalloonsPercent(v.get<Numbers>()); })
          .set("setTextsFormat",
               [](AudioTextBalloonExercise& e, const json& v, PageBuildContext&) {
                 // Font and size are required. ["Arial", 16] is filled up to 0x0000FF, not bold
                 // and centred.
                 Call c(v, "setTextsFormat", 2, 5);
                 e.setTextsFormat(c.at<std::string>(0), c.at<double>(1), c.at<std::uint32_t>(2, 0x0000FF),
                                  c.at<bool>(3, false), c.at<std::string>(4, "center"));
               })
          .set("setTexts", [](AudioTextBalloonExercise& e, const json& v,
                              PageBuildContext&) { e.setTexts(v.get<std::vector<std::string>>()); })
          .set("setTextsXY",
               [](AudioTextBalloonExercise& e, const json& v, PageBuildContext&) { e.setTextsXY(v.get<XYs>()); })
          .set("setTextsDimensions",
               [](AudioTextBalloonExercise& e, const json& v, PageBuildContext&) { e.setTextsDimensions(v.get<XYs>()); })
          .set("setTextsTurn",
               [](AudioTextBalloonExercise& e, const json& v, PageBuildContext&) { e.setTextsTurn(v.get<Lists>()); })
          .set("setBalloonsMovement",
               [](AudioTextBalloonExercise& e, const json& v, PageBuildContext&) {
                 // All movements are converted first and passed in one call, so a bad entry throws
                 // before the exercise receives a single one.
                 std::vector<AudioTextBalloonExercise::Movement> list;
                 for (const auto& m : listOf(v, "setBalloonsMovement")) list.push_back(movement(m));
                 e.setBalloonsMovement(list);
               })
          .set("uniqueBalloon",
               [](AudioTextBalloonExercise& e, const json& v, PageBuildContext&) { e.uniqueBalloon = v.get<bool>(); })
          .set("helpOn", [](AudioTextBalloonExercise& e, const json& v, PageBuildContext&) {
            // A bare true is refused here, unlike the audio text's helpOn: the flag has to sit in
            // a list, as [true] or [true, [2, 3]].
            if (!v.is_array() || v.empty() || v.size() > 2)
              throw std::invalid_argument("helpOn is [flag, [text numbers]]");
            e.helpOn.on = v[0].get<bool>();
            // Without a second entry the text list is cleared, so numbers set earlier do not
            // linger.
            e.helpOn.texts = v.size() > 1 ? v[1].get<std::vector<int>>() : std::vector<int>{};
          }));

  registerKind(into, "AudioButtonExercise",
               KindBuilder<AudioButtonExercise>("AudioButtonExercise", {"notification", "text"},
                                                [](const RecordArgs& a) {
                                                  return AudioButtonExercise::create(a.notification(), a.text());
                                                })
                   .set("setAudioButtonsXY",
                        [](AudioButtonExercise& e, const json& v, PageBuildContext&) { e.setAudioButtonsXY(v.get<XYs>()); })
                   .set("setAudioButtonsPercent", [](AudioButtonExercise& e, const json& v, PageBuildContext&) {
                     e.setAudioButtonsPercent(v.get<Numbers>());
                   }));

  registerKind(
      into, "ComicStripExercise",
      KindBuilder<ComicStripExercise>("ComicStripExercise", {"font", "notification", "text"},
                                      [](const RecordArgs& a) {
                                        // The comic strip adds its karaoke settings itself instead
                                        // of through karaokeSettings, because it has
                                        // setTextsFormats and no setAfterFormat.
                                        return ComicStripExercise::create(a.value<std::string>("font", "Arial"),
                                                                          a.notification(), a.text());
                                      })
          .set("setBGImagesXY", [](ComicStripExercise& e, const json& v, PageBuildContext&) { e.setBGImagesXY(v.get<XYs>()); })
          .set("setBGImagesPercent",
               [](ComicStripExercise& e, const json& v, PageBuildContext&) { e.setBGImagesPercent(v.get<Numbers>()); })
          .set("setKaraokeTexts", [](ComicStripExercise& e, const json& v, PageBuildContext&) { addKaraokeTexts(e, v); })
          .set("setKaraokeTimes",
               [](ComicStripExercise& e, const json& v, PageBuildContext&) { e.setKaraokeTimes(v.get<Windows>()); })
          .set("setTextsFormats",
               [](ComicStripExercise& e, const json& v, PageBuildContext&) {
                 Call c(v, "setTextsFormats", 1, 8);
                 // [12] alone expands to 12, centred, colour 0, two false flags, 0x0000FF, true
                 // and false.
                 e.setTextsFormats(c.at<double>(0), c.at<std::string>(1, "center"), c.at<std::uint32_t>(2, 0),
                                   c.at<bool>(3, false), c.at<bool>(4, false), c.at<std::uint32_t>(5, 0x0000FF),
                                   c.at<bool>(6, true), c.at<bool>(7, false));
               })
          .set("setTextAreasXY",
               [](ComicStripExercise& e, const json& v, PageBuildContext&) { e.setTextAreasXY(v.get<XYs>()); })
          .set("setTextAreasDimensions",
               [](ComicStripExercise& e, const json& v, PageBuildContext&) { e.setTextAreasDimensions(v.get<XYs>()); })
          .set("setHideImagesXY",
               [](ComicStripExercise& e, const json& v, PageBuildContext&) { e.setHideImagesXY(v.get<XYs>()); })
          .set("setHideImagesPercent",
               [](ComicStripExercise& e, const json& v, PageBuildContext&) { e.setHideImagesPercent(v.get<Numbers>()); })
          .set("setHideTextButton",
               [](ComicStripExercise& e, const json& v, PageBuildContext&) {
                 Call c(v, "setHideTextButton", 2, 3);
                 // The third value falls back to 1, so [900, 20] is passed on as 900, 20, 1.
                 e.setHideTextButton(c.at<double>(0), c.at<double>(1), c.at<double>(2, 1));
               })
          .set("setPresentParts",
               [](ComicStripExercise& e, const json& v, PageBuildContext&) {
                 // Pages keep their list order and are handed over together, after comicPage has
                 // checked each of them.
                 std::vector<ComicStripExercise::Page> pages;
                 for (const auto& p : listOf(v, "setPresentParts")) pages.push_back(comicPage(p));
                 e.setPresentParts(std::move(pages));
               })
          .set("setPagesTimes",
               [](ComicStripExercise& e, const json& v, PageBuildContext&) { e.setPagesTimes(v.get<Windows>()); })
          .set("setHelp", [](ComicStripExercise& e, const json& v, PageBuildContext&) {
            Call c(v, "setHelp", 1, 3);
            // [true] means true, 1, false; to set the last flag the middle number must be given
            // too.
            e.setHelp(c.at<bool>(0), c.at<int>(1, 1), c.at<bool>(2, false));
          }));
}

}  // namespace ebook
