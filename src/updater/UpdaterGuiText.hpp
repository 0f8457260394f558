#pragma once
// A fixed line of the dialog kit: a text box whose centre stands at (x, y), aligned to
// the top, the text shrinking to fit the box.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/text/TextField.hpp"

namespace ebook::updater {

class UpdaterGuiText : public engine::TextField {
 public:
  // An absent (or 0, or empty) value takes its default.
  struct Record {
    std::string text;
    double x = 0, y = 0;
    std::optional<double> width, height;     // 400, 40
    std::optional<std::string> fontName;     // "Verdana"
    std::optional<double> fontSize;          // 22
    std::optional<std::uint32_t> fontColor;  // 0xA6012B
    std::optional<std::string> fontAlign;    // "center"
  };

  UpdaterGuiText(const std::string& text, double x, double y, double width = 400, double height = 40,
                 const std::string& fontName = "Verdana", double fontSize = 22, std::uint32_t fontColor = 0xA6012B,
                 bool bold = false, const std::string& fontAlign = "center");
  static std::shared_ptr<UpdaterGuiText> create(const std::string& text, double x, double y, double width = 400,
                                                double height = 40, const std::string& fontName = "Verdana",
                                                double fontSize = 22, std::uint32_t fontColor = 0xA6012B, bool bold = false,
                                                const std::string& fontAlign = "center") {
    return std::make_shared<UpdaterGuiText>(text, x, y, width, height, fontName, fontSize, fontColor, bold, fontAlign);
  }
  static std::shared_ptr<UpdaterGuiText> fromObject(const Record& record);
  std::string className() const override { return "UpdaterGuiText"; }
};

}  // namespace ebook::updater
