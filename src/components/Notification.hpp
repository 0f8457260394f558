#pragma once
// The hint banner of an exercise: a speech-bubble picture with a text and small icons of
// the controls meant ("Use the audio controls to listen."). It is made hidden and fully
// transparent; showNotification fades it in over 0.5 s, and 4 s later, or at once when a
// touch ends on it, it fades out over 0.75 s and hides. It takes touches while it fades
// out.
//
// The kinds list holds one entry per kind, each a list of the kind's name and,
// optionally, the x and y of its icon in the banner. Known kinds: "showText",
// "grammarVideo", "audioPlayer" (each with an icon) and "pointExercise" (none). With
// exactly one entry, the kind's own text is shown; a text given by the caller wins.
// With exactly one recognised kind its icon is centred across the background at y 340;
// otherwise each icon stands where its entry says.
//
// The four pictures are the program's own (the carried resources folder); the banner
// loads them itself and shows its text meanwhile.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Juggler.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

class Notification : public engine::Sprite {
 public:
  static constexpr const char* BACKGROUND = "notification_BG";
  static constexpr const char* ICON_SHOW_TEXT = "notification_showText";
  static constexpr const char* ICON_GRAMMAR_VIDEO = "notification_grammarVideo";
  static constexpr const char* ICON_AUDIO_PLAYER = "notification_audioPlayer";
  static constexpr double ICON_Y = 340;
  static constexpr double FADE_IN_SECONDS = 0.5;
  static constexpr double FADE_OUT_SECONDS = 0.75;
  static constexpr double SHOW_MS = 4000;

  // One known kind: its name, its icon picture ("" for none), its text and trace line.
  struct Kind {
    const char* name;
    const char* icon;
    const char* text;
    const char* traceLine;
  };
  static const std::vector<Kind>& kinds();
  // The text a kind shows when it is alone in the list; "" for an unknown name.
  static std::string defaultText(const std::string& kind);

  Notification(const nlohmann::json& kinds, const std::string& text = "", double x = 219, double y = 153,
               double width = 592, double height = 170, const std::string& font = "Chalkboard", double fontSize = 24,
               std::uint32_t fontColor = 0x018CC5, bool fontBold = false, const std::string& hAlign = "center",
               const std::string& vAlign = "center");
  ~Notification() override;

  void showNotification();
  // Fades out and hides (the timer's end and a touch call it).
  void hideNotification();
  void unload();

  const std::string& text() const { return _text; }
  const engine::TextFieldPtr& textField() const { return _field; }
  const engine::ImagePtr& background() const { return _background; }
  // The icons of the recognised kinds, in list order, once the pictures have loaded.
  const std::vector<engine::ImagePtr>& icons() const { return _icons; }
  int recognisedKinds() const { return static_cast<int>(_recognised.size()); }
  bool built() const { return _built; }
  std::string className() const override { return "Notification"; }

 private:
  struct Entry {
    const Kind* kind;
    double x = 0, y = 0;
  };
  void build();

  std::string _text;
  std::vector<Entry> _recognised;
  engine::TextFieldPtr _field;
  engine::ImagePtr _background;
  std::vector<engine::ImagePtr> _icons;
  engine::AssetManagerPtr _assets;
  engine::DelayedCallPtr _timer;
  bool _built = false;
  bool _hiding = false;
};

}  // namespace ebook
