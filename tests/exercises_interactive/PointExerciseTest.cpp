#include <gtest/gtest.h>

#include "InteractiveScene.hpp"
#include "engine/display/Filter.hpp"
#include "exercises/point/PointExercise.hpp"

using namespace ebook;
using namespace interactive_testing;

namespace {
// Four things to point at: a cat and a dog (picture and word), a bird known only by its
// word (an HTML text with a coloured first letter), and a sun that no window names.
std::string pointParams(bool withSun, const std::string& glow = "0") {
  // Neighbouring windows share a bound: 3000 ends the cat's and starts the dog's, so a tap at
  // exactly 3000 can be shown to belong to neither. The dog also has a second window, 9000-9500,
  // far from its first.
  std::string objects = R"(
        <object times="1000-3000">
          <image textureName="pointImage_1" x="200" y="220" scale="1"/>
          <text id="1" x="160" y="310" width="120" height="36" fontName="Arial" fontSize="24" fontColor="0x1F3A93"
                fontBold="false" align="center"><![CDATA[cat]]></text>
        </object>
        <object times="3000-5000, 9000-9500">
          <image textureName="pointImage_2" x="450" y="220" scale="1" name="ignored"/>
          <text id="2" x="410" y="310" width="120" height="36" fontName="Arial" fontSize="24" fontColor="0x1F3A93"
                fontBold="false" align="center"><![CDATA[dog]]></text>
        </object>
        <object times="5000-7000">
          <image textureName=""/>
          <text id="3" x="660" y="310" width="120" height="36" fontName="Arial" fontSize="24" fontColor="0x1F3A93"
                fontBold="false" align="center" isHTML="true"><![CDATA[<font color="#E03030">b</font>ird]]></text>
          <text id="9" x="abc" y="0" width="1" height="1"><![CDATA[never read]]></text>
        </object>)";
  // The sun is the reverse of the bird: a picture without a text. It is left out by default
  // because an object that can't be solved would keep the exercise from completing.
  if (withSun)
    objects += R"(
        <object times="">
          <image textureName="pointImage_4" x="860" y="220" scale="1"/>
        </object>)";
  // The literal before the glow value stops inside the attribute and the next one starts with its
  // closing quote, so glow must be the bare value, such as 0x00FF00.
  return R"(<?xml version="1.0" encoding="utf-8"?>
<params>
  <images>
    <image textureName="image1" x="20" y="10" scale="1"/>
    <image textureName="image2" x="20" y="420" scale="1"/>
  </images>
  <exercises>
    <exercise type="point" imageGlowColor=")" + glow + R"(" textHighlightColor="0x0000FF" handleHtmlTexts="true">
      <objects>)" + objects + R"(
      </objects>
    </exercise>
  </exercises>
</params>)";
}

struct PointScene : Scene {
  std::shared_ptr<PointExercise> ex;
  // The files are written before the exercise is created and added to the page, and the app then
  // runs on so that the build is over before a test reads params() or taps.
  explicit PointScene(bool withSun = false, bool withAtlas = true, int exercises = 1) : Scene("point") {
    services.shell.exerciseCount = exercises;
    folder.text(objectFolder(), "obj_params.xml", pointParams(withSun));
    folder.picture(objectFolder(), "image1", 980, 60, 0xCCE0F0FF);
    folder.picture(objectFolder(), "image2", 980, 120, 0xE0F0CCFF);
    folder.sound(objectFolder(), "obj3", 10000);
    // Both branches supply the same three pictures, packed or as loose files. No pointImage_3
    // exists because the bird has no picture.
    if (withAtlas)
      writeAtlas(folder, objectFolder(), PointExercise::ATLAS,
                 {{"pointImage_1", 120, 120, 0xE0A040FF, "disc"},
                  {"pointImage_2", 120, 120, 0x8060C0FF, "disc"},
                  {"pointImage_4", 120, 120, 0xF0D020FF, "disc"}});
    else
      for (const char* p : {"pointImage_1", "pointImage_2", "pointImage_4"}) folder.picture(objectFolder(), p, 120, 120, 0x999999FF);
    ex = PointExercise::create(nlohmann::json::parse(R"([["audioPlayer", 435, 263], ["pointExercise"]])"),
                               "Press play to listen. Then click on the right picture.");
    page->add(ex);
    app.advance(300);
  }
  // Counts from 0 while the text ids count from 1, so the bird is object(2) with text id 3. The
  // reference lets a test watch solved change after a tap.
  PointObjectParams& object(int n) { return ex->params()->pointObjects[n]; }
  // The frame at the end matters: the exercise turns its listeners on or off during a frame, so a
  // tap straight after setting the state would still meet the old ones.
  void play(double position, const char* state = "isPlaying") {
    services.audio.playerState = state;
    services.audio.position = position;
    app.frame();
  }
};
}  // namespace

