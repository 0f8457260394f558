/*
 * Keeps the text and style of a text box as plain fields behind the IText accessors, and hands
 * identifier, box and visibility to APageElement. The constructor takes the caption alone of the
 * style data, so whoever builds a box sets colours, weight and size afterwards through the
 * setters. Values are stored as given, without any range check.
 */
#pragma once
// A stored text box: its text and style. The underline flag is kept and written but
// this toolbar never sets it.
#include "toolbar/savesystem/data/core/APageElement.hpp"
#include "toolbar/savesystem/data/interfaces/IText.hpp"

namespace ebook::toolbar {

class Text : public APageElement, public IText {
 public:
  // An omitted box or visibility reaches the base as nullopt, which keeps "not given" distinct
  // from a zero box or false.
  Text(const std::string& caption, const std::string& guid = "", std::optional<engine::Rect> rect = std::nullopt,
       std::optional<bool> visible = std::nullopt)
      : APageElement(guid, rect, visible), _caption(caption) {}

  const std::string& caption() const override { return _caption; }
  void setCaption(const std::string& c) override { _caption = c; }
  std::uint32_t fontColour() const override { return _fontColour; }
  const std::string& backgroundColour() const override { return _backgroundColour; }
  bool isBold() const override { return _bold; }
  bool isItalic() const override { return _italic; }
  bool isUnderlined() const override { return _underlined; }
  std::uint32_t fontSize() const override { return _fontSize; }
  void setFontColour(std::uint32_t c) override { _fontColour = c; }
  void setBackgroundColour(const std::string& key) override { _backgroundColour = key; }
  void setIsBold(bool b) override { _bold = b; }
  void setIsItalic(bool i) override { _italic = i; }
  void setIsUnderlined(bool u) override { _underlined = u; }
  void setFontSize(std::uint32_t s) override { _fontSize = s; }

 private:
  std::string _caption;
  std::uint32_t _fontColour = 0;
  // A string key, unlike the numeric font colour; it stays empty until set.
  std::string _backgroundColour;
  bool _bold = false, _italic = false, _underlined = false;
  std::uint32_t _fontSize = 35;
};

}  // namespace ebook::toolbar
