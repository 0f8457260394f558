// The word search window of the book menu on the demo book: its tabs and the lists they
// fill from the shared rows, the typed search, the lessons and their pop-up, choosing a
// word, and leaving.
#include <gtest/gtest.h>

#include <SDL.h>

#include "Constants.hpp"
#include "WordToolsWorld.hpp"
#include "components/FilterByLesson.hpp"
#include "components/LessonSelector.hpp"
#include "components/WordSearchAssets.hpp"
#include "components/WordSearchData.hpp"
#include "components/WordSearchWindowAssets.hpp"

using namespace ebook;
using wordtools_test::World;

namespace {

const std::string kApostrophe = "\xE2\x80\x99";

// Keeps the order in which the rows stand in the list, so comparing the result with expected()
// checks the sorting as well as the choice of words.
std::vector<std::string> listed(WordSearchWindow& w) {
  std::vector<std::string> out;
  for (const auto& o : w.container()->content()->children()) out.push_back(std::static_pointer_cast<WordSearchScrollButton>(o)->item()->definition());
  return out;
}

// The definitions of the rows that pass a test, in the word data's order.
template <class Test>
std::vector<std::string> expected(Test test) {
  std::vector<std::string> out;
  for (const auto& r : WordSearchData::array())
    if (test(*r)) out.push_back(r->definition());
  return out;
}

// The unit is needed only where two lessons share a definition; left empty, the first match is
// taken. The plain pointer stays usable after the row leaves the list, because WordSearchData
// keeps the shared rows alive.
WordSearchScrollButton* rowOf(WordSearchWindow& w, const std::string& definition, const std::string& unit = "") {
  for (const auto& o : w.container()->content()->children()) {
    auto row = std::static_pointer_cast<WordSearchScrollButton>(o);
    if (row->item()->definition() == definition && (unit.empty() || row->item()->unit() == unit)) return row.get();
  }
  return nullptr;
}

// The tap comes first to put the input in focus, and the frame afterwards lets the text take
// effect before the caller looks. Nothing is cleared here: callers who want to start afresh empty
// the input themselves.
void type(World& w, WordSearchWindow& ws, const std::string& text) {
  w.tap(*ws.searchInput());
  w.app.headless().runtime().textInput(text);
  w.app.headless().frame();
}

}  // namespace

TEST(WordSearchWindow, OpensOnTheAllTabWithEveryWordInTheSortedOrder) {
  World w;
  auto* ws = w.openWordSearch();
  ASSERT_TRUE(ws);
  EXPECT_TRUE(w.traces().contains("--WORD SEARCH CLICKED--"));
  EXPECT_TRUE(w.traces().contains("wordsearch screen entered."));
  EXPECT_EQ(w.home().state, Constants::BOOK_WORDSEARCH);
  EXPECT_EQ(ws->name(), "components.WordSearch.WordSearchWindow");
  ASSERT_EQ(ws->tabs().size(), 4u);
  EXPECT_EQ(ws->activeTab(), WordSearchWindow::ALL);
  EXPECT_TRUE(ws->tabs()[0]->pressed());
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(ws->tabs()[i]->pressed());
  EXPECT_EQ(listed(*ws), expected([](const WordSearchItem&) { return true; }));
  // No word is chosen yet, so there is nothing to play and both recording buttons stay hidden.
  EXPECT_EQ(ws->chosenRow(), nullptr);
  EXPECT_FALSE(ws->soundButton(1)->visible());
  EXPECT_FALSE(ws->soundButton(2)->visible());
  EXPECT_FALSE(ws->sprLessonClickable()->visible());
  EXPECT_EQ(WordSearchWindow::getUnitAndNumber("unit12"), std::make_pair(std::string("unit"), std::string("12")));
  w.app.advance(100);
  w.app.screenshot("wordtools-wordsearch-all.png");
}

