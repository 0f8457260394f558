#pragma once
// The base of every exercise and game a page shows.
//
// Contract for subclass authors:
//  - Construct with the class's qualified name (and the hint banner's list and text when
//    the page gives them). The base traces the creation and enqueues the whole object
//    folder of the current position in `assets`.
//  - In the subclass constructor set `_filesPrefix` and the flags (`_isCheckable`,
//    `_hasShowAll`), enqueue the shared art folder of the type if it has one, and end
//    with loadAssets(). Everything the page sets in its constructing turn is in place
//    before addToStage() runs on a later frame.
//  - addToStage() (the build step, called once the load completes): setParameters(*assets)
//    first, then the rubric and background (addRubrik / addBackground) where the type
//    puts them, the items, and last presentExercise(), whose override calls
//    initCustomTxts() first and ExerciseBase::presentExercise() last.
//  - Start callbacks through the helpers below (delayedCall, tween, addFrameHandler,
//    playSound, trackAssets): unload() cancels every one of them. unload() of a subclass
//    releases its own objects first and then calls ExerciseBase::unload(); a second call
//    does nothing.
//  - Optional operations (show all, check all, audio buttons, parts) are the capability
//    interfaces of exercises/capabilities; the base implements none of them.
//  - declareAssets() names the files the exercise's configuration needs, for the demo
//    book; overrides call the base's.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/anim/Juggler.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/RenderTexture.hpp"
#include "engine/text/TextField.hpp"
#include "exercises/ExerciseBaseServices.hpp"
#include "base/Unloadable.hpp"

namespace ebook {

class ScoreBox;
class ItemChecking;
class AssetDeclarations;

class ExerciseBase : public engine::Sprite, public Unloadable {
 public:
  // notificationList: none, or a list of [kind, x?, y?] entries for the hint banner.
  explicit ExerciseBase(std::string qualifiedName = "exercises.ExerciseBase", nlohmann::json notificationList = nullptr,
                        std::string notificationText = "", double notificationX = 219, double notificationY = 153,
                        double notificationWidth = 592, double notificationHeight = 200,
                        std::string notificationFont = "GillInfant", double notificationSize = 26,
                        std::uint32_t notificationColor = 0xFFFFFF, bool notificationBold = false,
                        std::string notificationHAlign = "center", std::string notificationVAlign = "center");
  ~ExerciseBase() override;

  // Counters and flags (only the exercise writes them).
  int score() const { return _score; }
  int checkedNum() const { return _checkedNum; }
  int activeNum() const { return _activeNum; }
  int correctNum() const { return _correctNum; }
  int totalNum() const { return _totalNum; }
  bool hasShowAll() const { return _hasShowAll; }
  bool isCheckable() const { return _isCheckable; }

  // The score box that counts this exercise (it sets itself when it registers it).
  std::shared_ptr<ScoreBox> scoreBox() const { return _scoreBox.lock(); }
  void setScoreBox(const std::shared_ptr<ScoreBox>& box) { _scoreBox = box; }
  void setForceBravo(bool on) { _forceBravo = on; }

  // Rubric and background settings, given by the page before the build.
  void setBackgroundPercent(double v) { _backgroundPercent = v; }
  void setBackgroundX(double v) { _backgroundX = v; }
  void setBackgroundY(double v) { _backgroundY = v; }
  void setRubrikPercent(double v) { _rubrikPercent = v; }
  void setRubrikX(double v) { _rubrikX = v; }
  void setRubrikY(double v) { _rubrikY = v; }
  void setRubrikExists(bool v) { _rubrikExists = v; }
  void setBackgroundExists(bool v) { _backgroundExists = v; }

  // The build step, run once the exercise's load completes (every subclass has one; a
  // bare base never starts a load).
  virtual void addToStage() {}
  // The base's last build step (see the contract above).
  virtual void presentExercise();
  // Releases everything the exercise holds and started; a second call does nothing.
  void unload() override;
  bool isUnloaded() const { return _unloaded; }
  // The object folder has loaded and the build step has run.
  bool isBuilt() const { return _built; }
  // The files the exercise's configuration needs.
  virtual void declareAssets(AssetDeclarations& out) const;

