// The word data the program carries: how it is read and sorted, the rows made from it,
// and a check of the content itself against the rules the tools rely on (display and
// plain forms in step, lesson keys, numbering, the lesson groups and the demo book's
// files).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "components/EmbeddedDocuments.hpp"
#include "components/WordSearchAssets.hpp"
#include "components/WordSearchData.hpp"
#include "components/WordSearchWindow.hpp"
#include "components/WordSearchWindowAssets.hpp"
#include "demo/DemoDeclarers.hpp"
#include "engine/io/Json.hpp"
#include "support/HeadlessApp.hpp"
#include "utilities/Tools.hpp"

using namespace ebook;

namespace {

// Written as UTF-8 bytes, so the value doesn't depend on how the compiler reads the source file.
const std::string kAlpha = "\xCE\xB1";       // U+03B1
const std::string kApostrophe = "\xE2\x80\x99";  // U+2019

// Pastes its arguments into the JSON unescaped, so they must hold no double quotes or backslashes.
// The extra text goes in before the closing brace and has to bring its own leading comma, as in
// R"(, "image": "cat")".
std::string entry(const std::string& word, const std::string& definition, const std::string& unit, int num,
                  const std::string& extra = "") {
  return R"({"num": )" + std::to_string(num) + R"(, "word": ")" + word + R"(", "translation": "t", "unit": ")" + unit +
         R"(", "definition": ")" + definition + R"(", "sound": "s", "example": "e")" + extra + "}";
}

std::string document(const std::vector<std::string>& entries) {
  std::string items;
  // The comma goes before an entry, and only once something is there, so neither a single entry
  // nor an empty list gets a stray one.
  for (const auto& e : entries) items += (items.empty() ? "" : ",") + e;
  return R"({"wordlist": {"xmlns:xsi": "http://www.w3.org/2001/XMLSchema-instance", "item": [)" + items + "]}}";
}

std::vector<std::string> definitions(const std::vector<WordSearchItemPtr>& list) {
  std::vector<std::string> out;
  for (const auto& r : list) out.push_back(r->definition());
  return out;
}

// The word data is static and outlives a test. Resetting it on both ends gives the test an empty
// start and leaves nothing for the next one, even when a failed ASSERT returns early, since the
// destructor still runs.
struct ResetWordData {
  ResetWordData() { WordSearchData::reset(); }
  ~ResetWordData() { WordSearchData::reset(); }
};

}  // namespace

TEST(WordData, SortsByThePlainFormWithoutCaseAndIgnoresTheDisplayForm) {
  // Display forms that would sort otherwise: the alpha sorts after every Latin letter,
  // capitals before lower case.
  auto list = WordSearchData::parse(document({
      entry("zoo", "zoo", "unit1", 1),
      entry(kAlpha + "pple", "apple", "unit1", 2),
      entry("Banana", "Banana", "unit2", 1),
      entry("b" + kAlpha + "g", "bag", "unit2", 2),
      entry("Apple", "Apple", "unit3", 1),
      entry("What" + kApostrophe + "s", "What" + kApostrophe + "s", "unit3", 2),
      entry("wh" + kAlpha + "le", "whale", "unit3", 3),
  }));
  // "whale" comes before "What’s" because without case the first difference is l against t. Sorted
  // by display form, "whαle" would come after it, and with case counted the capital W would come
  // first.
  EXPECT_EQ(definitions(list), (std::vector<std::string>{"apple", "Apple", "bag", "Banana", "whale",
                                                          "What" + kApostrophe + "s", "zoo"}));
  // The same plain form in two lessons: both records, side by side.
  EXPECT_EQ(list[0]->unit(), "unit1");
  EXPECT_EQ(list[1]->unit(), "unit3");
  EXPECT_EQ(list[0]->word(), kAlpha + "pple");
}

