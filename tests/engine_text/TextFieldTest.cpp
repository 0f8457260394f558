/*
 * Checks text fields from layout to pixels. Measures such as textBounds(), numLines() and runs()
 * can be read from a field that is on no stage, while pictures are made when the runtime renders
 * and are reused as long as text, colour and scale still suit. The fixture builds an app with no
 * publisher fonts, and add() puts a field on its stage. Pixel tests then create a Screen and count
 * pixels of a certain colour in a rectangle. Rectangles are in stage points, except on the larger
 * screen, where they are in pixels.
 */
#include <gtest/gtest.h>

#include "TextPixels.hpp"
#include "engine/text/FontRegistry.hpp"
#include "engine/text/TextField.hpp"
#include "support/HeadlessApp.hpp"

using namespace engine;
using testing_support::HeadlessApp;
using text_test::Screen;

namespace {
TextFormat fmt(const std::string& font, double size, std::uint32_t color = 0x000000, HAlign h = HAlign::Left,
               VAlign v = VAlign::Top) {
  TextFormat f;
  f.font = font;
  f.size = size;
  f.color = color;
  f.hAlign = h;
  f.vAlign = v;
  return f;
}

class TextFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FontRegistry::instance().setFontsFolder("/nonexistent/ebook-fonts");
    app = std::make_unique<HeadlessApp>();
  }
  TextFieldPtr add(double x, double y, double w, double h, const std::string& text, const TextFormat& f) {
    auto t = TextField::create(w, h, text, f);
    t->setPosition(x, y);
    app->stage().addChild(t);
    return t;
  }
  // A run's bounds in stage points.
  static Rect onStage(const TextFieldPtr& t, const TextField::RunInfo& r) {
    // Run bounds are relative to the field. Adding its position is enough because add() puts
    // fields straight on the stage, with no scale or rotation between.
    return Rect(t->x() + r.bounds.x, t->y() + r.bounds.y, r.bounds.width, r.bounds.height);
  }
  std::unique_ptr<HeadlessApp> app;
};

const char* kLong = "The children are reading a long story about a little red bus that goes all around the town.";
}  // namespace

TEST_F(TextFieldTest, NothingIsLaidOutOrDrawnUntilShown) {
  // The counts are shared by all fields and may already stand above zero, so later checks compare
  // with these starting values.
  std::size_t rasters = TextField::rasterCount();
  std::size_t cached = TextField::cachedCount();
  auto hidden = std::make_shared<Sprite>();
  hidden->setVisible(false);
  app->stage().addChild(hidden);
  std::vector<TextFieldPtr> shown;
  for (int i = 0; i < 50; ++i) {
    shown.push_back(add(10 + (i % 5) * 200, 10 + (i / 5) * 70, 180, 60, "Field " + std::to_string(i), fmt("Arial", 20)));
    auto h = TextField::create(180, 60, "Hidden " + std::to_string(i), fmt("Arial", 20));
    hidden->addChild(h);
  }
  app->advance(200);  // frames without drawing
  EXPECT_EQ(TextField::rasterCount(), rasters);
  EXPECT_EQ(TextField::cachedCount(), cached);

  app->runtime().render();
  // 50 and not 100: the fields under the invisible sprite get no picture.
  EXPECT_EQ(TextField::rasterCount(), rasters + 50);
  EXPECT_EQ(TextField::cachedCount(), cached + 50);
  app->runtime().render();
  EXPECT_EQ(TextField::rasterCount(), rasters + 50) << "a cached picture is drawn again as it is";

  shown[0]->setText("Field 0");  // the same text
  shown[1]->setText("Changed");
  shown[2]->setColor(0xFF0000);
  shown[3]->setPosition(500, 500);  // moving keeps the picture
  app->runtime().render();
  // Of the four changes two need a new picture, the new text and the new colour, so 50 becomes 52.
  EXPECT_EQ(TextField::rasterCount(), rasters + 52);

  shown[4]->dispose();
  EXPECT_EQ(TextField::cachedCount(), cached + 49);
  // A second dispose() must not count the picture out again.
  shown[4]->dispose();
  EXPECT_EQ(TextField::cachedCount(), cached + 49);
}

