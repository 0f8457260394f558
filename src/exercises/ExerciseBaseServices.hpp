#pragma once
// What an exercise needs of the program around it: the position in the book, the
// overlay layers and their panels, the navigation bar, the page audio player and the
// feedback sounds. Each is a small interface; the program's own implementation talks
// to the shell, and tests install recording fakes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "UnitType.hpp"
#include "controls/naviBar/ButtonState.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/DisplayObject.hpp"

namespace ebook {

// The page object the exercise belongs to.
struct ExercisePosition {
  int bookNo = 1;
  UnitType unitType = UnitKind::UNIT;
  int unitNo = 1;
  int partNo = 1;
  int objNo = 1;
};

// The hint banner an exercise asks for: a list of kinds (each [kind, x?, y?]) and a text,
// in a box.
struct NotificationRequest {
  nlohmann::json kinds = nlohmann::json::array();
  std::string text;
  double x = 219, y = 153, width = 592, height = 200;
  std::string font = "GillInfant";
  double fontSize = 26;
  std::uint32_t color = 0xFFFFFF;
  bool bold = false;
  std::string hAlign = "center";
  std::string vAlign = "center";
};

// Position, application folder, overlay layers and the text and grammar panels.
class ExerciseShell {
 public:
  virtual ~ExerciseShell() = default;
  virtual ExercisePosition position() const = 0;
  virtual std::string applicationDirectory() const = 0;
  // The global overlay layer's hint banner.
  virtual void addNotification(const NotificationRequest& request) = 0;
  virtual bool hasNotification() const = 0;
  virtual void showNotification() = 0;
  // Releases what the global overlay layer holds for the exercise (the banner among it).
  virtual void clearGlobalOverlay() = 0;
  // Panels made from the folder's "showText" and "grammar" pictures.
  virtual engine::DisplayObjectPtr makeShowText(engine::TexturePtr picture) = 0;
  virtual engine::DisplayObjectPtr makeGrammarRef(engine::TexturePtr picture) = 0;
  virtual void unloadPanel(const engine::DisplayObjectPtr& panel) = 0;
  // Hands a panel to the open page's own overlay layer (hidden there).
  virtual void addShowTextToPage(const engine::DisplayObjectPtr& panel) = 0;
  virtual void addGrammarRefToPage(const engine::DisplayObjectPtr& panel) = 0;
  // The open page's number of registered exercises (0 without a page).
  virtual int pageExerciseCount() const = 0;
  // The open page's last registered exercise, taken when the page finished building
  // (none without a page).
  virtual engine::DisplayObjectPtr pageLastExercise() const { return nullptr; }
  // The identifier of the screen shown, as the navigation bar stored it when the page
  // opened ("" when unknown).
  virtual std::string currentScreenID() const { return ""; }
  // Starts the open page's celebration (the shell's celebration call).
  virtual void playBravo();
};

// The navigation bar's buttons and video slot.
class ExerciseNaviBar {
 public:
  enum class Button { ShowText, Grammar, Video, Check, ShowAll, Wordlist, PrevInternal, NextInternal };
  virtual ~ExerciseNaviBar() = default;
  virtual void setButtonState(Button button, ButtonState state) = 0;
  // None when the bar or the button is missing.
  virtual std::optional<ButtonState> buttonState(Button button) const = 0;
  // Shows or hides a button's clip (an exercise in parts shows the internal previous
  // and next buttons).
  virtual void setButtonVisible(Button /*button*/, bool /*shown*/) {}
  virtual bool buttonVisible(Button /*button*/) const { return false; }
  virtual void setVideoXML(std::shared_ptr<pugi::xml_document> description) = 0;
  virtual bool hasVideoPlayer() const = 0;
  virtual void unloadVideoPlayer() = 0;
  // The show-all button sets itself for the open page.
  virtual void initShowAllButton() = 0;
  // The check button re-evaluates itself from the page's counters.
  virtual void handleCheckButton(bool skipBravo = false, bool traceable = true) = 0;
};

// The page audio player of the navigation bar.
class ExerciseAudioPlayer {
 public:
  virtual ~ExerciseAudioPlayer() = default;
  virtual void enableAudio(engine::SoundPtr sound) = 0;
  virtual void disableAudio() = 0;
  virtual void stopAudio() = 0;
  virtual void hide() = 0;
  // "isPlaying", "isPaused" or "isStopped", and the playback position in milliseconds.
  virtual std::string state() const { return "isStopped"; }
  virtual double audioPosition() const { return 0; }
};

// The shared feedback sounds.
class ExerciseSounds {
 public:
  virtual ~ExerciseSounds() = default;
  virtual void playCorrectSound() = 0;
  virtual void playWrongSound() = 0;
};

// Where exercises find the four. Nothing installed: the program's own implementations.
class ExerciseBaseServices {
 public:
  static ExerciseShell& shell();
  static ExerciseNaviBar& naviBar();
  static ExerciseAudioPlayer& audioPlayer();
  static ExerciseSounds& sounds();

  // Installs replacements (none restores the program's own); tests use Scoped.
  static void install(ExerciseShell* shell, ExerciseNaviBar* naviBar, ExerciseAudioPlayer* audio, ExerciseSounds* sounds);
  // What is installed now (none where the program's own serve).
  static void installed(ExerciseShell*& shell, ExerciseNaviBar*& naviBar, ExerciseAudioPlayer*& audio,
                        ExerciseSounds*& sounds);

  class Scoped {
   public:
    Scoped(ExerciseShell* shell, ExerciseNaviBar* naviBar, ExerciseAudioPlayer* audio, ExerciseSounds* sounds) {
      install(shell, naviBar, audio, sounds);
    }
    ~Scoped() { install(nullptr, nullptr, nullptr, nullptr); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
  };
};

}  // namespace ebook