TEST(WordSearchWindow, LettersListTheWordsWhosePlainFormBeginsWithThem) {
  World w;
  auto* ws = w.openWordSearch();
  ASSERT_TRUE(ws);
  w.tap(*ws->tabs()[WordSearchWindow::LETTER]);
  EXPECT_EQ(ws->activeTab(), WordSearchWindow::LETTER);
  // This tab starts with an empty list, unlike the "all" and search tabs, which start with all the
  // rows.
  EXPECT_EQ(ws->container()->numContent(), 0);
  std::string names;
  for (const auto& b : ws->letterButtons()) names += b->name();
  // Twenty-five names: x is left out, though the strips touched below still count it.
  EXPECT_EQ(names, "abcdefghijklmnopqrstuvwyz");

  auto letters = testing_support::findByName(ws, "wordsearch_letters");
  ASSERT_TRUE(letters);
  // The strips are numbered from a = 0, so the middle of a strip is (index + 0.5) / 26. For t that
  // is 19.5 / 26 = 0.75.
  w.tap(*letters, (0 + 0.5) / 26);  // a
  EXPECT_TRUE(w.traces().contains("Letter a Clicked"));
  // Tests the plain form in both cases. The display form of "apple" starts with an alpha and would
  // never match.
  const auto aWords = expected([](const WordSearchItem& r) { return r.definition()[0] == 'a' || r.definition()[0] == 'A'; });
  EXPECT_EQ(listed(*ws), aWords);
  // "apple" is shown with the alpha and listed under a.
  ASSERT_TRUE(rowOf(*ws, "apple"));
  EXPECT_EQ(rowOf(*ws, "apple")->text(), "\xCE\xB1pple");

  w.tap(*letters, ('x' - 'a' + 0.5) / 26);  // x has no button
  EXPECT_FALSE(w.traces().contains("Letter x Clicked"));
  // A touch on the gap at x must leave the previous letter's list standing, not empty it.
  EXPECT_EQ(listed(*ws), aWords);
  w.tap(*letters, ('t' - 'a' + 0.5) / 26);
  EXPECT_EQ(listed(*ws), expected([](const WordSearchItem& r) { return r.definition()[0] == 't' || r.definition()[0] == 'T'; }));
  w.app.advance(100);
  w.app.screenshot("wordtools-wordsearch-letter.png");
}

TEST(WordSearchWindow, TheSearchListsWordsBeginningWithTheTypedText) {
  World w;
  auto* ws = w.openWordSearch();
  ASSERT_TRUE(ws);
  auto& input = *ws->searchInput();
  // The input opens locked and is opened up by its own tab only, so touches on the other tabs
  // can't start a search.
  EXPECT_FALSE(input.editable());
  EXPECT_FALSE(input.enabled());
  w.tap(*ws->tabs()[WordSearchWindow::SEARCH]);
  EXPECT_TRUE(input.editable());
  EXPECT_TRUE(input.enabled());
  EXPECT_EQ(input.maxChars(), 50u);
  EXPECT_EQ(input.format().font, "JuniorMyriadFont");
  EXPECT_EQ(ws->container()->numContent(), WordSearchData::buttonsArrayLength());

  // rfind with position 0 looks only at the start of the string, so this is a test for "begins
  // with". "Banana" passes once lowered, while a word with "ba" further in doesn't.
  const auto ba = expected([](const WordSearchItem& r) { return WordSearchData::lowerCase(r.definition()).rfind("ba", 0) == 0; });
  ASSERT_FALSE(ba.empty());
  type(w, *ws, "BA");
  EXPECT_EQ(listed(*ws), ba);
  // Setting the text from code refreshes the list just as typing does, and an empty text brings
  // back all the rows.
  input.setText("");
  EXPECT_EQ(ws->container()->numContent(), WordSearchData::buttonsArrayLength());
  type(w, *ws, "ba");
  EXPECT_EQ(listed(*ws), ba);

  // A typed apostrophe becomes the word data's U+2019 and finds its words.
  input.setText("");
  type(w, *ws, "what's");
  // One typed byte has become the three bytes of U+2019, so the text is longer in bytes than what
  // was typed.
  EXPECT_EQ(input.text(), "what" + kApostrophe + "s");
  EXPECT_EQ(listed(*ws), (std::vector<std::string>{"What" + kApostrophe + "s your name?"}));
  w.app.advance(100);
  w.app.screenshot("wordtools-wordsearch-search.png");

  // Fifty characters at most.
  input.setText("");
  type(w, *ws, std::string(60, 'z'));
  // Of sixty characters the first fifty are kept and the rest dropped; the text isn't refused as a
  // whole.
  EXPECT_EQ(input.length(), 50u);
  EXPECT_EQ(ws->container()->numContent(), 0);

  // Leaving the tab, or touching it again, empties the input.
  w.tap(*ws->tabs()[WordSearchWindow::ALL]);
  EXPECT_EQ(input.text(), "");
  EXPECT_FALSE(input.editable());
  // The helper taps the input first, so this shows that even a touched input takes no text outside
  // its tab.
  type(w, *ws, "b");
  EXPECT_EQ(input.text(), "");
  w.tap(*ws->tabs()[WordSearchWindow::SEARCH]);
  type(w, *ws, "ca");
  EXPECT_FALSE(ws->container()->numContent() == WordSearchData::buttonsArrayLength());
  // Touching the tab that is already active must reset it, so the text and the list it narrowed
  // both go.
  w.tap(*ws->tabs()[WordSearchWindow::SEARCH]);
  EXPECT_EQ(input.text(), "");
  EXPECT_EQ(ws->container()->numContent(), WordSearchData::buttonsArrayLength());
}