TEST_F(TextFieldTest, AutoScaleShrinksUntilTheTextFitsAndLeavesShortTextAlone) {
  struct Case {
    const char* text;
    bool wrap;
    double w, h, size;
    bool shrinks;
  } cases[] = {
      {"Hello!", false, 300, 50, 30, false},
      {kLong, false, 300, 50, 30, true},
      {kLong, true, 300, 80, 30, true},
      {"Short words", true, 300, 80, 30, false},
      {"a\nb\nc\nd", false, 300, 60, 30, true},  // four lines in a box for one or two
  };
  for (auto& c : cases) {
    auto t = add(0, 0, c.w, c.h, c.text, fmt("CCW Precursive 4", c.size));
    t->setWordWrap(c.wrap);
    t->setAutoScale(true);
    double size = t->renderedFontSize();
    Rect b = t->textBounds();
    if (!c.shrinks) {
      EXPECT_EQ(size, c.size) << c.text;
      continue;
    }
    EXPECT_LT(size, c.size) << c.text;
    EXPECT_LE(b.width, c.w + 0.5) << c.text;
    EXPECT_LE(b.height, c.h + 0.5) << c.text;
    // One point larger would not have fitted: the steps stop at the first fit.
    auto bigger = TextField::create(c.w, c.h, c.text, fmt("CCW Precursive 4", size + 1));
    // Wrapped like the first but without auto scale, so it shows the plain extent at one point
    // more. If size came out as 18, the text at 19 must overflow in width or height.
    bigger->setWordWrap(c.wrap);
    Rect bb = bigger->textBounds();
    EXPECT_TRUE(bb.width > c.w + 0.5 || bb.height > c.h + 0.5) << c.text << " at " << size + 1;
  }
}

TEST_F(TextFieldTest, AutoScaleShrinksRatherThanCutAWord) {
  // At size 40 the word is wider than 120, while a height of 200 has room for a second line.
  // Fitting by height alone would accept a cut word, so the single line shows that the width of
  // the word counted.
  auto t = add(0, 0, 120, 200, "Wonderful", fmt("Arial", 40));
  t->setWordWrap(true);
  t->setAutoScale(true);
  EXPECT_LT(t->renderedFontSize(), 40);
  EXPECT_EQ(t->numLines(), 1);
}

TEST_F(TextFieldTest, AutoSizeGrowsTheBox) {
  auto tall = add(0, 0, 200, 20, kLong, fmt("Arial", 20));
  tall->setWordWrap(true);
  tall->setAutoSize(AutoSize::Vertical);
  // Vertical keeps the width of 200 at which the lines wrap and replaces the height of 20 by that
  // of the text; Horizontal below keeps the height and lets the width grow from 10.
  EXPECT_EQ(tall->boxWidth(), 200);
  EXPECT_GT(tall->boxHeight(), 80);
  EXPECT_GE(tall->numLines(), 4);
  EXPECT_NEAR(tall->boxHeight(), tall->textBounds().height, 0.01);
  EXPECT_NEAR(tall->height(), tall->boxHeight(), 0.01);

  auto wide = add(0, 100, 10, 30, "Unit 1 - Lesson 2", fmt("Verdana", 23));
  wide->setAutoSize(AutoSize::Horizontal);
  EXPECT_GT(wide->boxWidth(), 150);
  EXPECT_EQ(wide->boxHeight(), 30);
  EXPECT_EQ(wide->numLines(), 1);
  EXPECT_NEAR(wide->boxWidth(), wide->textBounds().width, 0.01);
}

