/*
 * Builds one page that shows the text features side by side and saves it as a picture, once at
 * normal size and once at double size. Both tests set the fonts folder, create the app, fill its
 * stage with buildSample, run a frame and take the screenshot. They check only that the picture
 * file exists, so how the text looks has to be judged by eye.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/Quad.hpp"
#include "engine/text/FontRegistry.hpp"
#include "engine/text/TextField.hpp"
#include "engine/ui/TextInput.hpp"
#include "support/HeadlessApp.hpp"

using namespace engine;
using testing_support::HeadlessApp;

namespace {
TextFormat fmt(const std::string& font, double size, std::uint32_t color, HAlign h = HAlign::Left,
               VAlign v = VAlign::Center, bool bold = false) {
  TextFormat f;
  f.font = font;
  f.size = size;
  f.color = color;
  f.hAlign = h;
  f.vAlign = v;
  f.bold = bold;
  return f;
}

// Fonts, sizes, the three alignments, auto-scale, glow, shadow, HTML and a text input
// with its caret, on one page.
void buildSample(Stage& stage, bool showSelection) {
  stage.setColor(0xFAF7F0);
  auto add = [&](double x, double y, double w, double h, const std::string& text, const TextFormat& f) {
    auto t = TextField::create(w, h, text, f);
    t->setPosition(x, y);
    stage.addChild(t);
    return t;
  };
  auto box = [&](double x, double y, double w, double h) {
    auto q = Quad::create(w, h, 0xE4E0D6);
    q->setPosition(x, y);
    stage.addChild(q);
  };

  // Fonts and sizes.
  struct Sample {
    const char* family;
    double size;
  } samples[] = {{"CCW Precursive 4", 34}, {"VAG Rounded Std Bold", 30}, {"KG Fall For You", 28},
                 {"GillInfant", 24},       {"Myriad Pro", 20},           {"Verdana", 16}};
  double y = 10;
  // Each row takes 1.4 times its font size plus 2. The sizes add up to 152, so y ends at 234.8,
  // just above the shadow text at 236; another sample or a larger size would run into it.
  for (auto& s : samples) {
    add(20, y, 480, s.size * 1.4, std::string(s.family) + ": a red bus", fmt(s.family, s.size, 0x203060));
    y += s.size * 1.4 + 2;
  }

  // The three alignments.
  const char* names[] = {"left", "center", "right"};
  HAlign aligns[] = {HAlign::Left, HAlign::Center, HAlign::Right};
  for (int i = 0; i < 3; ++i) {
    // The box is added before the text so that it lies behind it and shows the edges the text is
    // aligned to.
    box(540, 10 + i * 50, 460, 44);
    add(540, 10 + i * 50, 460, 44, std::string("Aligned ") + names[i], fmt("Arial", 24, 0x000000, aligns[i]));
  }

  // Auto-scale: the same long text in a box, with and without.
  box(540, 170, 460, 40);
  add(540, 170, 460, 40, "This long sentence is far too wide for its little box.", fmt("Andika", 28, 0xA02020));
  box(540, 220, 460, 40);
  auto scaled =
      add(540, 220, 460, 40, "This long sentence is far too wide for its little box.", fmt("Andika", 28, 0x207020));
  // Text, font and size equal those of the field above, so the two boxes differ only by the
  // scaling and the colour.
  scaled->setAutoScale(true);
  box(540, 270, 220, 90);
  auto wrapped = add(540, 270, 220, 90, "A wrapped text shrinks until all of its words fit the box.",
                     fmt("Andika", 30, 0x205070, HAlign::Center));
  wrapped->setWordWrap(true);
  wrapped->setAutoScale(true);

  // Glow and shadow.
  auto dark = Quad::create(230, 90, 0x1C2A48);
  // A dark ground, added before the captions, because white text would hardly show on the pale
  // page.
  dark->setPosition(780, 270);
  stage.addChild(dark);
  auto caption = add(780, 270, 230, 45, "Caption glow", fmt("VideoPlayerSubsFont", 26, 0xFFFFFF, HAlign::Center));
  caption->setGlow(TextGlow{0x000000, 1, 4, 30});
  auto halo = add(780, 315, 230, 45, "Soft glow", fmt("VAG Rounded Std Bold", 28, 0xFFFFFF, HAlign::Center));
  halo->setGlow(TextGlow{0xFFCC00, 1, 8, 2});
  auto shadow = add(20, 236, 480, 56, "Drop shadow", fmt("KG Second Chances Solid", 44, 0xFF7A00));
  shadow->setDropShadow(TextShadow{4, kPi / 4, 0x000000, 0.6, 3, 1});

  // HTML: colours, bold, sizes, a dingbat tick and cross, kept spaces.
  auto html = add(20, 300, 980, 170,
                  "Find the <font color='#E00000'><b>red</b></font> bus and the <font color=\"#FF\">blue</font> car."
                  "<br>Big <font size='40'>BIG</font> <font size='+8' color='#008800'>green</font> <i>italic</i> "
                  "<u>underlined</u><br>I can swim <font face='ITC Zapf Dingbats' color='#00A000'>3</font> "
                  "I can fly <font face='ITC Zapf Dingbats' color='#E00000'>7</font> &nbsp;&nbsp;kept&nbsp;&nbsp;&nbsp;spaces",
                  fmt("CCW Precursive 4", 26, 0x202020, HAlign::Left, VAlign::Top));
  html->setIsHtml(true);

  // A multi-line auto-sized text.
  auto grow = add(20, 490, 300, 10,
                  "A box that grows downwards with its text, left and top aligned, like the word list's text.",
                  fmt("Arial", 18, 0x333333, HAlign::Left, VAlign::Top));
  grow->setWordWrap(true);
  // The field is created only 10 high, so its height has to come from the wrapped text, while the
  // width of 300 stays.
  grow->setAutoSize(AutoSize::Vertical);

  // Text inputs: one with a caret, one multi-line with a selection.
  box(360, 490, 450, 40);
  auto input = TextInput::create(450, 40, fmt("JuniorMyriadFont", 24, 0x333333, HAlign::Left, VAlign::Center, true));
  input->setPosition(360, 490);
  input->setMaxChars(50);
  stage.addChild(input);
  // The focus comes after the input is on the stage and before the typing, so that its caret is
  // part of the picture.
  input->setFocus();
  input->insertText("I\u2019m typing here");

  box(360, 545, 450, 110);
  auto multi = TextInput::create(450, 110, fmt("Comic Neue", 24, 0x292929), true);
  multi->setPosition(360, 545);
  stage.addChild(multi);
  multi->setText("A teacher's note on two lines,\nwith a word selected.");
  // Only one input can hold the keyboard. Focusing this one takes the caret from the input above,
  // so one picture shows the caret and the other the selection.
  if (showSelection) {
    multi->setFocus();
    // The first line has 30 characters and its line break is at 30, so the second starts at 31 and
    // "word" covers 38 to 41. The end index is exclusive.
    multi->setSelection(38, 42);
  }
}
}  // namespace

TEST(TextSampleScreenshot, FontsAlignmentsEffectsHtmlAndInput) {
  FontRegistry::instance().setFontsFolder("/nonexistent/ebook-fonts");
  HeadlessApp app;
  buildSample(app.stage(), false);
  app.frame();
  std::string path = app.screenshot("text-sample.png");
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(TextSampleScreenshot, SharpOnTheLargeScreen) {
  FontRegistry::instance().setFontsFolder("/nonexistent/ebook-fonts");
  // The stage drawn at twice its size: the text is made at the larger size.
  HeadlessApp app(2048, 1536, 1024, 768);
  // The page keeps its coordinates of 1024 by 768, so the same positions serve both sizes.
  buildSample(app.stage(), true);
  app.frame();
  std::string path = app.screenshot("text-sample-2x.png");
  EXPECT_TRUE(std::filesystem::exists(path));
}