TEST(WordSearchWindow, LessonGroupsListTheirLessonsThroughThePopUp) {
  World w;
  auto* ws = w.openWordSearch();
  ASSERT_TRUE(ws);
  w.tap(*ws->tabs()[WordSearchWindow::LESSON]);
  // The panel is reached through a static pointer that is null once the window has closed, so this
  // reference is good only while the window is open.
  auto& panel = *WordSearchWindow::sprLesson;
  auto& popup = *ws->sprLessonClickable();
  ASSERT_EQ(panel.groupButtons().size(), 11u);
  EXPECT_EQ(panel.groupButtons()[0]->name(), "button_0_hello1_hello2");
  EXPECT_EQ(panel.groupButtons()[1]->name(), "button_1_unit1_unit3");
  EXPECT_EQ(ws->container()->numContent(), 0);

  // The hello group lists its lesson at once.
  w.tap(*panel.groupButtons()[0]);
  EXPECT_TRUE(w.traces().contains("Section Button button_0_hello1_hello2 pressed"));
  // The button's name mentions hello2 as well, but the list holds hello1 alone, the only hello
  // lesson the word data has.
  EXPECT_EQ(listed(*ws), expected([](const WordSearchItem& r) { return r.unit() == "hello1"; }));
  EXPECT_EQ(panel.lessonDetails(), "Hello!");
  EXPECT_FALSE(popup.visible());
  EXPECT_TRUE(panel.groupButtons()[0]->pressed());

  // A unit group opens the pop-up with its three lessons.
  w.tap(*panel.groupButtons()[1]);
  EXPECT_TRUE(popup.visible());
  // Opening the pop-up empties the list at once, so the hello words don't stand beneath a group
  // they don't belong to.
  EXPECT_EQ(ws->container()->numContent(), 0);
  EXPECT_EQ(panel.lessonDetails(), "");
  EXPECT_FALSE(panel.groupButtons()[0]->pressed());
  EXPECT_TRUE(panel.groupButtons()[1]->pressed());
  ASSERT_EQ(popup.lessonButtons().size(), 3u);
  EXPECT_EQ(popup.lessonButtons()[1]->name(), "unit2");
  // The picture is picked by the group's number, which has to agree with the lessons the pop-up
  // offers.
  EXPECT_EQ(popup.picture()->texture(), ws->wordsearchAtlas()->getTexture("selector_1"));
  w.app.advance(100);
  w.app.screenshot("wordtools-wordsearch-lessons.png");
  w.tap(*popup.lessonButtons()[1]);
  EXPECT_TRUE(w.traces().contains("Lesson Clicked: unit2"));
  EXPECT_EQ(listed(*ws), expected([](const WordSearchItem& r) { return r.unit() == "unit2"; }));
  EXPECT_EQ(panel.lessonDetails(), "Unit 1 - Lesson 2");
  EXPECT_FALSE(popup.visible());
  // Choosing a lesson releases the group's button as well, because from then on the caption says
  // what is listed.
  for (const auto& b : panel.groupButtons()) EXPECT_FALSE(b->pressed());

  // A second group gives the pop-up only its own lessons; the backdrop closes it.
  w.tap(*panel.groupButtons()[1]);
  w.tap(*panel.groupButtons()[2]);
  // The second group was touched without choosing from the first. Three buttons, not six, show
  // that the first group's were removed and not added to.
  ASSERT_EQ(popup.lessonButtons().size(), 3u);
  EXPECT_EQ(popup.lessonButtons()[0]->name(), "unit4");
  EXPECT_EQ(popup.picture()->texture(), ws->wordsearchAtlas()->getTexture("selector_2"));
  // Touches near the left edge, halfway down, and so reaches the backdrop instead of a lesson.
  w.tap(*popup.backdrop(), 0.05, 0.5);
  EXPECT_TRUE(w.traces().contains("Lesson Selector Clicked."));
  EXPECT_FALSE(popup.visible());
  // Closing without a choice leaves the group pressed, whereas choosing a lesson releases it.
  EXPECT_TRUE(panel.groupButtons()[2]->pressed());
  EXPECT_EQ(ws->container()->numContent(), 0);
  EXPECT_EQ(panel.lessonDetails(), "");

  // Back on the lesson tab the panel is as it was left, over an empty list.
  w.tap(*panel.groupButtons()[3]);
  // Group 3 begins at lesson 3 * 3 - 2 = 7, so its button with index 2 is unit9, the third lesson
  // of unit 3.
  w.tap(*popup.lessonButtons()[2]);  // unit9
  ASSERT_EQ(panel.lessonDetails(), "Unit 3 - Lesson 3");
  w.tap(*ws->tabs()[WordSearchWindow::ALL]);
  EXPECT_FALSE(panel.visible());
  w.tap(*ws->tabs()[WordSearchWindow::LESSON]);
  EXPECT_EQ(panel.lessonDetails(), "Unit 3 - Lesson 3");
  // The caption survives the change of tab but the list doesn't: the lesson has to be chosen again
  // to see its words.
  EXPECT_EQ(ws->container()->numContent(), 0);
}