TEST_F(TextFieldTest, AlignsInBothDirections) {
  struct Case {
    HAlign h;
    VAlign v;
  } cases[] = {{HAlign::Left, VAlign::Top},     {HAlign::Center, VAlign::Center}, {HAlign::Right, VAlign::Bottom},
               {HAlign::Left, VAlign::Bottom},  {HAlign::Right, VAlign::Top},     {HAlign::Center, VAlign::Top}};
  for (auto& c : cases) {
    auto t = TextField::create(400, 100, "Hello", fmt("Arial", 24, 0, c.h, c.v));
    Rect b = t->textBounds();
    // The free space decides: with text 60 wide in the box of 400, Left gives 0, Center (400 - 60)
    // / 2 = 170 and Right 340. Vertical places follow the same way from the height of 100.
    double ex = c.h == HAlign::Left ? 0 : c.h == HAlign::Center ? (400 - b.width) / 2 : 400 - b.width;
    double ey = c.v == VAlign::Top ? 0 : c.v == VAlign::Center ? (100 - b.height) / 2 : 100 - b.height;
    EXPECT_NEAR(b.x, ex, 1) << static_cast<int>(c.h);
    EXPECT_NEAR(b.y, ey, 1) << static_cast<int>(c.v);
  }
}

TEST_F(TextFieldTest, LinesBreakAtNewLinesAndWrapAtTheBoxWidth) {
  EXPECT_EQ(TextField::create(400, 100, "one\ntwo\r\nthree", fmt("Arial", 20))->numLines(), 3);
  auto once = TextField::create(400, 100, kLong, fmt("Arial", 20));
  EXPECT_EQ(once->numLines(), 1);
  EXPECT_GT(once->textBounds().width, 400);
  auto wrapped = TextField::create(400, 300, kLong, fmt("Arial", 20));
  wrapped->setWordWrap(true);
  EXPECT_GE(wrapped->numLines(), 2);
  EXPECT_LE(wrapped->textBounds().width, 400);
  // Every line but the last ends with its space; no word is cut.
  for (auto& r : wrapped->runs()) EXPECT_EQ(r.text.find("  "), std::string::npos);
  // A word wider than the box is cut between letters.
  auto longWord = TextField::create(100, 300, "Supercalifragilistic", fmt("Arial", 24));
  longWord->setWordWrap(true);
  EXPECT_GE(longWord->numLines(), 2);
  std::string joined;
  for (auto& r : longWord->runs()) {
    EXPECT_LE(r.bounds.width, 100.5);
    joined += r.text;
  }
  // Joining the pieces gives the word back, so the cut drops no letter and adds no hyphen.
  EXPECT_EQ(joined, "Supercalifragilistic");
}

TEST_F(TextFieldTest, HtmlColoursAndBoldShowInThePicture) {
  auto t = add(20, 20, 900, 80,
               "<font color='#FF0000'>RED</font> <font color=\"#FF\">BLUE</font> <b>word</b> word", fmt("Arial", 48));
  t->setIsHtml(true);
  auto runs = t->runs();
  const TextField::RunInfo *red = nullptr, *blue = nullptr, *bold = nullptr, *plain = nullptr;
  for (auto& r : runs) {
    if (r.text == "RED") red = &r;
    if (r.text == "BLUE") blue = &r;
    if (r.text == "word" && r.bold) bold = &r;
    // The plain run also carries the space before its word, so it is looked for by content; the
    // bold one matches exactly.
    if (r.text.find("word") != std::string::npos && !r.bold) plain = &r;
  }
  ASSERT_TRUE(red && blue && bold && plain);
  EXPECT_EQ(red->color, 0xFF0000u);
  EXPECT_EQ(blue->color, 0x0000FFu);
  EXPECT_NE(bold->fontFile.find("Bold"), std::string::npos);
  Screen screen(*app);
  EXPECT_GT(screen.count(onStage(t, *red), text_test::reddish), 150);
  EXPECT_EQ(screen.count(onStage(t, *red), text_test::bluish), 0);
  EXPECT_GT(screen.count(onStage(t, *blue), text_test::bluish), 150);
  EXPECT_EQ(screen.count(onStage(t, *blue), text_test::reddish), 0);
  Rect plainWord = onStage(t, *plain);
  // Moves the left edge so that the strip starts 95 percent of a bold word before the run's end,
  // leaving the leading space out. The width is unchanged, so the strip reaches past the end,
  // where the field is empty.
  plainWord.x = plainWord.right() - bold->bounds.width * 0.95;  // the last word of the plain run
  int boldInk = screen.count(onStage(t, *bold), text_test::dark);
  int plainInk = screen.count(plainWord, text_test::dark);
  EXPECT_GT(boldInk, plainInk * 1.15) << boldInk << " vs " << plainInk;
}

