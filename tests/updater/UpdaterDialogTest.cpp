/*
 * Opens the updater's dialog, presses its buttons and checks its text and layout. Many tests go
 * through OpenDialog, which runs a real check against the local server, so the panel is the one
 * the checker made; the tests of the text call UpdaterGUI's static functions directly. A press
 * that is answered ends in one of two ways: the completion is called and the book may start, or
 * the program is asked to quit. The two exclude each other, which is why tests look at both the
 * completion count and the quit flag.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "UpdaterFixture.hpp"
#include "engine/display/Quad.hpp"
#include "engine/host/Host.hpp"
#include "updater/OS.hpp"
#include "updater/UpdateChecker.hpp"
#include "updater/UpdaterGUI.hpp"
#include "updater/UpdaterGuiAlert.hpp"

using namespace ebook::updater;
using namespace updater_fixture;

namespace {

// Kept apart from the attribute text because the tests compare them with the updater's recorded
// arguments and the host's trace.
const std::string kAutoURL = makersAddress("/book-2.0.zip");
const std::string kMacURL = makersAddress("/download/mac");

// A check on macOS that found version 2.0 with an updater and a download page.
struct OpenDialog {
  // Holds the server, the application and the checker, so the dialog lasts only as long as this
  // object.
  CheckRun check;
  // The labels are raw attribute text added to the entry, while the changes become its change
  // text. Without the executable, the folder lacks the program file whose name the updater would
  // get.
  explicit OpenDialog(const std::string& name, const std::string& changes = "", bool withExecutable = true,
                      const std::string& labels = "")
      : check(name) {
    OS::setOverride(OS::MACINTOSH);
    installFakeUpdater(check.appFolder);
    // An empty file will do: the dialog looks only at whether it exists and passes on its name.
    if (withExecutable) writeFile(check.appFolder + "/ebook", "");
    // EXPECT and not ASSERT, because a constructor cannot use GoogleTest's fatal assertions.
    EXPECT_TRUE(check.run(list(entry("2.0", "autoURL=\"" + kAutoURL + "\" macURL=\"" + kMacURL + "\" " + labels, changes))));
    EXPECT_TRUE(check.dialogOpen());
  }
  // Becomes null once the dialog closes, so a test that looks at the panel afterwards takes its
  // own pointer before pressing.
  std::shared_ptr<UpdaterGuiAlert> panel() const { return check.checker->gui()->panel(); }
  // A missing button ends only this function; the test that called it runs on.
  void press(const std::shared_ptr<UpdaterGuiButton>& button) {
    ASSERT_TRUE(button);
    // Taps the button's centre in stage coordinates, so the press takes the way of a real touch
    // and also reaches buttons that are turned off.
    engine::Rect b = button->getBounds(&check.app.stage());
    check.app.tap(b.x + b.width / 2, b.y + b.height / 2);
  }
  bool quitting() { return check.app.runtime().quitRequested(); }
};

}  // namespace

TEST(UpdaterDialog, SkipClosesThePanelAndGoesOn) {
  OpenDialog d("skip");
  // This pointer keeps the panel alive after the dialog lets go of it, so its parent can still be
  // checked.
  auto panel = d.panel();
  d.press(panel->skipButton());
  EXPECT_EQ(d.check.completions, 1);
  EXPECT_FALSE(d.check.checker->gui()->panel());
  EXPECT_EQ(panel->parent(), nullptr);
  EXPECT_EQ(d.check.host->numChildren(), 0);
  EXPECT_FALSE(d.quitting());
  // Longer than the five seconds of Manual, so a quit timer started by mistake would show.
  d.check.app.advance(6000);
  EXPECT_FALSE(d.quitting());
  EXPECT_EQ(d.check.completions, 1);
}

TEST(UpdaterDialog, AutomaticStartsTheUpdaterWithTheAddressAndTheProgramNameThenQuits) {
  OpenDialog d("auto");
  testing_support::TraceCapture traces;
  d.press(d.panel()->autoButton());
  // The quit is requested during the press itself; no time has to pass as with Manual.
  EXPECT_TRUE(d.quitting());
  EXPECT_TRUE(traces.contains("updaterExists : true"));
  EXPECT_TRUE(traces.contains("executableExists : true"));
  // The order matters to the updater: first the address, then the program's file name without its
  // folder.
  EXPECT_EQ(recordedArguments(d.check.appFolder), (std::vector<std::string>{kAutoURL, "ebook"}));
  EXPECT_EQ(d.check.completions, 0);
}

// The second argument is left out altogether, not passed as an empty text.
TEST(UpdaterDialog, AutomaticWithoutTheProgramFileHandsOnTheAddressOnly) {
  OpenDialog d("auto-noexe", "", false);
  d.press(d.panel()->autoButton());
  EXPECT_TRUE(d.quitting());
  EXPECT_EQ(recordedArguments(d.check.appFolder), (std::vector<std::string>{kAutoURL}));
}

// An automatic update quits only when the updater took over; when it did not start the
// panel closes and the book starts with the version it has.
TEST(UpdaterDialog, AutomaticWithTheUpdaterGoneSinceTheCheckStartsTheBookInstead) {
  OpenDialog d("auto-gone");
  // Removed only after the check has found it, so the button is there, and the press has to look
  // for the program again.
  std::filesystem::remove_all(d.check.appFolder + "/Updater.app");
  testing_support::TraceCapture traces;
  // The host is one instance shared by the tests, and updaters started earlier may still be
  // running, so the count is compared with itself and not with zero.
  const std::size_t before = engine::Host::instance().runningPrograms();
  auto panel = d.panel();
  d.press(panel->autoButton());
  EXPECT_TRUE(traces.contains("updaterExists : false"));
  EXPECT_EQ(engine::Host::instance().runningPrograms(), before);
  EXPECT_EQ(d.check.completions, 1);
  EXPECT_FALSE(d.check.checker->gui()->panel());
  EXPECT_EQ(panel->parent(), nullptr);
  d.check.app.advance(6000);
  EXPECT_FALSE(d.quitting());
}

TEST(UpdaterDialog, AutomaticWithAnUpdaterThatCannotRunStartsTheBookInstead) {
  OpenDialog d("auto-broken");
  // The file is there but is no program this system can start.
  std::filesystem::permissions(d.check.appFolder + "/" + UpdateChecker::UPDATER_URL_MAC, std::filesystem::perms::owner_read,
                               std::filesystem::perm_options::replace);
  d.press(d.panel()->autoButton());
  // The file still exists, so looking for it is not enough: the result of the start itself decides
  // between quitting and going on.
  EXPECT_FALSE(d.quitting());
  EXPECT_EQ(d.check.completions, 1);
}

// Manual: the page opens once, every button stops answering, and the application quits
// once, five seconds later; nothing (a second Manual, a Skip) can come between.
TEST(UpdaterDialog, ManualOpensTheDownloadPageTurnsTheButtonsOffAndQuitsFiveSecondsLater) {
  OpenDialog d("manual");
  testing_support::TraceCapture traces;
  auto panel = d.panel();
  d.press(panel->manualButton());
  EXPECT_TRUE(traces.contains("Host, open " + kMacURL));
  EXPECT_FALSE(d.quitting());
  // Automatic is turned off too, or it could start the updater while the quit is pending.
  for (const auto& button : {panel->manualButton(), panel->autoButton(), panel->skipButton()}) {
    EXPECT_FALSE(button->enabled()) << button->name();
    EXPECT_FALSE(button->useHandCursor()) << button->name();
  }
  d.check.app.advance(2000);
  ASSERT_TRUE(d.panel()) << "the panel stays while the quit is pending";
  // These taps land on buttons that are still on the stage but turned off; the counts below show
  // that neither had an effect.
  d.press(panel->manualButton());
  d.press(panel->skipButton());
  EXPECT_EQ(traces.count("Host, open " + kMacURL), 1u);
  // One timer after two presses: the second did not start another.
  EXPECT_EQ(d.check.checker->gui()->pendingQuitTimers(), 1u);
  EXPECT_EQ(d.check.completions, 0) << "Skip can no longer start the book";
  d.check.app.advance(2900);  // 4.9 s after the press
  EXPECT_FALSE(d.quitting());
  // Now 5.1 s after the press, so the quit falls between 4.9 and 5.1 s.
  d.check.app.advance(200);
  EXPECT_TRUE(d.quitting());
  // The timer takes itself off the list when it fires.
  EXPECT_EQ(d.check.checker->gui()->pendingQuitTimers(), 0u);
  EXPECT_EQ(d.check.completions, 0);
}

// The change text keeps only b, i, u, br, p and font with a colour; any other markup
// gives its text alone, and a text that is no markup shows as it stands.
TEST(UpdaterDialog, TheChangeTextKeepsOnlyTheAllowedMarkup) {
  struct Case {
    const char* what;
    std::string changes, shown;
  };
  // A font tag survives only through a valid colour: face and size are cut from it, and without a
  // usable colour the whole tag goes and its text stays. An image has no text and vanishes, while
  // a script's content stays as plain words. Text that does not parse as markup is escaped whole,
  // and entities are decoded and escaped again, so quotes come back as entities.
  const Case cases[] = {
      {"plain text", "New songs.", "New songs."},
      {"allowed tags", "<b>New</b> <i>songs</i> <u>now</u><br/><p>Two</p>", "<b>New</b> <i>songs</i> <u>now</u><br/><p>Two</p>"},
      {"a colour", "<font color=\"#FF0000\">red</font>", "<font color=\"#FF0000\">red</font>"},
      {"face and size dropped", "<font face=\"Wingdings\" size=\"200\" color=\"#00f\">big</font>",
       "<font color=\"#00f\">big</font>"},
      {"a colour that is none", "<font color=\"red;x\" size=\"90\">odd</font>", "odd"},
      {"other elements give their text", "<a href=\"https://evil.net\">click</a> <img src=\"x\"/><script>run()</script>",
       "click run()"},
      {"upper-case tags", "<B>Bold</B>", "<b>Bold</b>"},
      {"no markup at all", "1 < 2 & more", "1 &lt; 2 &amp; more"},
      {"entities stay text", "&lt;font size=\"99\"&gt;", "&lt;font size=&quot;99&quot;&gt;"},
  };
  for (const auto& c : cases) EXPECT_EQ(UpdaterGUI::safeChangeText(c.changes), c.shown) << c.what;

  // The same filter seen through the whole path, from the list's entry to the text field. The font
  // tag has no colour, so only its word is left under the "Changes" heading.
  OpenDialog d("changes", "<font size=\"90\" face=\"Wingdings\">Big</font> new <b>songs</b>");
  const std::string& shown = d.panel()->message()->textField()->text();
  EXPECT_NE(shown.find("<b>Changes:</b>\nBig new <b>songs</b>"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Wingdings"), std::string::npos);
}

// The filter walks the change text without recursion and keeps at most 256 tags open;
// deeper tags give their content alone, so nothing of the text is lost.
TEST(UpdaterDialog, DeeplyNestedChangeTextKeepsItsTextAndAtMost256Tags) {
  testing_support::TraceCapture traces;
  // Counts how often the part occurs; the search goes on one character after each hit.
  auto count = [](const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  };
  // Puts the inner text inside the given number of equal tags, all properly closed.
  auto nested = [](const std::string& tag, int levels, const std::string& inner) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += "<" + tag + ">";
    s += inner;
    for (int i = 0; i < levels; ++i) s += "</" + tag + ">";
    return s;
  };
  struct Case {
    const char* what;
    std::string changes;
    std::size_t keptTags;
    bool traced;
  };
  // Only kept tags count towards the limit, so 5,000 unknown ones leave room for the 10 inside. In
  // the last row 256 of the 300 tags are kept and 44 dropped; once they are closed the depth is
  // back at zero, so the bold tag after them is kept too, 257 in all. Exactly 256 leaves no trace.
  const Case cases[] = {
      {"9,000 bold tags", nested("b", 9000, "news"), 256, true},
      {"256 bold tags", nested("b", 256, "news"), 256, false},
      {"unknown elements around them count for nothing", nested("span", 5000, nested("i", 10, "news")), 10, false},
      {"a deep run then text after it", nested("u", 300, "news") + " <b>more</b>", 257, true},
  };
  for (const auto& c : cases) {
    // One capture serves all rows; without this the trace of the first row would still be there
    // for the second, which expects none.
    traces.clear();
    const std::string shown = UpdaterGUI::safeChangeText(c.changes);
    const std::size_t opened = count(shown, "<b>") + count(shown, "<i>") + count(shown, "<u>");
    EXPECT_EQ(opened, c.keptTags) << c.what;
    // Each kept tag is closed, and a dropped one leaves no closing tag behind.
    EXPECT_EQ(opened, count(shown, "</")) << c.what;
    EXPECT_NE(shown.find("news"), std::string::npos) << c.what;
    EXPECT_EQ(traces.contains("the change text of the update list nests deeper than 256 tags"), c.traced) << c.what;
  }
}

TEST(UpdaterDialog, TheMessageNamesTheVersionsAndTheChoicesOffered) {
  const BookID current = runningBook("1.9");
  // The last three texts are the captions of Automatic, Manual and Skip, in this order, although
  // the message lists Manual first.
  const BookID labelled(kId, "2.0", kUuid, kIsbn, kAutoURL, "", kMacURL, "New <b>songs</b>", "Update", "Download", "Later");
  const BookID unlabelled(kId, "2.0", kUuid, kIsbn, kAutoURL, "", kMacURL, "", "", "", "");
  const std::string head = "Current version: <b>1.9</b>\nUpdated version: <b>2.0</b>\n\n";
  const std::string manual =
      "'<b>Manual</b>' opens a link to your default browser to download and install by yourself (Application will close "
      "after 5 seconds).\n";
  const std::string automatic = "'<b>Automatic</b>' tries to self-update.\n";
  const std::string skip = "'<b>Skip</b>' continues with the current version.";
  // The flags stand for Manual and Automatic. A choice not offered loses its line, while the Skip
  // line stays in every message; empty labels fall back to the fixed captions.
  EXPECT_EQ(UpdaterGUI::composeMessage(current, unlabelled, true, true), head + manual + automatic + skip);
  EXPECT_EQ(UpdaterGUI::composeMessage(current, unlabelled, true, false), head + manual + skip);
  EXPECT_EQ(UpdaterGUI::composeMessage(current, unlabelled, false, true), head + automatic + skip);
  // The change text follows after a blank line and keeps its bold tag; without changes the message
  // ends with the Skip line.
  EXPECT_EQ(UpdaterGUI::composeMessage(current, labelled, false, true),
            head + "'<b>Update</b>' tries to self-update.\n'<b>Later</b>' continues with the current version.\n\n"
                   "<b>Changes:</b>\nNew <b>songs</b>");
  // Texts from the list are shown as text, not taken as markup.
  const BookID odd(kId, "2<i>0</i>", kUuid, kIsbn, "", "", "", "", "", "", "<b>x</b>");
  EXPECT_EQ(UpdaterGUI::composeMessage(current, odd, false, false),
            "Current version: <b>1.9</b>\nUpdated version: <b>2&lt;i&gt;0&lt;/i&gt;</b>\n\n"
            "'<b>&lt;b&gt;x&lt;/b&gt;</b>' continues with the current version.");
}

TEST(UpdaterDialog, WithNeitherChoiceNothingIsShownAndTheStartGoesOn) {
  CheckRun check("neither");
  // No check runs here to fill in the shared parameters, so the test sets them itself before
  // create.
  UpdaterGUI::params = UpdaterGuiParams(check.host, engine::Rect(0, 0, 1024, 768), alertAtlas(), "Myriad Pro");
  int done = 0;
  auto gui = UpdaterGUI::create(runningBook(), BookID(kId, "2.0", kUuid, kIsbn), [&done] { ++done; }, false, false);
  // The completion has already been called when create returns, so a caller must be ready for it
  // before it holds the new object.
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(gui->panel());
  EXPECT_EQ(check.host->numChildren(), 0);
}

TEST(UpdaterDialog, ThePanelIsCentredWithItsButtonsInTheirPlaces) {
  OpenDialog d("layout", "<p>Line</p>");
  auto panel = d.panel();
  EXPECT_EQ(panel->title(), "There is an update available");
  EXPECT_EQ(panel->titleField()->text(), "There is an update available");
  EXPECT_EQ(panel->titleField()->format().color, 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(panel->titleField()->format().size, 24);
  EXPECT_FALSE(panel->closeButton());
  // The panel is half the 1024 by 768 area each way and centred: (1024 - 512) / 2 = 256 and (768 -
  // 384) / 2 = 192.
  engine::Rect b = panel->getBounds(&d.check.app.stage());
  EXPECT_DOUBLE_EQ(b.x, 256);
  EXPECT_DOUBLE_EQ(b.y, 192);
  EXPECT_DOUBLE_EQ(b.width, 512);
  EXPECT_DOUBLE_EQ(b.height, 384);
  // The panel lies on top of the host, with no backdrop under it.
  EXPECT_EQ(d.check.host->numChildren(), 1);
  struct Expect {
    std::shared_ptr<UpdaterGuiButton> button;
    const char* name;
    const char* caption;
    double x;
  };
  // The places are 166 apart and even about 256, the middle of the panel; with buttons 150 wide
  // that leaves 16 between neighbours.
  for (const auto& e : {Expect{panel->manualButton(), "manual", "Manual", 90}, Expect{panel->autoButton(), "auto", "Automatic", 256},
                        Expect{panel->skipButton(), "skip", "Skip", 422}}) {
    ASSERT_TRUE(e.button) << e.name;
    EXPECT_EQ(e.button->name(), e.name);
    EXPECT_EQ(e.button->label(), e.caption);
    // The buttons' positions are therefore relative to the panel's content, not to the stage.
    EXPECT_EQ(e.button->parent(), panel->content().get());
    EXPECT_DOUBLE_EQ(e.button->x(), e.x) << e.name;
    EXPECT_DOUBLE_EQ(e.button->y(), 300) << e.name;
    EXPECT_DOUBLE_EQ(e.button->buttonWidth(), 150);
    EXPECT_DOUBLE_EQ(e.button->buttonHeight(), 40);
    EXPECT_TRUE(e.button->enabled());
    EXPECT_TRUE(e.button->useHandCursor());
    EXPECT_EQ(e.button->caption()->format().font, "Myriad Pro");
  }
  auto message = panel->message();
  EXPECT_DOUBLE_EQ(message->x(), 10);
  EXPECT_DOUBLE_EQ(message->y(), 10);
  EXPECT_DOUBLE_EQ(message->boxWidth(), 480);
  // The box starts at 10 and ends at 267, above the buttons' line at 300.
  EXPECT_DOUBLE_EQ(message->boxHeight(), 257);
  EXPECT_TRUE(message->textField()->isHtml());
  EXPECT_EQ(message->textField()->format().color, 0x222222u);
  EXPECT_DOUBLE_EQ(message->textField()->format().size, 16);
  // The scroll bar shows even when the text fits.
  EXPECT_TRUE(message->scrollBar()->visible());
  EXPECT_DOUBLE_EQ(message->maxVerticalScrollPosition(), 0);
  d.check.app.screenshot("updater-dialog.png");
}

// The remaining buttons do not move together: Manual stays at 90 and Skip at 422, as in the full
// layout.
TEST(UpdaterDialog, AbsentChoicesLeaveTheirPlacesEmpty) {
  CheckRun check("skiponly");
  OS::setOverride(OS::WINDOWS);  // a page for Windows, no updater there
  ASSERT_TRUE(check.run(list(entry("2.0", "winURL=\"" + makersAddress("/win") + "\" manualLabel=\"Download\""))));
  auto panel = check.checker->gui()->panel();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->autoButton());
  ASSERT_TRUE(panel->manualButton());
  EXPECT_EQ(panel->manualButton()->label(), "Download");
  EXPECT_DOUBLE_EQ(panel->manualButton()->x(), 90);
  EXPECT_DOUBLE_EQ(panel->skipButton()->x(), 422);
  // The entry's own label appears in the message as well as on the button, so the text names what
  // the user sees.
  EXPECT_NE(panel->message()->textField()->text().find("'<b>Download</b>' opens a link"), std::string::npos);
  EXPECT_EQ(panel->message()->textField()->text().find("tries to self-update"), std::string::npos);
}

TEST(UpdaterDialog, ALongChangeListScrollsInsideThePanel) {
  std::string changes;
  // At text size 16, thirty lines need at least 480, well over the box height of 257, before the
  // versions and choices above them are counted.
  for (int i = 1; i <= 30; ++i) changes += "New page " + std::to_string(i) + "\n";
  OpenDialog d("scroll", changes);
  auto message = d.panel()->message();
  const double max = message->maxVerticalScrollPosition();
  EXPECT_GT(max, 200);
  d.check.app.screenshot("updater-dialog-long.png");
  // Dragging the text up scrolls down, never past the end.
  engine::Rect box = message->getBounds(&d.check.app.stage());
  auto& app = d.check.app;
  // The finger moves up by 100 and the text follows one to one, so the scroll position becomes
  // about 100.
  app.press(box.x + 200, box.y + 200);
  app.move(box.x + 200, box.y + 100);
  app.release(box.x + 200, box.y + 100);
  EXPECT_NEAR(message->verticalScrollPosition(), 100, 1);
  EXPECT_GT(message->thumb()->y(), 0);
  // Starts inside the box, which is 257 high, and moves up 2,250, far more than the text is long,
  // so the position must stop at the maximum.
  app.press(box.x + 200, box.y + 250);
  app.move(box.x + 200, box.y - 2000);
  app.release(box.x + 200, box.y - 2000);
  EXPECT_DOUBLE_EQ(message->verticalScrollPosition(), max);
  // The thumb then sits at the bottom of the track.
  EXPECT_NEAR(message->thumb()->y() + message->thumb()->height(), message->boxHeight(), 0.5);
  d.check.app.screenshot("updater-dialog-scrolled.png");
}

// A label that is present but empty counts as absent, so no button is left without a caption.
TEST(UpdaterDialog, EmptyLabelsInTheEntryGiveTheFixedCaptions) {
  OpenDialog d("labels", "", true, "autoLabel=\"\" manualLabel=\"\" skipLabel=\"\"");
  EXPECT_EQ(d.panel()->autoButton()->label(), "Automatic");
  EXPECT_EQ(d.panel()->manualButton()->label(), "Manual");
  EXPECT_EQ(d.panel()->skipButton()->label(), "Skip");
}
