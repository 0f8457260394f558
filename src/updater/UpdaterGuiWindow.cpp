#include "updater/UpdaterGuiWindow.hpp"

#include "base/Guard.hpp"
#include "engine/core/Runtime.hpp"
#include "updater/Dispose.hpp"
#include "updater/UpdaterGUI.hpp"
#include "updater/UpdaterGuiSkin.hpp"

namespace ebook::updater {

namespace {
// Boxes shown when the atlas lacks the window textures.
constexpr std::uint32_t kFallbackWindow = 0xF4F4F4;
constexpr std::uint32_t kFallbackHeader = 0x2D6CB5;

std::string settingsFont() {
  const auto& p = UpdaterGUI::params;
  return p ? p->font() : std::string("Verdana");
}
}  // namespace

std::shared_ptr<UpdaterGuiWindow> UpdaterGuiWindow::create(const std::string& title, double width, double height,
                                                           std::function<void()> onClose, engine::TexturePtr header,
                                                           engine::TexturePtr window, engine::TexturePtr close) {
  auto w = std::make_shared<UpdaterGuiWindow>();
  w->buildWindow(title, width, height, std::move(onClose), std::move(header), std::move(window), std::move(close));
  return w;
}

void UpdaterGuiWindow::buildWindow(const std::string& title, double width, double height, std::function<void()> onClose,
                                   engine::TexturePtr header, engine::TexturePtr window, engine::TexturePtr close) {
  setName("UpdaterGuiWindow");
  _title = title;
  _w = width;
  _h = height;

  _background = UpdaterGuiSkin::make(window, WINDOW_GRID, _w, _h, kFallbackWindow);
  _background->setName("window");
  addChild(_background);

  double headerHeight = 0;
  if (!title.empty()) {
    headerHeight = header && header->height() > 0 ? header->height() : DEFAULT_HEADER_HEIGHT;
    _header = std::make_shared<engine::Sprite>();
    _header->setName("header");
    addChild(_header);
    _headerSkin = UpdaterGuiSkin::make(header, HEADER_GRID, _w, headerHeight, kFallbackHeader);
    _header->addChild(_headerSkin);

    double closeRoom = 0;
    if (onClose) {
      _closeButton = engine::Button::create(close);
      _closeButton->setName("exit");
      _closeButton->setUseHandCursor(true);
      const double cw = _closeButton->width(), ch = _closeButton->height();
      _closeButton->setPosition(_w - HEADER_PADDING - cw, (headerHeight - ch) / 2);
      _closeButton->addEventListener(engine::Event::TRIGGERED, [onClose](engine::Event&) { onClose(); });
      _header->addChild(_closeButton);
      closeRoom = cw + HEADER_PADDING;
    }

    engine::TextFormat f;
    f.font = settingsFont();
    f.size = TITLE_SIZE;
    f.color = TITLE_COLOR;
    f.hAlign = engine::HAlign::Center;
    f.vAlign = engine::VAlign::Center;
    _titleField = engine::TextField::create(_w - 2 * HEADER_PADDING - 2 * closeRoom, headerHeight - 2 * HEADER_PADDING,
                                            title, f);
    _titleField->setName("title");
    _titleField->setAutoScale(true);
    _titleField->setTouchable(false);
    _titleField->setPosition(HEADER_PADDING + closeRoom, HEADER_PADDING);
    _header->addChild(_titleField);
  }

  _content = std::make_shared<engine::Sprite>();
  _content->setName("content");
  _content->setY(headerHeight);
  addChild(_content);
}

void UpdaterGuiWindow::show() {
  if (engine::Runtime* rt = engine::Runtime::current())
    rt->juggler().tween(std::static_pointer_cast<engine::DisplayObject>(shared_from_this()), 1.0,
                        {{engine::Tween::Prop::Alpha, 1.0}});
  else
    setAlpha(1);
}

void UpdaterGuiWindow::guiCenter() {
  if (UpdaterGUI::params) center(UpdaterGUI::params->viewPort());
}

void UpdaterGuiWindow::center(const engine::Rect& rect) {
  setPivotX(_w / 2);
  setPivotY(_h / 2);
  setPosition(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

std::shared_ptr<UpdaterGuiText> UpdaterGuiWindow::createText(const std::string& text, double x, double y, double width,
                                                             double height, const std::string& fontName, double fontSize,
                                                             std::uint32_t fontColor, bool bold,
                                                             const std::string& fontAlign) {
  auto t = UpdaterGuiText::create(text, x, y, width, height, fontName, fontSize, fontColor, bold, fontAlign);
  _content->addChild(t);
  return t;
}

std::shared_ptr<UpdaterGuiScrollText> UpdaterGuiWindow::createScrollText(const std::string& text, double x, double y,
                                                                         double width, double height,
                                                                         const std::string& fontName, double fontSize,
                                                                         std::uint32_t fontColor, bool bold,
                                                                         const std::string& fontAlign) {
  auto t = UpdaterGuiScrollText::create(text, x, y, width, height, fontName, fontSize, fontColor, bold, fontAlign);
  _content->addChild(t);
  return t;
}

std::shared_ptr<UpdaterGuiButton> UpdaterGuiWindow::createButton(const std::string& label, double x, double y, double width,
                                                                 double height, engine::TexturePtr skin,
                                                                 engine::TexturePtr disabledSkin, bool active,
                                                                 const std::string& fontName, double fontSize,
                                                                 std::uint32_t fontColor, bool bold,
                                                                 const std::string& fontAlign) {
  auto b = UpdaterGuiButton::create(label, x, y, width, height, std::move(skin), std::move(disabledSkin), active, fontName,
                                    fontSize, fontColor, bold, fontAlign);
  _content->addChild(b);
  return b;
}

void UpdaterGuiWindow::unload() {
  guarded("UpdaterGuiWindow unload", [&] {
    Dispose::displayObj(_closeButton);
    _closeButton.reset();
    Dispose::displayObj(weak_from_this().lock());
    _background.reset();
    _headerSkin.reset();
    _header.reset();
    _titleField.reset();
    _content.reset();
  }, silently);
}

}  // namespace ebook::updater