TEST_F(TextFieldTest, NoBreakSpacesAndRunsOfSpacesAreKept) {
  auto one = TextField::create(600, 50, "a b", fmt("Arial", 30));
  auto three = TextField::create(600, 50, "a   b", fmt("Arial", 30));
  auto nbsp = TextField::create(600, 50, "a&nbsp;&nbsp;&nbsp;b", fmt("Arial", 30));
  nbsp->setIsHtml(true);
  EXPECT_GT(three->textBounds().width, one->textBounds().width + 10);
  EXPECT_NEAR(nbsp->textBounds().width, three->textBounds().width, 1);
  // A no-break space holds its words together on one line.
  auto wrap = TextField::create(170, 200, "xx apple&nbsp;tree", fmt("Arial", 30));
  wrap->setIsHtml(true);
  wrap->setWordWrap(true);
  // Different starting values, so that the comparison fails when neither word is found.
  double appleY = -1, treeY = -2;
  for (auto& r : wrap->runs()) {
    if (r.text.find("apple") != std::string::npos) appleY = r.bounds.y;
    if (r.text.find("tree") != std::string::npos) treeY = r.bounds.y;
  }
  EXPECT_EQ(appleY, treeY);
  // The break must fall after xx, at the ordinary space.
  EXPECT_GE(wrap->numLines(), 2);
}

TEST_F(TextFieldTest, DingbatTickAndCrossDraw) {
  auto tick = add(20, 20, 100, 100, "3", fmt("ITC Zapf Dingbats", 60, 0x0072BC, HAlign::Center, VAlign::Center));
  auto cross = add(140, 20, 100, 100, "7", fmt("ITC Zapf Dingbats", 60, 0x000000, HAlign::Center, VAlign::Center));
  auto inlined = add(260, 20, 300, 100, "Yes <font face='ITC Zapf Dingbats'>3</font>", fmt("Arial", 40));
  inlined->setIsHtml(true);
  Screen screen(*app);
  // Fits the field's colour 0x0072BC, which is red 0, green 114 and blue 188; the tick's pixels
  // pass and white ones fail on red.
  EXPECT_GT(screen.count(Rect(20, 20, 100, 100), [](int r, int g, int b) { return b > 150 && r < 60 && g < 160; }), 150);
  EXPECT_GT(screen.count(Rect(140, 20, 100, 100), text_test::dark), 150);
  auto runs = inlined->runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_NE(runs[1].fontFile.find("D050000L"), std::string::npos);
  EXPECT_GT(screen.count(onStage(inlined, runs[1]), text_test::dark), 60);
  // The tick is not the digit three: it differs from the same character in a text font.
  auto digit = add(20, 140, 100, 100, "3", fmt("Arial", 60, 0x0072BC, HAlign::Center, VAlign::Center));
  Screen again(*app);
  int same = 0, differ = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      // at() gives red, green and blue packed from the high byte down. The two fields differ by
      // 120 in y, so equal x and y mean the same place in both boxes; what is compared is ink or
      // no ink.
      bool a = text_test::notWhite((again.at(20 + x, 20 + y) >> 16) & 255, (again.at(20 + x, 20 + y) >> 8) & 255,
                                   again.at(20 + x, 20 + y) & 255);
      bool b = text_test::notWhite((again.at(20 + x, 140 + y) >> 16) & 255, (again.at(20 + x, 140 + y) >> 8) & 255,
                                   again.at(20 + x, 140 + y) & 255);
      (a == b ? same : differ)++;
    }
  EXPECT_GT(differ, 300);
}

