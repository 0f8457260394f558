#include <gtest/gtest.h>

#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/events/TouchEvent.hpp"
#include "support/HeadlessApp.hpp"

using namespace engine;
using testing_support::HeadlessApp;

namespace {
struct Recorder {
  std::vector<std::string> events;
  void listen(const std::shared_ptr<DisplayObject>& o) {
    std::string n = o->name();
    o->addEventListener(TouchEvent::TOUCH, [this, n, raw = o.get()](Event& e) {
      auto& te = static_cast<TouchEvent&>(e);
      if (e.currentTarget() != raw) return;
      if (te.pointerLeft()) {
        events.push_back(n + ":left");
        return;
      }
      if (const Touch* t = te.getTouch(raw)) events.push_back(n + ":" + touchPhaseName(t->phase) + ":" + std::to_string(t->tapCount));
    });
  }
};
}  // namespace

TEST(HitTest, AlphaZeroTakesTouchesInvisibleAndUntouchableDoNot) {
  HeadlessApp app;
  auto below = Quad::create(100, 100);
  below->setName("below");
  auto top = Quad::create(100, 100);
  top->setName("top");
  app.stage().addChild(below);
  app.stage().addChild(top);

  struct Case {
    const char* what;
    double alpha;
    bool visible;
    bool touchable;
    const char* expected;
  } cases[] = {
      {"opaque", 1, true, true, "top"},
      {"alpha zero", 0, true, true, "top"},
      {"invisible", 1, false, true, "below"},
      {"untouchable", 1, true, false, "below"},
  };
  for (const auto& c : cases) {
    top->setAlpha(c.alpha);
    top->setVisible(c.visible);
    top->setTouchable(c.touchable);
    DisplayObject* hit = app.stage().hitTest({50, 50});
    ASSERT_NE(hit, nullptr) << c.what;
    EXPECT_EQ(hit->name(), c.expected) << c.what;
  }
}

TEST(HitTest, UntouchableContainerRemovesItsWholeSubtreeAndTransformsApply) {
  HeadlessApp app;
  auto box = std::make_shared<Sprite>();
  auto q = Quad::create(50, 20);
  q->setName("q");
  box->addChild(q);
  box->setPosition(200, 100);
  box->setScale(2);
  box->setRotation(kPi / 2);  // turned a quarter clockwise around its origin
  app.stage().addChild(box);
  // Local (10, 5) -> scaled (20, 10) -> rotated (-10, 20) -> moved (190, 120).
  EXPECT_EQ(app.stage().hitTest({190, 120})->name(), "q");
  EXPECT_EQ(app.stage().hitTest({210, 120}), &app.stage());
  Point local = q->globalToLocal({190, 120});
  EXPECT_NEAR(local.x, 10, 1e-9);
  EXPECT_NEAR(local.y, 5, 1e-9);
  box->setTouchable(false);
  EXPECT_EQ(app.stage().hitTest({190, 120}), &app.stage());
}

TEST(Touch, LaterPhasesGoToTheObjectTheTouchBeganOn) {
  HeadlessApp app;
  auto a = Quad::create(100, 100);
  a->setName("A");
  auto b = Quad::create(100, 100);
  b->setName("B");
  b->setX(200);
  app.stage().addChild(a);
  app.stage().addChild(b);
  Recorder r;
  r.listen(a);
  r.listen(b);
  app.press(50, 50);
  app.move(250, 50);
  app.release(250, 50);
  std::vector<std::string> expected{"A:began:1", "A:moved:1", "A:ended:1"};
  EXPECT_EQ(r.events, expected);
}

TEST(Touch, TapCountsCountQuickNearbyTapsOnly) {
  HeadlessApp app;
  auto a = Quad::create(400, 400);
  a->setName("A");
  app.stage().addChild(a);
  Recorder r;
  r.listen(a);
  app.tap(50, 50);
  app.tap(55, 52);   // quick and near: a double tap
  app.advance(400);  // too late for a third
  app.tap(55, 52);
  app.tap(150, 150); // quick but far
  std::vector<std::string> ended;
  for (auto& e : r.events)
    if (e.find(":ended:") != std::string::npos) ended.push_back(e);
  std::vector<std::string> expected{"A:ended:1", "A:ended:2", "A:ended:1", "A:ended:1"};
  EXPECT_EQ(ended, expected);
}