TEST(WordSearchWindow, LessonCaptionsNameTheUnitAndTheLessonWithinIt) {
  // With three lessons to a unit, lesson n belongs to unit (n + 2) / 3 and is lesson (n - 1) % 3 +
  // 1 within it, so unit12 gives 4 and 3. A key of another kind, or one without a number, gives an
  // empty caption and no failure.
  const std::pair<const char*, const char*> cases[] = {
      {"unit1", "Unit 1 - Lesson 1"},  {"unit3", "Unit 1 - Lesson 3"},  {"unit4", "Unit 2 - Lesson 1"},
      {"unit10", "Unit 4 - Lesson 1"}, {"unit12", "Unit 4 - Lesson 3"}, {"unit30", "Unit 10 - Lesson 3"},
      {"hello1", "Hello!"},            {"revision2", ""},               {"unit", ""},
  };
  for (const auto& [key, caption] : cases) EXPECT_EQ(FilterByLesson::captionFor(key), caption) << key;
}

TEST(WordSearchWindow, ChoosingAWordShowsItsTextsRecordingsAndPicture) {
  World w;
  auto* ws = w.openWordSearch();
  ASSERT_TRUE(ws);
  auto letters = testing_support::findByName(ws, "wordsearch_letters");
  w.tap(*ws->tabs()[WordSearchWindow::LETTER]);
  w.tap(*letters, ('b' - 'a' + 0.5) / 26);
  // "bag", near the top of the b words.
  auto* boy = rowOf(*ws, "bag");
  ASSERT_TRUE(boy);
  w.tap(*boy);
  EXPECT_TRUE(w.traces().contains(boy->item()->data()));
  EXPECT_EQ(ws->chosenRow(), boy);
  EXPECT_EQ(boy->format().color, WordSearchWindow::CHOSEN_COLOUR);
  EXPECT_EQ(ws->wordText()->text(), "b\xCE\xB1g");
  EXPECT_EQ(ws->translationText()->text(), boy->item()->translation());
  EXPECT_TRUE(ws->soundButton(1)->visible());
  EXPECT_TRUE(ws->soundButton(2)->visible());
  // The picture arrives later than the texts and buttons, so its size can't be checked before
  // loading has ended and one picture is held.
  ASSERT_TRUE(w.waitFor([&] { return !WordSearchAssets::isLoading() && WordSearchAssets::heldCount() == 1; }));
  EXPECT_EQ(ws->pictureView()->width(), WordSearchWindowAssets::VIEW_WIDTH);
  w.app.screenshot("wordtools-wordsearch-word.png");

  w.tap(*ws->soundButton(1));
  ASSERT_TRUE(ws->soundChannel());
  EXPECT_TRUE(ws->soundChannel()->isPlaying());
  // The folder comes from the word's lesson key split in two, the kind "unit" and the number 4.
  // Only part of the name is looked for, so what stands before it doesn't matter.
  EXPECT_NE(ws->soundChannel()->sound()->name().find("assets/wordlist/audio/unit/4/bag.mp3"), std::string::npos);
  // Keeps hold of the first channel, since after the next tap the window answers with the second
  // one and the first could no longer be asked whether it stopped.
  auto playing = ws->soundChannel();
  w.tap(*ws->soundButton(2));  // the two share the channel: one stops the other
  EXPECT_FALSE(playing->isPlaying());
  EXPECT_NE(ws->soundChannel()->sound()->name().find("bag_gr.mp3"), std::string::npos);
  playing = ws->soundChannel();

  // A word with one recording and no picture: its one button, an empty view, the
  // recording playing before stopped, the row chosen before black again.
  w.tap(*ws->tabs()[WordSearchWindow::LETTER]);
  EXPECT_EQ(ws->chosenRow(), nullptr);
  // The row is out of the list by now but is shared with later lists and windows, so its colour
  // has to be put back or it would turn up coloured there.
  EXPECT_EQ(boy->format().color, 0u);
  w.tap(*letters, ('h' - 'a' + 0.5) / 26);
  auto* hi = rowOf(*ws, "Hi!");
  ASSERT_TRUE(hi);
  w.tap(*hi);
  EXPECT_FALSE(playing->isPlaying());
  EXPECT_TRUE(ws->soundButton(1)->visible());
  EXPECT_FALSE(ws->soundButton(2)->visible());
  // An empty view shows a transparent texture and not the last word's picture, which would
  // otherwise seem to belong to "Hi!".
  EXPECT_EQ(ws->pictureView()->texture(), ws->wordsearchAtlas()->getTexture("transparent"));

  // A touch that drags the list scrolls it and chooses nothing.
  w.tap(*ws->tabs()[WordSearchWindow::ALL]);
  auto* first = std::static_pointer_cast<WordSearchScrollButton>(ws->container()->content()->children()[2]).get();
  auto b = first->getBounds(nullptr);
  w.traces().clear();
  // A row is 40 high, so y + 20 is its middle. Moving up to y - 10 drags the list by 30, the
  // scroll value expected below, and the release must then not count as a tap.
  w.app.headless().press(b.x + 40, b.y + 20);
  w.app.headless().move(b.x + 40, b.y - 10);
  w.app.headless().release(b.x + 40, b.y - 10);
  EXPECT_EQ(ws->chosenRow(), nullptr);
  EXPECT_NEAR(ws->container()->scrollValue(), 30, 0.5);
  EXPECT_TRUE(w.traces().contains("value = ")) << "the book's scroll pane traces its value";

  // Touching the active tab again starts it afresh.
  w.tap(*ws->container()->content()->children()[1]);
  // Makes sure a word really is chosen again, or the null check after the reset would prove
  // nothing.
  ASSERT_NE(ws->chosenRow(), nullptr);
  w.tap(*ws->tabs()[WordSearchWindow::ALL]);
  EXPECT_EQ(ws->chosenRow(), nullptr);
  EXPECT_EQ(ws->wordText()->text(), "");
  EXPECT_EQ(ws->container()->scrollValue(), 0);
  EXPECT_EQ(ws->container()->numContent(), WordSearchData::buttonsArrayLength());
}