TEST_F(TextFieldTest, PictureIsMadeAtTheOutputScale) {
  auto big = std::make_unique<HeadlessApp>(2048, 1536, 1024, 768);
  auto t = TextField::create(300, 50, "Sharp text", fmt("Arial", 24));
  big->stage().addChild(t);
  big->runtime().render();
  // 2048 pixels for 1024 points make 2 pixels a point.
  EXPECT_DOUBLE_EQ(t->pictureScale(), 2);

  // A scaled parent counts too (the large stage's root scale).
  auto root = std::make_shared<Sprite>();
  app->stage().addChild(root);
  auto u = TextField::create(300, 50, "Sharp text", fmt("Arial", 24));
  root->addChild(u);
  root->setScale(2);
  app->runtime().render();
  EXPECT_DOUBLE_EQ(u->pictureScale(), 2);
  std::size_t rasters = TextField::rasterCount();
  root->setScale(1.8);  // a little smaller: the sharper picture is kept
  app->runtime().render();
  EXPECT_EQ(TextField::rasterCount(), rasters);
  root->setScale(1);  // much smaller: a picture of the new size
  app->runtime().render();
  EXPECT_DOUBLE_EQ(u->pictureScale(), 1);
  // Layout numbers stay in points whatever the picture's scale.
  EXPECT_NEAR(u->textBounds().width, TextField::create(300, 50, "Sharp text", fmt("Arial", 24))->textBounds().width, 1);
}

TEST_F(TextFieldTest, OnTheLargerScreenTheTextCoversTwiceThePixels) {
  Rect b1, b2;
  int ink1 = 0, ink2 = 0;
  {
    auto t = add(10, 10, 400, 60, "Good morning", fmt("Andika", 30));
    Screen s(*app);
    ink1 = s.count(Rect(0, 0, 500, 100), text_test::dark);
  }
  auto big = std::make_unique<HeadlessApp>(2048, 1536, 1024, 768);
  auto t = TextField::create(400, 60, "Good morning", fmt("Andika", 30));
  t->setPosition(10, 10);
  big->stage().addChild(t);
  Screen s(*big);
  // The rectangle is doubled with the screen, so both counts cover the same 500 by 100 points.
  ink2 = s.count(Rect(0, 0, 1000, 200), text_test::dark);
  // Twice the pixels in both directions make four times the ink; the margin of 1 allows for edge
  // pixels, which do not grow in step.
  EXPECT_NEAR(static_cast<double>(ink2) / ink1, 4.0, 1.0);
}

TEST_F(TextFieldTest, GlowAndShadowAreDrawnAroundTheLetters) {
  auto plain = add(20, 20, 300, 80, "Glow", fmt("Arial", 50));
  auto glowing = add(20, 120, 300, 80, "Glow", fmt("Arial", 50));
  glowing->setGlow(TextGlow{0xFF0000, 1, 6, 3});
  auto shadowed = add(20, 220, 300, 80, "Glow", fmt("Arial", 50));
  shadowed->setDropShadow(TextShadow{8, kPi / 4, 0x0000FF, 1, 1, 1});
  Screen s(*app);
  EXPECT_EQ(s.count(Rect(10, 10, 320, 100), text_test::reddish), 0);
  EXPECT_GT(s.count(Rect(10, 110, 320, 100), text_test::reddish), 300);
  EXPECT_GT(s.count(Rect(10, 210, 340, 110), text_test::bluish), 300);
  // The letters stay on top, black.
  EXPECT_GT(s.count(Rect(10, 110, 320, 100), [](int r, int g, int b) { return r < 40 && g < 40 && b < 40; }), 200);
  // The shadow lies below and to the right.
  Rect tb = shadowed->textBounds();
  // A strip 12 wide that begins where the letters end, so blue found here comes from the shadow
  // and not from beneath the text.
  EXPECT_GT(s.count(Rect(20 + tb.right(), 220 + tb.y, 12, tb.height + 12), text_test::bluish), 10);
}

TEST_F(TextFieldTest, TextBeyondTheBoxIsCut) {
  add(20, 20, 100, 40, kLong, fmt("Arial", 24));
  Screen s(*app);
  EXPECT_GT(s.count(Rect(20, 20, 100, 40), text_test::dark), 50);
  // The box ends at x = 120; starting at 124 leaves the edge itself out, and the space the uncut
  // text would run through must be blank.
  EXPECT_EQ(s.count(Rect(124, 0, 900, 200), text_test::notWhite), 0);
}

