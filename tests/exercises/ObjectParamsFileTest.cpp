/*
 * Reads two forms of karaoke parameter file and follows the records from XML to display objects.
 * In the first form an object owns its pictures and texts and creates them itself; in the second,
 * pictures and texts are listed apart and objects point to them by links of type and id. For each
 * form one test checks the values read, and another creates the display objects, lights them,
 * resets them and unloads them. The linked form needs its display objects made before the links
 * are resolved.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetManager.hpp"
#include "engine/display/Filter.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/io/Xml.hpp"
#include "params/KaraokeImageExercise2Params.hpp"
#include "params/KaraokeImageExerciseParams.hpp"
#include "params/ObjectLinkType.hpp"
#include "support/HeadlessApp.hpp"

using namespace ebook;
using testing_support::HeadlessApp;
namespace fs = std::filesystem;

namespace {
std::string fixture(const std::string& name) { return HeadlessApp::fixturesDir() + "/params/" + name; }

// The file as an exercise gets it: through an asset manager on its object folder.
std::shared_ptr<pugi::xml_document> loadThroughAssets(HeadlessApp& app, const std::string& name) {
  fs::path dir = fs::path(HeadlessApp::outputDir()) / ("objparams-" + name);
  // A folder left by an earlier run would make copy_file fail, since by default it refuses to
  // overwrite.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The copy is renamed because the asset manager is asked for "obj_params", whatever the fixture
  // is called.
  fs::copy_file(fixture(name), dir / "obj_params.xml");
  auto am = engine::AssetManager::create();
  am->enqueueFolder(dir.string());
  bool done = false;
  am->loadQueue([&](double r) { done = r >= 1; });
  // The loop runs frames until the load ratio reaches 1, but at most 20, so a load that hangs
  // fails the test instead of blocking it.
  for (int i = 0; i < 20 && !done; ++i) app.frame();
  EXPECT_TRUE(done);
  return am->getXml("obj_params");
}

// Plain 40 by 30 textures under the wanted names let records create pictures without any art on
// disk.
std::shared_ptr<engine::AssetManager> pictures(const std::vector<std::string>& names) {
  auto am = engine::AssetManager::create();
  for (auto& n : names) am->addTexture(n, engine::Texture::fromColor(40, 30, 0xFF808080));
  return am;
}
}  // namespace

TEST(ObjectParamsFile, KaraokePictureForm) {
  HeadlessApp app;
  auto doc = loadThroughAssets(app, "karaoke_picture.xml");
  ASSERT_TRUE(doc) << "the text element with no blank between two attributes must parse";
  auto p = ExerciseParams::fromDocument<KaraokeImageExerciseParams>(*doc);
  EXPECT_EQ(p->imageGlowColor(), 0x0000FFu);
  EXPECT_EQ(p->textHighlightColor(), 0x0000FFu);
  EXPECT_TRUE(p->handleHtmlTexts());
  EXPECT_FALSE(p->help());
  ASSERT_EQ(p->imagesParams().size(), 2u);
  EXPECT_EQ(p->imagesParams()[1].textureName(), "image2");
  EXPECT_TRUE(p->textsParams().empty()) << "the commented-out block is not read";

  ASSERT_EQ(p->karaokeObjects().size(), 3u) << "the older copy inside the comment is not read";
  struct ObjectCase {
    std::size_t windows, images, texts;
    const char* firstTexture;
  };
  // The second object has two windows and two pictures but no text, which shows that the three
  // lists are read independently of each other.
  const ObjectCase want[] = {{1, 1, 1, "karaokeImage_6"}, {2, 2, 0, "karaokeImage_1"}, {1, 1, 1, "karaokeImage_3"}};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& o = p->karaokeObjects()[i];
    EXPECT_EQ(o.times().size(), want[i].windows) << "object " << i + 1;
    // Must stop the test on a mismatch, because the first picture is indexed below.
    ASSERT_EQ(o.imageParams().size(), want[i].images) << "object " << i + 1;
    EXPECT_EQ(o.textParams().size(), want[i].texts) << "object " << i + 1;
    EXPECT_EQ(o.imageParams()[0].textureName(), want[i].firstTexture);
  }
  // Both attributes of the repaired start tag were read.
  const TextParams& cat = p->karaokeObjects()[0].textParams()[0];
  EXPECT_EQ(cat.align(), "center");
  EXPECT_TRUE(cat.isHTML());
  EXPECT_TRUE(cat.fontBold());
  EXPECT_EQ(cat.fontColor(), 0x333333u);
  EXPECT_EQ(cat.text(), "<font color=\"#FF0000\">c</font>at");
  EXPECT_TRUE(p->karaokeObjects()[1].times()[1].contains(9000));
  EXPECT_FALSE(p->karaokeObjects()[2].times()[0].contains(1));
  EXPECT_EQ(p->karaokeObjects()[2].textParams()[0].fontColor(), 0u);
}

TEST(ObjectParamsFile, KaraokePictureObjectsMakeHighlightAndReset) {
  HeadlessApp app;
  auto doc = engine::xml::load(fixture("karaoke_picture.xml"));
  ASSERT_TRUE(doc);
  auto p = ExerciseParams::fromDocument<KaraokeImageExerciseParams>(*doc);
  auto am = pictures({"karaokeImage_6", "karaokeImage_1", "karaokeImage_2", "karaokeImage_3"});
  // Taken by reference, so that the pictures and texts created here belong to the record inside
  // the parameters.
  auto& cat = p->karaokeObjects()[0];
  cat.createImages(*am);
  cat.createTexts();
  ASSERT_EQ(cat.images().size(), 1u);
  ASSERT_EQ(cat.texts().size(), 1u);
  EXPECT_TRUE(cat.hasImage(cat.images()[0].get()));
  EXPECT_FALSE(cat.hasText(cat.images()[0].get()));

  cat.addImagesFilter(0x0000FF);
  auto glow = std::dynamic_pointer_cast<engine::GlowFilter>(cat.images()[0]->filter());
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->color, 0x0000FFu);
  EXPECT_EQ(glow->blur, 16);
  // With true the colours inside the HTML are rewritten along with the field's own colour. The new
  // value is written in hexadecimal without leading zeros, so 0x0000FF appears as "#FF".
  cat.changeTextsColor(0x0000FF, true);
  EXPECT_EQ(cat.texts()[0]->text(), "<font color=\"#FF\">c</font>at");
  EXPECT_EQ(cat.texts()[0]->format().color, 0x0000FFu);
  // Undoes both highlights: the filter goes, and text and colour return to what the file gave.
  cat.resetObjects();
  EXPECT_EQ(cat.images()[0]->filter(), nullptr);
  EXPECT_EQ(cat.texts()[0]->text(), "<font color=\"#FF0000\">c</font>at");
  EXPECT_EQ(cat.texts()[0]->format().color, 0x333333u);

  int taps = 0;
  cat.addImagesListener("k", [&](engine::Event&) { ++taps; });
  EXPECT_TRUE(cat.images()[0]->useHandCursor());
  // Removing by the key used for adding also takes the hand cursor away again.
  cat.removeImagesListener("k");
  EXPECT_FALSE(cat.images()[0]->useHandCursor());
  EXPECT_FALSE(cat.images()[0]->hasEventListener(engine::TouchEvent::TOUCH));
  cat.unload();
  // A repeated unload must be harmless and leave the list empty.
  cat.unload();
  EXPECT_TRUE(cat.images().empty());
}

TEST(ObjectParamsFile, LinkedForm) {
  HeadlessApp app;
  auto doc = loadThroughAssets(app, "karaoke_linked.xml");
  ASSERT_TRUE(doc);
  auto p = ExerciseParams::fromDocument<KaraokeImageExercise2Params>(*doc);
  EXPECT_TRUE(p->help());
  EXPECT_EQ(p->bgMusicButtonX(), 900);
  EXPECT_EQ(p->bgMusicButtonY(), 0);
  EXPECT_EQ(p->imageGlowColor(), 0x00AA00u);
  EXPECT_EQ(p->textHighlightColor(), 0u) << "absent: 0, which the exercise replaces by its default";
  EXPECT_FALSE(p->handleHtmlTexts());
  EXPECT_EQ(p->imagesParams().size(), 1u);
  ASSERT_EQ(p->karaokeImagesParams().size(), 3u);
  ASSERT_EQ(p->karaokeTextsParams().size(), 2u);
  EXPECT_EQ(p->karaokeTextsParams()[0]->align(), "center");
  EXPECT_TRUE(p->karaokeTextsParams()[0]->isHTML());
  ASSERT_EQ(p->karaokeObjects().size(), 3u);
  EXPECT_EQ(p->karaokeObjects()[2].id(), 0) << "an absent id is 0";

  struct LinkCase {
    std::size_t object, link;
    const char* type;
    int id;
    bool touchable;
    double initAlpha;
    bool visible;
  };
  // Object and link are indexes from 0, while the failure messages count from 1. The third link of
  // the second object has no usable type and reads as "" with id 0. The fourth names text 7, for
  // which the next test finds no target.
  const LinkCase links[] = {
      {0, 0, "image", 1, true, 1, true},  {0, 1, "text", 1, true, 0.4, true}, {1, 0, "image", 2, false, 1, false},
      {1, 1, "image", 1, false, 1, true}, {1, 2, "", 0, false, 1, true},      {1, 3, "text", 7, true, 1, true},
      {2, 0, "text", 2, false, 1, true},
  };
  for (const auto& c : links) {
    const ObjectLink& l = p->karaokeObjects()[c.object].objectLinks()[c.link];
    std::string where = "object " + std::to_string(c.object + 1) + " link " + std::to_string(c.link + 1);
    EXPECT_EQ(l.type(), c.type) << where;
    EXPECT_EQ(l.id(), c.id) << where;
    EXPECT_EQ(l.touchable(), c.touchable) << where;
    EXPECT_DOUBLE_EQ(l.initAlpha(), c.initAlpha) << where;
    EXPECT_EQ(l.visible(), c.visible) << where;
  }
  // An unknown type becomes the empty string, the same value a link without a usable type carries
  // in the table.
  EXPECT_EQ(ObjectLinkType::validateType("sound"), "");
}

TEST(ObjectParamsFile, LinkedTargetsResolveHighlightAndReset) {
  HeadlessApp app;
  auto doc = engine::xml::load(fixture("karaoke_linked.xml"));
  ASSERT_TRUE(doc);
  auto p = ExerciseParams::fromDocument<KaraokeImageExercise2Params>(*doc);
  auto am = pictures({"karaokeImage_1", "karaokeImage_2", "karaokeImage_2b"});
  // Display objects come first, because a link's target is the very object its picture or text
  // record holds.
  for (auto& i : p->karaokeImagesParams()) i->assignToDisplayObject(*am, ImageParams::ALPHA_IMAGE);
  for (auto& t : p->karaokeTextsParams()) t->assignToDisplayObject();
  int taps = 0;
  engine::Listener onTap = [&](engine::Event&) { ++taps; };
  for (auto& o : p->karaokeObjects()) o.assignLinkedObjects(*p, "tap", onTap);

  auto& first = p->karaokeObjects()[0];
  auto& second = p->karaokeObjects()[1];
  auto picture1 = p->karaokeImagesParams()[0]->displayObject();
  auto picture2 = p->karaokeImagesParams()[1]->displayObject();
  auto text1 = std::dynamic_pointer_cast<engine::TextField>(p->karaokeTextsParams()[0]->displayObject());
  // The checks below dereference these three, so the test must end here if one is null.
  ASSERT_TRUE(picture1 && picture2 && text1);
  // The first picture named 2 wins; the void link and the unmatched one have no target.
  EXPECT_EQ(second.objectLinks()[0].target(), picture2);
  EXPECT_EQ(second.objectLinks()[2].target(), nullptr);
  EXPECT_EQ(second.objectLinks()[3].target(), nullptr);
  // Picture 1 is linked by both objects; the second object's link came last.
  EXPECT_TRUE(first.hasLinkedTouchableObject(picture1.get()));
  // The second object's link to picture 1 is not touchable, so that object does not claim it. The
  // listener from the first object's link must survive this later link, as the next check shows.
  EXPECT_FALSE(second.hasLinkedTouchableObject(picture1.get()));
  EXPECT_TRUE(picture1->hasEventListener(engine::TouchEvent::TOUCH, "tap"));
  EXPECT_FALSE(picture2->hasEventListener(engine::TouchEvent::TOUCH, "tap"));
  // Resolving a link also applies its starting state: visible false hides picture 2, and initAlpha
  // dims text 1 to 0.4.
  EXPECT_FALSE(picture2->visible());
  EXPECT_DOUBLE_EQ(text1->alpha(), 0.4);

  // The first colour goes to the texts and the second to the picture glow; true has the HTML
  // colours rewritten too. The tags keep their own letter case and quote style.
  first.highlight(0x0000FF, 0x00FF00, true);
  EXPECT_EQ(text1->text(), "<FONT COLOR=\"#FF\">s</FONT>un and <font color='#FF'>m</font>oon");
  EXPECT_EQ(text1->format().color, 0x0000FFu);
  EXPECT_DOUBLE_EQ(text1->alpha(), 1);
  auto glow = std::dynamic_pointer_cast<engine::GlowFilter>(picture1->filter());
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->color, 0x00FF00u);
  // Reset returns to the link's starting state, not to full opacity: alpha goes from 1 back to
  // 0.4.
  first.reset();
  EXPECT_EQ(text1->text(), p->karaokeTextsParams()[0]->text());
  EXPECT_EQ(text1->format().color, 0x112233u);
  EXPECT_DOUBLE_EQ(text1->alpha(), 0.4);
  EXPECT_EQ(picture1->filter(), nullptr);

  // The third argument is left to its default here.
  second.highlight(0, 0xFF0000);
  EXPECT_TRUE(picture2->visible()) << "a hidden picture is shown while its object is lit";
  second.reset();
  EXPECT_FALSE(picture2->visible());

  first.removeListeners("tap");
  EXPECT_FALSE(picture1->hasEventListener(engine::TouchEvent::TOUCH, "tap"));
  // Several objects release one shared picture: nothing happens twice.
  first.unload();
  second.unload();
  EXPECT_TRUE(picture1->isDisposed());
}
