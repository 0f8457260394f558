/*
 * Checks the XML layer over pugixml: parsing with a repair for attributes written without a blank
 * between them, lookups that disregard namespace prefixes, and writing that survives a reading.
 * The repair works on the raw text and has to track quotes, comments, CDATA and document types
 * itself, so most cases guard what it must leave alone. Failures give an empty result and a trace.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Xml.hpp"
#include "support/HeadlessApp.hpp"

using namespace engine;

// pugixml by itself refuses an attribute that follows a closing quote directly, so this document
// is readable only through the repair.
TEST(Xml, AttributeWithoutBlankIsRead) {
  auto doc = xml::parse(R"(<item align="center"isHTML="true" x="5"/>)");
  ASSERT_TRUE(doc);
  pugi::xml_node item = doc->child("item");
  EXPECT_EQ(std::distance(item.attributes_begin(), item.attributes_end()), 3);
  EXPECT_STREQ(item.attribute("align").value(), "center");
  EXPECT_STREQ(item.attribute("isHTML").value(), "true");
  EXPECT_STREQ(item.attribute("x").value(), "5");
}

TEST(Xml, RepairAddsOnlyTheMissingBlanks) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A blank goes in only where a value's closing quote meets the start of a name within an opening
  // tag: b="1"c="2" gains one before c. The > in x="a>b" is inside quotes and does not end the
  // tag. Text, comments, CDATA, processing instructions and closing tags may hold the same pattern
  // and stay as they are, as does a tag whose quote never closes.
  const Case cases[] = {
      {R"(<a b="1"c="2"/>)", R"(<a b="1" c="2"/>)"},
      {R"(<a b='1'c='2'd="3"/>)", R"(<a b='1' c='2' d="3"/>)"},
      {R"(<r><t x="a>b"y="c"/>text</r>)", R"(<r><t x="a>b" y="c"/>text</r>)"},
      {R"(<a b="1"_c="2" d="3"ns:e="4">)", R"(<a b="1" _c="2" d="3" ns:e="4">)"},
      {"<a b=\"1\"\xCE\xB1=\"2\"/>", "<a b=\"1\" \xCE\xB1=\"2\"/>"},
      // A document type ends where pugixml ends it: brackets do not count, markup
      // declarations and quoted literals do.
      {R"(<!DOCTYPE r [<!ENTITY e [ "v>">]><i a="1"b="2"/>)", R"(<!DOCTYPE r [<!ENTITY e [ "v>">]><i a="1" b="2"/>)"},
      // Already well formed: nothing changes.
      {R"(<a b="1" c="2"/>)", R"(<a b="1" c="2"/>)"},
      {R"(<a b="1"/><c d="2">)", R"(<a b="1"/><c d="2">)"},
      {R"(<a>say "hi"there, 'x'y</a>)", R"(<a>say "hi"there, 'x'y</a>)"},
      {R"(<a><!-- b="1"c="2" --></a>)", R"(<a><!-- b="1"c="2" --></a>)"},
      {R"(<a><![CDATA[<b c="1"d="2">]]></a>)", R"(<a><![CDATA[<b c="1"d="2">]]></a>)"},
      {R"(<?pi x > <b c="1"d="2"/> ?><a/>)", R"(<?pi x > <b c="1"d="2"/> ?><a/>)"},
      {R"(<a b='say "x"' c="it's>"/>)", R"(<a b='say "x"' c="it's>"/>)"},
      {R"(<!DOCTYPE a [<!ENTITY e "x>y <b c='1'd='2'/>"><!-- > --><!ATTLIST a x CDATA "y>z">]><a/>)",
       R"(<!DOCTYPE a [<!ENTITY e "x>y <b c='1'd='2'/>"><!-- > --><!ATTLIST a x CDATA "y>z">]><a/>)"},
      {R"(</a b="1"c="2">)", R"(</a b="1"c="2">)"},
      {R"(<a b="unterminated)", R"(<a b="unterminated)"},
  };
  for (const Case& c : cases) EXPECT_EQ(xml::repairAttributeSpacing(c.in), c.out) << c.in;
}

// Runs the repair through parse: if the scan lost its place in the document type, the tag after it
// would stay unrepaired and the document would be refused.
TEST(Xml, RepairWorksBehindADocumentType) {
  auto doc = xml::parse(R"(<!DOCTYPE r [<!ENTITY e [ "v>">]><i a="1"b="2"/>)");
  ASSERT_TRUE(doc);
  EXPECT_STREQ(doc->child("i").attribute("b").value(), "2");
}

TEST(Xml, WellFormedDocumentsReadAsTheyStand) {
  auto doc = xml::parse(R"(<r a="x&quot;y"><![CDATA[q="1"w="2"]]><t>say "hi"there</t></r>)");
  ASSERT_TRUE(doc);
  EXPECT_STREQ(doc->child("r").attribute("a").value(), "x\"y");
  // The CDATA text looks just like a missing blank, yet must come back unaltered.
  EXPECT_STREQ(doc->child("r").child_value(), "q=\"1\"w=\"2\"");
  EXPECT_EQ(xml::childText(doc->child("r"), "t"), "say \"hi\"there");
}

TEST(Xml, BrokenDocumentGivesNoneAndATrace) {
  testing_support::TraceCapture traces;
  // Tags that do not match are beyond the repair, so the document is refused and the trace carries
  // the name given to parse.
  EXPECT_FALSE(xml::parse("<a><b></a>", "broken.xml"));
  EXPECT_TRUE(traces.contains("broken.xml"));
  EXPECT_FALSE(xml::load("/nonexistent/file.xml"));
  EXPECT_TRUE(traces.contains("cannot open /nonexistent/file.xml"));
}

TEST(Xml, ByteOrderMarkIsAccepted) {
  auto doc = xml::parse("\xEF\xBB\xBF<tt><p>\xCE\xB1</p></tt>");
  ASSERT_TRUE(doc);
  EXPECT_STREQ(doc->document_element().name(), "tt");
  EXPECT_EQ(xml::childText(doc->document_element(), "p"), "\xCE\xB1");
}

TEST(Xml, LookupsIgnoreNamespacePrefixes) {
  // The prefix tts is not declared anywhere in this text, which shows that names are compared by
  // the part after the colon and no declaration is needed.
  auto doc = xml::parse(R"(<tt:tt xmlns:tt="u" xml:lang="en"><tt:body tts:color="white"><p/><tt:p/><q/></tt:body></tt:tt>)");
  ASSERT_TRUE(doc);
  pugi::xml_node root = doc->document_element();
  EXPECT_EQ(xml::attributeText(root, "lang"), "en");
  EXPECT_EQ(xml::attributeText(root, "missing", "none"), "none");
  pugi::xml_node body = xml::child(root, "body");
  ASSERT_TRUE(body);
  EXPECT_STREQ(xml::attribute(body, "color").value(), "white");
  // Counts both <p/> and <tt:p/>, but not <q/>.
  EXPECT_EQ(xml::children(body, "p").size(), 2u);
  EXPECT_FALSE(xml::child(root, "head"));
}

TEST(Xml, WrittenAttributesReadBackUnchanged) {
  // An XML reader turns raw line ends and tabs in an attribute into blanks, so these must be
  // written as character references to survive. The markup characters and a two-byte letter are
  // there for the same round trip.
  const std::string caption = "two\nlines & <more> \"quoted\"\ttab\rcr \xCE\xB1";
  pugi::xml_document doc;
  auto book = doc.append_child("book");
  book.append_attribute("bookName") = "Monday";
  auto page = book.append_child("pages").append_child("page");
  page.append_attribute("caption") = caption.c_str();
  std::string text = xml::toString(doc);
  // A search backwards from position 0 can match only at the start, so this tests for a prefix. It
  // fixes the indent at two blanks, and the checks below also rule out an XML declaration.
  EXPECT_EQ(text.rfind("<book bookName=\"Monday\">\n  <pages>\n    <page caption=\"", 0), 0u) << text;
  EXPECT_NE(text.find("&#10;"), std::string::npos);
  EXPECT_NE(text.find("&#13;"), std::string::npos);
  EXPECT_NE(text.find("&#09;"), std::string::npos);
  EXPECT_NE(text.find("&amp;"), std::string::npos);
  EXPECT_NE(text.find("&lt;"), std::string::npos);
  EXPECT_NE(text.find("&quot;"), std::string::npos);
  EXPECT_EQ(text.find("<?xml"), std::string::npos);
  EXPECT_NE(text.find("\" />\n  </pages>\n</book>\n"), std::string::npos) << text;

  auto path = (std::filesystem::temp_directory_path() / "engine_io_xml_test.xml").string();
  ASSERT_TRUE(xml::save(doc, path));
  auto back = xml::load(path);
  // Removed before the result is checked, so a failed reading does not leave the file in the
  // temporary directory.
  std::filesystem::remove(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->child("book").child("pages").child("page").attribute("caption").value(), caption);
}
