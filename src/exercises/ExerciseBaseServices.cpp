#include "exercises/ExerciseBaseServices.hpp"

#include "engine/display/Image.hpp"
#include "engine/host/Host.hpp"

namespace ebook {

namespace {
// The program's own implementations, until the shell classes they speak to are in
// place: the position of book 1, the application folder of the host, a panel that is
// the picture itself, and a bar and player that take no notice.
class DefaultShell : public ExerciseShell {
 public:
  ExercisePosition position() const override { return {}; }
  std::string applicationDirectory() const override { return engine::Host::instance().applicationDirectory(); }
  void addNotification(const NotificationRequest&) override {}
  bool hasNotification() const override { return false; }
  void showNotification() override {}
  void clearGlobalOverlay() override {}
  engine::DisplayObjectPtr makeShowText(engine::TexturePtr picture) override { return engine::Image::create(picture); }
  engine::DisplayObjectPtr makeGrammarRef(engine::TexturePtr picture) override { return engine::Image::create(picture); }
  void unloadPanel(const engine::DisplayObjectPtr& panel) override {
    if (panel) panel->removeFromParent(true);
  }
  void addShowTextToPage(const engine::DisplayObjectPtr&) override {}
  void addGrammarRefToPage(const engine::DisplayObjectPtr&) override {}
  int pageExerciseCount() const override { return 0; }
};

class DefaultNaviBar : public ExerciseNaviBar {
 public:
  void setButtonState(Button, const std::string&) override {}
  std::string buttonState(Button) const override { return "disabled"; }
  void setVideoXML(std::shared_ptr<pugi::xml_document>) override {}
  bool hasVideoPlayer() const override { return false; }
  void unloadVideoPlayer() override {}
  void initShowAllButton() override {}
  void handleCheckButton(bool, bool) override {}
};

class DefaultAudioPlayer : public ExerciseAudioPlayer {
 public:
  void enableAudio(engine::SoundPtr) override {}
  void disableAudio() override {}
  void stopAudio() override {}
  void hide() override {}
};

class DefaultSounds : public ExerciseSounds {
 public:
  void playCorrectSound() override {}
  void playWrongSound() override {}
};

DefaultShell gDefaultShell;
DefaultNaviBar gDefaultNaviBar;
DefaultAudioPlayer gDefaultAudio;
DefaultSounds gDefaultSounds;
ExerciseShell* gShell = nullptr;
ExerciseNaviBar* gNaviBar = nullptr;
ExerciseAudioPlayer* gAudio = nullptr;
ExerciseSounds* gSounds = nullptr;
}  // namespace

ExerciseShell& ExerciseBaseServices::shell() { return gShell ? *gShell : gDefaultShell; }
ExerciseNaviBar& ExerciseBaseServices::naviBar() { return gNaviBar ? *gNaviBar : gDefaultNaviBar; }
ExerciseAudioPlayer& ExerciseBaseServices::audioPlayer() { return gAudio ? *gAudio : gDefaultAudio; }
ExerciseSounds& ExerciseBaseServices::sounds() { return gSounds ? *gSounds : gDefaultSounds; }

void ExerciseBaseServices::install(ExerciseShell* shell, ExerciseNaviBar* naviBar, ExerciseAudioPlayer* audio,
                                   ExerciseSounds* sounds) {
  gShell = shell;
  gNaviBar = naviBar;
  gAudio = audio;
  gSounds = sounds;
}

}  // namespace ebook
