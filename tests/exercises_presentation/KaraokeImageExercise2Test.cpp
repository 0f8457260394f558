#include <gtest/gtest.h>

#include "PresentationFixture.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/Filter.hpp"
#include "engine/text/TextField.hpp"
#include "exercises/KaraokeAtlasBitmaps.hpp"
#include "exercises/KaraokeImageExercise2.hpp"

using namespace ebook;
using namespace presentation_testing;

namespace {

std::string text(int id, double x, double y, const std::string& cdata) {
  return "<text id=\"" + std::to_string(id) + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
         "\" width=\"170\" height=\"44\" fontName=\"Arial\" fontSize=\"30\" fontColor=\"0x333333\" fontBold=\"true\" "
         "align=\"center\" isHTML=\"true\"><![CDATA[" +
         cdata + "]]></text>";
}

// Pictures 1 to 3 (cat, dog, sun) and five words. The cat and the dog light alone and
// together ("friends"); the sun hides until its dimmed word is tapped; the dog's word
// is touchable only in the last object; one link is of no valid kind, one finds no
// picture; the word "park" is linked by nobody.
const std::string kLinkedParams =
    "<params><images><image textureName=\"image1\" x=\"62\" y=\"60\"/></images>"
    "<exercises><exercise type=\"karaokeImage\" imageGlowColor=\"0x0000FF\" textHighlightColor=\"0x0000FF\" "
    "handleHtmlTexts=\"true\">"
    "<images>"
    "<image name=\"1\" textureName=\"karaokeImage_3\" x=\"250\" y=\"260\" scale=\"1\"/>"
    "<image name=\"2\" textureName=\"karaokeImage_2\" x=\"512\" y=\"260\" scale=\"1\"/>"
    "<image name=\"3\" textureName=\"karaokeImage_1\" x=\"774\" y=\"260\" scale=\"1\"/>"
    "</images><texts>" +
    text(1, 180, 375, "cat") + text(2, 442, 375, "dog") + text(3, 704, 375, "sun") +
    text(4, 311, 440, "<font color=\"#FF0000\">f</font>riend<font color=\"#FF0000\">s</font>") +
    text(5, 704, 440, "park") +
    "</texts><objects>"
    "<object id=\"1\" times=\"100-1000\"><link type=\"image\" id=\"1\" touchable=\"true\"/>"
    "<link type=\"text\" id=\"1\" touchable=\"true\"/></object>"
    "<object id=\"2\" times=\"900-2000\"><link type=\"image\" id=\"2\" touchable=\"true\"/>"
    "<link type=\"text\" id=\"2\" touchable=\"false\"/></object>"
    "<object id=\"7\" times=\"\"><link type=\"image\" id=\"3\" visible=\"false\"/>"
    "<link type=\"text\" id=\"3\" touchable=\"true\" initAlpha=\"0.5\"/></object>"
    "<object id=\"4\" times=\"2000-3000\"><link type=\"image\" id=\"1\"/><link type=\"image\" id=\"2\"/>"
    "<link type=\"text\" id=\"4\" touchable=\"true\"/></object>"
    "<object id=\"5\" times=\"3000-3500\"><link type=\"text\" id=\"2\" touchable=\"true\"/>"
    "<link type=\"video\" id=\"1\" touchable=\"true\"/><link type=\"image\" id=\"99\" touchable=\"true\"/></object>"
    "</objects></exercise></exercises></params>";

void declareScene(Scene& s) {
  auto& d = s.fixture.declarations;
  const std::string folder = s.fixture.objectFolder();
  d.picture({.folder = folder, .name = "image1", .width = 900, .height = 440, .label = "park", .look = "background"});
  const char* labels[] = {"sun", "dog", "cat"};
  for (int i = 1; i <= 3; ++i)
    d.picture({.folder = folder, .name = "karaokeImage_" + std::to_string(i), .width = 170, .height = 170,
               .atlas = KaraokeAtlasBitmaps::ATLAS, .label = labels[i - 1], .look = "icon"});
  for (int id : {1, 2, 4, 5, 7}) d.sound({.folder = folder, .name = "sound_" + std::to_string(id), .minMs = 500.0 + 100 * id});
  d.file({.folder = folder, .fileName = "obj_params.xml", .contents = kLinkedParams});
}

bool glows(const engine::DisplayObject& o) {
  auto* g = dynamic_cast<engine::GlowFilter*>(o.filter().get());
  return g && g->color == 0x0000FF;
}

std::uint32_t colour(const engine::DisplayObjectPtr& o) {
  return std::static_pointer_cast<engine::TextField>(o)->format().color;
}

const engine::Sound* playing(const ExerciseBase& ex) {
  return ex.soundChannel && ex.soundChannel->isPlaying() ? ex.soundChannel->sound().get() : nullptr;
}

struct Targets {
  engine::DisplayObjectPtr cat, dog, sun, catWord, dogWord, sunWord, friendsWord, parkWord;
};
Targets targets(const KaraokeImageExercise2& ex) {
  auto& images = ex.params()->karaokeImagesParams();
  auto& texts = ex.params()->karaokeTextsParams();
  return {images[0]->displayObject(), images[1]->displayObject(), images[2]->displayObject(),
          texts[0]->displayObject(),  texts[1]->displayObject(),  texts[2]->displayObject(),
          texts[3]->displayObject(),  texts[4]->displayObject()};
}

}  // namespace