TEST(PointExercise, ReadsTheListenAndPointFormOfTheParameterFile) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(pointParams(true, "0x00FF00").c_str()));
  auto p = ExerciseParams::fromDocument<PointExerciseParams>(doc);
  EXPECT_EQ(p->imageGlowColor, 0x00FF00u);
  EXPECT_EQ(p->textHighlightColor, 0x0000FFu);
  EXPECT_TRUE(p->handleHtmlTexts);
  ASSERT_EQ(p->imagesParams.size(), 2u);
  ASSERT_EQ(p->pointObjects.size(), 4u);
  EXPECT_EQ(p->pointObjects[1].times.size(), 2u);
  // 9200 lies only in the dog's second window, so this fails if just the first range is read.
  EXPECT_TRUE(p->pointObjects[1].contains(9200));
  EXPECT_FALSE(p->pointObjects[0].contains(1000)) << "a window's bounds are outside it";
  EXPECT_FALSE(p->pointObjects[0].contains(3000));
  // Positions keep their fraction: 1000.5 is inside 1000-3000 although 1000 is not.
  EXPECT_TRUE(p->pointObjects[0].contains(1000.5));
  EXPECT_FALSE(p->pointObjects[2].hasPicture());
  EXPECT_EQ(p->pointObjects[2].textParams->id(), 3) << "the first text; one without numbers is not read";
  EXPECT_FALSE(p->pointObjects[3].textParams.has_value());
  for (double t : {0.0, 1.0, 5000.0}) EXPECT_FALSE(p->pointObjects[3].contains(t)) << "empty times never match";

  pugi::xml_document plain;
  ASSERT_TRUE(plain.load_string("<params><exercises><exercise type=\"point\"/></exercises></params>"));
  // With every attribute and the object list absent, reading still succeeds and leaves zero, false
  // and an empty list.
  auto q = ExerciseParams::fromDocument<PointExerciseParams>(plain);
  EXPECT_EQ(q->imageGlowColor, 0u);
  EXPECT_FALSE(q->handleHtmlTexts);
  EXPECT_TRUE(q->pointObjects.empty());
}

// Objects listen only while the page audio plays or is paused; a touch inside one of the
// object's windows solves it for good, one outside plays the wrong sound.
TEST(PointExercise, TouchesAreJudgedAgainstThePageAudio) {
  PointScene s;
  ASSERT_TRUE(s.ex->isBuilt());
  EXPECT_EQ(s.services.shell.notifications.size(), 1u);
  EXPECT_EQ(s.services.shell.notifications[0].kinds[1][0], "pointExercise");
  EXPECT_TRUE(s.services.audio.enabled) << "the page sound goes to the audio player";
  ASSERT_EQ(s.ex->bgImages().size(), 2u);
  EXPECT_EQ(s.ex->bgImages()[0]->hitTest({10, 10}), nullptr) << "page pictures take no touches";
  PointObjectParams& cat = s.object(0);
  ASSERT_NE(cat.alphaImage, nullptr);
  EXPECT_EQ(cat.alphaImage->name(), "pointImage_1");
  EXPECT_EQ(s.object(1).alphaImage->name(), "pointImage_2") << "named by the texture, whatever the file says";
  EXPECT_EQ(cat.alphaImage->x(), 200);
  // Half of the 120 wide picture.
  EXPECT_DOUBLE_EQ(cat.alphaImage->pivotX(), 60) << "x and y are the picture's centre";
  EXPECT_TRUE(s.ex->pixelMapsReady());

  // Stopped: nothing listens.
  s.tapCentre(*cat.alphaImage);
  // The sum of both sounds stays 0, so the tap was ignored and not judged wrong.
  EXPECT_EQ(s.services.sounds.correct + s.services.sounds.wrong, 0);
  EXPECT_FALSE(cat.alphaImage->useHandCursor());

  // 2000 is inside the cat's window only.
  s.play(2000);
  EXPECT_TRUE(s.ex->imageListenersActive());
  EXPECT_TRUE(cat.alphaImage->useHandCursor());
  s.app.traces().clear();
  s.tapCentre(*s.object(1).alphaImage);  // the dog while the cat is spoken of
  EXPECT_EQ(s.services.sounds.wrong, 1);
  EXPECT_TRUE(s.app.traces().contains("Image Clicked: pointImage_2"));
  EXPECT_FALSE(s.object(1).solved);
  s.tapCentre(*cat.text);
  EXPECT_EQ(s.services.sounds.correct, 1);
  EXPECT_TRUE(cat.solved);
  auto* glow = dynamic_cast<engine::GlowFilter*>(cat.alphaImage->filter().get());
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->color, 0xFFFF00u) << "a glow colour of 0 keeps the default";
  EXPECT_DOUBLE_EQ(glow->blur, 16);
  EXPECT_EQ(cat.text->format().color, 0x0000FFu);
  // Picture and text share one solved state, so the total stays at one wrong and one right sound.
  s.tapCentre(*cat.alphaImage);  // solved through its text: its picture is quiet now
  EXPECT_EQ(s.services.sounds.correct + s.services.sounds.wrong, 2);
  EXPECT_FALSE(cat.alphaImage->useHandCursor());

  // Exactly at a window's bound: wrong.
  s.play(3000);
  // A wrong touch doesn't use the object up: the dog has now been missed twice and is still solved
  // at 9200 below.
  s.tapCentre(*s.object(1).text);
  EXPECT_EQ(s.services.sounds.wrong, 2);
  // Paused: judged at the paused position.
  s.play(9200, "isPaused");
  s.tapCentre(*s.object(1).alphaImage);
  EXPECT_TRUE(s.object(1).solved);
  // Stopped again: untouchable from the next frame on.
  s.play(6000, "isStopped");
  // 6000 is inside the bird's window 5000-7000, so only the stopped player can keep the next tap
  // from solving it.
  EXPECT_FALSE(s.ex->imageListenersActive());
  s.tapCentre(*s.object(2).text);
  EXPECT_FALSE(s.object(2).solved);
  EXPECT_FALSE(s.object(2).text->useHandCursor());
}

