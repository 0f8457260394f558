/*
 * Checks how placement records for pictures, texts and whole exercises are read from XML and then
 * applied to display objects. Elements are parsed from inline text, turned into records, and the
 * records build or adjust images and text fields whose position, size and format are compared. A
 * recurring rule is that a value not given stays distinct from zero in the optional fields, so it
 * can be left alone when applied. Tests that create display objects start a headless app first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "components/AlphaImage.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/io/Xml.hpp"
#include "engine/text/TextField.hpp"
#include "params/DisplayObjectParams.hpp"
#include "params/ExerciseParams.hpp"
#include "params/ImageParams.hpp"
#include "params/TextParams.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;
using testing_support::HeadlessApp;

namespace {
// One element parsed from text.
struct Element {
  // The node is a handle into doc, so an Element must outlive the nodes taken from it.
  explicit Element(const std::string& xml) : doc(engine::xml::parse(xml)) {}
  pugi::xml_node node() const { return doc->document_element(); }
  engine::xml::Document doc;
};

std::shared_ptr<engine::AssetManager> assetsWithPicture(const std::string& name, int w, int h) {
  auto am = engine::AssetManager::create();
  am->addTexture(name, engine::Texture::fromColor(w, h, 0xFF336699));
  return am;
}
}  // namespace

TEST(ImageParams, ReadsAnImageElement) {
  // The number at the start of the text counts: "20.5px" gives 20.5, while "abc" has none and
  // leaves width not given.
  Element e(R"(<image textureName="pic" x="10" y="20.5px" width="abc" name="n1"/>)");
  ImageParams p = ImageParams::fromXML(e.node());
  EXPECT_EQ(p.textureName(), "pic");
  EXPECT_EQ(*p.x(), 10);
  EXPECT_EQ(*p.y(), 20.5);
  EXPECT_FALSE(p.width());
  EXPECT_FALSE(p.height());
  EXPECT_FALSE(p.scale()) << "an absent scale stays not given, not 1";
  EXPECT_EQ(p.name(), "n1");
  EXPECT_EQ(p.rotation(), 0);
}

// Which of scale, size and rotation reach the picture.
TEST(ImageParams, ToImagePlacesByScaleOrSizeOrPosition) {
  HeadlessApp app;
  auto am = assetsWithPicture("pic", 80, 40);
  struct Case {
    const char* xml;
    double x, y, width, height, rotation;
  };
  // A scale takes precedence over a size, and rotation takes effect only when both sizes are given
  // without a scale. A width of -1 marks the case that is checked by its scale factors instead.
  const Case cases[] = {
      // scale 1 with a size: natural size, only x and y
      {R"(<image textureName="pic" x="5" y="6" scale="1" width="200" height="100"/>)", 5, 6, 80, 40, 0},
      // scale with a rotation: scaled, not rotated
      {R"(<image textureName="pic" x="5" y="6" scale="0.5" rotation="1"/>)", 5, 6, 40, 20, 0},
      // both sizes, no scale: sized and rotated
      {R"(<image textureName="pic" x="5" y="6" width="160" height="20" rotation="0.5"/>)", 5, 6, -1, -1, 0.5},
      // neither scale nor both sizes: natural size at x, y
      {R"(<image textureName="pic" x="7" y="8" width="160"/>)", 7, 8, 80, 40, 0},
  };
  for (const auto& c : cases) {
    Element e(c.xml);
    ImageParams p = ImageParams::fromXML(e.node());
    auto img = p.toImage(*am);
    ASSERT_TRUE(img) << c.xml;
    EXPECT_DOUBLE_EQ(img->x(), c.x) << c.xml;
    EXPECT_DOUBLE_EQ(img->y(), c.y) << c.xml;
    EXPECT_NEAR(img->rotation(), c.rotation, 1e-9) << c.xml;
    if (c.width >= 0) {
      EXPECT_DOUBLE_EQ(img->width(), c.width) << c.xml;
      EXPECT_DOUBLE_EQ(img->height(), c.height) << c.xml;
    } else {
      // The texture is 80 by 40, so the size 160 by 20 means factors 160 / 80 = 2 and 20 / 40 =
      // 0.5.
      EXPECT_DOUBLE_EQ(img->scaleX(), 2) << c.xml;
      EXPECT_DOUBLE_EQ(img->scaleY(), 0.5) << c.xml;
    }
    EXPECT_EQ(img->pivotX(), 0);
  }
}

TEST(ImageParams, PositionsNotGivenAreNeverApplied) {
  HeadlessApp app;
  auto am = assetsWithPicture("pic", 30, 30);
  Element e(R"(<image textureName="pic" scale="2"/>)");
  auto img = ImageParams::fromXML(e.node()).toImage(*am);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->x(), 0);
  EXPECT_EQ(img->y(), 0);
  EXPECT_FALSE(std::isnan(img->x()));
  // The scale still applies without a position: 30 * 2 = 60.
  EXPECT_DOUBLE_EQ(img->width(), 60);
}

TEST(ImageParams, MissingTextureGivesNoneAndATrace) {
  HeadlessApp app;
  auto am = engine::AssetManager::create();
  ImageParams p("nothing", 1.0, 2.0);
  EXPECT_EQ(p.toImage(*am), nullptr);
  EXPECT_TRUE(app.traces().contains("ImageParams, texture not found: nothing"));
  // With the texture missing, the kind of object asked for makes no difference: the record keeps
  // no display object.
  p.assignToDisplayObject(*am, "somethingElse");
  EXPECT_EQ(p.displayObject(), nullptr);
}

TEST(ImageParams, FromXMLAttributesTakesOnlyTheRecordFields) {
  // The values are typed before they are stored: "0x10" becomes 16, and "true" becomes a Boolean,
  // which cannot serve as a scale. The name and rotation are present but not taken over.
  Element e(R"(<piece textureName="p1" x="0x10" y="4" width="20" height="30" scale="true" name="ignored" rotation="2"/>)");
  ImageParams p = ImageParams::fromXMLAttributes({e.node()});
  EXPECT_EQ(p.textureName(), "p1");
  EXPECT_EQ(*p.x(), 16);
  EXPECT_EQ(*p.height(), 30);
  EXPECT_FALSE(p.scale()) << "a Boolean is no number";
  EXPECT_EQ(p.name(), "");
  EXPECT_EQ(p.rotation(), 0);
  // An empty list of elements is valid input and gives a record with nothing set.
  ImageParams missing = ImageParams::fromXMLAttributes({});
  EXPECT_FALSE(missing.x());
  EXPECT_FALSE(missing.scale());
}

TEST(ImageParams, AlphaImageTakesTouchesOnlyOverOpaquePixels) {
  HeadlessApp app;
  // An atlas region, as loaded: no pixel data of its own until the exercise attaches it.
  auto am = engine::AssetManager::create();
  auto region = engine::Texture::fromTexture(engine::Texture::fromColor(64, 64, 0xFFFFFFFF), {0, 0, 20, 10});
  // Clears whatever pixel data the region may have got from its parent, so the first hit test
  // really runs without any.
  region->setPixels(nullptr);
  am->addTexture("pic", region);
  ImageParams p("pic", 0.0, 0.0);
  p.assignToDisplayObject(*am, ImageParams::ALPHA_IMAGE);
  auto img = std::dynamic_pointer_cast<engine::Image>(p.displayObject());
  ASSERT_TRUE(img);
  EXPECT_EQ(img->hitTest({5, 5}), nullptr) << "no pixel data attached yet";
  auto px = std::make_shared<engine::PixelData>();
  px->width = 20;
  px->height = 10;
  px->rgba.assign(20 * 10 * 4, 0);
  // Each pixel has four bytes with alpha last, and this fills alpha for the left ten columns
  // alone. The point (5, 5) has its alpha at (5 * 20 + 5) * 4 + 3 = 423, now 200; (15, 5) has it
  // at 463, still 0.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) px->rgba[(y * 20 + x) * 4 + 3] = 200;
  auto alpha = std::dynamic_pointer_cast<AlphaImage>(img);
  ASSERT_TRUE(alpha);
  alpha->setBitmapData(px);
  // The same image answers differently from before, so pixel data may be attached after the image
  // was created.
  EXPECT_EQ(img->hitTest({5, 5}), img.get());
  EXPECT_EQ(img->hitTest({15, 5}), nullptr);
}

TEST(DisplayObjectParams, AppliesWhatIsGivenAndTakesTheRestFromTheObject) {
  HeadlessApp app;
  auto img = engine::Image::create(engine::Texture::fromColor(50, 40, 0xFFFFFFFF));
  img->setPosition(3, 4);
  img->setName("keep");
  // Gives just y = 9 and height = 80. The missing x and the empty name must leave the object's own
  // values, 3 and "keep", in place.
  DisplayObjectParams p(std::nullopt, 9.0, std::nullopt, 80.0, "", std::nullopt);
  p.toDisplayObject(*img);
  EXPECT_EQ(img->x(), 3);
  EXPECT_EQ(img->y(), 9);
  EXPECT_EQ(img->name(), "keep");
  EXPECT_DOUBLE_EQ(img->height(), 80);
  EXPECT_DOUBLE_EQ(*p.width(), 50) << "the record takes the object's width";
  EXPECT_EQ(p.rotation(), 0);

  // Values arrive typed here and are not parsed, so the string "2" gives no y, whereas an XML
  // attribute with the same text would.
  auto rec = DisplayObjectParams::fromObject({{"x", 1}, {"y", "2"}, {"name", "n"}});
  EXPECT_EQ(*rec.x(), 1);
  EXPECT_FALSE(rec.y()) << "text is no number";
  EXPECT_EQ(rec.name(), "n");
  EXPECT_EQ(rec.rotation(), 0);
}

TEST(TextParams, ReadsATextElement) {
  // The id may be written in hexadecimal, but a colour with # is no number to the integer reader
  // and falls back to 0. The markup inside CDATA is kept as plain text.
  Element e(R"(<text id="0x3" x="348" y="298" width="69" height="35" fontName="Arial" fontSize="19"
               fontColor="#FF0000" align="center"><![CDATA[<font color="#00FF00">c</font>at]]></text>)");
  TextParams p = TextParams::fromXML(e.node());
  EXPECT_EQ(p.id(), 3);
  EXPECT_EQ(p.text(), "<font color=\"#00FF00\">c</font>at");
  EXPECT_EQ(p.fontSize(), 19);
  EXPECT_EQ(p.fontColor(), 0u) << "a colour written with # reads as black";
  EXPECT_FALSE(p.fontBold()) << "absent fontBold is false, not the constructor's true";
  EXPECT_FALSE(p.isHTML());
  EXPECT_EQ(p.align(), "center");
  EXPECT_EQ(p.rotation(), 0);

  // An empty element is still readable: plain numbers become 0 and strings empty, while the
  // optional x stays not given.
  Element bare(R"(<text/>)");
  TextParams q = TextParams::fromXML(bare.node());
  EXPECT_EQ(q.id(), 0);
  EXPECT_EQ(q.fontSize(), 0);
  EXPECT_FALSE(q.x());
  EXPECT_EQ(q.fontName(), "");
  EXPECT_EQ(q.align(), "");
}

TEST(TextParams, TextFieldBoxStandsHalfTheFontSizeUpAndLeft) {
  HeadlessApp app;
  Element e(R"(<text x="348" y="298" width="69" height="35" fontName="Arial" fontSize="19" fontColor="0x123456"
               fontBold="1" isHTML="true"><![CDATA[<font color="#FF0000">c</font>at]]></text>)");
  TextParams p = TextParams::fromXML(e.node());
  auto field = p.toDisplayTextField();
  // Half of font size 19 is 9.5, so the box starts at 348 - 9.5 = 338.5 and 298 - 9.5 = 288.5. Its
  // size is unchanged, which puts the right edge at 338.5 + 69 = 407.5 and the bottom at 288.5 +
  // 35 = 323.5.
  engine::Rect b = field->getBounds(nullptr);
  EXPECT_DOUBLE_EQ(b.x, 338.5);
  EXPECT_DOUBLE_EQ(b.y, 288.5);
  EXPECT_DOUBLE_EQ(b.right(), 407.5);
  EXPECT_DOUBLE_EQ(b.bottom(), 323.5);
  EXPECT_DOUBLE_EQ(field->format().size, 19);
  EXPECT_TRUE(field->isHtml());
  EXPECT_TRUE(field->autoScale());
  EXPECT_EQ(field->format().color, 0x123456u);
  EXPECT_TRUE(field->format().bold);
  EXPECT_EQ(field->format().hAlign, engine::HAlign::Center) << "no align gives centre";
  EXPECT_EQ(field->name(), "") << "the id is not the field's name";
}

TEST(TextParams, GetFiltersKeepsKnownCompleteItemsInOrder) {
  // Items are separated by commas and their fields by underscores, the kind coming first. The blur
  // item is dropped, and the strength of the glow is its last field, 2.
  auto f = TextParams::getFilters("glow_0xFFFFFF_1_4_4_2,blur_3_3");
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].kind, TextParams::Filter::Kind::Glow);
  EXPECT_EQ(f[0].color, 0xFFFFFFu);
  EXPECT_EQ(f[0].strength, 2);
  // The last glow has two values where a full one has five, so it is skipped without disturbing
  // the items before it. Colours may be decimal as well as hexadecimal.
  auto g = TextParams::getFilters("shadow_4_45_0_0.5_2_2_1,glow_255_1_2_2_1,glow_1_2");
  ASSERT_EQ(g.size(), 2u) << "an incomplete item is skipped";
  EXPECT_EQ(g[0].kind, TextParams::Filter::Kind::Shadow);
  EXPECT_EQ(g[0].angleDegrees, 45);
  EXPECT_EQ(g[1].color, 255u);
  EXPECT_TRUE(TextParams::getFilters("").empty());
}

TEST(TextParams, HtmlColourRewrite) {
  struct Case {
    const char* in;
    std::uint32_t color;
    const char* out;
  };
  // Only the digits after # are exchanged, so quotes, letter case and other attributes stay as
  // written. The new colour has upper-case digits and no leading zeros: 0x0000FF gives "#FF" and 0
  // gives "#0". A named colour such as "red" is left alone.
  const Case cases[] = {
      {R"(<font color="#FF0000">c</font>at)", 0x0000FF, R"(<font color="#FF">c</font>at)"},
      {R"(<font color="#F00">s</font>u<font size="3" color="#00ff00">n</font>)", 0xAB0000,
       R"(<font color="#AB0000">s</font>u<font size="3" color="#AB0000">n</font>)"},
      {R"(<FONT COLOR='#abc'>x</FONT>)", 0, R"(<FONT COLOR='#0'>x</FONT>)"},
      {R"(<font face="Arial">plain</font>)", 0xFF, R"(<font face="Arial">plain</font>)"},
      {R"(<font color="red">x</font>)", 0xFF, R"(<font color="red">x</font>)"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextParams::rewriteHtmlFontColor(c.in, c.color), c.out) << c.in;
}

TEST(ExerciseParams, RootAttributesDefaultToFalseAndZero) {
  Element none("<params/>");
  auto p = ExerciseParams::fromXML<ExerciseParams>(none.node());
  EXPECT_FALSE(p->help());
  EXPECT_EQ(p->bgMusicButtonX(), 0);
  EXPECT_EQ(p->bgMusicButtonY(), 0);
  EXPECT_EQ(p->toString(), "Exercise:");
  // Text without a number, like "x", ends as 0, the same as an absent attribute.
  Element some(R"(<params help="true" bgMusicButtonX="12.5" bgMusicButtonY="x"/>)");
  auto q = ExerciseParams::fromXML<ExerciseParams>(some.node());
  EXPECT_TRUE(q->help());
  EXPECT_EQ(q->bgMusicButtonX(), 12.5);
  EXPECT_EQ(q->bgMusicButtonY(), 0);
}

// The hook of a subclass runs (the reader is built first, then reads).
TEST(ExerciseParams, SubclassHookSeesTheWholeRoot) {
  struct Counting : ExerciseParams {
    int images = 0;
    // A call made from the base constructor would not reach this override, since C++ dispatches to
    // the base version until the derived object exists; the count of 2 proves the later call.
    void processXML(const pugi::xml_node& root) override {
      // The cast to void uses the loop variable so that compilers do not warn about it; the
      // increment after the comma does the counting.
      for (auto i : root.child("images").children("image")) (void)i, ++images;
    }
  };
  Element e("<params><images><image/><image/></images></params>");
  auto p = ExerciseParams::fromXML<Counting>(e.node());
  EXPECT_EQ(p->images, 2);
}
