/*
 * Builds Notification banners from JSON lists of kinds and checks their text, icons and timing.
 * The application directory is shared by the whole process, so each test points it at the media
 * folder for its own length and puts it back. Building takes some frames, which the helper runs
 * before the checks begin. The timing test then steps the clock through fade-in, stay and
 * fade-out, once left alone and once cut short by a tap.
 */
#include <gtest/gtest.h>

#include "Application.hpp"
#include "MediaClips.hpp"
#include "components/Notification.hpp"
#include "engine/display/Stage.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;
using testing_support::HeadlessApp;
using nlohmann::json;

namespace {
// The banner's pictures come from the media folder.
struct Folder {
  // Member initialisers run before the constructor's body, so this holds the directory as it was
  // before the change.
  std::string previous = Application::applicationDirectory;
  Folder() { Application::applicationDirectory = media_tests::mediaFolder(); }
  ~Folder() { Application::applicationDirectory = previous; }
};

std::shared_ptr<Notification> built(HeadlessApp& app, const json& kinds, const std::string& text = "") {
  auto n = std::make_shared<Notification>(kinds, text, 219, 153, 592, 200, "GillInfant", 26, 0xFFFFFF);
  app.stage().addChild(n);
  // Stops at the first frame that finds the banner built and gives up after 30, so the result may
  // still be unbuilt; the first case asserts built() for that reason.
  for (int i = 0; i < 30 && !n->built(); ++i) app.frame();
  return n;
}
}  // namespace

TEST(Notification, KindsGiveTheirTextAndIcons) {
  HeadlessApp app;
  Folder folder;
  {
    auto n = built(app, json::array({json::array({"audioPlayer"})}));
    ASSERT_TRUE(n->built());
    EXPECT_EQ(n->text(), "Use the audio controls to listen.");
    ASSERT_EQ(n->icons().size(), 1u);
    ASSERT_TRUE(n->background());
    EXPECT_EQ(n->getChildAt(0), n->background()) << "background, text, icons";
    EXPECT_DOUBLE_EQ(n->icons()[0]->y(), Notification::ICON_Y);
    EXPECT_DOUBLE_EQ(n->icons()[0]->x() + n->icons()[0]->width() / 2, n->background()->width() / 2);
    EXPECT_TRUE(app.traces().contains("Notification, Audio Player"));
  }
  {
    // An entry is a kind's name, optionally followed by the x and y of its icon. Without them the
    // lone icon above was centred at ICON_Y.
    auto n = built(app, json::array({json::array({"audioPlayer", 435, 263}), json::array({"pointExercise"})}),
                   "\n\nUse the audio controls to listen.\n\n\n\nClick on the correct toys to point.");
    EXPECT_EQ(n->text(), "\n\nUse the audio controls to listen.\n\n\n\nClick on the correct toys to point.");
    ASSERT_EQ(n->icons().size(), 1u) << "the point kind has no icon";
    EXPECT_DOUBLE_EQ(n->icons()[0]->x(), 435);
    EXPECT_DOUBLE_EQ(n->icons()[0]->y(), 263);
    EXPECT_EQ(n->recognisedKinds(), 2);
  }
  {
    app.traces().clear();
    auto n = built(app, json::array({json::array({"showText"}), json::array({"mystery"})}));
    EXPECT_TRUE(app.traces().contains("No notification icon !!!"));
    EXPECT_EQ(n->text(), "") << "two entries: no kind's own text";
    ASSERT_EQ(n->icons().size(), 1u);
    EXPECT_DOUBLE_EQ(n->icons()[0]->y(), Notification::ICON_Y) << "one recognised kind: centred";
  }
  {
    auto n = built(app, json::array({json::array({"grammarVideo"})}), "Watch it!");
    EXPECT_EQ(n->text(), "Watch it!") << "the caller's text wins";
    EXPECT_EQ(n->textField()->text(), "Watch it!");
    EXPECT_TRUE(n->textField()->autoScale());
  }
}

TEST(Notification, FadesInStaysFourSecondsAndGoesAtATap) {
  HeadlessApp app;
  Folder folder;
  auto n = built(app, json::array({json::array({"showText"})}));
  EXPECT_FALSE(n->visible() && n->alpha() > 0);
  EXPECT_DOUBLE_EQ(n->alpha(), 0);
  n->showNotification();
  EXPECT_TRUE(n->visible());
  app.advance(250);
  EXPECT_NEAR(n->alpha(), 0.5, 0.05);
  // 250 + 3700 = 3950 ms, just short of the four seconds; the next two steps reach 4350 and 4850
  // ms.
  app.advance(3700);
  EXPECT_DOUBLE_EQ(n->alpha(), 1);
  app.advance(400);  // 4.35 s: fading out
  EXPECT_TRUE(n->visible());
  EXPECT_LT(n->alpha(), 1);
  app.advance(500);
  EXPECT_FALSE(n->visible());

  // Shown again and tapped within the four seconds: it fades out at once.
  n->showNotification();
  app.advance(1000);
  app.tap(512, 300);
  EXPECT_TRUE(app.traces().contains("Notification Pressed"));
  EXPECT_TRUE(n->visible()) << "still fading";
  EXPECT_EQ(app.stage().hitTest({512, 300})->isDescendantOf(n.get()), true) << "takes touches while it fades";
  app.advance(800);
  EXPECT_FALSE(n->visible());
  // Runs past the moment at which the untouched banner would have ended its stay, to see that
  // nothing left from that schedule shows it again after the tap.
  app.advance(4000);
  EXPECT_FALSE(n->visible());
  n->unload();
  EXPECT_EQ(n->parent(), nullptr);
  n->unload();
}