TEST(WordData, EntriesBecomeRecordsWithTheirOptionalFields) {
  // The input is out of order and the result is sorted, so the indexes below mean cat, odd and
  // yes.
  auto list = WordSearchData::parse(document({
      entry("c" + kAlpha + "t", "cat", "unit16", 1, R"(, "image": "cat", "part": 2, "pos": "noun")"),
      entry("yes", "yes", "unit3", 4),
      R"({"word": "odd", "definition": "odd", "unit": "unit5", "num": 3.7, "unknown": true})",
      R"("not an entry")",
  }));
  // Four items went in. The last is a bare string and not an object, so it is skipped without
  // costing the others.
  ASSERT_EQ(list.size(), 3u);
  const auto& cat = *list[0];
  EXPECT_EQ(cat.image(), "cat");
  EXPECT_EQ(cat.part(), 2);
  EXPECT_EQ(cat.pos(), "noun");
  EXPECT_EQ(cat.data(), "Word:c" + kAlpha +
                            "t, translation: t, unit: unit16, id: 1, part: 2, pos: noun, definition: cat, example: e, "
                            "sound: s, image: cat");
  const auto& yes = *list[2];
  EXPECT_EQ(yes.image(), "");  // no picture: the tools offer none
  EXPECT_EQ(yes.part(), 0);
  EXPECT_EQ(yes.pos(), "");
  EXPECT_EQ(list[1]->num(), 3);  // a whole number drops its fraction
  EXPECT_EQ(list[1]->sound(), "");

  // Only the definition can be written.
  list[0]->setDefinition("kitten");
  EXPECT_EQ(list[0]->definition(), "kitten");
  EXPECT_EQ(list[0]->word(), "c" + kAlpha + "t");

  testing_support::TraceCapture traces;
  // A list without items and text that is no JSON both give an empty result and no exception, so
  // callers needn't guard the call.
  EXPECT_TRUE(WordSearchData::parse("{\"wordlist\": {}}").empty());
  EXPECT_TRUE(WordSearchData::parse("not json").empty());
  EXPECT_TRUE(traces.contains("getObjectFromJSON error"));
}

TEST(WordData, InitDataReadsTheCarriedListOnceAndMakesOneRowPerWord) {
  // Must come before the first look at the counts, which would otherwise show whatever an earlier
  // test had loaded.
  ResetWordData guard;
  EXPECT_EQ(WordSearchData::arrayLength(), 0);
  EXPECT_EQ(WordSearchData::buttonsArrayLength(), 0);

  // Counts the entries straight from the document, so the expected number follows the content when
  // words are added or removed.
  auto doc = nlohmann::json::parse(WordSearchData::WordlistJSON());
  const std::size_t entries = doc["wordlist"]["item"].size();
  // Also makes sure there is a first row and a first record for the checks further down.
  ASSERT_GT(entries, 100u);

  testing_support::TraceCapture traces;
  WordSearchData::initData();
  EXPECT_TRUE(traces.contains("WordSearchData, " + std::to_string(entries) + " words loaded."));
  ASSERT_EQ(WordSearchData::arrayLength(), static_cast<int>(entries));
  ASSERT_EQ(WordSearchData::buttonsArrayLength(), static_cast<int>(entries));
  const auto& records = WordSearchData::array();
  // Asks of each pair of neighbours that the later one doesn't sort before the earlier. Equal
  // words, such as one word in two lessons, pass in either order.
  for (std::size_t i = 1; i < records.size(); ++i)
    EXPECT_FALSE(WordSearchData::sortsBefore(*records[i], *records[i - 1])) << records[i]->definition();

  // One row per record, in the same order: black bold Arial 18 in 270 by 40, left and
  // centred, the hand cursor, the record's display form.
  const auto& rows = WordSearchData::buttonsArray();
  // Compares pointers: a row must hold the very record of the list, not an equal copy.
  for (std::size_t i = 0; i < rows.size(); ++i) ASSERT_EQ(rows[i]->item(), records[i]);
  const auto& row = *rows.front();
  EXPECT_EQ(row.name(), "components.WordSearch.WordSearchScrollButton");
  EXPECT_EQ(row.boxWidth(), 270);
  EXPECT_EQ(row.boxHeight(), 40);
  EXPECT_EQ(row.format().font, "Arial");
  EXPECT_EQ(row.format().size, 18);
  EXPECT_TRUE(row.format().bold);
  EXPECT_EQ(row.format().color, 0u);
  EXPECT_EQ(row.format().hAlign, engine::HAlign::Left);
  EXPECT_EQ(row.format().vAlign, engine::VAlign::Center);
  EXPECT_TRUE(row.autoScale());
  EXPECT_TRUE(row.useHandCursor());
  EXPECT_EQ(row.text(), records.front()->word());

  // A second call reads nothing again.
  traces.clear();
  // The traces were cleared just before, so a "words loaded" line found now could only come from
  // this second call.
  WordSearchData::initData();
  EXPECT_FALSE(traces.contains("words loaded"));
  EXPECT_EQ(WordSearchData::arrayLength(), static_cast<int>(entries));
}

