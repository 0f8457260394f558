#pragma once
// The picture karaoke for scenes in which one picture or word takes part in several
// highlights: the linked form of "obj_params.xml". The pictures and texts belong to the
// exercise; each object links to some of them, saying per link whether a tap on the
// target selects the object, how opaque the target is at rest and whether a picture
// target shows at rest. Follows the page audio like KaraokeImageExercise; while the
// audio is stopped, a tap on a touchable target plays the sound ("sound_" + id) of the
// first object that made it touchable.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "exercises/ExerciseBase.hpp"
#include "exercises/KaraokeAtlasBitmaps.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"
#include "params/KaraokeImageExercise2Params.hpp"

namespace ebook {

class KaraokeImageExercise2 : public ExerciseBase, public ShowAllCapable, public CheckAllCapable {
 public:
  static constexpr const char* FILES_PREFIX = "karaokeImage_";
  static constexpr const char* PARAMS = "obj_params";
  static constexpr const char* SOUND_PREFIX = "sound_";
  static constexpr std::uint32_t DEFAULT_COLOR = 0x0000FF;

  explicit KaraokeImageExercise2(nlohmann::json notificationList = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<KaraokeImageExercise2> create(nlohmann::json notificationList = nullptr,
                                                       std::string notificationText = "Notification") {
    return std::make_shared<KaraokeImageExercise2>(std::move(notificationList), std::move(notificationText));
  }

  void addToStage() override;
  void presentExercise() override;
  void highlightObject();
  void showAll() override {}
  void hideAll() override {}
  void checkAll() override {}
  void uncheckAll() override {}
  void unload() override;

  const std::shared_ptr<KaraokeImageExercise2Params>& params() const { return _params; }
  // The highlighted or selected object's place in the file (from 1), or none.
  std::optional<int> highlightedObject() const { return _highlighted; }
  bool listenersActive() const { return _listenersActive; }
  bool bitmapsAttached() const { return _bitmapsAttached; }
  const std::vector<engine::ImagePtr>& bgImages() const { return _bgImages; }
  void declareAssets(AssetDeclarations& out) const override;
  std::string className() const override { return "KaraokeImageExercise2"; }

 private:
  void targetTouched(engine::Event& event);
  void setListeners(bool on);
  void highlight(int place);
  void resetHighlighted();
  KaraokeObjectParams* object(int place);
  engine::Listener tapHandler();

  std::shared_ptr<KaraokeImageExercise2Params> _params;
  std::optional<int> _highlighted;
  std::uint32_t _imageGlowColor = DEFAULT_COLOR;
  std::uint32_t _textHighlightColor = DEFAULT_COLOR;
  bool _handleHtmlTexts = false;
  bool _playerKept = false;
  bool _listenersActive = false;
  bool _bitmapsAttached = false;
  std::vector<engine::ImagePtr> _bgImages;
  KaraokeAtlasBitmaps _bitmaps;
};

using KaraokeImageExercise2Ptr = std::shared_ptr<KaraokeImageExercise2>;

}  // namespace ebook