// An object without a picture is found by its word; its HTML colour is rewritten. The
// last one solved on a page of one exercise stops the audio and celebrates once.
TEST(PointExercise, CompletionStopsTheAudioAndCelebrates) {
  PointScene s;
  s.play(2000);
  s.tapCentre(*s.object(0).alphaImage);
  s.play(4000);
  s.tapCentre(*s.object(1).alphaImage);
  // Two of three objects are solved here, which must not count as complete.
  EXPECT_EQ(s.services.shell.bravos, 0);
  s.play(6500);
  s.tapCentre(*s.object(2).text);
  EXPECT_TRUE(s.object(2).solved);
  EXPECT_EQ(s.object(2).text->text(), "<font color=\"#FF\">b</font>ird");
  EXPECT_EQ(s.services.shell.bravos, 1);
  EXPECT_GE(s.services.audio.stops, 1);
  EXPECT_EQ(s.services.audio.state(), "isStopped");
  s.app.screenshot("point-exercise-complete.png");

  // Two exercises on the page: no celebration, unless forced.
  PointScene two(false, true, 2);
  // Each pair is a position and the object whose window holds it. The bird is tapped by its text,
  // and the cast gives both branches a common type.
  for (auto [t, n] : {std::pair{2000.0, 0}, {4000.0, 1}, {6500.0, 2}}) {
    two.play(t);
    two.tapCentre(n == 2 ? static_cast<engine::DisplayObject&>(*two.object(n).text) : *two.object(n).alphaImage);
  }
  EXPECT_EQ(two.services.shell.bravos, 0);
  EXPECT_EQ(two.services.audio.state(), "isPlaying");

  // An object with empty times can never be pointed at.
  PointScene sun(true);
  sun.play(0.5);
  // The picture does listen while the audio plays; with no window to match, the tap is judged
  // wrong.
  sun.tapCentre(*sun.object(3).alphaImage);
  EXPECT_EQ(sun.services.sounds.wrong, 1);
}

// Pictures take touches only on their opaque pixels, and not at all without the atlas.
TEST(PointExercise, PixelMapsDecidePictureHits) {
  PointScene s;
  s.play(2000);
  engine::Rect b = s.object(0).alphaImage->getBounds(nullptr);
  // The centre is 60 from each edge, so this point is 56 off both ways, about 79 in all, beyond
  // the disc's radius of 60.
  s.app.tap(b.x + 4, b.y + 4);  // the disc's clear corner
  EXPECT_EQ(s.services.sounds.correct + s.services.sounds.wrong, 0);

  PointScene loose(false, false);
  loose.play(2000);
  EXPECT_FALSE(loose.ex->pixelMapsReady());
  // At 2000 the cat would be right, so silence here means the picture took no touch.
  loose.tapCentre(*loose.object(0).alphaImage);
  EXPECT_EQ(loose.services.sounds.correct, 0);
  loose.tapCentre(*loose.object(0).text);
  EXPECT_EQ(loose.services.sounds.correct, 1) << "texts still take touches";
}

TEST(PointExercise, UnloadStopsThePlayerAndReleasesEverything) {
  std::size_t before = engine::DisplayObject::liveCount();
  {
    PointScene s;
    s.play(2000);
    // Taken after play, so that the comparison below counts only stops made by the unload.
    int stops = s.services.audio.stops;
    s.app.traces().clear();
    s.page->unload();
    EXPECT_GT(s.services.audio.stops, stops);
    EXPECT_FALSE(s.app.traces().contains("unload error"));
    s.app.advance(50);
    EXPECT_EQ(s.ex->numChildren(), 0);
    // The scene's pointer keeps the exercise alive after its children are gone, so late calls like
    // these must get through without them.
    s.ex->checkAll();
    s.ex->showAll();
  }
  // Compared after the block, once the scene and its pointers are destroyed; an object still held
  // elsewhere would raise the count.
  EXPECT_EQ(engine::DisplayObject::liveCount(), before);
}
