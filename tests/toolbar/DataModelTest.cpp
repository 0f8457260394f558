// The stored records and their identifiers.
#include <gtest/gtest.h>

#include <cfloat>
#include <regex>
#include <set>

#include "toolbar/savesystem/data/core/Book.hpp"
#include "toolbar/savesystem/data/core/GraphicElement.hpp"
#include "toolbar/savesystem/data/core/Page.hpp"
#include "toolbar/savesystem/data/core/ShapeData.hpp"
#include "toolbar/savesystem/data/core/Text.hpp"
#include "toolbar/savesystem/data/core/UserData.hpp"
#include "toolbar/savesystem/utils/GUID.hpp"

using namespace ebook::toolbar;

namespace {

// Checks the stored records directly, without a running toolbar: identifiers and number texts,
// replacement by identifier, the lists of sets for a screen, and the stroke encoding. The records
// nest, with books in UserData, pages in a book, and elements and annotation pages in a page. The
// lists of sets are read after update has been given the screen's name. A stroke goes through
// encode and decode, while hand-built values go straight to fromValue to test what it refuses.
TEST(Identifiers, ThirtySixUpperCaseCharactersAllDifferent) {
  const std::regex form("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
  // A set drops duplicates, so its final size equals the number of rounds just when no identifier
  // came twice.
  std::set<std::string> seen;
  for (int i = 0; i < 2000; ++i) {
    std::string id = GUID::create();
    ASSERT_EQ(id.size(), 36u);
    ASSERT_TRUE(std::regex_match(id, form)) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 2000u) << "identifiers made in the same millisecond differ";
}

TEST(Identifiers, TheDigestAndTheNumberForms) {
  EXPECT_EQ(GUID::sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(GUID::sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // This text has 56 characters. With one padding byte and the 8 byte length it comes to 65, past
  // the 64 byte block of SHA-1, so the digest has to run over a second block.
  EXPECT_EQ(GUID::sha1Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  // The texts are the shortest that still read back as the same double: 0.1 stays "0.1", whole
  // numbers carry no decimal point, and very large values take an exponent with its sign.
  const std::pair<double, const char*> numbers[] = {{0, "0"},         {312, "312"},          {-4, "-4"},
                                                    {312.5, "312.5"}, {0.1, "0.1"},          {1717171717171, "1717171717171"},
                                                    {1.5e21, "1.5e+21"}, {DBL_MAX, "1.7976931348623157e+308"}};
  for (auto [v, text] : numbers) EXPECT_EQ(GUID::shortestNumber(v), text);
}

TEST(Records, AnElementWithAKnownIdentifierTakesItsPlace) {
  Page page("0|1");
  auto a = std::make_shared<Text>("a", "A"), b = std::make_shared<Text>("b", "B"), c = std::make_shared<Text>("c", "C");
  page.addPageElement(a);
  page.addPageElement(b);
  page.addPageElement(c);
  auto newB = std::make_shared<Text>("new b", "B");
  // The identifier "B" is already on the page, so the new record takes index 1 and the count stays
  // 3. C keeps index 2, which preserves the order of the elements.
  page.addPageElement(newB);
  ASSERT_EQ(page.pageElements().size(), 3u);
  EXPECT_EQ(page.pageElements()[1], newB);
  EXPECT_EQ(page.pageElements()[2], c);

  auto fresh = std::make_shared<Text>("x", "");
  EXPECT_EQ(fresh->guid().size(), 36u);
  EXPECT_TRUE(fresh->visible());
  EXPECT_EQ(fresh->rect(), engine::Rect());
  GraphicElement g(nullptr, "G", "normal", engine::Point(12, 34));
  // A record given just a point takes it as its position and has zero width and height.
  EXPECT_EQ(g.rect(), engine::Rect(12, 34, 0, 0));
  EXPECT_TRUE(g.visible());

  Book book("new");
  book.addPage(std::make_shared<Page>("0"));
  auto replacement = std::make_shared<Page>("0");
  replacement->annotations().push_back(std::make_shared<Page>("annotation # 1"));
  book.addPage(replacement);
  // A page added under a name the book already holds replaces the old page whole, annotations
  // included.
  EXPECT_EQ(book.getPage("0"), replacement);
  EXPECT_FALSE(book.getPage("never"));
}

TEST(Records, TheSetTableListsTheSetsThatHoldTheScreen) {
  UserData table;
  EXPECT_TRUE(table.getBooksThatContainCurrentPageBoth().empty()) << "before any update";
  table.update("S");
  EXPECT_TRUE(table.getBooksThatContainCurrentPage().empty());

  auto element = [] { return std::make_shared<Text>("t"); };
  auto none = std::make_shared<Book>("none");  // no page for the screen
  none->addPage(std::make_shared<Page>("other"));
  auto annotationsOnly = std::make_shared<Book>("annotationsOnly");
  {
    auto p = std::make_shared<Page>("S");
    // The first annotation page is left empty and the second holds the element, so a search that
    // stopped at the first page would miss this set.
    p->annotations().push_back(std::make_shared<Page>("annotation # 1"));
    auto second = std::make_shared<Page>("annotation # 2");
    second->addPageElement(std::make_shared<GraphicElement>());
    p->annotations().push_back(second);
    annotationsOnly->addPage(p);
  }
  auto both = std::make_shared<Book>("both");
  {
    auto p = std::make_shared<Page>("S");
    p->addPageElement(element());
    auto a = std::make_shared<Page>("annotation # 1");
    a->addPageElement(element());
    p->annotations().push_back(a);
    // The same annotation page goes in twice to show that a set with several matches is still
    // listed once.
    p->annotations().push_back(a);
    both->addPage(p);
  }
  auto deletedBox = std::make_shared<Book>("deletedBox");
  {
    auto p = std::make_shared<Page>("S");
    auto t = element();
    // A deleted element stays in the record as invisible, and it still counts as content of the
    // screen, which is why this set appears in the lists below.
    t->setVisible(false);
    p->addPageElement(t);
    deletedBox->addPage(p);
  }
  for (auto& b : {none, annotationsOnly, both, deletedBox}) table.addBook(b);
  table.update("S");
  auto names = [](const std::vector<IBookPtr>& list) {
    std::string out;
    for (auto& b : list) out += b->bookName() + " ";
    return out;
  };
  // Each name is followed by a space, hence the one at the end. The sets come in the order they
  // were added, and "none" is missing from all three lists.
  EXPECT_EQ(names(table.getBooksThatContainCurrentPage()), "both deletedBox ");
  EXPECT_EQ(names(table.getBooksThatContainCurrentPageAnnotations()), "annotationsOnly both ");
  EXPECT_EQ(names(table.getBooksThatContainCurrentPageBoth()), "annotationsOnly both deletedBox ");
  EXPECT_EQ(table.getBook("both"), both);
  table.removeBook("both");
  EXPECT_FALSE(table.getBook("both"));
}

TEST(Records, AStrokeRecordRoundTripsAndRefusesWhatIsNotOne) {
  ShapeData s;
  s.strokeThickness = 16;
  s.strokeColor = 0xF9ED41;
  s.strokeAlpha = 0.7;
  // A fraction and a negative coordinate are included so that the round trip covers more than
  // whole, positive numbers.
  s.lines = {{1.5, 2}, {300, 2}, {-4, 2}};
  auto bytes = s.encode();
  ASSERT_TRUE(bytes);
  auto back = ShapeData::decode(*bytes);
  ASSERT_TRUE(back);
  EXPECT_DOUBLE_EQ(back->strokeThickness, 16);
  EXPECT_EQ(back->strokeColor, 0xF9ED41u);
  EXPECT_DOUBLE_EQ(back->strokeAlpha, 0.7);
  EXPECT_EQ(back->lines, s.lines);

  namespace amf = engine::amf3;
  auto with = [](amf::Value thickness, amf::Value lines) {
    // The class name is arbitrary on purpose: the record is recognised by its fields, as the
    // accepted case below shows.
    return amf::Value::object(amf::Object::typed("any.Class", {{"strokeThickness", std::move(thickness)},
                                                               {"strokeColor", amf::Value::integer(0)},
                                                               {"strokeAlpha", amf::Value::integer(1)},
                                                               {"lines", std::move(lines)}}));
  };
  auto point = [](double x, double y) {
    return amf::Value::object(amf::Object::anonymous({{"x", amf::Value::number(x)}, {"y", amf::Value::integer(static_cast<int>(y))}}));
  };
  // This list is the valid baseline. The refused objects below differ from the accepted one in a
  // single field, so each refusal can be traced to that field.
  amf::VectorObject ok;
  ok.items = {point(1, 2)};
  EXPECT_TRUE(ShapeData::fromValue(with(amf::Value::integer(4), amf::Value::vectorObject(ok)))) << "integers and any names";
  amf::VectorObject bad;
  bad.items = {point(std::nan(""), 2)};
  EXPECT_FALSE(ShapeData::fromValue(with(amf::Value::integer(4), amf::Value::vectorObject(bad))));
  EXPECT_FALSE(ShapeData::fromValue(with(amf::Value::number(INFINITY), amf::Value::vectorObject(ok))));
  // A string is refused even when it reads as a number, so no conversion takes place.
  EXPECT_FALSE(ShapeData::fromValue(with(amf::Value::string("4"), amf::Value::vectorObject(ok))));
  amf::VectorObject tooMany;
  // Each point is valid by itself, so the refusal comes from the count, one above the limit.
  tooMany.items.assign(ShapeData::MAX_POINTS + 1, point(1, 1));
  EXPECT_FALSE(ShapeData::fromValue(with(amf::Value::integer(4), amf::Value::vectorObject(tooMany))));
  EXPECT_FALSE(ShapeData::fromValue(amf::Value::string("not a stroke")));
}

}  // namespace