TEST(WordData, ARowCarriesOneHandlerAndItsUnloadDropsIt) {
  auto item = std::make_shared<WordSearchItem>("c" + kAlpha + "t", "γάτα", "unit16", 1);
  auto row = std::make_shared<WordSearchScrollButton>(270, 40, item);
  int first = 0, second = 0;
  row->setOnClickFunction([&](engine::TouchEvent&) { ++first; });
  row->setOnClickFunction([&](engine::TouchEvent&) { ++second; });
  // Setting a handler twice leaves one listener. If handlers added up, a row passed from one
  // window to the next would answer a touch several times.
  EXPECT_EQ(row->numListeners(engine::TouchEvent::TOUCH), 1u);
  engine::TouchEvent e({});
  // Sent straight to the row, without touches or a screen, to see which handler is left: only the
  // second counter moves.
  row->dispatchEvent(e);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  auto parent = std::make_shared<engine::Sprite>();
  parent->addChild(row);
  // The local pointer keeps the row alive after its parent lets it go, so its state can still be
  // read below.
  row->unload();
  EXPECT_FALSE(row->hasOnClickFunction());
  EXPECT_EQ(row->parent(), nullptr);
  EXPECT_FALSE(row->visible());
  EXPECT_TRUE(row->isDisposed());
  row->unload();  // again: nothing happens
}

// The content we wrote for the course, checked against the rules the tools read it by.
TEST(WordData, TheCarriedContentKeepsItsFormsKeysAndNumbersInStep) {
  const auto records = WordSearchData::parse(WordSearchData::WordlistJSON());
  std::map<std::string, std::vector<int>> numbersByKey;
  std::map<int, int> wordsByUnit;
  for (const auto& r : records) {
    SCOPED_TRACE(r->data());
    // Turning the alphas back into "a" must give the plain form exactly, as "cαt" gives "cat". A
    // slip in either form would list a word under one spelling and show another.
    EXPECT_EQ(Tools::replace(r->word(), kAlpha, "a"), r->definition());
    // The search window turns a typed ' into U+2019 before it compares, so a word stored with the
    // plain apostrophe could not be found by typing it.
    EXPECT_EQ(r->definition().find('\''), std::string::npos);
    EXPECT_EQ(r->word().find('\''), std::string::npos);
    EXPECT_FALSE(r->translation().empty());
    EXPECT_FALSE(r->sound().empty());
    // Splits the lesson key into its letters and its digits: "unit16" gives "unit" and "16".
    auto [kind, number] = WordSearchWindow::getUnitAndNumber(r->unit());
    // Has to stop the test here, since std::stoi throws on an empty string.
    ASSERT_FALSE(number.empty());
    const int n = std::stoi(number);
    if (kind == "hello") {
      EXPECT_EQ(n, 1);
    } else {
      ASSERT_EQ(kind, "unit");
      ASSERT_GE(n, 1);
      ASSERT_LE(n, 30);
      // Three lessons make a unit, and integer division rounds down: lessons 1 to 3 give 3/3, 4/3
      // and 5/3, all 1, lesson 4 gives 2 and lesson 30 gives 10.
      ++wordsByUnit[(n + 2) / 3];
    }
    numbersByKey[r->unit()].push_back(r->num());
  }
  // Every lesson numbers its words 1, 2, 3 ...
  for (auto& [key, numbers] : numbersByKey) {
    std::sort(numbers.begin(), numbers.end());
    // After sorting, the number at index i must be i + 1. This catches gaps and duplicates alike:
    // 1, 2, 2 fails at index 2, where 3 is expected.
    for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], static_cast<int>(i) + 1) << key;
  }
  EXPECT_EQ(numbersByKey.size(), 31u);  // the hello lesson and three lessons of each of ten units
  for (int unit = 1; unit <= 10; ++unit) {
    // A unit without words is given a count of 0 by the map's [] and so fails here too.
    EXPECT_GE(wordsByUnit[unit], 8) << unit;
    EXPECT_LE(wordsByUnit[unit], 12) << unit;
  }
}

