#pragma once
// A scene of pictures and words from the object folder's "obj_params.xml" (karaoke
// picture form) that follows the page audio: while the audio plays or is paused, the
// object whose time window holds the position glows and its words take the highlight
// colour. While the audio is stopped, a tap on a picture or word plays that object's own
// sound ("sound_" + its number) and highlights it until the sound ends. Neither
// checkable nor with show-all.
#include <memory>
#include <vector>

#include "exercises/KaraokeImageBase.hpp"
#include "params/KaraokeImageExerciseParams.hpp"

namespace ebook {

class KaraokeImageExercise : public KaraokeImageBase {
 public:
  explicit KaraokeImageExercise(nlohmann::json notificationList = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<KaraokeImageExercise> create(nlohmann::json notificationList = nullptr,
                                                      std::string notificationText = "Notification") {
    return std::make_shared<KaraokeImageExercise>(std::move(notificationList), std::move(notificationText));
  }

  void addToStage() override;
  void presentExercise() override;
  void unload() override;

  const std::shared_ptr<KaraokeImageExerciseParams>& params() const { return _params; }
  void declareAssets(AssetDeclarations& out) const override;
  std::string className() const override { return "KaraokeImageExercise"; }

 protected:
  std::size_t objectCount() const override { return _params ? _params->karaokeObjects().size() : 0; }
  const std::vector<TimeDuration>& objectTimes(std::size_t index) const override {
    return _params->karaokeObjects()[index].times();
  }
  void setListeners(bool on) override;
  void highlight(int number) override;
  void resetHighlighted() override;

 private:
  void objectTouched(int number, engine::Event& event);
  KaraokeImageParams* object(int number);

  std::shared_ptr<KaraokeImageExerciseParams> _params;
};

using KaraokeImageExercisePtr = std::shared_ptr<KaraokeImageExercise>;

}  // namespace ebook
