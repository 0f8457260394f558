#pragma once
// Stand-in for an exercise's hint banner until the reference tools land: a banner with
// the kind's text (or the given one), shown by fading in and gone 4 s later or when
// tapped. The icons come with the real banner.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Quad.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

class Notification : public engine::Sprite {
 public:
  // kinds: a list of lists, each [kind, x?, y?] with kind "showText", "grammarVideo",
  // "audioPlayer" or "pointExercise".
  Notification(const nlohmann::json& kinds, const std::string& text, double x, double y, double width, double height,
               const std::string& font, double fontSize, std::uint32_t colour, bool bold, const std::string& hAlign,
               const std::string& vAlign);
  void showNotification();
  void unload();
  const std::string& text() const { return _text; }
  std::string className() const override { return "Notification"; }

  // The text a kind shows when the banner is given none.
  static std::string defaultText(const std::string& kind);

 private:
  void hideNotification();
  std::string _text;
  bool _hiding = false;
};

}  // namespace ebook
