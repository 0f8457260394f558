/*
 * Wires a timeline's named clips to touch: setUp finds the clips and slips in the catcher, then
 * onButton and onCatcher turn touches into button frames, owner callbacks or a call to
 * playReaction. _last records which area reacted last, so moving about within one area does not
 * restart its reaction. Objects must come from create, since setUp needs a shared_ptr to own them
 * already.
 */
#include "controls/exitScreen/ExitAnimation.hpp"

#include "engine/core/Trace.hpp"

namespace ebook {

namespace {
constexpr const char* kReactions[] = {ExitAnimation::YES_LEAVE, ExitAnimation::NO_STAY, ExitAnimation::GO_LEFT,
                                      ExitAnimation::GO_RIGHT};
constexpr const char* kButtonKey = "exitAnimation.button";
constexpr const char* kReactionKey = "exitAnimation.reaction";
}  // namespace

std::shared_ptr<ExitAnimation> ExitAnimation::create(engine::ClipAnimationPtr timeline, std::function<void()> yes,
                                                     std::function<void()> no) {
  auto a = std::make_shared<ExitAnimation>(std::move(timeline), std::move(yes), std::move(no));
  a->setUp();
  return a;
}

ExitAnimation::ExitAnimation(engine::ClipAnimationPtr timeline, std::function<void()> yes, std::function<void()> no)
    : _timeline(std::move(timeline)), _yes(std::move(yes)), _no(std::move(no)) {
  setName("ExitAnimation");
}

engine::ClipAnimationClipPtr ExitAnimation::clip(const std::string& name) const {
  return _timeline ? _timeline->getChildClip(name) : nullptr;
}

void ExitAnimation::setUp() {
  if (!_timeline) return;
  addChild(_timeline);
  _yesBtn = clip(YES_BTN);
  _noBtn = clip(NO_BTN);
  for (const auto& b : {_yesBtn, _noBtn}) {
    if (!b) continue;
    b->setTouchable(true);
    b->setUseHandCursor(true);
    b->gotoAndStop(1);
  }
  if (auto eyes = clip(KIDS_EYES)) {
    eyes->setLoop(true);
    eyes->gotoAndPlay(1);
  }
  for (const char* name : kReactions) {
    if (auto r = clip(name)) {
      r->setLoop(false);
      r->gotoAndStop(1);
      r->setTouchable(false);
    }
  }
  // Invisible but taking touches over the whole stage, just below the two buttons.
  _catcher = engine::Quad::create(1024, 768, 0xAAAAAA);
  _catcher->setAlpha(0);
  _catcher->setName(CATCHER);
  // The index relies on the two buttons being the timeline's last children: with 9 children the
  // catcher goes in at 7, above the other seven. With fewer than two it goes to the bottom.
  _timeline->addChildAt(_catcher, std::max(0, _timeline->numChildren() - 2));

  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  auto listen = [&](const engine::ClipAnimationClipPtr& b, bool yes) {
    if (!b) return;
    b->addEventListener(engine::TouchEvent::TOUCH, kButtonKey, [weak, yes](engine::Event& e) {
      auto me = std::static_pointer_cast<ExitAnimation>(weak.lock());
      if (me) me->onButton(static_cast<engine::TouchEvent&>(e), yes ? me->_yesBtn : me->_noBtn, yes);
    });
  };
  listen(_yesBtn, true);
  listen(_noBtn, false);
  _catcher->addEventListener(engine::TouchEvent::TOUCH, kReactionKey, [weak](engine::Event& e) {
    if (auto me = std::static_pointer_cast<ExitAnimation>(weak.lock())) me->onCatcher(static_cast<engine::TouchEvent&>(e));
  });
}

void ExitAnimation::onButton(engine::TouchEvent& e, const engine::ClipAnimationClipPtr& button, bool yes) {
  if (!button) return;
  // The no callback ends in ExitScreen::unload, which disposes and releases this object while the
  // handler is still running; the guard keeps it alive until the return.
  auto guard = shared_from_this();
  const engine::Touch* touch = e.pointerLeft() ? nullptr : e.getTouch(button.get());
  // A finger that slid off the button still belongs to it; it counts as over the
  // button only while it lies on it.
  const bool over = touch && (touch->phase == engine::TouchPhase::Hover || touch->isTouching(button.get()));
  if (over) {
    if (button->currentFrame() != 2) button->gotoAndStop(2);
    if (touch->phase == engine::TouchPhase::Ended) {
      // Called through a copy, as dispose() clears _yes and _no and would otherwise destroy the
      // function being run. Nothing is touched afterwards because the scene may be gone.
      auto callback = yes ? _yes : _no;
      if (callback) callback();
      return;
    }
  } else if (button->currentFrame() != 1) {
    button->gotoAndStop(1);
  }
  if (over) {
    const Last which = yes ? Last::Yes : Last::No;
    // Plays once per visit: further events over the same button find _last unchanged, and a touch
    // on the catcher or the other button makes the next visit count again.
    if (_last != which) {
      _last = which;
      playReaction(yes ? YES_LEAVE : NO_STAY);
    }
  }
}

void ExitAnimation::onCatcher(engine::TouchEvent& e) {
  if (!_catcher || e.pointerLeft()) return;
  const engine::Touch* touch = e.getTouch(_catcher.get());
  if (!touch) return;
  // Halves of the catcher in its own points, so the scene holds on a large stage and
  // under the toolbar's zoom.
  const double middle = _catcher->quadWidth() / 2;
  const double now = touch->getLocation(_catcher.get()).x;
  // A hovering pointer's event carries no earlier position: the one of the catcher's
  // last event stands in for it.
  double before = touch->getPreviousLocation(_catcher.get()).x;
  if (before == now && _previousX) before = *_previousX;
  _previousX = now;
  // Coming from a button, or at the very first touch, no crossing is needed: the half under the
  // pointer reacts.
  if (_last != Last::Catcher) {
    _last = Last::Catcher;
    playReaction(now >= middle ? GO_RIGHT : GO_LEFT);
  }
  // Within the catcher only a crossing of the middle starts a reaction. With the middle at 512,
  // 500 to 520 plays GO_RIGHT and 520 to 540 plays nothing; 512 itself belongs to the right half.
  if (now >= middle && before < middle) playReaction(GO_RIGHT);
  else if (now < middle && before >= middle) playReaction(GO_LEFT);
}

void ExitAnimation::playReaction(const char* name) {
  // The other reactions are hidden and rewound, so two never show together.
  for (const char* r : kReactions) {
    auto c = clip(r);
    if (!c) continue;
    if (std::string(r) == name) {
      c->setVisible(true);
      c->gotoAndPlay(1);
    } else {
      c->setVisible(false);
      c->gotoAndStop(1);
    }
  }
}

std::string ExitAnimation::currentReaction() const {
  for (const char* r : kReactions)
    if (auto c = clip(r); c && c->visible()) return r;
  return {};
}

void ExitAnimation::dispose() {
  if (isDisposed()) return;
  if (_catcher) {
    _catcher->removeFromParent(true);
    _catcher.reset();
  }
  for (const auto& b : {_yesBtn, _noBtn})
    if (b) b->removeEventListener(engine::TouchEvent::TOUCH, kButtonKey);
  _yes = nullptr;
  _no = nullptr;
  if (_timeline) _timeline->dispose();
  engine::Sprite::dispose();
}

}  // namespace ebook
