// A frame is drawn only when something visible changed, and every visible change is
// drawn: each case changes one thing on a still screen and checks that the next frame
// draws and that the picture on the (headless) screen is a different one.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/anim/Juggler.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/display/Canvas.hpp"
#include "engine/display/Filter.hpp"
#include "engine/display/FrameClip.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/RenderContext.hpp"
#include "engine/display/RenderTexture.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/text/TextField.hpp"
#include "engine/ui/TextInput.hpp"
#include "support/HeadlessApp.hpp"

using namespace engine;
using testing_support::HeadlessApp;

namespace {

// The stage in points and the window in pixels get the same size, so positions in the cases can be
// read as pixel positions.
constexpr int kW = 160, kH = 120;

// A small scene at one pixel a point: a red square, a green picture, a text, a canvas
// and a few spare objects the cases use.
struct Scene {
  // Must stay the first member: members are built in the order they are declared and destroyed in
  // reverse, so the app exists before the textures and text below are made and outlives them.
  HeadlessApp app{kW, kH, kW, kH};
  SpritePtr layer = std::make_shared<Sprite>();
  std::shared_ptr<Quad> quad = Quad::create(30, 30, 0xFF0000);
  // Not added to the layer here, so a change to it is invisible until a case adds it. At 20, 20 it
  // overlaps the red square, which covers 10 to 40, so the order of the two matters on the screen.
  std::shared_ptr<Quad> cover = Quad::create(30, 30, 0x0000FF);
  ImagePtr image = Image::create(Texture::fromColor(20, 20, 0xFF00FF00));
  TextFieldPtr text = TextField::create(60, 24, "Hi", TextFormat{});
  CanvasPtr canvas = Canvas::create();
  std::shared_ptr<void> keep;  // whatever a case needs alive

  Scene() {
    app.stage().setColor(0x000000);
    app.stage().addChild(layer);
    quad->setPosition(10, 10);
    image->setPosition(60, 10);
    text->setPosition(10, 60);
    text->setColor(0xFFFFFF);
    canvas->setPosition(100, 60);
    cover->setPosition(20, 20);
    // The order of this list is the drawing order, the square lowest. Cases that add a child put
    // it on top of these four and reach it again with getChildAt(-1).
    for (const DisplayObjectPtr& o : std::initializer_list<DisplayObjectPtr>{quad, image, text, canvas}) layer->addChild(o);
  }

  // Runs a frame that may draw, as a window's frame does; true when it drew.
  bool frame(double ms = 1000.0 / 60) { return app.backend().frame(ms, true); }

  // What the screen shows now (without drawing).
  std::uint64_t picture() { return app.shownPicture(); }

  // An opaque square drawn over the scene (the topmost child of the layer).
  std::shared_ptr<Quad> addCover(double x, double y, double w, double h) {
    auto c = Quad::create(w, h, 0x0000FF);
    c->setPosition(x, y);
    layer->addChild(c);
    return c;
  }

  // Draws until the screen is still: the last frame drew nothing.
  void settle() {
    for (int i = 0; i < 5 && frame(); ++i) {
    }
    ASSERT_FALSE(frame()) << "a still scene keeps drawing";
  }
};

// A null prepare becomes an empty std::function, so it has to be tested before it is called. The
// change must be complete when it returns, because exactly one frame is run to show it.
struct Change {
  const char* what;
  std::function<void(Scene&)> prepare;  // before the screen is still (may be empty)
  std::function<void(Scene&)> change;   // one visible change
};

}  // namespace

