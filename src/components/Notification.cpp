#include "components/Notification.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

std::string Notification::defaultText(const std::string& kind) {
  if (kind == "showText") return "Click on show text button to see more information.";
  if (kind == "grammarVideo") return "Click on video button to see Video.";
  if (kind == "audioPlayer") return "Use the audio controls to listen.";
  if (kind == "pointExercise") return "Click on the correct character to point.";
  return "";
}

Notification::Notification(const nlohmann::json& kinds, const std::string& text, double x, double y, double width,
                           double height, const std::string& font, double fontSize, std::uint32_t colour, bool bold,
                           const std::string& hAlign, const std::string& vAlign)
    : _text(text) {
  setName("Notification");
  if (kinds.is_array())
    for (const auto& entry : kinds) {
      std::string kind = entry.is_array() && !entry.empty() && entry[0].is_string() ? entry[0].get<std::string>() : "";
      if (kind != "showText" && kind != "grammarVideo" && kind != "audioPlayer" && kind != "pointExercise")
        engine::trace("No notification icon !!!");
    }
  if (_text.empty() && kinds.is_array() && kinds.size() == 1 && kinds[0].is_array() && !kinds[0].empty() &&
      kinds[0][0].is_string())
    _text = defaultText(kinds[0][0].get<std::string>());

  auto frame = engine::Quad::create(width, height, 0x1188BB);
  addChild(frame);
  auto face = engine::Quad::create(width - 6, height - 6, 0xFFFFFF);
  face->setPosition(3, 3);
  addChild(face);
  engine::TextFormat f;
  f.font = font;
  f.size = fontSize;
  f.color = colour;
  f.bold = bold;
  f.hAlign = engine::parseHAlign(hAlign);
  f.vAlign = engine::parseVAlign(vAlign);
  auto field = engine::TextField::create(width - 20, height - 10, _text, f);
  field->setPosition(10, 5);
  field->setWordWrap(true);
  field->setAutoScale(true);
  addChild(field);
  setPosition(x, y);
  setVisible(false);

  addEventListener(engine::TouchEvent::TOUCH, [this](engine::Event& e) {
    auto& te = static_cast<engine::TouchEvent&>(e);
    if (te.getTouch(this, engine::TouchPhase::Ended)) hideNotification();
  });
}

void Notification::showNotification() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt || isDisposed()) return;
  _hiding = false;
  setVisible(true);
  setAlpha(0);
  auto self = shared_from_this();
  rt->juggler().removeTweens(this);
  rt->juggler().tween(self, 0.5, {{engine::Tween::Prop::Alpha, 1}});
  std::weak_ptr<engine::DisplayObject> weak = self;
  rt->juggler().delayedCall(
      [weak] {
        if (auto me = std::static_pointer_cast<Notification>(weak.lock())) me->hideNotification();
      },
      4.0, self);
}

void Notification::hideNotification() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt || _hiding || !visible()) return;
  _hiding = true;
  auto self = shared_from_this();
  rt->juggler().removeTweens(this);
  rt->juggler().tween(self, 0.75, {{engine::Tween::Prop::Alpha, 0}}, "linear", 0, [weak = std::weak_ptr(self)] {
    if (auto me = weak.lock()) me->setVisible(false);
  });
}

void Notification::unload() {
  if (isDisposed()) return;
  try {
    if (engine::Runtime* rt = engine::Runtime::current()) rt->juggler().removeDelayedCalls(static_cast<engine::DisplayObject*>(this));
    Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()), true);
  } catch (...) {
    engine::trace(name(), ", unload error.");
  }
}

}  // namespace ebook