// At rest, then following the page audio: overlaps, a picture shared by two objects,
// coloured letters, and the return to rest when the audio stops.
TEST(KaraokeImageExercise2Scene, LinkedHighlightsFollowTheAudio) {
  Scene s;
  declareScene(s);
  s.generate();
  auto ex = KaraokeImageExercise2::create(nlohmann::json::array({nlohmann::json::array({"audioPlayer"})}), "");
  s.open({ex});
  ASSERT_EQ(ex->params()->karaokeObjects().size(), 5u);
  EXPECT_TRUE(ex->bitmapsAttached());
  Targets t = targets(*ex);
  EXPECT_EQ(t.catWord->name(), "text_1");
  EXPECT_EQ(ex->getChildIndex(t.sun.get()) + 1, ex->getChildIndex(t.catWord.get())) << "pictures, then words";
  EXPECT_FALSE(t.sun->visible()) << "a hidden picture target rests hidden";
  EXPECT_DOUBLE_EQ(t.sunWord->alpha(), 0.5);
  EXPECT_TRUE(t.cat->useHandCursor());
  EXPECT_FALSE(t.friendsWord->visible() == false);

  auto& audio = s.services.audio;
  audio.play(950);
  s.app.frame();
  EXPECT_EQ(ex->highlightedObject(), 1) << "the first object wins the overlap";
  EXPECT_TRUE(glows(*t.cat));
  EXPECT_EQ(colour(t.catWord), 0x0000FFu);
  EXPECT_FALSE(ex->listenersActive());
  EXPECT_FALSE(t.cat->hasEventListener("touch"));

  audio.position = 1000;
  s.app.frame();
  EXPECT_EQ(ex->highlightedObject(), 2);
  EXPECT_FALSE(glows(*t.cat));
  EXPECT_TRUE(glows(*t.dog));
  EXPECT_EQ(colour(t.catWord), 0x333333u);
  EXPECT_EQ(colour(t.dogWord), 0x0000FFu) << "untouchable words light too";

  // From object 1 straight to object 4: the cat is reset and lit again, and ends lit.
  audio.position = 500;
  s.app.frame();
  audio.position = 2500;
  s.app.frame();
  EXPECT_EQ(ex->highlightedObject(), 4);
  EXPECT_TRUE(glows(*t.cat));
  EXPECT_TRUE(glows(*t.dog));
  auto friends = std::static_pointer_cast<engine::TextField>(t.friendsWord);
  EXPECT_EQ(friends->text().find("#FF0000"), std::string::npos) << "both coloured letters take the highlight";
  EXPECT_FALSE(glows(*t.parkWord));
  s.app.advance(50);
  s.shot("karaoke-image2-friends.png");

  audio.playerState = "isStopped";
  s.app.frame();
  EXPECT_FALSE(ex->highlightedObject());
  EXPECT_FALSE(glows(*t.cat));
  EXPECT_NE(friends->text().find("#FF0000"), std::string::npos);
  EXPECT_TRUE(ex->listenersActive());
  EXPECT_TRUE(t.cat->hasEventListener("touch"));
  EXPECT_FALSE(t.sun->visible());
  s.page->unload();
}

