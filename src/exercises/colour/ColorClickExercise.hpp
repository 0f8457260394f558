#pragma once
// A picture cut into regions and a palette of swatches: the learner picks a swatch and
// touches regions to colour them. In the strict mode a region takes only the colours
// its answers list, in the free mode any; colour groups make regions share one colour.
// A region keeps its first colour. Show-all lays an answer layer over the regions. A
// complete picture celebrates when it is the page's only exercise (or when forced).
// A folder song plays in a loop at volume 0.15 with an on/off button.
//
// Configuration, before the folders have loaded: addColorItem (ids 1, 2, 3 ... in the
// order of the calls), setColorPalette, setFree, setUseColoredSprite,
// setInitialObjAlpha, setColorGroups.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextureAtlas.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"
#include "exercises/colour/ColorObject.hpp"
#include "exercises/colour/ColorPalette.hpp"
#include "games/AudioButtonOnOff.hpp"
#include "games/GameSong.hpp"

namespace ebook {

class ColorClickExercise : public ExerciseBase, public CheckAllCapable, public ShowAllCapable {
 public:
  static constexpr const char* FILES_PREFIX = "color_";
  static constexpr const char* FOLDER = "assets/exercises/Color";
  static constexpr const char* ATLAS = "Color";
  static constexpr const char* SWATCH_FILL = "palette_item_fill";
  static constexpr const char* SWATCH_BORDER = "palette_item_border";
  // The object folder's atlas "color_atlas" holds region id's picture
  // "color_item_<id - 1>"; its picture file is read again for the pixel masks.
  static constexpr const char* OBJECT_ATLAS = "color_atlas";
  static constexpr const char* REGION_PREFIX = "color_item_";
  static constexpr double SONG_BUTTON_X = 952;
  static constexpr double SONG_BUTTON_Y = 520;

  struct ColorItem {
    int id = 0;
    double x = 0;
    double y = 0;
    double scale = 1;
    std::vector<int> answer;
  };
  struct PanelRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
  };
  struct Swatch {
    int id = 0;  // not used: a swatch's number is its place in the list
    double x = 0;
    double y = 0;
    std::uint32_t code = 0;
    double width = 40;
    double height = 40;
  };

  explicit ColorClickExercise(nlohmann::json notifications = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<ColorClickExercise> create(nlohmann::json notifications = nullptr,
                                                    std::string notificationText = "Notification") {
    return std::make_shared<ColorClickExercise>(std::move(notifications), std::move(notificationText));
  }

  void addColorItem(const ColorItem& item);
  void setColorPalette(const PanelRect& panel, const std::vector<Swatch>& swatches);
  void setFree(bool on) { _free = on; }
  void setUseColoredSprite(bool on) { _useColoredSprite = on; }
  void setInitialObjAlpha(double alpha) { _initialObjAlpha = alpha; }
  // Groups of region ids that must end in one colour.
  void setColorGroups(const std::vector<std::vector<int>>& groups) { _colorGroups = groups; }

  void showAll() override;
  void hideAll() override;
  void checkAll() override {}
  void uncheckAll() override {}

  void addToStage() override;
  void presentExercise() override;
  void unload() override;
  void declareAssets(AssetDeclarations& out) const override;

  const std::vector<ColorObjectPtr>& colorObj() const { return _colorObj; }
  const std::vector<engine::ImagePtr>& solution() const { return _solution; }
  const ColorPalettePtr& palette() const { return _palette; }
  const std::shared_ptr<engine::Sprite>& colouredSprite() const { return _colouredSprite; }
  const AudioButtonOnOffPtr& songButton() const { return _songButton; }
  engine::SoundChannelPtr songChannel() const { return _song ? _song->bgSoundChannel : nullptr; }
  bool masksReady() const { return _masksReady; }
  std::string className() const override { return "ColorClickExercise"; }

 private:
  void swatchTapped(ColorPaletteItem& swatch);
  void regionTapped(ColorObject& region);
  void colour(ColorObject& region, ColorPaletteItem& swatch);
  // The colour the region's groups ask for, or none.
  ColorPaletteItem* groupColor(const ColorObject& region) const;
  void checkCompletion();
  void readMasks();

  std::vector<ColorItem> _items;
  PanelRect _panelRect;
  std::vector<Swatch> _swatches;
  bool _free = false;
  bool _useColoredSprite = false;
  double _initialObjAlpha = 1;
  std::vector<std::vector<int>> _colorGroups;

  engine::TextureAtlasPtr _atlas;
  engine::TextureAtlasPtr _objectAtlas;
  std::vector<ColorObjectPtr> _colorObj;
  std::vector<engine::ImagePtr> _solution;
  ColorPalettePtr _palette;
  std::shared_ptr<engine::Sprite> _colouredSprite;
  std::map<std::string, std::shared_ptr<engine::PixelData>> _masks;
  bool _masksReady = false;
  GameSongPtr _song;
  AudioButtonOnOffPtr _songButton;
};

}  // namespace ebook
