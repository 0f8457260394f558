#include <gtest/gtest.h>

#include "PresentationFixture.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/Filter.hpp"
#include "engine/display/Stage.hpp"
#include "exercises/KaraokeAtlasBitmaps.hpp"
#include "exercises/KaraokeImageExercise.hpp"
#include "exercises/capabilities/ExerciseCapabilities.hpp"

using namespace ebook;
using namespace presentation_testing;

namespace {

constexpr int kPicture = 170;

// The scene's pictures: discs in the atlas (transparent corners), and the park.
void declareScene(Scene& s, bool withAtlas = true) {
  auto& d = s.fixture.declarations;
  const std::string folder = s.fixture.objectFolder();
  d.picture({.folder = folder, .name = "image1", .width = 900, .height = 440, .label = "park", .look = "background"});
  const char* labels[] = {"sun", "dog", "cat"};
  for (int i = 1; i <= 3; ++i) {
    DeclaredPicture p{.folder = folder, .name = "karaokeImage_" + std::to_string(i), .width = kPicture, .height = kPicture,
                      .label = labels[i - 1], .look = "icon"};
    if (withAtlas) p.atlas = KaraokeAtlasBitmaps::ATLAS;
    d.picture(p);
  }
  // Sounds of different lengths, so that each can be told by its end.
  const double lengths[] = {600, 900, 1200, 700};
  for (int i = 1; i <= 4; ++i)
    d.sound({.folder = folder, .name = "sound_" + std::to_string(i), .minMs = lengths[i - 1]});
  d.sound({.folder = folder, .name = "obj" + std::to_string(s.fixture.objectFolder().back() - '0'), .minMs = 4000});
}

std::string text(int id, double x, double y, const std::string& cdata) {
  return "<text id=\"" + std::to_string(id) + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
         "\" width=\"170\" height=\"44\" fontName=\"Arial\" fontSize=\"30\" fontColor=\"0x333333\" fontBold=\"true\" "
         "align=\"center\"isHTML=\"true\"><![CDATA[" +
         cdata + "]]></text>";
}

// Object 1 shows the third region; windows of objects 1 and 2 overlap from 900 to
// 1000; object 3 has no windows and no texts; the dog's word colours two letters.
const std::string kPlainParams =
    "<params><images><image textureName=\"image1\" x=\"62\" y=\"60\"/></images>"
    "<!-- <texts><text id=\"9\"><![CDATA[old]]></text></texts> -->"
    "<exercises><exercise type=\"karaokeImage\" imageGlowColor=\"0x0000FF\" textHighlightColor=\"0x0000FF\" "
    "handleHtmlTexts=\"true\"><objects>"
    "<object times=\"100-1000, 3000-3500\"><images><image textureName=\"karaokeImage_3\" x=\"250\" y=\"260\" "
    "scale=\"1\"/></images><texts>" +
    text(1, 180, 375, "cat") +
    "</texts></object>"
    "<object times=\"900-2000\"><images><image textureName=\"karaokeImage_2\" x=\"512\" y=\"260\" scale=\"1\"/>"
    "</images><texts>" +
    text(2, 442, 375, "<font color=\"#FF0000\">d</font>o<font color=\"#00AA00\">g</font>") +
    "</texts></object>"
    "<object times=\"\"><images><image textureName=\"karaokeImage_1\" x=\"774\" y=\"260\" scale=\"1\"/></images>"
    "</object>"
    "</objects></exercise></exercises></params>";

bool glows(const engine::DisplayObject& o) {
  auto* g = dynamic_cast<engine::GlowFilter*>(o.filter().get());
  return g && g->color == 0x0000FF;
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

const engine::Sound* playing(const ExerciseBase& ex) {
  return ex.soundChannel && ex.soundChannel->isPlaying() ? ex.soundChannel->sound().get() : nullptr;
}

}  // namespace

// Taps while the page audio is stopped: pixel-tested pictures, a second item of the
// highlighted object, a switch to another object, and the end of a tap's sound.
TEST(KaraokeImageExerciseScene, TapsPlayTheObjectsSounds) {
  Scene s;
  declareScene(s);
  s.fixture.declarations.file({.folder = s.fixture.objectFolder(), .fileName = "obj_params.xml", .contents = kPlainParams});
  s.generate();
  auto ex = KaraokeImageExercise::create(nlohmann::json::array({nlohmann::json::array({"audioPlayer"})}), "");
  s.open({ex});

  auto& objects = ex->params()->karaokeObjects();
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_TRUE(ex->bitmapsAttached());
  EXPECT_TRUE(ex->listenersActive());
  EXPECT_EQ(ex->bgImages().size(), 1u);
  EXPECT_EQ(ex->getChildAt(0), ex->bgImages()[0]) << "page pictures first";
  EXPECT_TRUE(objects[2].texts().empty());
  EXPECT_FALSE(ex->isCheckable());
  EXPECT_FALSE(ex->hasShowAll());
  EXPECT_TRUE(ExerciseCapabilities::showAll(ex.get()));
  EXPECT_FALSE(ExerciseCapabilities::resetAudioButtons(ex.get())) << "the bar's sound reset does not reach it";
  auto cat = objects[0].images()[0];
  auto dogWord = objects[1].texts()[0];
  EXPECT_DOUBLE_EQ(cat->x(), 250);
  EXPECT_DOUBLE_EQ(cat->getBounds(ex.get()).x, 250 - kPicture / 2.0) << "centred on its place";

  // The disc's corner is transparent: no hit there.
  s.tapPage(250 - kPicture / 2.0 + 4, 260 - kPicture / 2.0 + 4);
  EXPECT_FALSE(ex->highlightedObject());
  // Object 1 shows the region "karaokeImage_3" and still plays the sound of number 1.
  s.tapOn(*cat);
  EXPECT_EQ(ex->highlightedObject(), 1);
  EXPECT_EQ(playing(*ex), ex->assets->getSound("sound_1").get());
  EXPECT_TRUE(glows(*cat));
  EXPECT_EQ(objects[0].texts()[0]->format().color, 0x0000FFu);
  auto channel = ex->soundChannel;
  s.tapOn(*objects[0].texts()[0]);
  EXPECT_EQ(ex->soundChannel, channel) << "the highlighted object's word does nothing";

  // Another object's word: the first goes back, the second lights, both coloured letters too.
  s.tapOn(*dogWord);
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_EQ(ex->highlightedObject(), 2);
  EXPECT_FALSE(cat->filter());
  EXPECT_EQ(objects[0].texts()[0]->format().color, 0x333333u);
  EXPECT_TRUE(glows(*objects[1].images()[0]));
  EXPECT_EQ(count(dogWord->text(), "color=\"#FF\""), 2u);
  s.app.advance(100);
  s.shot("karaoke-image-tapped.png");
  s.app.advance(ex->assets->getSound("sound_2")->length() + 100);
  EXPECT_FALSE(ex->highlightedObject());
  EXPECT_FALSE(objects[1].images()[0]->filter());
  EXPECT_EQ(count(dogWord->text(), "#FF0000"), 1u) << "the file's colours come back";

  // An object without windows and without words answers its picture.
  s.tapOn(*objects[2].images()[0]);
  EXPECT_EQ(playing(*ex), ex->assets->getSound("sound_3").get());
  s.page->unload();
}

// Following the page audio: strict window bounds, the first object wins an overlap,
// pause keeps the highlight, taps are off until the audio stops.
TEST(KaraokeImageExerciseScene, FollowsThePageAudio) {
  Scene s;
  declareScene(s);
  s.fixture.declarations.file({.folder = s.fixture.objectFolder(), .fileName = "obj_params.xml", .contents = kPlainParams});
  s.generate();
  auto ex = KaraokeImageExercise::create();
  s.open({ex});
  auto& objects = ex->params()->karaokeObjects();
  auto& audio = s.services.audio;

  struct Step {
    const char* state;
    double position;
    std::optional<int> highlighted;
  };
  const Step steps[] = {
      {"isPlaying", 100, std::nullopt},  // a bound does not count
      {"isPlaying", 101, 1},
      {"isPlaying", 950, 1},   // both windows hold it: the first object wins
      {"isPlaying", 1000, 2},  // object 1's window ends here
      {"isPaused", 1500, 2},   // paused: the highlight stays
      {"isPlaying", 2000, std::nullopt},
      {"isPlaying", 3200, 1},  // object 1's second window
  };
  for (const auto& step : steps) {
    audio.playerState = step.state;
    audio.position = step.position;
    s.app.frame();
    EXPECT_EQ(ex->highlightedObject(), step.highlighted) << step.state << " at " << step.position;
    EXPECT_FALSE(ex->listenersActive());
    for (std::size_t i = 0; i < objects.size(); ++i)
      EXPECT_EQ(glows(*objects[i].images()[0]), step.highlighted == static_cast<int>(i) + 1)
          << "object " << i + 1 << " at " << step.position;
  }
  // No taps while the audio follows.
  s.tapOn(*objects[1].images()[0]);
  EXPECT_EQ(ex->highlightedObject(), 1);
  EXPECT_FALSE(objects[1].images()[0]->hasEventListener("touch"));
  s.shot("karaoke-image-following.png");

  // Stopped: the highlight goes at the next frame and the taps return.
  audio.playerState = "isStopped";
  s.app.frame();
  EXPECT_FALSE(ex->highlightedObject());
  EXPECT_FALSE(glows(*objects[0].images()[0]));
  EXPECT_TRUE(ex->listenersActive());
  EXPECT_TRUE(objects[1].images()[0]->useHandCursor());

  // Starting the page audio stops every sound first, as the player does (tested on the
  // real player in tests/navibar): the tap's sound never ends, and the time rule takes
  // the highlight at the next frame.
  s.tapOn(*objects[2].images()[0]);
  ASSERT_EQ(ex->highlightedObject(), 3);
  auto tapSound = ex->soundChannel;
  engine::SoundMixer::stopAll();
  audio.play(500);
  s.app.frame();
  EXPECT_FALSE(tapSound->isPlaying());
  EXPECT_EQ(ex->highlightedObject(), 1);
  s.app.advance(ex->assets->getSound("sound_3")->length() + 50, 1000.0 / 60);
  EXPECT_EQ(ex->highlightedObject(), 1);
  EXPECT_TRUE(glows(*objects[0].images()[0]));
  EXPECT_FALSE(glows(*objects[2].images()[0]));

  // Leaving the page stops the page audio that the exercise followed.
  int stops = audio.stops;
  s.page->unload();
  EXPECT_GT(audio.stops, stops);
  s.app.advance(100);
}

// Without the atlas picture the pictures never take touches; the words still do.
TEST(KaraokeImageExerciseScene, WithoutTheAtlasPicture) {
  Scene s;
  declareScene(s, false);
  s.fixture.declarations.file({.folder = s.fixture.objectFolder(), .fileName = "obj_params.xml", .contents = kPlainParams});
  s.generate();
  auto ex = KaraokeImageExercise::create();
  s.open({ex});
  EXPECT_FALSE(ex->bitmapsAttached());
  auto& objects = ex->params()->karaokeObjects();
  s.tapOn(*objects[0].images()[0]);
  EXPECT_FALSE(ex->highlightedObject());
  s.tapOn(*objects[0].texts()[0]);
  EXPECT_EQ(ex->highlightedObject(), 1);
  s.page->unload();
}

// Leaving the page in the middle of a tap's sound: the sound stops, no callback runs
// later, and nothing of the scene is left.
TEST(KaraokeImageExerciseScene, UnloadDuringATapSound) {
  Scene s;
  declareScene(s);
  s.fixture.declarations.file({.folder = s.fixture.objectFolder(), .fileName = "obj_params.xml", .contents = kPlainParams});
  s.generate();
  auto ex = KaraokeImageExercise::create();
  s.open({ex});
  auto cat = ex->params()->karaokeObjects()[0].images()[0];
  s.tapOn(*cat);
  auto channel = ex->soundChannel;
  ASSERT_TRUE(channel->isPlaying());
  s.page->unload();
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_EQ(cat->parent(), nullptr);
  EXPECT_EQ(ex->numChildren(), 0);
  s.services.audio.play(500);
  s.app.advance(2000);
  EXPECT_EQ(ex->highlightedObject(), 1) << "the frame handler went with the exercise: nothing follows the audio";
  EXPECT_FALSE(s.app.traces().contains("unload error"));
}

// The demo book's karaoke picture object, as the exercise declares it, opens complete.
TEST(KaraokeImageExerciseScene, TheDemoObjectOpens) {
  Scene s;
  {
    s.services.shell.pos = {};
    AssetDeclarations declared;
    auto probe = KaraokeImageExercise::create();
    probe->declareAssets(declared);
    probe->unload();
    s.fixture.declarations = declared;
  }
  s.generate();
  s.app.traces().clear();
  auto ex = KaraokeImageExercise::create();
  s.open({ex});
  EXPECT_EQ(ex->params()->karaokeObjects().size(), 3u);
  EXPECT_TRUE(ex->bitmapsAttached());
  EXPECT_FALSE(s.app.traces().contains("missing"));
  EXPECT_FALSE(s.app.traces().contains("not found"));
  s.services.audio.play(1800);
  s.app.frame();
  EXPECT_EQ(ex->highlightedObject(), 2);
  s.app.advance(50);
  s.shot("karaoke-image-demo.png");
  s.page->unload();
}

// The pixel data cut for a region matches what the region shows: plain, stored rotated,
// and trimmed into a larger frame.
TEST(KaraokeAtlasBitmaps, RegionsAreCutAsTheyAreShown) {
  // A 6 by 4 atlas picture; each pixel's alpha is 10 * x + y + 1 (none is 0).
  engine::PixelData whole;
  whole.width = 6;
  whole.height = 4;
  whole.rgba.assign(6 * 4 * 4, 255);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) whole.rgba[(y * 6 + x) * 4 + 3] = static_cast<std::uint8_t>(10 * x + y + 1);
  auto root = engine::Texture::fromPixels(whole);

