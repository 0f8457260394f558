/*
 * Works out what the top bar should say, without touching the display. Both apply() and follow()
 * take a look by value and return the changed copy, so whatever they do not set carries over from
 * the previous look. follow() starts from the book's own title lists and then lets the unit type
 * replace them, using the fixed tables here. Numbers count from 1 throughout, and those outside
 * the fixed ranges are traced.
 */
#include "controls/TopBarTexts.hpp"

#include "Constants.hpp"
#include "engine/core/Trace.hpp"

namespace ebook {
namespace {

// Entry n - 1 of a list, when it has one.
bool pick(const std::vector<std::string>& list, int n, std::string& out) {
  // The bounds are checked before the cast and the subtraction: in a list of three, n = 3 gives
  // index 2, while 0 and 4 return false and leave out unchanged.
  if (n < 1 || n > static_cast<int>(list.size())) return false;
  out = list[static_cast<std::size_t>(n - 1)];
  return true;
}

// For the book's own lists, where a missing entry means an empty text and is not traced.
std::string entryOrEmpty(const std::vector<std::string>& list, int n) {
  std::string s;
  pick(list, n, s);
  return s;
}

}  // namespace

// Like the tables below, built on first use and returned by reference. starterTitles() calls this
// while filling its own table, which works whichever is asked for first.
const std::string& TopBarTexts::helloTitle() {
  static const std::string t = "Hello!";
  return t;
}

const std::vector<std::string>& TopBarTexts::celebrationTitles() {
  static const std::vector<std::string> t{"Science Project 1", "Science Project 2", "Play"};
  return t;
}

// Looked up by object number, unlike the other tables, which go by unit number.
const std::vector<std::string>& TopBarTexts::posterTitles() {
  static const std::vector<std::string> t{"Our classroom", "Numbers", "Colours"};
  return t;
}

const std::vector<std::string>& TopBarTexts::writingTitles() {
  static const std::vector<std::string> t{"A story", "One day"};
  return t;
}

const std::vector<std::string>& TopBarTexts::dictionaryTitles() {
  // The topics of the first eight dictionary pages.
  static const std::vector<std::string> t{"Numbers", "Tens",    "First to tenth", "Colours",
                                          "Days",    "Animals", "Family",         "My body"};
  return t;
}

const std::vector<std::string>& TopBarTexts::starterTitles() {
  // Filled once, in unit order: 1 is the greeting, 2 to 25 are "Aa" to "Xx", 26 is "Yy Zz", and 27
  // to 29 are the last three. Inserting an entry renumbers all those after it.
  static const std::vector<std::string> t = [] {
    std::vector<std::string> v{helloTitle()};
    // The braces make a string of two characters, for 'C' the text "Cc"; with parentheses the
    // first value would be taken as a repeat count.
    for (char c = 'A'; c <= 'X'; ++c) v.push_back(std::string{c, static_cast<char>(c - 'A' + 'a')});
    v.push_back("Yy Zz");
    v.push_back("Alphabet");
    v.push_back("Colours");
    v.push_back("Numbers");
    return v;
  }();
  return t;
}

const std::vector<std::string>& TopBarTexts::revisionWorkDetails() {
  // The position is the unit number, so unit 2 gives "Units 4 - 6 / Activity Book".
  static const std::vector<std::string> t{"Activity Book",
                                          "Units 4 - 6 / Activity Book",
                                          "Units 7 - 9 / Activity Book",
                                          "Units 10 - 12 / Activity Book",
                                          "Units 13 - 15 / Activity Book",
                                          "Units 16 - 18 / Activity Book"};
  return t;
}

TopBarLook TopBarTexts::apply(TopBarLook look, const TopBarParams& p) {
  // These two flags are overwritten on every call, whereas an empty text below only hides its
  // field.
  look.url = p.URL;
  look.logo = p.Logo1;
  // Hiding keeps the old value: with "Unit" stored and an empty lesson passed, the lesson
  // disappears but the text remains, and setting the flag again brings it back.
  auto field = [](const std::string& text, std::string& value, bool& shown) {
    if (text.empty()) {
      shown = false;
    } else {
      value = text;
      shown = true;
    }
  };
  field(p.textLesson, look.lesson, look.lessonShown);
  field(p.unitDetails, look.unitDetails, look.unitDetailsShown);
  field(p.unitTitle, look.unitTitle, look.unitTitleShown);
  return look;
}

TopBarLook TopBarTexts::follow(TopBarLook look, const TopBarPosition& pos) {
  look.unitDetails.clear();
  // Outside the range from UNIT to WORDLIST, both included, the bar goes back to logo and link.
  // The lesson text is hidden but kept.
  if (pos.state < Constants::UNIT || pos.state > Constants::WORDLIST) {
    look.logo = true;
    look.url = true;
    look.lessonShown = false;
    look.unitTitle.clear();
    look.unitTitleShown = false;
    look.unitDetails.clear();
    look.unitDetailsShown = false;
    return look;
  }
  look.logo = false;
  look.url = true;
  look.lessonShown = look.unitTitleShown = look.unitDetailsShown = true;
  // Defaults for every type; the branches below overwrite what does not suit them. A plain unit
  // keeps both, and WORK keeps the title but replaces the details.
  look.unitTitle = entryOrEmpty(pos.unitTitles, pos.unitNo);
  look.unitDetails = entryOrEmpty(pos.unitDetails, pos.unitNo);

  const UnitType& type = pos.unitType;
  // The items of a song, game, video or poster unit are named on their page only.
  auto item = [&](const std::string& lesson, int count, auto&& titleOf, const char* error) {
    look.lesson = lesson;
    look.unitTitle.clear();
    look.unitDetails.clear();
    // On the screens before the page the details stay empty. On the page, song 7 gives "Unit 7",
    // while song 11 is beyond the count of 10, so it is traced and the details remain empty.
    if (pos.state != Constants::OBJECT) return;
    if (pos.objNo >= 1 && pos.objNo <= count) look.unitDetails = titleOf(pos.objNo);
    else engine::trace(error);
  };
  auto byUnit = [&](const std::vector<std::string>& titles, const char* error) {
    // When the number has no entry, pick() changes nothing, so the details taken from the book's
    // list stay in place beside the trace.
    if (!pick(titles, pos.unitNo, look.unitDetails)) engine::trace(error);
  };

  if (type == UnitKind::UNIT) {
    look.lesson = "Unit";
  } else if (type == UnitKind::WORK) {
    look.lesson = "Unit";
    look.unitDetails = "Activity Book";
  } else if (type == UnitKind::REVISION) {
    look.lesson = "Review";
    if (pos.unitNo >= 1 && pos.unitNo <= 5) look.unitDetails.clear();
    else engine::trace("Review Number error!");
  } else if (type == UnitKind::REVISION_WORK) {
    look.lesson = "Starter Unit";
    byUnit(revisionWorkDetails(), "ReviewWork Number error!");
  } else if (type == UnitKind::CELEBRATION) {
    look.lesson.clear();
    look.unitTitle.clear();
    byUnit(celebrationTitles(), "Celebration Number error!");
  } else if (type == UnitKind::SONG || type == UnitKind::GAME || type == UnitKind::GRAMMAR_VIDEO) {
    const char* lesson = type == UnitKind::SONG ? "Songs" : type == UnitKind::GAME ? "Games" : "Videos";
    const char* error = type == UnitKind::SONG ? "Song Number error!" : type == UnitKind::GAME ? "Game Number error!" : "Video Number error!";
    item(lesson, 10, [](int n) { return "Unit " + std::to_string(n); }, error);
  } else if (type == UnitKind::POSTER) {
    // Indexing with n - 1 needs no check of its own, because item() calls this only for numbers
    // from 1 to the table's size.
    item("Posters", static_cast<int>(posterTitles().size()), [](int n) { return posterTitles()[n - 1]; },
         "Poster Number error!");
  } else if (type == UnitKind::WRITING) {
    look.lesson = "Writing";
    look.unitTitle.clear();
    byUnit(writingTitles(), "Writing Number error!");
  } else if (type == UnitKind::DICTIONARY) {
    look.lesson = "Dictionary";
    look.unitTitle.clear();
    byUnit(dictionaryTitles(), "Picture Dictionary Number error!");
  } else if (type == UnitKind::STARTER) {
    look.lesson = "Starter";
    look.unitTitle.clear();
    byUnit(starterTitles(), "Starter Number error!");
  } else if (type == UnitKind::HELLO) {
    look.lesson.clear();
    look.unitTitle.clear();
    look.unitDetails = helloTitle();
    // Turns the logo back on, which was switched off above for all positions inside a unit.
    look.logo = true;
  } else {
    // An unknown type sets no lesson, so the previous lesson text stays, next to the title and
    // details from the book's lists.
    engine::trace("TopBar Default");
  }
  return look;
}

}  // namespace ebook