// Taps while the audio is stopped: the object that made the target touchable plays
// its sound (by its id); hidden and dimmed targets light with it and rest again after.
TEST(KaraokeImageExercise2Scene, TapsSelectTheObjectWhereTheTargetIsTouchable) {
  Scene s;
  declareScene(s);
  s.generate();
  auto ex = KaraokeImageExercise2::create();
  s.open({ex});
  Targets t = targets(*ex);

  // The sun's word: object 3 in the file, id 7.
  s.tapOn(*t.sunWord);
  EXPECT_EQ(ex->highlightedObject(), 3);
  EXPECT_EQ(playing(*ex), ex->assets->getSound("sound_7").get());
  EXPECT_TRUE(t.sun->visible());
  EXPECT_TRUE(glows(*t.sun));
  EXPECT_DOUBLE_EQ(t.sunWord->alpha(), 1);
  s.app.advance(ex->assets->getSound("sound_7")->length() + 100);
  EXPECT_FALSE(ex->highlightedObject());
  EXPECT_FALSE(t.sun->visible());
  EXPECT_DOUBLE_EQ(t.sunWord->alpha(), 0.5);

  // The dog's word is touchable only in object 5; the dog's picture in object 2.
  s.tapOn(*t.dogWord);
  EXPECT_EQ(ex->highlightedObject(), 5);
  EXPECT_EQ(playing(*ex), ex->assets->getSound("sound_5").get());
  s.tapOn(*t.dog);
  EXPECT_EQ(ex->highlightedObject(), 2);
  EXPECT_EQ(playing(*ex), ex->assets->getSound("sound_2").get());
  EXPECT_TRUE(glows(*t.dog));

  // A second target of the selected object does nothing.
  s.tapOn(*t.catWord);
  auto channel = ex->soundChannel;
  s.tapOn(*t.cat);
  EXPECT_EQ(ex->soundChannel, channel);
  EXPECT_EQ(ex->highlightedObject(), 1);

  // The word "friends" lights both animals, which are not touchable in that object.
  s.tapOn(*t.friendsWord);
  EXPECT_EQ(ex->highlightedObject(), 4);
  EXPECT_TRUE(glows(*t.cat));
  EXPECT_TRUE(glows(*t.dog));

  // Nothing links the park's word.
  EXPECT_FALSE(t.parkWord->hasEventListener("touch"));

  // Leaving the page mid-sound: every target is released once, quietly.
  auto live = ex->soundChannel;
  s.page->unload();
  EXPECT_FALSE(live->isPlaying());
  EXPECT_EQ(t.cat->parent(), nullptr);
  EXPECT_TRUE(t.cat->isDisposed());
  EXPECT_EQ(ex->numChildren(), 0);
  EXPECT_FALSE(s.app.traces().contains("unload error"));
  s.app.advance(1000);
}

// The demo book's linked object, as the exercise declares it, opens complete.
TEST(KaraokeImageExercise2Scene, TheDemoObjectOpens) {
  Scene s;
  {
    AssetDeclarations declared;
    auto probe = KaraokeImageExercise2::create();
    probe->declareAssets(declared);
    probe->unload();
    s.fixture.declarations = declared;
  }
  s.generate();
  s.app.traces().clear();
  auto ex = KaraokeImageExercise2::create();
  s.open({ex});
  EXPECT_EQ(ex->params()->karaokeObjects().size(), 4u);
  EXPECT_TRUE(ex->bitmapsAttached());
  EXPECT_FALSE(s.app.traces().contains("missing"));
  EXPECT_FALSE(s.app.traces().contains("not found"));
  s.services.audio.play(4000);
  s.app.frame();
  EXPECT_EQ(ex->highlightedObject(), 4);
  s.app.advance(50);
  s.shot("karaoke-image2-demo.png");
  s.page->unload();
}