TEST(Redraw, EveryVisibleChangeDrawsTheNextFrameAndChangesThePicture) {
  // The cover cases rest on these numbers: the red square spans 10 to 40 and the cover 0 to 50, so
  // the square is fully hidden. Moved to x 100, or doubled to reach 70, it shows again. A cover
  // that is half transparent, turned or inside a faded parent must not count as hiding what lies
  // under it, or the change of colour there would be lost.
  const Change cases[] = {
      {"x", nullptr, [](Scene& s) { s.quad->setX(40); }},
      {"y", nullptr, [](Scene& s) { s.quad->setY(40); }},
      {"scale x", nullptr, [](Scene& s) { s.quad->setScaleX(2); }},
      {"scale y", nullptr, [](Scene& s) { s.quad->setScaleY(0.5); }},
      {"width (through the scale)", nullptr, [](Scene& s) { s.quad->setWidth(50); }},
      {"width of a zero-scaled object", [](Scene& s) { s.quad->setScaleX(0); }, [](Scene& s) { s.quad->setWidth(30); }},
      {"rotation", nullptr, [](Scene& s) { s.quad->setRotation(0.5); }},
      {"pivot", nullptr, [](Scene& s) { s.quad->setPivotX(10); }},
      {"centred pivot", nullptr, [](Scene& s) { s.quad->alignPivotCenter(); }},
      {"alpha", nullptr, [](Scene& s) { s.quad->setAlpha(0.5); }},
      {"hidden", nullptr, [](Scene& s) { s.quad->setVisible(false); }},
      {"shown again", [](Scene& s) { s.quad->setVisible(false); }, [](Scene& s) { s.quad->setVisible(true); }},
      {"a hidden parent shown", [](Scene& s) { s.layer->setVisible(false); }, [](Scene& s) { s.layer->setVisible(true); }},
      {"blend mode", [](Scene& s) { s.quad->setAlpha(0.5); }, [](Scene& s) { s.quad->setBlendMode(BlendMode::None); }},
      {"filter", nullptr, [](Scene& s) { s.quad->setFilter(std::make_shared<GlowFilter>(0xFFFF00, 1, 4)); }},
      {"child added", nullptr, [](Scene& s) { s.layer->addChild(s.cover); }},
      {"child removed", nullptr, [](Scene& s) { s.layer->removeChild(s.quad.get()); }},
      {"child disposed in place", nullptr, [](Scene& s) { s.image->dispose(); }},
      {"children reordered", [](Scene& s) { s.layer->addChild(s.cover); },
       [](Scene& s) { s.layer->setChildIndex(s.cover.get(), 0); }},
      {"children swapped", [](Scene& s) { s.layer->addChild(s.cover); },
       [](Scene& s) { s.layer->swapChildren(s.cover.get(), s.quad.get()); }},
      {"clip", nullptr, [](Scene& s) { s.layer->setClipRect(Rect(0, 0, 20, 20)); }},
      {"picture replaced", nullptr, [](Scene& s) { s.image->setTexture(Texture::fromColor(20, 20, 0xFF0000FF)); }},
      {"picture tinted", nullptr, [](Scene& s) { s.image->setColor(0x808080); }},
      {"square coloured", nullptr, [](Scene& s) { s.quad->setColor(0x00FFFF); }},
      {"one corner coloured", nullptr, [](Scene& s) { s.quad->setVertexColor(3, 0x0000FF); }},
      {"square resized", nullptr, [](Scene& s) { s.quad->setSize(10, 10); }},
      {"canvas drawn on", nullptr, [](Scene& s) { s.canvas->fillCircle({10, 10}, 8, 0xFFFF00); }},
      {"canvas cleared", [](Scene& s) { s.canvas->fillRect(Rect(0, 0, 20, 20), 0xFFFFFF); },
       [](Scene& s) { s.canvas->clear(); }},
      {"text", nullptr, [](Scene& s) { s.text->setText("Hello"); }},
      {"text colour", nullptr, [](Scene& s) { s.text->setColor(0xFF0000); }},
      {"text size", nullptr, [](Scene& s) { s.text->setFontSize(20); }},
      {"text glow", nullptr, [](Scene& s) { s.text->setGlow(TextGlow{0x00FF00, 1, 4, 2}); }},
      {"stage colour", nullptr, [](Scene& s) { s.app.stage().setColor(0x333333); }},
      {"viewport", nullptr, [](Scene& s) { s.app.runtime().setViewport(Rect(10, 10, kW - 20, kH - 20)); }},
      {"faded out to alpha 0", nullptr, [](Scene& s) { s.quad->setAlpha(0); }},
      {"faded in from alpha 0", [](Scene& s) { s.quad->setAlpha(0); }, [](Scene& s) { s.quad->setAlpha(1); }},
      {"moved off the stage", nullptr, [](Scene& s) { s.quad->setX(-200); }},
      {"moved onto the stage", [](Scene& s) { s.quad->setX(-200); }, [](Scene& s) { s.quad->setX(10); }},
      {"moved out from under a cover", [](Scene& s) { s.addCover(0, 0, 50, 50); }, [](Scene& s) { s.quad->setX(100); }},
      {"moved in under a cover", [](Scene& s) { s.addCover(0, 0, 50, 50); s.quad->setX(100); },
       [](Scene& s) { s.quad->setX(10); }},
      {"grown out from under a cover", [](Scene& s) { s.addCover(0, 0, 50, 50); }, [](Scene& s) { s.quad->setScale(2); }},
      {"under a cover at half alpha", [](Scene& s) { s.addCover(0, 0, 50, 50)->setAlpha(0.5); },
       [](Scene& s) { s.quad->setColor(0x00FF00); }},
      {"under a cover that is turned", [](Scene& s) { s.addCover(0, 0, 50, 50)->setRotation(0.3); },
       [](Scene& s) { s.quad->setColor(0x00FF00); }},
      {"under a cover in a faded parent", [](Scene& s) { s.addCover(0, 0, 50, 50); s.layer->setAlpha(0.5); },
       [](Scene& s) { s.quad->setColor(0x00FF00); }},
      {"the cover taken away", [](Scene& s) { s.addCover(0, 0, 50, 50); },
       [](Scene& s) { s.layer->removeChild(s.layer->getChildAt(-1).get()); }},
      {"the cover faded", [](Scene& s) { s.addCover(0, 0, 50, 50); },
       [](Scene& s) { s.layer->getChildAt(-1)->setAlpha(0.5); }},
      {"a screen whose first child covers, taken away",
       [](Scene& s) {
         // The covering square sits one level down, as the first child of a sprite. Taking away
         // the sprite must bring back what its child had hidden, so covering has to be followed
         // through nested parents.
         auto screen = std::make_shared<Sprite>();
         screen->addChild(Quad::create(kW, 50, 0xFFFFFF));
         s.layer->addChild(screen);
       },
       [](Scene& s) { s.layer->removeChild(s.layer->getChildAt(-1).get()); }},
      {"a tween", nullptr,
       [](Scene& s) {
         s.app.runtime().juggler().tween(s.quad, 0.2, {{Tween::Prop::X, 100}});
         // 0.25 seconds goes past the tween's 0.2, so it ends inside this one change. A tween
         // still running would move the square again and fail the check that drawing stops.
         s.app.runtime().juggler().advanceTime(0.25);
       }},
      {"a frame clip's next frame",
       [](Scene& s) {
         auto clip = FrameClip::create({Texture::fromColor(20, 20, 0xFFFF0000), Texture::fromColor(20, 20, 0xFF00FF00)}, 10);
         clip->setPosition(120, 10);
         s.layer->addChild(clip);
         // Paused before the scene settles, as a running clip would bring new frames and the
         // screen might never be still.
         clip->pause();
         s.app.runtime().juggler().add(clip);
       },
       [](Scene& s) {
         auto clip = std::static_pointer_cast<FrameClip>(s.layer->getChildAt(-1));
         clip->play();
         // At 10 frames a second, 0.1 seconds is one step, from the red picture to the green one.
         // The next step is not due in the two short frames that follow.
         s.app.runtime().juggler().advanceTime(0.1);
       }},
      {"new pixels of a streaming picture (a video frame)",
       [](Scene& s) {
         auto root = TextureRoot::createStreaming(16, 16);
         auto shown = Image::create(Texture::fromRoot(root));
         shown->setName("video");
         shown->setPosition(120, 90);
         s.layer->addChild(shown);
       },
       [](Scene& s) {
         // The picture is found by name, and the cast is right only because prepare gave that name
         // to an Image.
         auto video = std::static_pointer_cast<Image>(s.layer->getChildByName("video"));
         auto& root = *video->texture()->root();
         int pitch = 0;
         // streamingPixels() sets the pitch, the bytes from one row to the next. Rows may be
         // longer than 16 * 4 bytes, so each row's start is worked out from the pitch and not from
         // the width.
         std::uint8_t* px = root.streamingPixels(pitch);
         for (int y = 0; y < 16; ++y)
           for (int x = 0; x < 16 * 4; ++x) px[y * pitch + x] = 0xFF;
         // The bytes were written through a plain pointer, so this call is what announces the new
         // picture. Setting every byte to 0xFF gives opaque white whatever the order of the
         // channels.
         root.pixelsChanged();
       }},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a scene of its own, so no change can carry over into the next case.
    Scene s;
    if (c.prepare) c.prepare(s);
    s.settle();
    // Taken only after settling, so a difference later on comes from the change and not from the
    // first drawing.
    std::uint64_t before = s.picture();
    c.change(s);
    EXPECT_TRUE(s.frame()) << c.what << ": the change was not drawn";
    EXPECT_NE(s.picture(), before) << c.what << ": the screen shows the old picture";
    // One change must cost one frame. Something that keeps marking itself as changed would pass
    // the two checks above and fail here.
    EXPECT_FALSE(s.frame()) << c.what << ": drawing goes on after the change";
  }
}

