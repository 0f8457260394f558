#pragma once
// Recording fakes of what an exercise talks to (position and overlays, navigation bar,
// audio player, feedback sounds), a test page that registers the exercises added to it,
// and a writer of fixture application folders.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/ExerciseBaseServices.hpp"

namespace exercise_testing {

class FakeShell : public ebook::ExerciseShell {
 public:
  ebook::ExercisePosition pos;
  std::string appDir;
  std::vector<ebook::NotificationRequest> notifications;
  bool notificationPending = false;
  int notificationsShown = 0;
  int globalOverlayCleared = 0;
  std::vector<engine::DisplayObjectPtr> panelsMade;
  std::vector<engine::DisplayObjectPtr> panelsUnloaded;
  std::shared_ptr<engine::Sprite> pageOverlay = std::make_shared<engine::Sprite>();
  engine::DisplayObjectPtr pageShowText, pageGrammarRef;
  int exerciseCount = 1;

  ebook::ExercisePosition position() const override { return pos; }
  std::string applicationDirectory() const override { return appDir; }
  void addNotification(const ebook::NotificationRequest& r) override {
    notifications.push_back(r);
    notificationPending = true;
  }
  bool hasNotification() const override { return notificationPending; }
  void showNotification() override { ++notificationsShown; }
  void clearGlobalOverlay() override {
    ++globalOverlayCleared;
    notificationPending = false;
  }
  engine::DisplayObjectPtr makeShowText(engine::TexturePtr picture) override;
  engine::DisplayObjectPtr makeGrammarRef(engine::TexturePtr picture) override;
  void unloadPanel(const engine::DisplayObjectPtr& panel) override;
  void addShowTextToPage(const engine::DisplayObjectPtr& panel) override;
  void addGrammarRefToPage(const engine::DisplayObjectPtr& panel) override;
  int pageExerciseCount() const override { return exerciseCount; }
};

class FakeNaviBar : public ebook::ExerciseNaviBar {
 public:
  std::map<Button, std::string> states;
  std::shared_ptr<pugi::xml_document> videoXML;
  bool videoPlayerOpen = false;
  int videoPlayerUnloads = 0;
  int showAllInits = 0;
  int checkButtonEvaluations = 0;
  // Every call in order, for "nothing happened" checks.
  std::vector<std::string> calls;

  void setButtonState(Button b, ebook::ButtonState s) override {
    states[b] = ebook::toText(s);
    calls.push_back("state");
  }
  std::optional<ebook::ButtonState> buttonState(Button b) const override { return ebook::buttonStateFromText(stateText(b)); }
  std::string stateText(Button b) const {
    auto it = states.find(b);
    return it == states.end() ? "" : it->second;
  }
  void setVideoXML(std::shared_ptr<pugi::xml_document> d) override {
    videoXML = std::move(d);
    calls.push_back("videoXML");
  }
  bool hasVideoPlayer() const override { return videoPlayerOpen; }
  void unloadVideoPlayer() override {
    ++videoPlayerUnloads;
    videoPlayerOpen = false;
    calls.push_back("unloadVideoPlayer");
  }
  void initShowAllButton() override {
    ++showAllInits;
    calls.push_back("initShowAll");
  }
  void handleCheckButton(bool, bool) override {
    ++checkButtonEvaluations;
    calls.push_back("handleCheckButton");
  }
};

class FakeAudioPlayer : public ebook::ExerciseAudioPlayer {
 public:
  engine::SoundPtr sound;
  bool enabled = false;
  int enables = 0, disables = 0, stops = 0, hides = 0;
  void enableAudio(engine::SoundPtr s) override {
    sound = std::move(s);
    enabled = true;
    ++enables;
  }
  void disableAudio() override {
    sound.reset();
    enabled = false;
    ++disables;
  }
  void stopAudio() override { ++stops; }
  void hide() override { ++hides; }
};

class FakeSounds : public ebook::ExerciseSounds {
 public:
  int correct = 0, wrong = 0;
  void playCorrectSound() override { ++correct; }
  void playWrongSound() override { ++wrong; }
};

class FixtureFolder;

// The application folder of a fixture, for the exercises and for the program's own
// carried files; what it was before comes back at the end.
class AppFolderScope {
 public:
  AppFolderScope();
  ~AppFolderScope();
  void use(const FixtureFolder& folder, std::string& shellAppDir);

 private:
  std::string _previous;
};

// All four installed for the test's length (a shell of the test's own kind when asked).
template <class Shell = FakeShell>
struct ServicesWith {
  Shell shell;
  FakeNaviBar bar;
  FakeAudioPlayer audio;
  FakeSounds sounds;
  ebook::ExerciseBaseServices::Scoped installed{&shell, &bar, &audio, &sounds};
  // The fixture is the application folder.
  void useFolder(const FixtureFolder& folder) { _folder.use(folder, shell.appDir); }

 private:
  AppFolderScope _folder;
};
using FakeServices = ServicesWith<>;

// A page that registers the exercises added to it, in order.
class TestPage : public engine::Sprite {
 public:
  std::vector<std::shared_ptr<ebook::ExerciseBase>> exercisesArray;
  engine::DisplayObjectPtr add(engine::DisplayObjectPtr child) {
    if (auto ex = std::dynamic_pointer_cast<ebook::ExerciseBase>(child)) exercisesArray.push_back(ex);
    return addChild(std::move(child));
  }
  void unload() {
    for (auto& e : exercisesArray) e->unload();
    exercisesArray.clear();
    removeChildren(0, -1, true);
  }
};

// Writes an application folder under the test output folder, fresh each time.
class FixtureFolder {
 public:
  explicit FixtureFolder(const std::string& name);
  const std::string& appDir() const { return _appDir; }
  // A solid picture of the size, with a darker border, in a folder of the application.
  void picture(const std::string& folder, const std::string& name, int w, int h, std::uint32_t rgba);
  // A short tone as WAV.
  void sound(const std::string& folder, const std::string& name, double ms = 300);
  void text(const std::string& folder, const std::string& fileName, const std::string& contents);
  // The score box atlas the program carries.
  void scoreBoxArt();

 private:
  std::string _appDir;
};

}  // namespace exercise_testing