TEST(WordSearchWindow, TheExitGivesTheRowsBackAndTheMenuItsState) {
  World w;
  auto* ws = w.openWordSearch();
  ASSERT_TRUE(ws);
  w.tap(*ws->container()->content()->children()[0]);
  // Takes shared ownership before the exit, so the row can be looked at once the window and its
  // chosenRow() are gone.
  auto chosen = std::static_pointer_cast<WordSearchScrollButton>(ws->chosenRow()->shared_from_this());
  w.tap(*ws->exitButton());
  EXPECT_TRUE(w.traces().contains("Exit Button Clicked"));
  EXPECT_EQ(w.book()->wordSearch, nullptr);
  EXPECT_EQ(w.home().state, Constants::BOOK);
  // The rows belong to WordSearchData and are only lent to the window. It must take them out of
  // its list and drop its handlers without unloading them, because an unloaded row is disposed and
  // the next window needs them all.
  for (const auto& row : WordSearchData::buttonsArray()) {
    EXPECT_FALSE(row->isDisposed());
    EXPECT_EQ(row->parent(), nullptr);
    EXPECT_FALSE(row->hasOnClickFunction());
  }
  EXPECT_EQ(chosen->format().color, 0u);
  // These pointers are static and would outlive the window, so they must be cleared for later code
  // not to reach objects of a closed one.
  EXPECT_EQ(WordSearchWindow::sprLesson, nullptr);
  EXPECT_EQ(WordSearchWindow::wsImage, nullptr);

  // A new window opens on the "all" tab with no row coloured; the book menu's own
  // unload closes it, and a second unload does nothing.
  auto* again = w.openWordSearch();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->activeTab(), WordSearchWindow::ALL);
  EXPECT_EQ(again->chosenRow(), nullptr);
  // The book gives up the window in its unload, and this pointer keeps the object there for the
  // checks and the second unload.
  auto keep = std::static_pointer_cast<WordSearchWindow>(again->shared_from_this());
  w.traces().clear();
  w.book()->unload();
  EXPECT_TRUE(keep->isDisposed());
  keep->unload();
  // A second unload must be silent as well as harmless, so the traces of both calls are searched
  // for an error.
  for (const auto& l : w.traces().lines()) EXPECT_EQ(l.find("unload error"), std::string::npos) << l;
}
