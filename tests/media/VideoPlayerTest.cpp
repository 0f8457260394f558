/*
 * Plays short generated clips through MyVideoPlayer and checks its layout, captions, seeking, step
 * buttons and end of play. Entries are written as XML text, parsed, and handed to the player,
 * which finds the clips under the application directory; a fixture redirects that directory and
 * restores it afterwards. A new player is not ready at once, so the tests advance the clock before
 * they look at buttons or playback. Tests that need a clip are skipped when none can be generated.
 * Players sit on a shared native layer of the stage, which is why the tests unload each one they
 * create.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "Application.hpp"
#include "MediaClips.hpp"
#include "components/MyVideoPlayer.hpp"
#include "components/VideoSkin.hpp"
#include "components/VideoStepButton.hpp"
#include "engine/display/Stage.hpp"
#include "exercises/DisplayExercise.hpp"
#include "exercises/VideoExercise.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;
using testing_support::HeadlessApp;

namespace {

// The player's files resolve in the media folder; a clip and its captions are copied in.
struct PlayerFolder {
  // Taken before the constructor's body redirects the directory, and put back by the destructor
  // even when a test returns early on a failed ASSERT or a skip.
  std::string previous = Application::applicationDirectory;
  std::string dir;
  PlayerFolder() {
    dir = media_tests::mediaFolder();
    Application::applicationDirectory = dir;
  }
  ~PlayerFolder() { Application::applicationDirectory = previous; }
  // Copies a generated clip to assets/videos/<name> with captions beside it when given.
  bool clip(const std::string& name, const std::string& captions = "") {
    std::string source = media_tests::frameCountingClip("count.mp4");
    // No clip could be generated; the callers turn this false into a skipped test rather than a
    // failure.
    if (source.empty()) return false;
    std::filesystem::create_directories(dir + "/assets/videos");
    // The tests copy into the same media folder again and again, and without this option a file
    // already there would make the copy throw.
    std::filesystem::copy_file(source, dir + "/assets/videos/" + name, std::filesystem::copy_options::overwrite_existing);
    if (!captions.empty()) {
      // The name comes from the player's own rule, so the captions land where it looks for them.
      // Binary mode keeps the bytes, with the byte order mark at the start, as they are.
      std::ofstream out(MyVideoPlayer::captionFileOf(dir + "/assets/videos/" + name), std::ios::binary);
      out << captions;
    }
    return true;
  }
};

// Puts the entries under one root element, since XML allows a single root and the player may be
// given several videos.
std::shared_ptr<pugi::xml_document> description(const std::string& videos) {
  auto doc = std::make_shared<pugi::xml_document>();
  doc->load_string(("<videos>" + videos + "</videos>").c_str());
  return doc;
}

// A page object's entry; `changes` replaces or adds attributes.
std::string pageEntry(const std::string& file, const std::map<std::string, std::string>& changes = {}) {
  // The defaults describe an ordinary page video that starts by itself, with skin and captions.
  // Values and file name go into the XML unescaped, so callers must not pass quotes, ampersands or
  // angle brackets.
  std::map<std::string, std::string> a{{"hasCaption", "true"},    {"hasSkin", "true"},
                                       {"skinName", "SkinUnderPlayStopSeekCaptionVol"},
                                       {"skinColor", "0x00529c"}, {"skinAutohide", "false"},
                                       {"autoRewind", "true"},    {"videoWidth", "1024"},
                                       {"videoHeight", "540"},    {"videoX", "0"},
                                       {"videoY", "70"},          {"addShapeBG", "true"},
                                       {"addExitButton", "false"}, {"autoPlay", "true"}};
  for (const auto& [k, v] : changes) a[k] = v;
  std::string out = "<video";
  for (const auto& [k, v] : a) out += " " + k + "=\"" + v + "\"";
  return out + ">" + file + "</video>";
}

// Two captions, from 200 to 800 ms and from 1000 to 1600 ms, with nothing before, between or after
// them. The moments in the captions test are chosen to fit these times.
const char* kCaptions =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<tt xml:lang=\"en\" xmlns=\"http://www.w3.org/2006/10/ttaf1\" xmlns:tts=\"http://www.w3.org/2006/10/ttaf1#styling\">"
    "<head><styling><style id=\"1\" tts:textAlign=\"center\" tts:color=\"white\" tts:fontSize=\"35\" "
    "tts:fontWeight=\"bold\"/></styling></head>"
    "<body><div xml:id=\"en\" style=\"1\">"
    "<p id=\"1\" begin=\"00:00:00.200\" end=\"00:00:00.800\">Look at the cat.</p>"
    "<p id=\"2\" begin=\"00:00:01.000\" end=\"00:00:01.600\">Say it with me!</p>"
    "</div></body></tt>";

// In stage coordinates. Its top, 70, equals the default videoY, so a player made with this area
// starts at the area's corner.
const engine::Rect kContentArea{0, 70, 1024, 582};

}  // namespace

TEST(MyVideoPlayer, ReadsTheAttributesOfAnEntry) {
  HeadlessApp app;
  PlayerFolder folder;
  // "True", "1" and "yes" stand for near misses of a true value, and each has to read as false.
  // The numbers carry fractions to tell cutting from rounding: 1024.9 must give 1024, not 1025.
  auto doc = description(
      "<video hasCaption=\"True\" hasSkin=\"true\" skinName=\"Skin\" skinColor=\"0x00529c\" autoRewind=\"1\" "
      "videoWidth=\"1024.9\" videoX=\"12.7\" addShapeBG=\"true\" autoPlay=\"yes\">../../assets/videos/book1/unit/1/part3/obj2.flv</video>");
  auto s = MyVideoPlayer::readEntry(doc->document_element().child("video"));
  EXPECT_FALSE(s.hasCaption) << "only the exact text true is true";
  EXPECT_TRUE(s.hasSkin);
  EXPECT_EQ(s.skinName, "Skin");
  EXPECT_EQ(s.skinColor, 0x00529Cu);
  EXPECT_FALSE(s.autoRewind);
  EXPECT_FALSE(s.autoPlay);
  EXPECT_TRUE(s.addShapeBG);
  EXPECT_DOUBLE_EQ(s.videoWidth, 1024) << "cut to whole points";
  EXPECT_DOUBLE_EQ(s.videoHeight, 0) << "absent numbers read as 0";
  EXPECT_DOUBLE_EQ(s.videoX, 12);
  // The leading ../../ does not climb out of the application directory; the rest of the path is
  // looked up below it. The other tests do the same with a single ../ step.
  EXPECT_EQ(s.file, folder.dir + "/assets/videos/book1/unit/1/part3/obj2.flv");
  EXPECT_EQ(MyVideoPlayer::captionFileOf(s.file), folder.dir + "/assets/videos/book1/unit/1/part3/obj2.xml");
  // The colour is read in decimal as well as in the 0x form above.
  auto decimal = description("<video skinColor=\"255\">a.flv</video>");
  EXPECT_EQ(MyVideoPlayer::readEntry(decimal->document_element().child("video")).skinColor, 255u);
  auto noSkin = description("<video hasSkin=\"false\" skinName=\"Skin\">a.flv</video>");
  EXPECT_EQ(MyVideoPlayer::readEntry(noSkin->document_element().child("video")).skinName, "")
      << "the skin name is read only with a skin";
}

TEST(MyVideoPlayer, ExitButtonByScreenStateAndTheKindOfThePagesExercise) {
  HeadlessApp app;
  auto display = DisplayExercise::create();
  auto video = VideoExercise::create();
  struct Case {
    int state;
    bool described;
    const engine::DisplayObject* exercise;
    bool exit;
  };
  // In the rows for states 6, 7 and 8 the kind of exercise decides and the described flag is the
  // opposite of the result, so a rule that followed the flag would fail there. In the rows for 0,
  // 2 and 5 the result equals the flag, even with a video exercise.
  const Case cases[] = {
      {6, false, display.get(), true},  // the bar's video over a page: always an exit button
      {8, false, display.get(), true},  // over a page's grammar panel too
      {6, true, video.get(), false},    // a video page's own video: never
      {7, true, video.get(), false},
      {6, false, nullptr, true},        // a page without exercises
      {2, true, video.get(), true},     // the book menu (flash cards): as described
      {2, false, nullptr, false},
      {0, false, nullptr, false},       // at start (the intro)
      {5, true, nullptr, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MyVideoPlayer::exitButtonRule(ebook::ScreenState{c.state}, c.described, c.exercise), c.exit) << c.state << " " << c.described;
  display->unload();
  video->unload();
}

TEST(MyVideoPlayer, ShowsOnTheNativeLayerWithItsBackgroundSkinAndMask) {
  HeadlessApp app;
  PlayerFolder folder;
  if (!folder.clip("page.mp4")) GTEST_SKIP() << "ffmpeg is needed";
  auto other = std::make_shared<engine::Sprite>();
  auto player = MyVideoPlayer::create(description(pageEntry("../assets/videos/page.mp4", {{"addExitButton", "true"}})), kContentArea);
  // Joins the stage after the first player has been made, so that the check below shows the layer
  // still last among the stage's children and not under this sprite.
  app.stage().addChild(other);
  // No content area is passed, so this player has no mask and its background takes the other
  // height, 583.
  auto player2 = MyVideoPlayer::create(description(pageEntry("../assets/videos/page.mp4")));
  EXPECT_EQ(player->parent(), MyVideoPlayer::nativeLayer().get());
  EXPECT_EQ(app.stage().getChildAt(-1), MyVideoPlayer::nativeLayer()) << "the layer stays on top of everything";
  EXPECT_DOUBLE_EQ(player->x(), 0);
  EXPECT_DOUBLE_EQ(player->y(), 70);
  ASSERT_TRUE(player->background());
  EXPECT_DOUBLE_EQ(player->background()->width(), 1024);
  EXPECT_DOUBLE_EQ(player->background()->height(), 582);
  EXPECT_EQ(player->background()->color(), MyVideoPlayer::BACKGROUND_COLOUR);
  ASSERT_TRUE(player2->background());
  EXPECT_DOUBLE_EQ(player2->background()->height(), 583) << "without a mask";
  ASSERT_TRUE(player->clipRect());
  // The mask is in the player's own coordinates: it starts at 0, 0 although the player stands at y
  // = 70.
  EXPECT_EQ(*player->clipRect(), engine::Rect(0, 0, 1024, 582));
  ASSERT_TRUE(player->playback());
  EXPECT_DOUBLE_EQ(player->playback()->areaWidth(), 1024);
  EXPECT_DOUBLE_EQ(player->playback()->areaHeight(), 540);
  ASSERT_TRUE(player->skin());
  // The skin begins where the picture area of 540 points ends, which leaves 582 - 540 = 42 points
  // of the mask for it.
  EXPECT_DOUBLE_EQ(player->skin()->y(), 540);
  ASSERT_TRUE(player->exitButton());
  EXPECT_FALSE(player->exitButton()->visible()) << "until the video is ready";
  EXPECT_FALSE(player->previousButton()) << "one entry: no step buttons";
  app.advance(100);
  EXPECT_TRUE(player->exitButton()->visible());
  auto b = player->exitButton()->getBounds(&app.stage());
  // The button keeps 5 points from the right and top edges of the content area, so in stage
  // coordinates its right edge is at 1019 and its top at 75.
  EXPECT_DOUBLE_EQ(b.right(), 1024 - 5);
  EXPECT_DOUBLE_EQ(b.y, 70 + 5);
  EXPECT_TRUE(player->playback()->isPlaying());
  player2->unload(true);
  player->unload(true);
  EXPECT_EQ(player->parent(), nullptr);
  EXPECT_FALSE(player->isOpen());
  player->unload(true);  // again: nothing left to release
}

TEST(MyVideoPlayer, CaptionsShowAtTheirTimesWhilePlayingAndHideWhenStopped) {
  HeadlessApp app;
  PlayerFolder folder;
  if (!folder.clip("captioned.mp4", kCaptions)) GTEST_SKIP() << "ffmpeg is needed";
  auto player = MyVideoPlayer::create(description(pageEntry("../assets/videos/captioned.mp4")), kContentArea);
  auto captions = player->captions();
  ASSERT_TRUE(captions);
  EXPECT_EQ(captions->source(), folder.dir + "/assets/videos/captioned.xml");
  ASSERT_TRUE(captions->captionField());
  const auto& field = *captions->captionField();
  EXPECT_EQ(field.format().font, MyVideoPlayer::SUBTITLE_FONT);
  EXPECT_DOUBLE_EQ(field.format().size, 35);
  EXPECT_EQ(field.format().color, 0xFFFFFFu) << "the file's white";
  EXPECT_TRUE(field.format().bold) << "the file's bold";
  ASSERT_TRUE(field.glow());
  EXPECT_EQ(field.glow()->color, 0x000000u);
  EXPECT_DOUBLE_EQ(field.glow()->strength, 30);

  struct Moment {
    double at;  // ms of the clock since the player opened
    std::string text;
  };
  double clock = 0;
  // Ready on the first frame, then playing: the clip's time runs a frame behind the clock.
  for (const Moment& m : {Moment{150, ""}, Moment{500, "Look at the cat."}, Moment{950, ""}, Moment{1300, "Say it with me!"}}) {
    // The moments are absolute but advance() takes a step, so the clock moves by 150, 350, 450 and
    // 350 ms. At 950 the clip is still in the pause between the captions, even though it runs
    // slightly late.
    app.advance(m.at - clock);
    clock = m.at;
    EXPECT_EQ(captions->currentText(), m.text) << m.at;
    EXPECT_EQ(field.visible(), !m.text.empty()) << m.at;
  }
  EXPECT_TRUE(app.traces().contains("MyVideoPlayer, Video played"));
  player->playback()->stop();
  EXPECT_TRUE(app.traces().contains("MyVideoPlayer, Video stopped"));
  // Seeking while stopped still updates the current text, because 1300 lies in the second caption;
  // just the field stays hidden. Text and visibility therefore have to be checked separately.
  player->playback()->seek(1300);
  app.advance(50);
  EXPECT_EQ(captions->currentText(), "Say it with me!");
  EXPECT_FALSE(field.visible()) << "stopped: hidden";
  player->playback()->play();
  app.advance(50);
  EXPECT_TRUE(field.visible()) << "playing again: shown";
  // The skin's captions button switches them off and on.
  ASSERT_TRUE(player->skin()->captionsButton());
  // Taps are given in stage coordinates, so the button's bounds are taken relative to the stage
  // and the tap goes to their centre.
  auto cc = player->skin()->captionsButton()->getBounds(&app.stage());
  app.tap(cc.x + cc.width / 2, cc.y + cc.height / 2);
  EXPECT_FALSE(captions->enabled());
  EXPECT_FALSE(field.visible());
  app.tap(cc.x + cc.width / 2, cc.y + cc.height / 2);
  EXPECT_TRUE(field.visible());
  player->unload(true);
}

// A drag along the seek bar moves the handle and the position with every move, but the
// file is sought a few times a second only; the picture then is the one due where the
// drag ended.
TEST(MyVideoPlayer, ADragOnTheSeekBarIsCoalesced) {
  HeadlessApp app;
  PlayerFolder folder;
  if (!folder.clip("drag.mp4")) GTEST_SKIP() << "ffmpeg is needed";
  auto player = MyVideoPlayer::create(description(pageEntry("../assets/videos/drag.mp4")), kContentArea);
  app.advance(100);
  // Paused, so that a change of position comes from the drag and not from the clip running on.
  player->playback()->pause();
  auto stream = player->playback()->stream();
  ASSERT_TRUE(stream);
  ASSERT_TRUE(player->skin()->seekTrack());
  const auto track = player->skin()->seekTrack()->getBounds(&app.stage());
  const double y = track.y + track.height / 2;
  // The stream's counter runs on from its opening, so the drag's share is the difference from this
  // value.
  const auto seeksBefore = stream->stats().seeks;
  app.press(track.x + track.width * 0.1, y);
  const int moves = 20;
  for (int i = 1; i <= moves; ++i) {
    // Goes from 10 to 80 percent of the track in 20 moves of 3.5 percent. On this clip of about
    // two seconds that is some 70 ms a move, so a position one move behind would miss the
    // tolerance of 30.
    app.move(track.x + track.width * (0.1 + 0.7 * i / moves), y);
    EXPECT_NEAR(player->playback()->position(), stream->durationMs() * (0.1 + 0.7 * i / moves), 30) << i;
  }
  app.release(track.x + track.width * 0.8, y);
  const auto seeks = stream->stats().seeks - seeksBefore;
  EXPECT_GE(seeks, 1);
  EXPECT_LE(seeks, 6) << "not one seek per move";
  // Gives a seek that was held back during the drag time to be carried out, so that none is
  // pending below.
  app.advance(200);
  const double at = player->playback()->position();
  EXPECT_NEAR(at, stream->durationMs() * 0.8, 30);
  EXPECT_FALSE(stream->seekPending());
  // A frame lasts 40 ms, so a position of 1600 shows frame 40 and 1599 still frame 39. The index
  // is worked out from the position read above because that may be a little off the exact 80
  // percent.
  EXPECT_EQ(stream->shownFrameIndex(), static_cast<std::int64_t>(at / 40));
  player->unload(true);
}

TEST(MyVideoPlayer, TheEndRaisesCompleteRewindsOrStaysAndRemovedListenersHearNothing) {
  HeadlessApp app;
  PlayerFolder folder;
  if (!folder.clip("end.mp4")) GTEST_SKIP() << "ffmpeg is needed";
  for (bool rewind : {true, false}) {
    auto player = MyVideoPlayer::create(
        description(pageEntry("../assets/videos/end.mp4", {{"autoRewind", rewind ? "true" : "false"}})),
        kContentArea);
    int heard = 0, removed = 0;
    player->addVideoEventListener(engine::Event::COMPLETE, "kept", [&](engine::Event&) { ++heard; });
    player->addVideoEventListener(engine::Event::COMPLETE, "gone", [&](engine::Event&) { ++removed; });
    // Listeners are told apart by their key: removing "gone" must leave "kept" in place for the
    // same event.
    player->removeVideoEventListener(engine::Event::COMPLETE, "gone");
    // The clip has 50 frames of 40 ms, two seconds in all, so it has ended by now, and one
    // COMPLETE is expected.
    app.advance(2300);
    EXPECT_EQ(heard, 1) << rewind;
    EXPECT_EQ(removed, 0) << rewind;
    EXPECT_EQ(player->playback()->state(), engine::VideoPlayback::State::Stopped);
    // With rewinding the picture goes back to the first frame; without it the last one, index 49,
    // stays. Playback is stopped in both cases.
    EXPECT_EQ(player->playback()->stream()->shownFrameIndex(), rewind ? 0 : 49) << rewind;
    EXPECT_TRUE(player->isOpen()) << "the player does not close itself";
    player->unload(true);
  }
}

TEST(MyVideoPlayer, StepButtonsWalkThroughSeveralEntries) {
  HeadlessApp app;
  PlayerFolder folder;
  if (!folder.clip("a.mp4") || !folder.clip("b.mp4") || !folder.clip("c.mp4")) GTEST_SKIP() << "ffmpeg is needed";
  // The middle entry has its own videoY, so that a step to it can be seen to move the player as
  // well as change the file.
  auto player = MyVideoPlayer::create(description(pageEntry("../assets/videos/a.mp4") +
                                                  pageEntry("../assets/videos/b.mp4", {{"videoY", "80"}}) +
                                                  pageEntry("../assets/videos/c.mp4")),
                                      kContentArea);
  EXPECT_EQ(player->totalVideos(), 3);
  auto prev = player->previousButton(), next = player->nextButton();
  ASSERT_TRUE(prev && next);
  EXPECT_FALSE(next->visible()) << "hidden until ready";
  app.advance(50);
  ASSERT_TRUE(next->visible());
  // Frame 1 is the look of a button that can be used and frame 4 that of a disabled one: at the
  // first entry there is nothing to go back to, and at the last nothing to go on to.
  EXPECT_EQ(next->frame(), 1);
  EXPECT_EQ(prev->frame(), 4);
  EXPECT_DOUBLE_EQ(prev->x(), 88);
  EXPECT_DOUBLE_EQ(next->x(), 113);
  EXPECT_DOUBLE_EQ(next->y(), 548);
  auto tapButton = [&](const std::shared_ptr<VideoStepButton>& b) {
    auto r = b->getBounds(&app.stage());
    app.tap(r.x + r.width / 2, r.y + r.height / 2);
  };
  // The button is visible but disabled, so the tap must leave the current index at 0 and neither
  // wrap round to the last entry nor go below zero.
  tapButton(prev);  // disabled: nothing
  EXPECT_EQ(player->currVideo(), 0);
  tapButton(next);
  EXPECT_EQ(player->currVideo(), 1);
  EXPECT_DOUBLE_EQ(player->y(), 80) << "the entry's place";
  EXPECT_EQ(player->playback()->source(), folder.dir + "/assets/videos/b.mp4");
  EXPECT_EQ(prev->frame(), 1);
  app.advance(50);
  tapButton(next);
  EXPECT_EQ(player->currVideo(), 2);
  EXPECT_EQ(next->frame(), 4);
  EXPECT_FALSE(next->useHandCursor());
  EXPECT_EQ(prev->frame(), 1);
  tapButton(prev);
  EXPECT_EQ(player->currVideo(), 1);
  EXPECT_EQ(next->frame(), 1);
  player->unload(true);
}

TEST(MyVideoPlayer, AMissingFileStillGetsReadyAndEnds) {
  HeadlessApp app;
  PlayerFolder folder;
  // No clip is copied in, so this test needs no ffmpeg and is not skipped.
  auto player = MyVideoPlayer::create(description(pageEntry("../assets/videos/none.flv", {{"addExitButton", "true"}})), kContentArea);
  bool complete = false;
  // Added after the player is made but before a frame has run, which is early enough to hear the
  // end of a video that cannot play.
  player->addVideoEventListener(engine::Event::COMPLETE, "t", [&](engine::Event&) { complete = true; });
  app.advance(100);
  ASSERT_TRUE(player->exitButton());
  EXPECT_TRUE(player->exitButton()->visible()) << "the user can still close it";
  // The end is raised although nothing was played, so code that waits for COMPLETE is not left
  // waiting by a missing file.
  EXPECT_TRUE(complete);
  EXPECT_FALSE(app.traces().contains("unload error"));
  player->unload(true);
}
