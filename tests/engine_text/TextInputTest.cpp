/*
 * Drives TextInput through its own calls, SDL key codes and simulated taps, then checks the text,
 * caret, selection, focus and events that result. The fixture gives each test a fresh headless
 * app, add() puts an input on its stage, and changes() counts the CHANGE events raised after it is
 * called. Most editing tests focus the input directly, while the focus tests tap the screen and
 * type through the runtime, so that hit testing and keyboard ownership are covered as well. Caret
 * and selection positions count characters, not bytes.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/display/Quad.hpp"
#include "engine/text/FontRegistry.hpp"
#include "engine/ui/TextInput.hpp"
#include "support/HeadlessApp.hpp"

using namespace engine;
using testing_support::HeadlessApp;

namespace {
TextFormat fmt(double size = 24, HAlign h = HAlign::Left) {
  TextFormat f;
  f.font = "Arial";
  f.size = size;
  f.hAlign = h;
  return f;
}

class TextInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is one shared instance, so this setting outlasts the test. Setting it again
    // here keeps a folder chosen elsewhere in the same program from changing the fonts used.
    FontRegistry::instance().setFontsFolder("/nonexistent/ebook-fonts");
    app = std::make_unique<HeadlessApp>();
  }
  TextInputPtr add(double x, double y, double w, double h, TextFormat f = fmt(), bool multiline = false) {
    auto t = TextInput::create(w, h, f, multiline);
    t->setPosition(x, y);
    app->stage().addChild(t);
    return t;
  }
  // Counts CHANGE events of an input.
  static std::shared_ptr<int> changes(const TextInputPtr& t) {
    // The listener and the caller share the counter, so it stays valid whichever of them goes
    // first.
    auto n = std::make_shared<int>(0);
    t->addEventListener(Event::CHANGE, [n](Event&) { ++*n; });
    return n;
  }
  std::unique_ptr<HeadlessApp> app;
};
}  // namespace

TEST_F(TextInputTest, MaxCharsCountsCharactersNotBytes) {
  auto t = add(10, 10, 400, 40);
  t->setMaxChars(5);
  t->setFocus();
  t->insertText("it\u2019s");  // four characters, six bytes
  EXPECT_EQ(t->length(), 4u);
  // Four of the five places are taken, so "a" goes in and "b" is dropped: text that is too long is
  // cut, not refused as a whole.
  t->insertText("ab");  // only one more fits
  EXPECT_EQ(t->text(), "it\u2019sa");
  EXPECT_EQ(t->length(), 5u);
  // Attached only now, so that the zero below speaks of the refused "z" alone and not of the
  // earlier inserts.
  auto n = changes(t);
  t->insertText("z");  // refused: nothing changes, no event
  EXPECT_EQ(t->text(), "it\u2019sa");
  EXPECT_EQ(*n, 0);
  // Typing over a selection has room for what the selection frees.
  t->setSelection(0, 2);
  // The text is full at five characters and the selection frees two, so alpha and beta fit and
  // gamma is dropped.
  t->insertText("\u03B1\u03B2\u03B3");
  EXPECT_EQ(t->text(), "\u03B1\u03B2\u2019sa");
  // Text set from code is not cut.
  t->setText("a much longer text");
  EXPECT_EQ(t->length(), 18u);
}

TEST_F(TextInputTest, RestrictAllowsOnlyTheListedCharacters) {
  // A caret in the list starts exclusions: "A-Z^Q" turns QUIZ into UIZ, and a leading one starts
  // from everything, so "^0-9" keeps abc of a1b2c3. A backslash makes the next sign literal, so
  // "a\-z" lists just a, - and z, and the m of a-m-z goes.
  struct Case {
    // No value means no restriction, while an empty string lets nothing through, so the two must
    // stay distinct.
    std::optional<std::string> restrict;
    const char* typed;
    const char* kept;
  } cases[] = {
      {std::nullopt, "Ab1 -?", "Ab1 -?"},
      {"a-z", "Hello World1", "elloorld"},
      {"a-zA-Z ", "Hi there 42!", "Hi there "},
      {"0-9", "tel 555-12", "55512"},
      {"^0-9", "a1b2c3", "abc"},
      {"A-Z^Q", "QUIZ", "UIZ"},
      {"a\\-z", "a-m-z", "a--z"},
      {"\\^x", "x^y", "x^"},
      {"\u03B1-\u03C9", "\u03B1x\u03C9", "\u03B1\u03C9"},
      {"", "anything", ""},
  };
  for (auto& c : cases) {
    auto t = add(10, 10, 400, 40);
    t->setRestrict(c.restrict);
    t->setFocus();
    t->insertText(c.typed);
    EXPECT_EQ(t->text(), c.kept) << (c.restrict ? *c.restrict : "(none)");
    t->removeFromParent(true);
  }
  // "a-zA-Z " lets the blank through, a list without it does not.
  auto t = add(10, 10, 400, 40);
  t->setRestrict("a-z");
  EXPECT_FALSE(t->accepts(U' '));
  EXPECT_TRUE(t->accepts(U'q'));
}

TEST_F(TextInputTest, CaretStaysWhenTextIsSetFromCode) {
  auto t = add(10, 10, 400, 40);
  t->setFocus();
  t->insertText("hello");
  EXPECT_EQ(t->caretIndex(), 5u);
  // Index 2 survives a text of equal length, is exactly the end of "hi", and drops to 0 when the
  // text is emptied.
  t->setCaretIndex(2);
  t->setText("HELLO");
  EXPECT_EQ(t->caretIndex(), 2u);
  t->setText("hi");
  EXPECT_EQ(t->caretIndex(), 2u);
  t->setText("");
  EXPECT_EQ(t->caretIndex(), 0u);

  // A change handler that rewrites each typed apostrophe keeps the caret where typing is.
  auto w = add(10, 60, 400, 40);
  // The raw pointer keeps the listener from owning the very input it is attached to.
  w->addEventListener(Event::CHANGE, [raw = w.get()](Event&) {
    std::string s = raw->text();
    for (std::size_t p; (p = s.find('\'')) != std::string::npos;) s.replace(p, 1, "\u2019");
    // This call raises CHANGE again from inside the handler. The nested run finds no apostrophe
    // and sets an equal text, which raises nothing, so the recursion ends there.
    raw->setText(s);
  });
  w->setFocus();
  w->insertText("it");
  w->insertText("'");
  w->insertText("s");
  EXPECT_EQ(w->text(), "it\u2019s");
  EXPECT_EQ(w->caretIndex(), 4u);
}

TEST_F(TextInputTest, EveryEditReportsAChange) {
  auto t = add(10, 10, 400, 40);
  auto n = changes(t);
  t->setFocus();
  t->insertText("abc");
  EXPECT_EQ(*n, 1);
  t->keyDown(SDLK_BACKSPACE, 0);
  EXPECT_EQ(t->text(), "ab");
  EXPECT_EQ(*n, 2);
  // Home puts the caret before "a", so Delete takes the character after it and leaves "b".
  t->keyDown(SDLK_HOME, 0);
  t->keyDown(SDLK_DELETE, 0);
  EXPECT_EQ(t->text(), "b");
  EXPECT_EQ(*n, 3);
  t->keyDown(SDLK_BACKSPACE, 0);  // nothing before the caret
  t->keyDown(SDLK_LEFT, 0);
  t->keyDown(SDLK_END, 0);
  EXPECT_EQ(*n, 3);
  // Text set from code reports a change too, but only when it differs from the present text.
  t->setText("code");
  EXPECT_EQ(*n, 4);
  t->setText("code");
  EXPECT_EQ(*n, 4);
}

TEST_F(TextInputTest, KeysMoveTheCaretAndSelect) {
  auto t = add(10, 10, 400, 40);
  t->setFocus();
  t->insertText("hello world");
  t->keyDown(SDLK_HOME, 0);
  EXPECT_EQ(t->caretIndex(), 0u);
  // The plain Right moves the caret to 1, which becomes the fixed end of the selection. The two
  // shifted ones move the other end to 3.
  t->keyDown(SDLK_RIGHT, 0);
  t->keyDown(SDLK_RIGHT, KMOD_LSHIFT);
  t->keyDown(SDLK_RIGHT, KMOD_LSHIFT);
  EXPECT_EQ(t->selectionBegin(), 1u);
  EXPECT_EQ(t->selectionEnd(), 3u);
  EXPECT_EQ(t->selectedText(), "el");
  t->insertText("E");  // typing replaces the selection
  EXPECT_EQ(t->text(), "hElo world");
  EXPECT_EQ(t->caretIndex(), 2u);
  t->keyDown(SDLK_END, KMOD_LSHIFT);
  EXPECT_EQ(t->selectedText(), "lo world");
  // Without Shift the caret goes to 2, where the selection began, and not one step left of its end
  // at 10.
  t->keyDown(SDLK_LEFT, 0);  // collapses to the selection's start
  EXPECT_EQ(t->caretIndex(), 2u);
  EXPECT_EQ(t->selectionEnd(), 2u);
  t->keyDown(SDLK_a, KMOD_LCTRL);
  EXPECT_EQ(t->selectedText(), "hElo world");
  t->keyDown(SDLK_BACKSPACE, 0);
  EXPECT_EQ(t->text(), "");
  t->keyDown(SDLK_RETURN, 0);  // one line: no new line
  EXPECT_EQ(t->text(), "");
}

TEST_F(TextInputTest, CopyCutAndPaste) {
  auto t = add(10, 10, 400, 40);
  t->setFocus();
  t->insertText("ab");
  t->keyDown(SDLK_a, KMOD_LCTRL);
  t->keyDown(SDLK_c, KMOD_LCTRL);
  // End drops the selection, so the paste is appended. Without it the paste would replace "ab"
  // with itself.
  t->keyDown(SDLK_END, 0);
  t->keyDown(SDLK_v, KMOD_LCTRL);
  EXPECT_EQ(t->text(), "abab");
  t->keyDown(SDLK_a, KMOD_LCTRL);
  t->keyDown(SDLK_x, KMOD_LCTRL);
  EXPECT_EQ(t->text(), "");
  // Pasting goes through the same checks as typing.
  t->setMaxChars(3);
  // The cut left "abab" on the clipboard, and the limit of three lets "aba" through.
  t->keyDown(SDLK_v, KMOD_LCTRL);
  EXPECT_EQ(t->text(), "aba");
}

TEST_F(TextInputTest, MultiLineTakesNewLinesAndMovesBetweenLines) {
  auto t = add(10, 10, 300, 200, fmt(), true);
  t->setFocus();
  t->insertText("first");
  t->keyDown(SDLK_RETURN, 0);
  t->insertText("second");
  EXPECT_EQ(t->text(), "first\nsecond");
  EXPECT_EQ(t->textField()->numLines(), 2);
  t->keyDown(SDLK_UP, 0);
  // Where the caret lands depends on the letter widths of the font, so both the end of "first" and
  // the place before its last letter are accepted.
  EXPECT_LE(t->caretIndex(), 5u);
  EXPECT_GE(t->caretIndex(), 4u);
  t->keyDown(SDLK_HOME, 0);
  EXPECT_EQ(t->caretIndex(), 0u);
  t->keyDown(SDLK_DOWN, 0);
  // Five letters and the line break come first, so the second line starts at 6 and ends at 12.
  EXPECT_EQ(t->caretIndex(), 6u);
  t->keyDown(SDLK_END, 0);
  EXPECT_EQ(t->caretIndex(), 12u);
  // Long text wraps inside the box.
  t->setText("one two three four five six seven eight nine ten eleven twelve thirteen");
  EXPECT_GE(t->textField()->numLines(), 3);
  EXPECT_LE(t->textField()->textBounds().width, 300);
}

TEST_F(TextInputTest, TapFocusesAndKeyboardReachesIt) {
  auto t = add(100, 100, 300, 40);
  int in = 0, out = 0;
  t->addEventListener(TextInput::FOCUS_IN, [&](Event&) { ++in; });
  t->addEventListener(TextInput::FOCUS_OUT, [&](Event&) { ++out; });
  app->tap(150, 120);
  EXPECT_TRUE(t->hasFocus());
  EXPECT_EQ(app->runtime().keyboardFocus(), t.get());
  EXPECT_EQ(in, 1);
  // Typing goes through the runtime and not the input, which shows that the tap made it the
  // keyboard owner.
  app->runtime().textInput("Hi");
  app->runtime().keyDown(SDLK_BACKSPACE, 0);
  app->runtime().textInput("ello");
  EXPECT_EQ(t->text(), "Hello");
  EXPECT_TRUE(t->caretShown());
  // The caret blinks while nothing happens.
  app->advance(600);
  EXPECT_FALSE(t->caretShown());
  // The caret is hidden at 600 and back at 1130, so both steps depend on the blink period and must
  // change with it.
  app->advance(530);
  EXPECT_TRUE(t->caretShown());
  // A tap at the left end puts the caret before the first letter.
  app->tap(101, 120);
  EXPECT_EQ(t->caretIndex(), 0u);
  // A tap on an input that already has the focus moves the caret but raises no second FOCUS_IN.
  EXPECT_EQ(in, 1);
  // A tap elsewhere ends the focus.
  app->tap(700, 600);
  EXPECT_FALSE(t->hasFocus());
  EXPECT_EQ(out, 1);
  EXPECT_EQ(app->runtime().keyboardFocus(), nullptr);
  app->runtime().textInput("x");
  EXPECT_EQ(t->text(), "Hello");
}

TEST_F(TextInputTest, FocusEndsWhenAnotherOwnerTakesTheKeyboard) {
  auto a = add(100, 100, 300, 40);
  auto b = add(100, 200, 300, 40);
  int outA = 0;
  a->addEventListener(TextInput::FOCUS_OUT, [&](Event&) { ++outA; });
  app->tap(150, 120);
  EXPECT_TRUE(a->hasFocus());
  app->tap(150, 220);
  EXPECT_TRUE(b->hasFocus());
  // The first input is checked only after a frame, so it need not notice the lost keyboard at the
  // moment of the tap.
  app->frame();
  EXPECT_FALSE(a->hasFocus());
  EXPECT_FALSE(a->caretShown());
  EXPECT_TRUE(b->caretShown());
  EXPECT_EQ(outA, 1);
  app->runtime().textInput("to b");
  EXPECT_EQ(a->text(), "");
  EXPECT_EQ(b->text(), "to b");
  // Leaving the stage ends it too.
  b->removeFromParent();
  app->frame();
  EXPECT_FALSE(b->hasFocus());
}

TEST_F(TextInputTest, EditableAndEnabledSwitches) {
  auto t = add(100, 100, 300, 40);
  t->setEditable(false);
  app->tap(150, 120);
  EXPECT_FALSE(t->hasFocus());
  t->insertText("no");
  EXPECT_EQ(t->text(), "");
  t->setText("set from code");  // still possible
  EXPECT_EQ(t->text(), "set from code");
  t->setEditable(true);
  app->tap(150, 120);
  EXPECT_TRUE(t->hasFocus());
  t->setEnabled(false);  // takes the focus away
  // No frame runs in between: disabling has to end the focus at once.
  EXPECT_FALSE(t->hasFocus());
  // The point is in the input's own coordinates, so (10, 10) lies inside it although it stands at
  // (100, 100).
  EXPECT_EQ(t->hitTest(Point(10, 10)), nullptr);
  t->setEnabled(true);
  EXPECT_NE(t->hitTest(Point(10, 10)), nullptr);
}

TEST_F(TextInputTest, LongSingleLineScrollsToKeepTheCaretInView) {
  auto t = add(100, 100, 120, 40);
  t->setFocus();
  t->insertText("a rather long line of text");
  // The text is wider than the box of 120 and the caret is at its end, so it is in range only if
  // the line has scrolled. The bounds are relative to the input.
  Rect c = t->caretBounds();
  EXPECT_GE(c.x, 0);
  EXPECT_LE(c.right(), 120.5);
  t->keyDown(SDLK_HOME, 0);
  EXPECT_NEAR(t->caretBounds().x, 0, 1.5);
}

TEST_F(TextInputTest, CentredEmptyInputShowsItsCaretInTheMiddle) {
  auto t = add(100, 100, 300, 40, fmt(24, HAlign::Center));
  t->setFocus();
  // Half of the width of 300, with some slack for the caret's own width. With no text there is no
  // glyph to take the place or height from.
  EXPECT_NEAR(t->caretBounds().x, 150, 2);
  EXPECT_GT(t->caretBounds().height, 20);
}