  auto plain = engine::Texture::fromTexture(root, {1, 1, 2, 3});
  auto cut = KaraokeAtlasBitmaps::cutRegion(whole, *plain);
  ASSERT_EQ(cut->width, 2);
  ASSERT_EQ(cut->height, 3);
  EXPECT_EQ(cut->alphaAt(0, 0), whole.alphaAt(1, 1));
  EXPECT_EQ(cut->alphaAt(1, 2), whole.alphaAt(2, 3));

  // Shown 3 wide and 2 high, stored turned clockwise as 2 wide and 3 high at (3, 0).
  auto turned = engine::Texture::fromTexture(root, {3, 0, 3, 2}, std::nullopt, true);
  cut = KaraokeAtlasBitmaps::cutRegion(whole, *turned);
  ASSERT_EQ(cut->width, 3);
  ASSERT_EQ(cut->height, 2);
  // Turning the shown picture clockwise puts its bottom-left pixel at the stored top left.
  EXPECT_EQ(cut->alphaAt(0, 1), whole.alphaAt(3, 0));
  EXPECT_EQ(cut->alphaAt(0, 0), whole.alphaAt(4, 0));
  EXPECT_EQ(cut->alphaAt(2, 0), whole.alphaAt(4, 2));

  // Trimmed: the stored 2 by 2 sits at (1, 1) of a 4 by 4 frame.
  auto trimmed = engine::Texture::fromTexture(root, {0, 0, 2, 2}, engine::Rect{-1, -1, 4, 4});
  cut = KaraokeAtlasBitmaps::cutRegion(whole, *trimmed);
  ASSERT_EQ(cut->width, 4);
  ASSERT_EQ(cut->height, 4);
  EXPECT_EQ(cut->alphaAt(0, 0), 0);
  EXPECT_EQ(cut->alphaAt(1, 1), whole.alphaAt(0, 0));
  EXPECT_EQ(cut->alphaAt(2, 2), whole.alphaAt(1, 1));
  EXPECT_EQ(cut->alphaAt(3, 3), 0);
}
