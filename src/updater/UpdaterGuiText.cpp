#include "updater/UpdaterGuiText.hpp"

namespace ebook::updater {

namespace {
engine::TextFormat formatOf(const std::string& font, double size, std::uint32_t color, bool bold, const std::string& align) {
  engine::TextFormat f;
  f.font = font;
  f.size = size;
  f.color = color;
  f.bold = bold;
  f.hAlign = engine::parseHAlign(align);
  f.vAlign = engine::VAlign::Top;
  return f;
}
}  // namespace

UpdaterGuiText::UpdaterGuiText(const std::string& text, double x, double y, double width, double height,
                               const std::string& fontName, double fontSize, std::uint32_t fontColor, bool bold,
                               const std::string& fontAlign)
    : engine::TextField(width, height, text, formatOf(fontName, fontSize, fontColor, bold, fontAlign)) {
  setName("UpdaterGuiText");
  setAutoScale(true);
  setPivotX(width / 2);
  setPivotY(height / 2);
  setPosition(x, y);
}

std::shared_ptr<UpdaterGuiText> UpdaterGuiText::fromObject(const Record& r) {
  auto positive = [](const std::optional<double>& v, double fallback) { return v && *v != 0 ? *v : fallback; };
  auto text = [](const std::optional<std::string>& v, const char* fallback) {
    return v && !v->empty() ? *v : std::string(fallback);
  };
  return create(r.text, r.x, r.y, positive(r.width, 400), positive(r.height, 40), text(r.fontName, "Verdana"),
                positive(r.fontSize, 22), r.fontColor.value_or(0xA6012B), false, text(r.fontAlign, "center"));
}

}  // namespace ebook::updater
