#pragma once
// The picture karaoke for scenes in which one picture or word takes part in several
// highlights: the linked form of "obj_params.xml". The pictures and texts belong to the
// exercise; each object links to some of them, saying per link whether a tap on the
// target selects the object, how opaque the target is at rest and whether a picture
// target shows at rest. Follows the page audio like KaraokeImageExercise; while the
// audio is stopped, a tap on a touchable target plays the sound ("sound_" + id) of the
// first object that made it touchable.
#include <memory>
#include <vector>

#include "exercises/KaraokeImageBase.hpp"
#include "params/KaraokeImageExercise2Params.hpp"

namespace ebook {

class KaraokeImageExercise2 : public KaraokeImageBase {
 public:
  explicit KaraokeImageExercise2(nlohmann::json notificationList = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<KaraokeImageExercise2> create(nlohmann::json notificationList = nullptr,
                                                       std::string notificationText = "Notification") {
    return std::make_shared<KaraokeImageExercise2>(std::move(notificationList), std::move(notificationText));
  }

  void addToStage() override;
  void presentExercise() override;
  void unload() override;

  const std::shared_ptr<KaraokeImageExercise2Params>& params() const { return _params; }
  void declareAssets(AssetDeclarations& out) const override;
  std::string className() const override { return "KaraokeImageExercise2"; }

 protected:
  std::size_t objectCount() const override { return _params ? _params->karaokeObjects().size() : 0; }
  const std::vector<TimeDuration>& objectTimes(std::size_t index) const override {
    return _params->karaokeObjects()[index].times();
  }
  void setListeners(bool on) override;
  void highlight(int place) override;
  void resetHighlighted() override;

 private:
  void targetTouched(engine::Event& event);
  KaraokeObjectParams* object(int place);
  engine::Listener tapHandler();

  std::shared_ptr<KaraokeImageExercise2Params> _params;
};

using KaraokeImageExercise2Ptr = std::shared_ptr<KaraokeImageExercise2>;

}  // namespace ebook
