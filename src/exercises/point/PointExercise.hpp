#pragma once
// Listen and point: the pupils listen to the page audio and touch the object being
// spoken of. The object folder's "obj_params.xml" gives the page pictures and, per
// object, its picture, an optional text and the windows of the page audio in which it
// is the right answer. Objects take touches only while the page audio plays or is
// paused. A right touch solves the object for good (its picture glows, its text takes
// the highlight colour); when all are solved the audio stops and, on a page of one
// exercise (or when forced), the celebration plays. The page sets nothing else; the
// navigation bar's check and show-all calls do nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextureAtlas.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"
#include "exercises/point/PointExerciseParams.hpp"

namespace ebook {

class PointExercise : public ExerciseBase, public CheckAllCapable, public ShowAllCapable {
 public:
  static constexpr const char* FILES_PREFIX = "point_";
  static constexpr const char* PARAMS = "obj_params";
  static constexpr const char* ATLAS = "pointImage_atlas";
  static constexpr std::uint32_t DEFAULT_GLOW = 0xFFFF00;
  static constexpr std::uint32_t DEFAULT_HIGHLIGHT = 0x0000FF;
  static constexpr double GLOW_BLUR = 16;

  explicit PointExercise(nlohmann::json notifications = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<PointExercise> create(nlohmann::json notifications = nullptr,
                                               std::string notificationText = "Notification") {
    return std::make_shared<PointExercise>(std::move(notifications), std::move(notificationText));
  }

  void showAll() override {}
  void hideAll() override {}
  void checkAll() override {}
  void uncheckAll() override {}

  void addToStage() override;
  void presentExercise() override;
  void unload() override;

  std::uint32_t imageGlowColor = DEFAULT_GLOW;
  std::uint32_t textHighlightColor = DEFAULT_HIGHLIGHT;
  bool handleHtmlTexts = false;
  const std::shared_ptr<PointExerciseParams>& params() const { return _params; }
  const std::vector<engine::ImagePtr>& bgImages() const { return _bgImages; }
  bool imageListenersActive() const { return _imageListenersActive; }
  bool pixelMapsReady() const { return _mapsReady; }
  // Its object folder: the words asked for (folderWords), or three.
  void declareAssets(AssetDeclarations& out) const override;
  std::string className() const override { return "PointExercise"; }

 private:
  void applyTouchRule();
  void setListening(PointObjectParams& object, bool on);
  void judge(PointObjectParams& object, const std::string& what);
  void solve(PointObjectParams& object);
  void cutPixelMaps();

  std::shared_ptr<PointExerciseParams> _params;
  std::vector<engine::ImagePtr> _bgImages;
  std::map<std::string, std::shared_ptr<engine::PixelData>> _atlasBitmapData;
  engine::TextureAtlasPtr _atlas;
  bool _imageListenersActive = false;
  bool _presented = false;
  bool _mapsReady = false;
};

}  // namespace ebook
