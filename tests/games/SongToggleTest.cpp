/*
 * Checks the button that turns a game's song on and off, together with the song's own repetition.
 * ToggleScene loads a folder straight into an asset manager, with no page and no game; the tests
 * start a song with GameParts, put the toggle on the stage and tap it. Button and song share one
 * GameSong, whose bgSoundChannel is replaced when playback starts again, so the tests hold on to
 * old channels to see which playback was stopped. The button's picture, its pressed state and the
 * sound itself are checked separately.
 */
#include <gtest/gtest.h>

#include "GameTestSupport.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/Stage.hpp"
#include "games/AudioButtonOnOff.hpp"
#include "games/GameParts.hpp"
#include "games/GameSong.hpp"

using namespace ebook;
using namespace game_testing;
using testing_support::HeadlessApp;

namespace {
const char* kObj = "assets/books/book1/game/1/part1/obj1";

// A folder with a song of 400 ms and the toggle's pictures, loaded.
struct ToggleScene {
  // Declared first and so destroyed last, after the asset manager and the fixture.
  HeadlessApp app;
  GameFixture fixture{"toggle"};
  engine::AssetManagerPtr assets = engine::AssetManager::create();
  explicit ToggleScene(bool withSong = true) {
    if (withSong) fixture.sound(kObj, "song", 400);
    fixture.picture(kObj, {"audio_on", 48, 48, 0x33CC33FF});
    fixture.picture(kObj, {"audio_off", 48, 48, 0xCC3333FF});
    assets->enqueueFolder(fixture.appDir() + "/" + kObj);
    bool done = false;
    // The progress callback refers to the local variable done, so loading has to finish within the
    // 100 ms advanced below. Once the ratio has reached 1, done stays true.
    assets->loadQueue([&](double r) { done = done || r >= 1; });
    app.advance(100);
    EXPECT_TRUE(done);
  }
  AudioButtonOnOffPtr button(const GameSongPtr& song) {
    auto b = GameParts::makeToggle(*assets, song);
    // The pictures are 48 by 48, so at 100, 100 the button's centre is 124, 124, the point the
    // tests touch.
    b->setPosition(100, 100);
    app.stage().addChild(b);
    return b;
  }
};
}  // namespace

// The song repeats through the game's step; one tap silences it for good, the next
// starts it from its beginning, and it goes on repeating.
TEST(SongToggle, SilencesTheCurrentPlaybackAndStartsTheSongAgain) {
  ToggleScene s;
  auto song = GameParts::startSong(*s.assets);
  ASSERT_TRUE(song);
  EXPECT_DOUBLE_EQ(song->bgSoundChannel->volume(), GameSong::VOLUME);
  auto b = s.button(song);
  EXPECT_EQ(b->currentPicture(), s.assets->getTexture("audio_on"));

  // The 400 ms song ends at about 400, 800 and 1200 ms, so 1300 falls early in the fourth
  // playback.
  s.app.advance(1300);  // three ends: three restarts
  EXPECT_EQ(s.app.traces().count("BackGround Sound Completed"), 3u);
  auto repeated = song->bgSoundChannel;
  EXPECT_TRUE(repeated->isPlaying());

  // Press and release are split because they do different things: the press changes the picture,
  // and the sound stops on release.
  s.app.press(124, 124);
  EXPECT_EQ(b->currentPicture(), s.assets->getTexture("audio_off")) << "a finger on the button shows the off picture";
  EXPECT_TRUE(repeated->isPlaying());
  s.app.release(124, 124);
  EXPECT_FALSE(repeated->isPlaying());
  EXPECT_FALSE(b->isAudioPlaying());
  EXPECT_TRUE(b->pressed());
  EXPECT_EQ(b->currentPicture(), s.assets->getTexture("audio_off"));
  s.app.traces().clear();
  // Five song lengths; a restart left over from the repetition would show as a completion in the
  // cleared log.
  s.app.advance(2000);
  EXPECT_FALSE(s.app.traces().contains("BackGround Sound Completed"));
  EXPECT_FALSE(song->isPlaying());

  s.app.tap(124, 124);
  EXPECT_TRUE(b->isAudioPlaying());
  EXPECT_FALSE(b->pressed());
  EXPECT_EQ(b->currentPicture(), s.assets->getTexture("audio_on"));
  ASSERT_TRUE(song->isPlaying());
  EXPECT_NE(song->bgSoundChannel, repeated) << "a new playback from the start";
  EXPECT_LT(song->bgSoundChannel->position(), 100);
  EXPECT_DOUBLE_EQ(song->bgSoundChannel->volume(), GameSong::VOLUME);
  // 500 ms covers the end at 400 but not the next at 800, hence exactly one completion.
  s.app.advance(500);  // it ends and the game's step starts it again
  EXPECT_EQ(s.app.traces().count("BackGround Sound Completed"), 1u);
  auto again = song->bgSoundChannel;
  s.app.tap(124, 124);
  EXPECT_FALSE(again->isPlaying()) << "the playback the game started is the one the toggle stops";
  b->unload();
  GameParts::stopSong(song);
}