TEST(Redraw, DrawingIntoAShownRenderTextureIsDrawn) {
  Scene s;
  auto target = RenderTexture::create(30, 30);
  // The image is never touched again in this test. Drawing into the target has to reach the screen
  // through the texture they share.
  auto shown = Image::create(target->texture());
  shown->setPosition(120, 10);
  s.layer->addChild(shown);
  s.settle();
  std::uint64_t before = s.picture();
  // The brush is on no stage; it is only stamped into the target, so any frame that follows is due
  // to the target's new contents.
  auto brush = Quad::create(10, 10, 0xFFFFFF);
  target->draw(*brush);
  EXPECT_TRUE(s.frame());
  EXPECT_NE(s.picture(), before);
  // Settled again, with a new picture to compare with, so that clear() is judged by itself.
  s.settle();
  before = s.picture();
  target->clear();
  EXPECT_TRUE(s.frame());
  EXPECT_NE(s.picture(), before);
}

TEST(Redraw, ACaretThatBlinksIsDrawnEachTime) {
  Scene s;
  auto input = TextInput::create(60, 24);
  input->setPosition(80, 80);
  input->setColor(0xFFFFFF);
  s.layer->addChild(input);
  input->setFocus();
  // Settling takes six short frames at most, about 100 ms, so the caret is still in its first,
  // visible half second when the picture is taken.
  s.settle();
  std::uint64_t shown = s.picture();
  // The caret goes out after about half a second and comes back.
  int draws = 0;
  bool changed = false;
  // 40 frames of 33.3 ms make about 1.3 seconds, long enough for the caret to go out near 0.5 and
  // come back near 1.0, hence at least two draws.
  for (int i = 0; i < 40; ++i) {
    if (s.frame(1000.0 / 30)) {
      ++draws;
      // Kept once it is true: when the caret comes back, the picture equals the first one again,
      // and a plain assignment would lose the change seen before.
      changed = changed || s.picture() != shown;
    }
  }
  EXPECT_GE(draws, 2);
  EXPECT_TRUE(changed);
  EXPECT_LE(draws, 6);  // a blink is two changes a second, not a frame each
}