TEST(WordData, TheLessonGroupsNameTheLessonsOfEachUnitInsideTheirPictures) {
  namespace json = engine::json;
  auto doc = nlohmann::json::parse(WordSearchWindow::ByLessonParams());
  const auto& groups = doc["params"]["buttons"];
  ASSERT_EQ(groups.size(), 11u);
  using A = WordSearchWindowAssets;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(json::getInt(groups[g], "id"), static_cast<std::int64_t>(g));
    const auto& links = groups[g]["links"];
    // Group 0 is the exception with two links, hello1 and hello2, and has to be left before the
    // formula below, where 3 * g - 2 would wrap around for an unsigned 0.
    if (g == 0) {
      ASSERT_EQ(links.size(), 2u);
      EXPECT_EQ(links[0]["name"], "hello1");
      EXPECT_EQ(links[1]["name"], "hello2");
      continue;
    }
    ASSERT_EQ(links.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
      // Group g covers lessons 3g - 2 to 3g: group 1 has unit1 to unit3 and group 10 has unit28 to
      // unit30.
      EXPECT_EQ(links[k]["name"], "unit" + std::to_string(3 * g - 2 + k));
      engine::Rect area(json::getNumber(links[k], "x"), json::getNumber(links[k], "y"), json::getNumber(links[k], "width"),
                        json::getNumber(links[k], "height"));
      // The touch areas are given in the window's coordinates, so they are held against the
      // selector picture's place and not against 0. One reaching outside would answer touches
      // beside the picture.
      EXPECT_GE(area.x, A::selectorX());
      EXPECT_GE(area.y, A::selectorY());
      EXPECT_LE(area.right(), A::selectorX() + A::SELECTOR_WIDTH);
      EXPECT_LE(area.bottom(), A::selectorY() + A::SELECTOR_HEIGHT);
    }
  }
}

TEST(WordData, TheDemoBookHoldsEveryRecordingAndPictureTheWordsName) {
  const AssetDeclarations d = collectDemoDeclarations();
  std::set<std::string> sounds, pictures;
  for (const auto& s : d.sounds) sounds.insert(s.folder + "/" + s.name + ".mp3");
  // Any format other than "jpg" is taken as PNG.
  for (const auto& p : d.pictures) pictures.insert(p.folder + "/" + p.name + (p.format == "jpg" ? ".jpg" : ".png"));
  for (const auto& r : WordSearchData::parse(WordSearchData::WordlistJSON())) {
    auto [kind, number] = WordSearchWindow::getUnitAndNumber(r->unit());
    // The path the window would ask for must equal a declared one character for character, folder
    // and extension included.
    EXPECT_TRUE(sounds.count(WordSearchWindow::recordingPath(r->sound(), kind, number))) << r->sound();
    // The example recording and the picture are optional, so an empty name is passed over. The
    // word's own recording is looked up in every case.
    if (!r->example().empty()) {
      EXPECT_TRUE(sounds.count(WordSearchWindow::recordingPath(r->example(), kind, number))) << r->example();
    }
    if (!r->image().empty()) {
      EXPECT_TRUE(pictures.count(WordSearchAssets::picturePath(r->image(), kind, number))) << r->image();
    }
  }
}