TEST(SongToggle, ATouchDraggedFarAwayStillToggles) {
  ToggleScene s;
  auto song = GameParts::startSong(*s.assets);
  auto b = s.button(song);
  s.app.press(124, 124);
  // From 124, 124 to 400, 400 is about 390 points, far past the limit, yet the release out there
  // still toggles.
  s.app.move(400, 400);  // beyond 50 points: the press look is cancelled
  EXPECT_TRUE(b->pressed());
  s.app.release(400, 400);
  EXPECT_FALSE(b->isAudioPlaying());
  EXPECT_FALSE(song->isPlaying());
  b->unload();
  GameParts::stopSong(song);
}

TEST(SongToggle, UnloadStopsTheSongWhenOnAndPlaysNothingWhenOff) {
  ToggleScene s;
  auto song = GameParts::startSong(*s.assets);
  auto b = s.button(song);
  // Unloading while the song is on has to silence it, as no one could tap the button afterwards.
  b->unload();
  EXPECT_FALSE(song->isPlaying());
  EXPECT_TRUE(b->isDisposed());
  b->unload();  // harmless

  auto song2 = GameParts::startSong(*s.assets);
  auto b2 = s.button(song2);
  // This one is tapped off first, so its unload must not toggle the song back on.
  s.app.tap(124, 124);
  b2->unload();
  s.app.advance(1000);
  EXPECT_FALSE(song2->isPlaying());
  EXPECT_EQ(engine::SoundMixer::playingCount(), 0u);
  GameParts::stopSong(song);
  GameParts::stopSong(song2);
}

// A game without a song still gets a working face: off, then nothing to turn on.
TEST(SongToggle, WithoutASongTheButtonTurnsOffAndStaysOff) {
  ToggleScene s(false);
  auto b = s.button(GameParts::startSong(*s.assets));
  // This is the state the button shows, not actual sound: it starts as on even with no song behind
  // it.
  EXPECT_TRUE(b->isAudioPlaying());
  s.app.tap(124, 124);
  EXPECT_FALSE(b->isAudioPlaying());
  s.app.advance(300);
  // The second tap would normally start the song; with none to start, the button stays off and
  // pressed.
  s.app.tap(124, 124);
  EXPECT_FALSE(b->isAudioPlaying());
  EXPECT_TRUE(b->pressed());
  b->unload();
}

TEST(SongToggle, AMissingOnPictureGivesNoButton) {
  ToggleScene s;
  // The off picture is given and the last argument, the on picture, is null: create returns an
  // empty pointer and leaves a trace.
  auto b = AudioButtonOnOff::create(GameSong::create(nullptr), s.assets->getTexture("audio_off"), "", nullptr);
  EXPECT_FALSE(b);
  EXPECT_TRUE(s.app.traces().contains("Texture cannot be null"));
}