TEST_F(TextFieldTest, ColourAndTextChangeAtRunTime) {
  auto t = add(20, 20, 300, 60, "Colour", fmt("Arial", 40, 0xFF0000));
  {
    Screen s(*app);
    EXPECT_GT(s.count(Rect(20, 20, 300, 60), text_test::reddish), 100);
  }
  t->setColor(0x0000FF);
  {
    Screen s(*app);
    EXPECT_EQ(s.count(Rect(20, 20, 300, 60), text_test::reddish), 0);
    EXPECT_GT(s.count(Rect(20, 20, 300, 60), text_test::bluish), 100);
  }
  double w = t->textBounds().width;
  t->setText("Colour and more");
  EXPECT_GT(t->textBounds().width, w + 50);
  // In HTML mode the field colour is the colour of runs that name none.
  t->setIsHtml(true);
  t->setText("a<font color='#FF0000'>b</font>");
  // Set after the text, and still the run without a colour of its own takes it, while b keeps its
  // red.
  t->setColor(0x00FF00);
  auto runs = t->runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].color, 0x00FF00u);
  EXPECT_EQ(runs[1].color, 0xFF0000u);
}

TEST_F(TextFieldTest, WidthAndHeightSetTheBoxNotTheScale) {
  auto t = add(0, 0, 24, 24, "Text", fmt("Arial", 24));
  t->setWidth(300);
  t->setHeight(40);
  EXPECT_EQ(t->scaleX(), 1);
  EXPECT_EQ(t->scaleY(), 1);
  EXPECT_EQ(t->boxWidth(), 300);
  EXPECT_EQ(t->boxHeight(), 40);
  EXPECT_EQ(t->renderedFontSize(), 24);
}

TEST_F(TextFieldTest, CaretPositionsFollowTheLines) {
  auto t = TextField::create(400, 100, "abc\ndef", fmt("Arial", 20));
  // Seven positions hold a character, the new line among them. Index 3 is the end of the first
  // line, 4 the start of the second and 7 the place after the last letter.
  ASSERT_EQ(t->length(), 7u);
  Rect c0 = t->caretRect(0), c3 = t->caretRect(3), c4 = t->caretRect(4), c7 = t->caretRect(7);
  EXPECT_EQ(c0.x, 0);
  EXPECT_GT(c3.x, 10);
  EXPECT_EQ(c3.y, c0.y);
  EXPECT_EQ(c4.x, 0);
  EXPECT_GT(c4.y, c0.y);
  EXPECT_EQ(c7.y, c4.y);
  EXPECT_EQ(t->indexAt(Point(-5, c0.y + 2)), 0u);
  // Beyond the end of the first line the answer is 3, before the new line, and not 4, which would
  // put the caret on the next line. The 2 added to y keeps the point inside the line.
  EXPECT_EQ(t->indexAt(Point(500, c0.y + 2)), 3u);
  EXPECT_EQ(t->indexAt(Point(500, c4.y + 2)), 7u);
  // One point left of caret 3 is nearer to it than to caret 2, so the nearer border wins.
  EXPECT_EQ(t->indexAt(Point(c3.x - 1, c0.y + 2)), 3u);
}

TEST_F(TextFieldTest, MissingGlyphsComeFromTheFallbackFont) {
  // The rounded stand-in has no Greek; the fallback draws it.
  auto t = TextField::create(400, 60, "Greek \u03B1\u03B2", fmt("VAG Rounded Std Bold", 30));
  auto runs = t->runs();
  // The font changes in the middle, so the text falls into two runs; the two Greek letters share
  // one.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_NE(runs[0].fontFile.find("Quicksand"), std::string::npos);
  EXPECT_NE(runs[1].fontFile.find("DejaVu"), std::string::npos);
  EXPECT_EQ(runs[1].text, "\u03B1\u03B2");
}
