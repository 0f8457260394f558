#pragma once
// A scene of pictures and words from the object folder's "obj_params.xml" (karaoke
// picture form) that follows the page audio: while the audio plays or is paused, the
// object whose time window holds the position glows and its words take the highlight
// colour. While the audio is stopped, a tap on a picture or word plays that object's own
// sound ("sound_" + its number) and highlights it until the sound ends. Neither
// checkable nor with show-all.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "exercises/ExerciseBase.hpp"
#include "exercises/KaraokeAtlasBitmaps.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"
#include "params/KaraokeImageExerciseParams.hpp"

namespace ebook {

class KaraokeImageExercise : public ExerciseBase, public ShowAllCapable, public CheckAllCapable {
 public:
  static constexpr const char* FILES_PREFIX = "karaokeImage_";
  static constexpr const char* PARAMS = "obj_params";
  static constexpr const char* SOUND_PREFIX = "sound_";
  static constexpr std::uint32_t DEFAULT_COLOR = 0x0000FF;

  explicit KaraokeImageExercise(nlohmann::json notificationList = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<KaraokeImageExercise> create(nlohmann::json notificationList = nullptr,
                                                      std::string notificationText = "Notification") {
    return std::make_shared<KaraokeImageExercise>(std::move(notificationList), std::move(notificationText));
  }

  void addToStage() override;
  void presentExercise() override;
  // The per-frame rule: follow the page audio's windows, or give the taps back.
  void highlightObject();
  void showAll() override {}
  void hideAll() override {}
  void checkAll() override {}
  void uncheckAll() override {}
  void unload() override;

  const std::shared_ptr<KaraokeImageExerciseParams>& params() const { return _params; }
  // The highlighted or tapped object (from 1), or none.
  std::optional<int> highlightedObject() const { return _highlighted; }
  bool listenersActive() const { return _listenersActive; }
  std::uint32_t imageGlowColor() const { return _imageGlowColor; }
  std::uint32_t textHighlightColor() const { return _textHighlightColor; }
  const std::vector<engine::ImagePtr>& bgImages() const { return _bgImages; }
  // Whether the atlas bitmaps have been attached.
  bool bitmapsAttached() const { return _bitmapsAttached; }
  void declareAssets(AssetDeclarations& out) const override;
  std::string className() const override { return "KaraokeImageExercise"; }

 private:
  void objectTouched(int number, engine::Event& event);
  void setListeners(bool on);
  void highlight(int number);
  void resetHighlighted();
  KaraokeImageParams* object(int number);

  std::shared_ptr<KaraokeImageExerciseParams> _params;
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

using KaraokeImageExercisePtr = std::shared_ptr<KaraokeImageExercise>;

}  // namespace ebook
