#pragma once
// The lines of a song, chant or dialogue as separate texts on the page, each lit while
// the page audio sings or speaks it (its windows of the player's position). While the
// audio neither plays nor is paused, a tapped line stops every sound, plays its own
// sound ("karaoke_sound_" + its index) and stays lit while it plays.
#include <memory>

#include "exercises/KaraokeTextsExercise.hpp"

namespace ebook {

class KaraokeExercise : public KaraokeTextsExercise {
 public:
  static constexpr const char* FILES_PREFIX = "karaoke_";
  static constexpr const char* SOUND_PREFIX = "karaoke_sound_";

  // The font is accepted and not used.
  explicit KaraokeExercise(std::string font = "", nlohmann::json notificationList = nullptr,
                           std::string notificationText = "Notification");
  static std::shared_ptr<KaraokeExercise> create(std::string font = "", nlohmann::json notificationList = nullptr,
                                                 std::string notificationText = "Notification") {
    return std::make_shared<KaraokeExercise>(std::move(font), std::move(notificationList), std::move(notificationText));
  }

  void addToStage() override;
  void presentExercise() override;
  // The per-frame rule.
  void highlightTxt();
  void resetAudioButtons() override;
  void unload() override;
  void declareAssets(AssetDeclarations& out) const override;

  bool textsTappable() const { return _tappable; }
  std::string className() const override { return "KaraokeExercise"; }

 private:
  void setTappable(bool on);
  void textTouched(std::size_t index);

  bool _tappable = false;
  bool _presented = false;
};

using KaraokeExercisePtr = std::shared_ptr<KaraokeExercise>;

}  // namespace ebook
