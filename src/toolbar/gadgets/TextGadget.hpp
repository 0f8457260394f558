#pragma once
// A text box over the screen: a multi-line input, editable while the gadget is
// selected, on a transparent or coloured background. Every small "a" typed becomes
// the letter the course's texts use for it (U+03B1).
#include <memory>

#include "engine/ui/TextInput.hpp"
#include "toolbar/gadgets/ABaseGadget.hpp"

namespace ebook::toolbar {

class TextGadget : public ABaseGadget {
 public:
  static constexpr double START_FONT_SIZE = 35;
  static constexpr double MIN_FONT_SIZE = 25;
  static constexpr double MAX_FONT_SIZE = 205;

  static std::shared_ptr<TextGadget> create(const engine::Rect& rect) { return std::make_shared<TextGadget>(rect); }
  explicit TextGadget(const engine::Rect& rect);

  bool update(const engine::Rect& rect) override;
  void selectGadget(bool selected) override;
  void setFontColour(const std::string& key);
  void setFontBackgroundColour(const std::string& key);
  void setFontWeight(const std::string& key);

  std::shared_ptr<engine::TextInput> textInput;
  std::string backgroundColor;
  bool backgroundTransparent() const { return _transparent; }
  std::uint32_t backgroundFill() const { return _backgroundColour; }
  std::string className() const override { return "TextGadget"; }

 protected:
  bool _touchMovesGadget(const engine::Touch& touch) const override;

 private:
  void onTextChanged();
  std::shared_ptr<engine::Canvas> _background;
  std::shared_ptr<engine::Canvas> _border;
  std::uint32_t _backgroundColour = 0;
  bool _transparent = true;
};

}  // namespace ebook::toolbar
