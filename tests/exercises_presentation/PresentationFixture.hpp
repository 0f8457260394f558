#pragma once
// What the presentation exercise scenes share: recording fakes of the program around an
// exercise (position and overlays, navigation bar with a working model of its check
// button, the page audio player with a settable state and position, the feedback sounds
// and the celebration), a test page that registers its exercises, and a fixture
// application folder written at test time by the demo-book generator from declarations
// (the exercise types' shared art, the score box, and what each test adds).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "declarations/AssetDeclarations.hpp"
#include "engine/display/DisplayObject.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/ExerciseBaseServices.hpp"
#include "support/HeadlessApp.hpp"

namespace presentation_testing {

class TestPage;

class Shell : public ebook::ExerciseShell {
 public:
  ebook::ExercisePosition pos;
  std::string appDir;
  std::weak_ptr<TestPage> page;
  int notificationsAdded = 0;
  bool notificationPending = false;
  int overlayClears = 0;
  int bravo = 0;  // celebrations started by the exercises

  ebook::ExercisePosition position() const override { return pos; }
  std::string applicationDirectory() const override { return appDir; }
  void addNotification(const ebook::NotificationRequest&) override {
    ++notificationsAdded;
    notificationPending = true;
  }
  bool hasNotification() const override { return notificationPending; }
  void showNotification() override {}
  void clearGlobalOverlay() override {
    ++overlayClears;
    notificationPending = false;
  }
  engine::DisplayObjectPtr makeShowText(engine::TexturePtr) override { return std::make_shared<engine::Sprite>(); }
  engine::DisplayObjectPtr makeGrammarRef(engine::TexturePtr) override { return std::make_shared<engine::Sprite>(); }
  void unloadPanel(const engine::DisplayObjectPtr& panel) override { panel->removeFromParent(true); }
  void addShowTextToPage(const engine::DisplayObjectPtr&) override {}
  void addGrammarRefToPage(const engine::DisplayObjectPtr&) override {}
  int pageExerciseCount() const override;
  engine::DisplayObjectPtr pageLastExercise() const override;
  void playBravo() override { ++bravo; }
};

// The navigation bar: button states, and the check button's rules over the test page's
// exercises (re-evaluation, check and take-back), as the bar applies them.
class Bar : public ebook::ExerciseNaviBar {
 public:
  std::map<Button, std::string> states;
  std::weak_ptr<TestPage> page;
  int evaluations = 0;
  std::vector<bool> skipBravoArgs;
  int bravoRequests = 0;  // celebrations the check button asked for
  int correctSounds = 0, wrongSounds = 0;

  std::map<Button, bool> shown;
  void setButtonState(Button b, ebook::ButtonState s) override { states[b] = ebook::toText(s); }
  std::optional<ebook::ButtonState> buttonState(Button b) const override { return ebook::buttonStateFromText(stateText(b)); }
  std::string stateText(Button b) const {
    auto it = states.find(b);
    return it == states.end() ? "" : it->second;
  }
  void setButtonVisible(Button b, bool on) override { shown[b] = on; }
  bool buttonVisible(Button b) const override {
    auto it = shown.find(b);
    return it != shown.end() && it->second;
  }
  std::string check() const { return stateText(Button::Check); }
  std::string showAll() const { return stateText(Button::ShowAll); }
  void setVideoXML(std::shared_ptr<pugi::xml_document>) override {}
  bool hasVideoPlayer() const override { return false; }
  void unloadVideoPlayer() override {}
  // The first exercise with show-all decides (a free writing exercise disables it).
  void initShowAllButton() override;
  void handleCheckButton(bool skipBravo = false, bool traceable = true) override;
  // A touch on the check button: "enabled" checks the page, "pressed" takes it back.
  void touchCheckButton();
  // The show-all button: "enabled" shows all, "pressed" hides all.
  void touchShowAllButton();

 private:
  std::vector<ebook::ExerciseBase*> selected() const;
  std::string _savedCheckState;
};

class Audio : public ebook::ExerciseAudioPlayer {
 public:
  engine::SoundPtr sound;
  std::string playerState = "isStopped";
  double position = 0;
  int enables = 0, disables = 0, stops = 0, hides = 0;
  void enableAudio(engine::SoundPtr s) override {
    sound = std::move(s);
    ++enables;
  }
  void disableAudio() override { ++disables; }
  void stopAudio() override {
    ++stops;
    playerState = "isStopped";
    position = 0;
  }
  void hide() override { ++hides; }
  std::string state() const override { return playerState; }
  double audioPosition() const override { return position; }
  void play(double ms) {
    playerState = "isPlaying";
    position = ms;
  }
};

class Sounds : public ebook::ExerciseSounds {
 public:
  int correct = 0, wrong = 0;
  void playCorrectSound() override { ++correct; }
  void playWrongSound() override { ++wrong; }
};

struct Services {
  Shell shell;
  Bar bar;
  Audio audio;
  Sounds sounds;
  ebook::ExerciseBaseServices::Scoped installed{&shell, &bar, &audio, &sounds};
  // The application folder the program's own lookups use (the loaders' progress
  // frames); the fixture points it at its folder and this puts it back.
  std::string previousAppDir;
  Services();
  ~Services();
};

// A page: registers the exercises added to it; finish() counts them and takes the last,
// as a page does at the end of its constructor.
class TestPage : public engine::Sprite {
 public:
  std::vector<std::shared_ptr<ebook::ExerciseBase>> exercisesArray;
  int childrenEx = 0;
  std::shared_ptr<ebook::ExerciseBase> exercise;
  engine::DisplayObjectPtr add(engine::DisplayObjectPtr child);
  void finish();
  void unload();
};

// A fixture application folder for one test, written by the demo-book generator.
class Fixture {
 public:
  explicit Fixture(ebook::ExercisePosition position = {});
  ebook::AssetDeclarations declarations;
  // The object folder of the position, relative to the application folder.
  std::string objectFolder() const;
  // Writes the folder (what the declarations say, besides the shared art and the score
  // box) and points the services at it.
  void generate(Services& services);
  const std::string& appDir() const { return _appDir; }

 private:
  ebook::ExercisePosition _position;
  std::string _appDir;
};

// One scene: the harness, the fakes, the page on the stage under the top bar's 70 points.
struct Scene {
  testing_support::HeadlessApp app;
  Services services;
  Fixture fixture;
  std::shared_ptr<TestPage> page = std::make_shared<TestPage>();
  explicit Scene(ebook::ExercisePosition position = {});
  // Writes the fixture folder; exercises are made after it.
  void generate() { fixture.generate(services); }
  // Adds the exercises to the page in order, finishes the page and
  // runs until every exercise has built.
  void open(const std::vector<std::shared_ptr<ebook::ExerciseBase>>& exercises);
  // A tap at a point of the page's content area.
  void tapPage(double x, double y) { app.tap(x, y + 70); }
  // A tap on the centre of a display object.
  void tapOn(const engine::DisplayObject& object);
  std::string shot(const std::string& name) { return app.screenshot(name); }
};

// The centre of an object in stage points.
engine::Point centreOf(const engine::DisplayObject& object);

}  // namespace presentation_testing