  // "assets/books/book1/unit/1/part1/obj1" for a position.
  static std::string objectFolder(const ExercisePosition& position);
  const std::string& objectFolder() const { return _objectFolder; }
  const ExercisePosition& position() const { return _position; }
  const std::string& filesPrefix() const { return _filesPrefix; }

  // Panels and files of the object folder, once built.
  engine::DisplayObjectPtr showText;
  engine::DisplayObjectPtr grammarRef;
  std::shared_ptr<pugi::xml_document> video;
  engine::SoundPtr audio;
  bool showTextFieldBorder = false;
  // Custom texts the page queues before the build (Tools::addCustomText).
  std::vector<engine::TextFieldPtr> customTxts;
  engine::ImagePtr customTextImage;
  engine::RenderTexturePtr customTextBitmapData;
  engine::AssetManagerPtr assets;
  engine::SoundChannelPtr soundChannel;

  std::string className() const override { return "ExerciseBase"; }

 protected:
  // Starts loading what is enqueued; addToStage() runs when it has loaded.
  void loadAssets();
  // Every progress report of that load, before the build (an exercise that shows a
  // progress loader feeds it from here).
  virtual void loadProgress(double /*ratio*/) {}
  // Wires the folder's "showText", "grammar", "video" and page sound into the bar and
  // the audio player.
  void setParameters(engine::AssetManager& manager);
  // Draws the queued custom texts into one picture on top of what the exercise holds.
  void initCustomTxts();
  // The rubric (<prefix>rubrik) and background (<prefix>BG) pictures, added on top when
  // flagged. A flagged picture the folder lacks is skipped with a trace.
  engine::ImagePtr addRubrik();
  engine::ImagePtr addBackground();
  // Whether some element equals the value, a number being equal to its text form.
  static bool existsInArray(const nlohmann::json& list, const nlohmann::json& value);

  // Callbacks that unload() cancels.
  engine::DelayedCallPtr delayedCall(std::function<void()> fn, double seconds);
  engine::TweenPtr tween(const engine::DisplayObjectPtr& target, double seconds,
                         std::initializer_list<std::pair<engine::Tween::Prop, double>> props,
                         const std::string& transition = "linear", double delay = 0,
                         std::function<void()> onComplete = {});
  engine::Runtime::StepperId addFrameHandler(std::function<void(double)> fn);
  void removeFrameHandler(engine::Runtime::StepperId id);
  // Plays on soundChannel (stopping what it played); onComplete runs when the sound
  // ends by itself.
  engine::SoundChannelPtr playSound(const engine::SoundPtr& sound, std::function<void()> onComplete = {});
  void stopSound();
  // Another asset manager the exercise loads into; released with the exercise.
  void trackAssets(const engine::AssetManagerPtr& manager);

  // Refreshes the score box when the exercise is checkable and has one.
  void refreshScoreBox();

  bool _backgroundExists = false;
  std::optional<double> _backgroundX, _backgroundY, _backgroundPercent;
  engine::ImagePtr _backgroundImage;
  bool _rubrikExists = false;
  std::optional<double> _rubrikX, _rubrikY, _rubrikPercent;
  engine::ImagePtr _rubrik;
  std::string _filesPrefix;
  int _score = 0;
  int _checkedNum = 0;
  int _activeNum = 0;
  int _correctNum = 0;
  int _totalNum = 0;
  bool _hasShowAll = false;
  bool _isCheckable = false;
  bool _forceBravo = false;
  std::weak_ptr<ScoreBox> _scoreBox;

 private:
  friend class ItemChecking;
  void onLoadProgress(double ratio);
  void onAddedToStage();
  engine::ImagePtr addPicture(const std::string& suffix, const std::optional<double>& x, const std::optional<double>& y,
                              const std::optional<double>& percent);
  void cancelCallbacks();
  void releaseChildren();

  ExercisePosition _position;
  std::string _objectFolder;
  bool _built = false;
  bool _unloaded = false;
  bool _addedToStage = false;
  std::vector<engine::Runtime::StepperId> _frameHandlers;
  std::vector<std::weak_ptr<engine::DisplayObject>> _tweenTargets;
  std::vector<engine::AssetManagerPtr> _ownAssets;
  std::vector<engine::SoundChannelPtr> _channels;
};

using ExerciseBasePtr = std::shared_ptr<ExerciseBase>;

}  // namespace ebook