// The other side of the first test: drawing too often shows no wrong picture, so it would go
// unnoticed there. Each change here leaves the screen as it is and must not cost a frame.
TEST(Redraw, ChangesNothingShowsDrawNothing) {
  const Change cases[] = {
      {"the same position again", nullptr, [](Scene& s) { s.quad->setPosition(10, 10); }},
      {"the same alpha, visibility, colour and text", nullptr,
       [](Scene& s) {
         s.quad->setAlpha(1);
         s.quad->setVisible(true);
         s.quad->setColor(0xFF0000);
         s.text->setText("Hi");
         s.image->setTexture(s.image->texture());
       }},
      {"an object off the stage", nullptr,
       [](Scene& s) {
         auto loose = Quad::create(10, 10);
         loose->setX(50);
         loose->setAlpha(0.2);
         // The cover belongs to no parent in this case, so moving it has no stage to tell.
         s.cover->setX(70);
       }},
      {"a child of a hidden parent", [](Scene& s) { s.layer->setVisible(false); },
       [](Scene& s) {
         s.quad->setX(50);
         s.text->setText("Hidden");
         s.layer->addChild(s.cover);
       }},
      {"a hidden object", [](Scene& s) { s.quad->setVisible(false); }, [](Scene& s) { s.quad->setX(60); }},
      {"what takes touches and the cursor", nullptr,
       [](Scene& s) {
         s.quad->setTouchable(false);
         s.quad->setUseHandCursor(true);
         s.quad->setName("renamed");
       }},
      {"an object at alpha 0, or inside a parent at alpha 0",
       [](Scene& s) {
         s.quad->setAlpha(0);
         s.layer->addChild(s.cover);
         auto faded = std::make_shared<Sprite>();
         // Here only the parent is at alpha 0 while the child inside is opaque, so visibility has
         // to be judged by the alphas along the whole chain of parents.
         faded->setAlpha(0);
         faded->addChild(Image::create(Texture::fromColor(10, 10, 0xFFFFFFFF)));
         s.layer->addChild(faded);
       },
       [](Scene& s) {
         s.quad->setX(50);
         s.quad->setScale(1.5);
         s.quad->setRotation(0.4);
         s.quad->setColor(0x00FF00);
         auto faded = std::static_pointer_cast<Sprite>(s.layer->getChildAt(-1));
         faded->getChildAt(0)->setX(30);
         faded->addChild(Quad::create(5, 5));
       }},
      {"an object wholly outside the stage",
       [](Scene& s) {
         s.quad->setX(-200);
         s.image->setY(kH + 40);
       },
       [](Scene& s) {
         // The objects are changed but stay outside. The square spans -150 to -114 at scale 1.2.
         // The picture starts at y 160, 40 below the stage, and a turned 20 by 20 square reaches
         // at most about 28 from its corner.
         s.quad->setX(-150);
         s.quad->setScale(1.2);
         s.image->setRotation(0.5);
         s.image->setTexture(Texture::fromColor(10, 10, 0xFF0000FF));
       }},
      {"objects under an opaque square drawn after them",
       [](Scene& s) { s.addCover(0, 0, kW, kH); },
       [](Scene& s) {
         s.quad->setX(40);
         s.quad->setScale(1.3);
         s.quad->setRotation(1);
         s.quad->setAlpha(0.5);
         s.image->setTexture(Texture::fromColor(24, 24, 0xFF0000FF));
         s.text->setX(20);
         // Index 0 puts the new square under the cover. Added at the top it would be visible and
         // the frame would have to be drawn.
         s.layer->addChildAt(Quad::create(8, 8), 0);
         s.layer->removeChild(s.text.get());
       }},
      {"objects under a screen whose lowest child covers them (a page over its menu)",
       [](Scene& s) {
         auto screen = std::make_shared<Sprite>();
         screen->setY(5);
         // With the sprite at y 5 this square covers 5 to 115 over the full width. The red square,
         // 30 to 75 after the change, and the picture, 10 to 30, both stay under it. The sprite
         // hangs on the stage and not on the layer, so covering also works between different
         // parents.
         screen->addChild(Quad::create(kW, kH - 10, 0xFFFFFF));
         auto item = Quad::create(10, 10, 0x00FF00);
         item->setPosition(50, 50);
         screen->addChild(item);
         s.app.stage().addChild(screen);
         s.quad->setY(20);
       },
       [](Scene& s) {
         s.quad->setScale(1.5);
         s.quad->setY(30);
         s.image->setAlpha(0.3);
       }},
      {"a timer and a delayed call running", nullptr,
       [](Scene& s) {
         auto timer = Timer::create(10, 3);
         timer->start();
         // The local pointer ends with this lambda; the scene holds the timer until the case is
         // over.
         s.keep = timer;
         s.app.runtime().juggler().delayedCall([] {}, 0.01);
         s.app.advance(50);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    if (c.prepare) c.prepare(s);
    s.settle();
    c.change(s);
    EXPECT_FALSE(s.frame()) << c.what << ": drew without a visible change";
    // A second still frame catches a change that was only put off by the first.
    EXPECT_FALSE(s.frame());
  }
}

namespace {
// A streaming picture as a video shows it (opaque, in the screen's format), filled with
// one colour.
std::shared_ptr<TextureRoot> videoPicture(int w, int h, bool opaque = true) {
  // The two formats both take four bytes a pixel, which paint() relies on. The opaque flag is
  // passed on separately, so the root knows that nothing can show through it.
  return TextureRoot::createStreaming(w, h, opaque ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32, opaque);
}
void paint(TextureRoot& root, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  SDL_PixelFormat* format = SDL_AllocFormat(root.streamingFormat());
  // Packs the colour in the root's own format, so the same paint() serves both kinds of picture.
  // The packed value stays valid after the format is freed.
  const Uint32 value = SDL_MapRGBA(format, r, g, b, 255);
  SDL_FreeFormat(format);
  int pitch = 0;
  std::uint8_t* px = root.streamingPixels(pitch);
  for (int y = 0; y < root.height(); ++y)
    for (int x = 0; x < root.width(); ++x) std::memcpy(px + y * pitch + x * 4, &value, 4);
  root.pixelsChanged();
}
}  // namespace

// A frame in which only a video's new picture changed may redraw just the picture's
// rectangle, from the picture up, where the picture hides all under it; the screen then
// shows exactly what a whole drawing shows. Every other way of showing it draws all.
TEST(Redraw, ANewVideoPictureAloneIsDrawnOverItsRectangleAndTheScreenMatchesAWholeDrawing) {
  struct Case {
    const char* what;
    // May put the picture into a parent of its own; if it does not, the loop adds it to the layer.
    std::function<void(Scene&, ImagePtr&)> place;  // the picture is made 40 by 30
    bool opaque;
    bool overItsRectangle;  // drawn as a partial frame
  };
  // A partial frame starts at the picture and draws upwards, so it is right only if nothing under
  // the picture shows through. Half opacity, transparent pixels, a blend that adds, and a turned
  // shape that does not fill its rectangle each let something through, and a glow reaches beyond
  // the rectangle. The fractional case puts the edges between pixels: 41.6 + 40 * 1.37 ends at
  // 96.4.
  const Case cases[] = {
      {"at a whole point, part under a half-transparent square and over a picture", nullptr, true, true},
      {"scaled by a fraction at a fractional place", [](Scene&, ImagePtr& v) {
         v->setScale(1.37);
         v->setPosition(41.6, 22.3);
       }, true, true},
      {"cut by a clipped parent", [](Scene& s, ImagePtr& v) {
         auto box = std::make_shared<Sprite>();
         // The clip is 25 high and the picture 30, so its lowest five rows are cut off and a
         // partial frame must not paint them.
         box->setClipRect(Rect(0, 0, 60, 25));
         box->setPosition(50, 20);
         v->setPosition(0, 0);
         box->addChild(v);
         s.layer->addChild(box);
       }, true, true},
      {"at half opacity", [](Scene&, ImagePtr& v) { v->setAlpha(0.5); }, true, false},
      {"with transparency of its own", nullptr, false, false},
      {"turned", [](Scene&, ImagePtr& v) { v->setRotation(0.3); }, true, false},
      {"added", [](Scene&, ImagePtr& v) { v->setBlendMode(BlendMode::Add); }, true, false},
      {"under a glow", [](Scene& s, ImagePtr& v) {
         auto glowing = std::make_shared<Sprite>();
         glowing->setFilter(std::make_shared<GlowFilter>(0xFFFF00, 1, 4));
         glowing->addChild(v);
         s.layer->addChild(glowing);
       }, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    auto root = videoPicture(40, 30, c.opaque);
    paint(*root, 0, 0, 255);
    ImagePtr video = Image::create(Texture::fromRoot(root));
    video->setPosition(50, 20);
    if (c.place) c.place(s, video);
    // A picture already placed in a clipped or glowing parent has to stay there, or the case would
    // test a plain picture.
    if (!video->parent()) s.layer->addChild(video);
    auto over = Quad::create(30, 30, 0xFFFFFF);
    over->setAlpha(0.5);
    // Spans 75 to 105 and 35 to 65, across the lower right corner of a picture at its usual place,
    // 50 to 90 and 20 to 50. A partial frame therefore has to blend this square over the new
    // picture again, exactly once.
    over->setPosition(75, 35);
    s.layer->addChild(over);
    s.settle();
    const std::uint64_t before = s.picture();
    // The counter runs on from the start of the scene, so only its growth from here on says how a
    // frame was drawn.
    const std::uint64_t partial = s.app.runtime().partialFrames();

    paint(*root, 255, 200, 0);
    EXPECT_TRUE(s.frame()) << "the new picture was not drawn";
    EXPECT_EQ(s.app.runtime().partialFrames() - partial, c.overItsRectangle ? 1u : 0u);
    const std::uint64_t after = s.picture();
    EXPECT_NE(after, before);
    EXPECT_FALSE(s.frame());
    // Draws everything with nothing changed, as the reference: any pixel that the partial frame
    // missed or blended twice makes the two pictures differ.
    s.app.runtime().render();
    EXPECT_EQ(s.picture(), after) << "the screen differs from a whole drawing";

    // A picture and another change in one frame: everything is drawn.
    paint(*root, 0, 255, 0);
    s.quad->setX(12);
    EXPECT_TRUE(s.frame());
    // Still the same count as after the first frame: the square's move turned this frame into a
    // whole drawing, and the render() call in between did not count as a partial one.
    EXPECT_EQ(s.app.runtime().partialFrames() - partial, c.overItsRectangle ? 1u : 0u);
    const std::uint64_t both = s.picture();
    s.app.runtime().render();
    EXPECT_EQ(s.picture(), both);
  }
}

TEST(Redraw, ANewPictureOfAHiddenVideoDrawsNothing) {
  Scene s;
  auto root = videoPicture(40, 30);
  ImagePtr video = Image::create(Texture::fromRoot(root));
  s.layer->addChild(video);
  s.settle();
  video->setVisible(false);
  // Hiding the video is itself a visible change and is drawn here, so that the next check sees
  // only the effect of the new picture.
  s.settle();
  paint(*root, 255, 0, 0);
  EXPECT_FALSE(s.frame());
  video->setVisible(true);
  EXPECT_TRUE(s.frame());
  // The point lies in the video, which starts at 0, 0, but outside the red square, which starts at
  // 10, 10. The red found here can only come from the video.
  EXPECT_EQ(s.app.backend().pixelAt(5, 5) & 0xFFFFFF, 0xFF0000u) << "the new picture shows once the video does";
}

// An object that redraws in place (a seek bar's handle) redraws, where nothing else
// changed, only the rectangle it was and is in; the screen then shows what a whole
// drawing shows. A filter on it or an ancestor, or another change, draws everything.
TEST(Redraw, AnObjectThatRedrawsInPlaceRedrawsOnlyWhereItWasAndIs) {
  // Note the order: change comes before prepare here, the other way round from Change.
  struct Case {
    const char* what;
    std::function<void(Scene&, ImagePtr&)> change;
    std::function<void(Scene&, ImagePtr&)> prepare;
    bool inPlace;
  };
  // A partial frame has to clean up the old place as well as draw the new one; the hidden case has
  // only the old place. Fractions test the rounding outwards: 0.4 points at scale 1.7 is 0.68 of a
  // pixel, and at scale 1.37 the 8 by 12 handle becomes 10.96 by 16.44, so its edges fall inside
  // pixels that belong to the rectangle too.
  const Case cases[] = {
      {"moved by whole points", [](Scene&, ImagePtr& h) { h->setX(h->x() + 3); }, nullptr, true},
      {"moved by a fraction of a point on a scaled stage", [](Scene&, ImagePtr& h) { h->setX(h->x() + 0.4); },
       [](Scene& s, ImagePtr&) { s.layer->setScale(1.7); }, true},
      {"hidden", [](Scene&, ImagePtr& h) { h->setVisible(false); }, nullptr, true},
      {"faded", [](Scene&, ImagePtr& h) { h->setAlpha(0.3); }, nullptr, true},
      // A pulse: grown and turned about its centre, smoothed.
      {"grown about its centre", [](Scene&, ImagePtr& h) { h->setScale(1.37); },
       [](Scene&, ImagePtr& h) {
         h->setSmoothing(true);
         h->alignPivotCenter();
       },
       true},
      {"turned a little", [](Scene&, ImagePtr& h) { h->setRotation(0.61); },
       [](Scene&, ImagePtr& h) {
         h->setSmoothing(true);
         h->alignPivotCenter();
       },
       true},
      {"moved under a glowing parent", [](Scene&, ImagePtr& h) { h->setX(h->x() + 3); },
       [](Scene& s, ImagePtr& h) {
         auto glowing = std::make_shared<Sprite>();
         glowing->setFilter(std::make_shared<GlowFilter>(0xFFFF00, 1, 4));
         // The handle pointer keeps the object alive while it has no parent.
         h->removeFromParent();
         glowing->addChild(h);
         s.layer->addChild(glowing);
       },
       false},
      {"moved with another change", [](Scene& s, ImagePtr& h) {
         h->setX(h->x() + 3);
         s.quad->setY(12);
       }, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    ImagePtr handle = Image::create(Texture::fromColor(8, 12, 0xFFFFFF00));
    setRedrawsInPlace(*handle, true);
    handle->setPosition(22, 18);  // over the red square, under a half-transparent one
    s.layer->addChild(handle);
    if (c.prepare) c.prepare(s, handle);
    // Added after prepare, so it is the topmost child in each case. It spans 25 to 35 and 20 to 30
    // and overlaps the handle at 22 to 30, so what is drawn above the handle has to be redrawn
    // along with it.
    auto over = Quad::create(10, 10, 0x0000FF);
    over->setAlpha(0.5);
    over->setPosition(25, 20);
    s.layer->addChild(over);
    s.settle();
    const std::uint64_t before = s.picture();
    const std::uint64_t partial = s.app.runtime().partialFrames();
    c.change(s, handle);
    EXPECT_TRUE(s.frame()) << "the change was not drawn";
    EXPECT_EQ(s.app.runtime().partialFrames() - partial, c.inPlace ? 1u : 0u);
    const std::uint64_t after = s.picture();
    EXPECT_NE(after, before);
    EXPECT_FALSE(s.frame());
    s.app.runtime().render();
    EXPECT_EQ(s.picture(), after) << "the screen differs from a whole drawing";
  }
}

TEST(Redraw, AskedRedrawsDrawTheSamePictureAgain) {
  Scene s;
  s.settle();
  std::uint64_t before = s.picture();
  // What a window asks for when it was exposed, resized or its targets were reset.
  s.app.runtime().requestRedraw();
  EXPECT_TRUE(s.frame());
  EXPECT_EQ(s.picture(), before);
  EXPECT_FALSE(s.frame());
  // A frame that may not draw keeps the change for the next one that may.
  s.quad->setX(70);
  // The second argument says whether the frame may draw. The change must not be used up by a frame
  // that may not, or the next one would find nothing to do.
  EXPECT_FALSE(s.app.backend().frame(10, false));
  EXPECT_TRUE(s.frame());
  EXPECT_NE(s.picture(), before);
}

TEST(Redraw, ScreenshotsShowTheCurrentStateWhateverWasDrawn) {
  Scene s;
  s.settle();
  // Moved, but no frame has run since: the picture of the screen is still the old one,
  // and a screenshot draws the state as it is.
  s.quad->setPosition(100, 80);
  // pixelAt() looks at the scene as it is now, not at the last frame. The moved square spans 100
  // to 130 and 80 to 110, so 110, 90 lies inside it, and its old place at 15, 15 shows the black
  // stage.
  unsigned moved = s.app.backend().pixelAt(110, 90);
  EXPECT_EQ(moved & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(s.app.backend().pixelAt(15, 15) & 0xFFFFFF, 0x000000u);
  EXPECT_TRUE(std::filesystem::exists(s.app.screenshot("redraw-screenshot.png")));
  // A still screen: a screenshot taken twice shows the same thing both times.
  std::uint64_t first = s.picture();
  // Reading a pixel must leave a still screen as it was, although the scene may be drawn for it.
  s.app.backend().pixelAt(0, 0);
  EXPECT_EQ(s.picture(), first);
}

TEST(Redraw, AGlowIsMadeOnceAndKeptUntilWhatItGlowsAroundChanges) {
  Scene s;
  auto glow = std::make_shared<GlowFilter>(0xFFFF00, 1, 4);
  s.quad->setFilter(glow);
  s.settle();
  EXPECT_EQ(glow->halosMade(), 1);
  const std::uint64_t first = s.picture();
  // Other things change and the screen is drawn again and again: the halo is kept, and
  // the picture is the one a new halo gives.
  for (int i = 0; i < 10; ++i) {
    // The canvas changes in each round, so each frame is really drawn, with the glowing square
    // unchanged beside it.
    s.canvas->fillRect(Rect(0, 0, 4, 4), i % 2 ? 0xFFFFFF : 0x000000);
    ASSERT_TRUE(s.frame());
  }
  EXPECT_EQ(glow->halosMade(), 1);
  // The canvas is emptied so the screen can be compared with the first picture, taken when nothing
  // had been drawn on it.
  s.canvas->clear();
  s.settle();
  EXPECT_EQ(s.picture(), first);

  struct Step {
    const char* what;
    std::function<void(Scene&)> change;
    bool remade;
  };
  // The steps build on each other in the same scene, so their order matters: the move by half a
  // pixel is from 14 to 14.5. The halo is made from the shape as it falls on the pixels, so a move
  // by whole pixels can reuse it, but a half pixel changes the edges. Alpha is applied when the
  // halo is drawn and needs no new one.
  const Step steps[] = {
      {"moved by whole pixels", [](Scene& sc) { sc.quad->setX(14); }, false},
      {"coloured", [](Scene& sc) { sc.quad->setColor(0x00FF00); }, true},
      {"resized", [](Scene& sc) { sc.quad->setSize(20, 20); }, true},
      {"scaled", [](Scene& sc) { sc.quad->setScale(1.5); }, true},
      {"moved by half a pixel", [](Scene& sc) { sc.quad->setX(14.5); }, true},
      {"faded (the halo fades with it)", [](Scene& sc) { sc.quad->setAlpha(0.5); }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Read anew in each step, so a halo made when the kept filter was put back at the end of the
    // last step is not counted.
    int before = glow->halosMade();
    step.change(s);
    EXPECT_TRUE(s.frame());
    EXPECT_EQ(glow->halosMade(), before + (step.remade ? 1 : 0));
    // What is on the screen is what a glow made afresh shows.
    std::uint64_t kept = s.picture();
    // The new filter has nothing kept and must make its own halo. Equal pictures show that the
    // kept halo is not out of date; the count alone could not tell.
    s.quad->setFilter(std::make_shared<GlowFilter>(0xFFFF00, 1, 4));
    s.frame();
    EXPECT_EQ(s.picture(), kept);
    s.quad->setFilter(glow);
    s.frame();
  }
}
