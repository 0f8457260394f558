#pragma once
// The karaoke lines of a text longer than one screen, inside a vertical scroll pane
// that the page makes and hands in (the exercise then owns and unloads it; the exercise
// itself stays empty). The lines light like KaraokeExercise's; the pane scrolls, with
// its own one-second animation, to the position of the stop whose window holds the
// audio position, and back to the first stop's position (the rest position) when the
// audio stops. The user scrolls the pane at rest only.
#include <memory>
#include <optional>
#include <vector>

#include "components/MyScrollPane.hpp"
#include "exercises/KaraokeTextsExercise.hpp"

namespace ebook {

class KaraokeScrollExercise : public KaraokeTextsExercise {
 public:
  static constexpr const char* FILES_PREFIX = "karaoke_";
  static constexpr const char* SOUND_PREFIX = "karaoke_sound_";
  static constexpr double SCROLL_SECONDS = 1;

  // The font is accepted and not used. The lines are HTML texts.
  KaraokeScrollExercise(std::string font, std::shared_ptr<MyScrollPane> scrollPane,
                        nlohmann::json notificationList = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<KaraokeScrollExercise> create(std::string font, std::shared_ptr<MyScrollPane> scrollPane,
                                                       nlohmann::json notificationList = nullptr,
                                                       std::string notificationText = "Notification") {
    return std::make_shared<KaraokeScrollExercise>(std::move(font), std::move(scrollPane), std::move(notificationList),
                                                   std::move(notificationText));
  }

  // Entry k: the windows of stop k.
  void setScrollTimes(std::vector<KaraokeWindows> stops) { _stopTimes = std::move(stops); }
  // Entry k: the pane's vertical position for stop k; entry 0 is the rest position.
  void setScrollYs(std::vector<double> positions) { _stopYs = std::move(positions); }

  void addToStage() override;
  void presentExercise() override;
  void highlightTxt();
  void resetAudioButtons() override;
  void unload() override;
  void declareAssets(AssetDeclarations& out) const override;

  const std::shared_ptr<MyScrollPane>& scrollPane() const { return _scrollPane; }
  bool atRest() const { return _rest; }
  bool textsTappable() const { return _tappable; }
  std::optional<double> lastScrollTarget() const { return _lastTarget; }
  const std::vector<double>& scrollYs() const { return _stopYs; }
  std::string className() const override { return "KaraokeScrollExercise"; }

 private:
  void place(const engine::DisplayObjectPtr& object, bool atBottom = false);
  void setTappable(bool on);
  void textTouched(std::size_t index);
  void scrollTo(double y);
  void scrollToRest();

  std::shared_ptr<MyScrollPane> _scrollPane;
  std::vector<KaraokeWindows> _stopTimes;
  std::vector<double> _stopYs;
  bool _rest = false;
  bool _armed = true;
  std::optional<double> _lastTarget;
  bool _tappable = false;
  bool _presented = false;
};

using KaraokeScrollExercisePtr = std::shared_ptr<KaraokeScrollExercise>;

}  // namespace ebook
