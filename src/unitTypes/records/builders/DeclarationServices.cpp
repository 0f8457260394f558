#include "unitTypes/records/builders/DeclarationServices.hpp"

#include "engine/display/DisplayObject.hpp"

namespace ebook {

class DeclarationServices::Shell : public ExerciseShell {
 public:
  explicit Shell(ExercisePosition p) : _position(std::move(p)) {}
  ExercisePosition position() const override { return _position; }
  // Nothing is read: the folder may not exist yet.
  std::string applicationDirectory() const override { return "/nonexistent-declaration-folder"; }
  void addNotification(const NotificationRequest&) override {}
  bool hasNotification() const override { return false; }
  void showNotification() override {}
  void clearGlobalOverlay() override {}
  engine::DisplayObjectPtr makeShowText(engine::TexturePtr) override { return nullptr; }
  engine::DisplayObjectPtr makeGrammarRef(engine::TexturePtr) override { return nullptr; }
  void unloadPanel(const engine::DisplayObjectPtr&) override {}
  void addShowTextToPage(const engine::DisplayObjectPtr&) override {}
  void addGrammarRefToPage(const engine::DisplayObjectPtr&) override {}
  int pageExerciseCount() const override { return 0; }
  void playBravo() override {}

 private:
  ExercisePosition _position;
};

class DeclarationServices::Bar : public ExerciseNaviBar {
 public:
  void setButtonState(Button, ButtonState) override {}
  // A definite state is given for each button, so a caller that looks at the optional finds a
  // value.
  std::optional<ButtonState> buttonState(Button) const override { return ButtonState::Disabled; }
  void setVideoXML(std::shared_ptr<pugi::xml_document>) override {}
  bool hasVideoPlayer() const override { return false; }
  void unloadVideoPlayer() override {}
  void initShowAllButton() override {}
  void handleCheckButton(bool, bool) override {}
};

class DeclarationServices::Player : public ExerciseAudioPlayer {
 public:
  void enableAudio(engine::SoundPtr) override {}
  void disableAudio() override {}
  void stopAudio() override {}
  void hide() override {}
};

class DeclarationServices::Sounds : public ExerciseSounds {
 public:
  void playCorrectSound() override {}
  void playWrongSound() override {}
};

DeclarationServices::DeclarationServices(const ExercisePosition& position)
    : _shell(new Shell(position)), _bar(new Bar), _player(new Player), _sounds(new Sounds) {
  // The old services must be fetched before the install, or the members would hold this object's
  // own and the destructor would put back deleted ones.
  ExerciseBaseServices::installed(_oldShell, _oldBar, _oldPlayer, _oldSounds);
  ExerciseBaseServices::install(_shell, _bar, _player, _sounds);
}

DeclarationServices::~DeclarationServices() {
  // The old services go back first, so the installed pointers never refer to an object already
  // deleted below.
  ExerciseBaseServices::install(_oldShell, _oldBar, _oldPlayer, _oldSounds);
  delete _shell;
  delete _bar;
  delete _player;
  delete _sounds;
}

}  // namespace ebook
