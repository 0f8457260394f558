#pragma once
// Karaoke texts (lit by the page audio like KaraokeExercise's) with click areas laid
// over the page, each over the printed word whose sound it plays: at rest a tapped area
// plays its own sound ("at_sound_" + its index) and lights its linked texts while the
// sound plays. The areas are invisible (alpha 0) unless helpOn; the texts themselves
// are never tappable.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Image.hpp"
#include "exercises/KaraokeTextsExercise.hpp"

namespace ebook {

class AudioTextExercise : public KaraokeTextsExercise {
 public:
  static constexpr const char* FILES_PREFIX = "at_";
  static constexpr const char* SHARED_FOLDER = "assets/exercises/AudioTexts";
  static constexpr const char* ATLAS = "AudioTexts";
  static constexpr const char* CLICK_TEXTURE = "at_click_0";
  static constexpr const char* AREA_PREFIX = "at_click_";
  static constexpr const char* SOUND_PREFIX = "at_sound_";

  explicit AudioTextExercise(nlohmann::json notificationList = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<AudioTextExercise> create(nlohmann::json notificationList = nullptr,
                                                   std::string notificationText = "Notification") {
    return std::make_shared<AudioTextExercise>(std::move(notificationList), std::move(notificationText));
  }

  // Starts the areas afresh, one per [x, y] (top-left corner).
  void setClickAreasXY(const std::vector<std::array<double, 2>>& positions);
  // One [width, height] per area, after the positions.
  void setClickAreasDimensions(const std::vector<std::array<double, 2>>& sizes);
  // One list of 1-based text numbers per area, after the sizes.
  void connectClickAreasWithTexts(const std::vector<std::vector<int>>& links);
  // Draws the areas (a help for the teacher) instead of leaving them transparent.
  bool helpOn = false;

  void addToStage() override;
  void presentExercise() override;
  void highlightTxt();
  void resetAudioButtons() override;
  void unload() override;
  void declareAssets(AssetDeclarations& out) const override;

  std::size_t areaCount() const { return _areas.size(); }
  const engine::ImagePtr& area(std::size_t i) const { return _areas[i].picture; }
  bool areasTappable() const { return _tappable; }
  // The 0-based texts an area lights (its valid links).
  std::vector<std::size_t> linkedTexts(std::size_t area) const;
  std::string className() const override { return "AudioTextExercise"; }

 private:
  struct Area {
    double x = 0, y = 0, width = 0, height = 0;
    std::vector<int> links;  // 1-based text numbers
    engine::ImagePtr picture;
  };
  void setTappable(bool on);
  void areaTouched(std::size_t index);

  std::vector<Area> _areas;
  bool _tappable = false;
  bool _presented = false;
  // Which area's sound plays (its texts are lit), if any.
  std::optional<std::size_t> _playing;
};

using AudioTextExercisePtr = std::shared_ptr<AudioTextExercise>;

}  // namespace ebook
