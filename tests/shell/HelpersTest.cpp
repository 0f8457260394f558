/*
 * Checks the conversions from text, the path and list helpers, queued texts, shared sounds and
 * font registration, largely by pairs of input and expected result. Random helpers are tested by
 * what holds for each draw, such as the range, or the same contents after sorting. The application
 * folder and the font registrar are static, so the tests that change them put them back for
 * whatever runs next in the process.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Application.hpp"
#include "Fonts.hpp"
#include "engine/io/Xml.hpp"
#include "exercises/ExerciseBase.hpp"
#include "support/HeadlessApp.hpp"
#include "utilities/Tools.hpp"
#include "utilities/XMLTools.hpp"

using ebook::Application;
using ebook::Tools;
using ebook::XMLTools;
using nlohmann::json;

TEST(XMLTools, ConvertAttribute) {
  // A comma is what makes a list: "[5]" has none and stays text, while "red, blue" is split
  // although it has no brackets. The first and last characters are dropped unseen, which turns it
  // into "ed" and " blu". Each piece is then converted by itself: an empty one becomes 0, " 3"
  // becomes a number, but " true" keeps its space and stays text. Only lower-case true and false
  // become booleans.
  const std::pair<const char*, json> table[] = {
      {"12", 12},
      {"-1.5", -1.5},
      {"0xFF", 255},
      {"0x0000FF", 255},
      {" 7 ", 7},
      {"1e3", 1000},
      {"", 0},
      {"true", true},
      {"false", false},
      {"True", "True"},
      {"[1, 2]", json::array({1, 2})},
      {"[red,blue]", json::array({"red", "blue"})},
      {"[word, true, 3]", json::array({"word", " true", 3})},
      {"[a,,b]", json::array({"a", 0, "b"})},
      {"center", "center"},
      {"[5]", "[5]"},
      {"red, blue", json::array({"ed", " blu"})},
      {"0x", "0x"},
      {"12px", "12px"},
  };
  for (const auto& [text, want] : table) EXPECT_EQ(XMLTools::convertAttribute(std::string(text)), want) << "'" << text << "'";
}

TEST(XMLTools, MissingAttributeIsZeroAndRecordsTakeTheLaterValue) {
  auto doc = engine::xml::parse(R"(<r><a x="1" name="one" on="true"/><a x="0x10" list="[1,2,3]"/></r>)");
  ASSERT_TRUE(doc);
  pugi::xml_node first = doc->document_element().first_child();
  // Looking up a name that is not there gives pugixml's empty attribute, which has to convert to 0
  // just as empty text does.
  EXPECT_EQ(XMLTools::convertAttribute(first.attribute("missing")), 0);
  // All the elements are merged into one record: x is 1 in the first and 0x10 in the second, so 16
  // remains, while name and on survive from the first.
  json rec = XMLTools::objectFromXMLAttributes(doc->document_element().children("a"));
  EXPECT_EQ(rec["x"], 16);
  EXPECT_EQ(rec["name"], "one");
  EXPECT_EQ(rec["on"], true);
  EXPECT_EQ(rec["list"], json::array({1, 2, 3}));
  std::vector<pugi::xml_node> both(doc->document_element().children("a").begin(), doc->document_element().children("a").end());
  // Here each element gets a record of its own, so the first keeps x = 1.
  json list = XMLTools::objectArrayFromXMLList(both);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["x"], 1);
  // createArray accepts a single entry as a list, unlike convertAttribute, which leaves "[5]" as
  // text.
  EXPECT_EQ(XMLTools::createArray("[5]"), json::array({5}));
  EXPECT_EQ(XMLTools::createIntArray("1, 2,x,40"), (std::vector<int>{1, 2, 0, 40}));
}

TEST(Tools, Append2AppURLResolvesInTheApplicationFolder) {
  Application::applicationDirectory = "/books/demo";
  // Whatever stands before the last "../" is dropped along with it, not resolved folder by folder:
  // "assets/books/../videos/a.mp4" keeps only "videos/a.mp4". A leading slash does not make a path
  // absolute; it still ends up under the application folder.
  const std::pair<const char*, const char*> table[] = {
      {"assets/videos/a.mp4", "/books/demo/assets/videos/a.mp4"},
      {"../assets/videos/a.mp4", "/books/demo/assets/videos/a.mp4"},
      {"../../assets/videos/a.mp4", "/books/demo/assets/videos/a.mp4"},
      {"assets/books/../videos/a.mp4", "/books/demo/videos/a.mp4"},
      {"/etc/passwd", "/books/demo/etc/passwd"},
      {"", "/books/demo"},
  };
  for (const auto& [path, want] : table) EXPECT_EQ(Tools::append2AppURL(path), want) << path;
  {
    testing_support::TraceCapture traces;
    Tools::append2AppURL("../x.xml", true);
    EXPECT_TRUE(traces.contains("append2AppURL:/books/demo/x.xml"));
  }
  Application::applicationDirectory.clear();
}

TEST(Tools, NumbersAndLists) {
  for (int i = 0; i < 200; ++i) {
    // The limits may come in either order and both can be drawn, so 5 and 2 give whole numbers
    // from 2 to 5.
    double v = Tools::randomNumberBetween(5, 2);
    EXPECT_TRUE(v == 2 || v == 3 || v == 4 || v == 5) << v;
  }
  EXPECT_EQ(Tools::randomNumberBetween(3, 3), 3);

  std::vector<int> empty;
  EXPECT_TRUE(Tools::randomiseArray(empty).empty());
  std::vector<int> given{7, 8, 9};
  // The source list is emptied by the call, so a caller that still needs it must pass a copy.
  auto out = Tools::randomiseArray(given);
  EXPECT_TRUE(given.empty());
  std::sort(out.begin(), out.end());
  EXPECT_EQ(out, (std::vector<int>{7, 8, 9}));

  std::vector<int> shuffled{1, 2, 3, 4, 5, 6};
  Tools::shuffleArray(shuffled, 10);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5, 6}));

  // Both ends belong to the result, so 2 to 4 gives three numbers and 0 to 0 gives one; a start
  // above the end gives none.
  EXPECT_TRUE(Tools::generateArray(3, 1).empty());
  EXPECT_EQ(Tools::generateArray(0, 0), std::vector<int>{0});
  EXPECT_EQ(Tools::generateArray(2, 4), (std::vector<int>{2, 3, 4}));

  json nested = {{"a", json::array({1, 2})}};
  json copy = Tools::clone(nested);
  // Changing the nested array tells a deep copy from one that shares its inner values.
  copy["a"].push_back(3);
  EXPECT_EQ(nested["a"].size(), 2u);
}

TEST(Tools, Texts) {
  EXPECT_TRUE(Tools::string2boolean("true"));
  EXPECT_FALSE(Tools::string2boolean("True"));
  EXPECT_FALSE(Tools::string2boolean("1"));
  EXPECT_EQ(Tools::capitalizeFirstLetter("unit"), "Unit");
  EXPECT_EQ(Tools::capitalizeFirstLetter("revisionWork"), "RevisionWork");
  EXPECT_EQ(Tools::capitalizeFirstLetter("Writing"), "Writing");
  EXPECT_EQ(Tools::capitalizeFirstLetter(""), "");
  EXPECT_EQ(Tools::replace("a-b-c", "-", "+"), "a+b+c");
  auto u = Tools::getUnitTypeAndNumber("unit12");
  EXPECT_EQ(u.type, "unit");
  EXPECT_EQ(u.number, 12);
  // Text that does not parse comes back as a null value instead of an exception.
  EXPECT_TRUE(Tools::getObjectFromJSON("not json").is_null());
  EXPECT_EQ(Tools::getObjectFromJSON(R"({"a": [1]})")["a"][0], 1);
  EXPECT_EQ(Tools::getOS(), "LIN");
}

TEST(Tools, CustomTextsAreQueuedOnTheContainer) {
  testing_support::HeadlessApp app;
  ebook::ExerciseBase ex;
  Tools::addCustomText(ex, "<b>Hi</b>", 10.5, -4.5, 100.2, 30.7, "Arial", 20, 0xFF0000, true, "left");
  ASSERT_EQ(ex.customTxts.size(), 1u);
  auto& t = *ex.customTxts[0];
  // Positions and sizes are rounded up, not to the nearest: 100.2 becomes 101, and -4.5 becomes
  // -4.
  EXPECT_DOUBLE_EQ(t.x(), 11);
  EXPECT_DOUBLE_EQ(t.y(), -4);
  EXPECT_DOUBLE_EQ(t.boxWidth(), 101);
  EXPECT_DOUBLE_EQ(t.boxHeight(), 31);
  EXPECT_TRUE(t.isHtml());
  EXPECT_EQ(t.format().color, 0xFF0000u);
  EXPECT_EQ(t.format().hAlign, engine::HAlign::Left);
  EXPECT_EQ(t.format().vAlign, engine::VAlign::Top);
  EXPECT_EQ(ex.numChildren(), 0);  // nothing is shown yet
}

TEST(Tools, SharedSoundsFromTheApplicationFolder) {
  testing_support::HeadlessApp app;
  Application::applicationDirectory = "/nowhere";
  // A missing file plays silently: each call still gives a playback of its own.
  auto a = Tools::playCorrectSound();
  auto b = Tools::playCorrectSound();
  EXPECT_NE(a, b);
  Tools::releaseSounds();
  Application::applicationDirectory.clear();
}

TEST(Fonts, TwentyFourNamesRegisteredOnceInOrder) {
  testing_support::HeadlessApp app;
  std::vector<std::string> names;
  auto saved = ebook::Fonts::registrar;
  ebook::Fonts::registrar = [&](const std::string& name, const std::string& file) {
    names.push_back(name);
    EXPECT_NE(file.find("/fonts/"), std::string::npos) << file;
  };
  ebook::Fonts::reset();
  ebook::Fonts::registerFonts();
  // The second call must add nothing, or the list would hold 48 names. Only reset() allows a new
  // registration.
  ebook::Fonts::registerFonts();
  ASSERT_EQ(names.size(), 24u);
  EXPECT_EQ(names.front(), "VAGRoundedStdBold");
  EXPECT_EQ(names[13], "GillInfantBold2");
  EXPECT_EQ(names.back(), "VideoPlayerDefaultSubs");
  ebook::Fonts::registrar = saved;
  // Every one of them has a face through the registry.
  app.traces().clear();
  // Without this reset registerFonts would do nothing, and the two trace checks below would pass
  // without a single font having been tried.
  ebook::Fonts::reset();
  ebook::Fonts::registerFonts();
  EXPECT_FALSE(app.traces().contains("Fonts, no face"));
  EXPECT_FALSE(app.traces().contains("unknown font family"));
  ebook::Fonts::reset();
}