TEST(Touch, HoverReportsEnteringAndLeaving) {
  HeadlessApp app;
  auto a = Quad::create(100, 100);
  a->setName("A");
  a->setUseHandCursor(true);
  app.stage().addChild(a);
  Recorder r;
  r.listen(a);
  app.hover(50, 50);
  EXPECT_TRUE(app.runtime().handCursorShown());
  app.hover(60, 50);
  app.hover(500, 500);
  EXPECT_FALSE(app.runtime().handCursorShown());
  std::vector<std::string> expected{"A:hover:0", "A:hover:0", "A:left"};
  EXPECT_EQ(r.events, expected);
}

TEST(Events, SameKeyKeepsOneListenerAndRemovalDuringDispatchIsHonoured) {
  EventDispatcher d;
  int a = 0, b = 0;
  d.addEventListener("x", "k", [&](Event&) { ++a; });
  d.addEventListener("x", "k", [&](Event&) { ++a; });
  ListenerId second = 0;
  d.addEventListener("x", [&](Event&) { d.removeEventListener(second); });
  second = d.addEventListener("x", [&](Event&) { ++b; });
  d.dispatchEventWith("x");
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(d.numListeners("x"), 2u);
  d.removeEventListeners();
  EXPECT_FALSE(d.hasEventListener("x"));
}

TEST(Events, BubblingReachesParentsAndStopsWhenAsked) {
  auto root = std::make_shared<Sprite>();
  auto mid = std::make_shared<Sprite>();
  auto leaf = Quad::create(1, 1);
  root->addChild(mid);
  mid->addChild(leaf);
  std::vector<std::string> seen;
  root->addEventListener("ping", [&](Event& e) { seen.push_back(e.target() == leaf.get() ? "root(leaf)" : "root(?)"); });
  mid->addEventListener("ping", [&](Event&) { seen.push_back("mid"); });
  leaf->dispatchEventWith("ping", true);
  EXPECT_EQ(seen, (std::vector<std::string>{"mid", "root(leaf)"}));
  seen.clear();
  mid->addEventListener("ping", "stop", [&](Event& e) { e.stopPropagation(); });
  leaf->dispatchEventWith("ping", true);
  EXPECT_EQ(seen, (std::vector<std::string>{"mid"}));
}

TEST(Display, ChildOrderOperations) {
  auto s = std::make_shared<Sprite>();
  std::vector<std::shared_ptr<Quad>> q;
  for (int i = 0; i < 4; ++i) {
    q.push_back(Quad::create(10, 10));
    q.back()->setName("q" + std::to_string(i));
    s->addChild(q.back());
  }
  s->setChildIndex(q[0].get(), 3);
  EXPECT_EQ(s->getChildAt(3)->name(), "q0");
  s->addChildAt(q[0], 0);  // re-adding moves it
  EXPECT_EQ(s->numChildren(), 4);
  EXPECT_EQ(s->getChildAt(0)->name(), "q0");
  EXPECT_EQ(s->getChildByName("q2").get(), q[2].get());
  s->removeChildAt(1);
  EXPECT_EQ(s->getChildIndex(q[1].get()), -1);
  EXPECT_EQ(q[1]->parent(), nullptr);
  s->removeChildren();
  EXPECT_EQ(s->numChildren(), 0);
}

TEST(Display, RotationIsNormalisedAndWidthSetterScales) {
  auto q = Quad::create(50, 20);
  q->setRotation(3 * kPi / 2);
  EXPECT_NEAR(q->rotation(), -kPi / 2, 1e-12);
  q->setRotation(-kPi);
  EXPECT_NEAR(q->rotation(), kPi, 1e-12);
  auto p = Quad::create(50, 20);
  p->setWidth(100);
  EXPECT_DOUBLE_EQ(p->scaleX(), 2);
  EXPECT_DOUBLE_EQ(p->width(), 100);
}
