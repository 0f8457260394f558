#pragma once
// A picture story in pages: each page shows a background and its speech texts. The
// page audio turns the pages by their windows and lights the texts like a karaoke; at
// rest, tap areas over the texts play each text's own sound ("cs_sound_" + its index);
// a button hides every text behind a hide picture; the navigation bar's internal
// previous and next buttons leaf through the pages (changePart, presentPart), and the
// exercise sets their states and shows them when there is more than one page.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/loader/Loader.hpp"
#include "engine/display/FrameClip.hpp"
#include "engine/display/Image.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/KaraokeTextList.hpp"
#include "exercises/capabilities/AudioButtonsCapable.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/PartsCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"

namespace ebook {

class ComicStripExercise : public ExerciseBase,
                           public ShowAllCapable,
                           public CheckAllCapable,
                           public AudioButtonsCapable,
                           public PartsCapable {
 public:
  static constexpr const char* FILES_PREFIX = "cs_";
  static constexpr const char* SHARED_FOLDER = "assets/exercises/ComicStrip";
  static constexpr const char* ATLAS = "ComicStrip";
  static constexpr const char* AREA_PREFIX = "cs_hide_area_";
  static constexpr const char* HIDE_PICTURE = "cs_hide";
  static constexpr const char* HIDE_BUTTON_PREFIX = "cs_hideBtn_";
  static constexpr const char* BACKGROUND_PREFIX = "cs_BG_";
  static constexpr const char* SOUND_PREFIX = "cs_sound_";

  // What a page shows: 1-based backgrounds (0 keeps the one shown), texts and custom
  // texts.
  struct Page {
    std::vector<int> backgrounds;
    std::vector<int> texts;
    std::vector<int> customTexts;
  };
  struct Help {
    bool on = false;
    int partNo = 1;
    bool hideTexts = false;
  };

  // The font is kept and not used.
  explicit ComicStripExercise(std::string font = "Arial", nlohmann::json notificationList = nullptr,
                              std::string notificationText = "Notification");
  static std::shared_ptr<ComicStripExercise> create(std::string font = "Arial", nlohmann::json notificationList = nullptr,
                                                    std::string notificationText = "Notification") {
    return std::make_shared<ComicStripExercise>(std::move(font), std::move(notificationList),
                                                std::move(notificationText));
  }

  // Starts the backgrounds afresh, one per [x, y]: the number of pages.
  void setBGImagesXY(const std::vector<std::array<double, 2>>& positions);
  void setBGImagesPercent(const std::vector<double>& scales);
  void setKaraokeTexts(const std::string& text, double x, double y, double width, double height,
                       const std::string& font = "Arial", double fontSize = 14, std::uint32_t color = 0, bool bold = false,
                       const std::string& hAlign = "center", const std::string& vAlign = "center");
  void setKaraokeTimes(std::vector<KaraokeWindows> windows) { _texts.setTimes(std::move(windows)); }
  // Only the highlight colour (colorAfter) is applied; each text keeps its own format.
  void setTextsFormats(double size, const std::string& align = "center", std::uint32_t colorBefore = 0,
                       bool boldBefore = false, bool italicBefore = false, std::uint32_t colorAfter = 0x0000FF,
                       bool boldAfter = true, bool italicAfter = false);
  void setTextAreasXY(const std::vector<std::array<double, 2>>& positions);
  void setTextAreasDimensions(const std::vector<std::array<double, 2>>& sizes);
  void setHideImagesXY(const std::vector<std::array<double, 2>>& positions);
  void setHideImagesPercent(const std::vector<double>& scales);
  void setHideTextButton(double x, double y, double scale = 1);
  void setPresentParts(std::vector<Page> table) { _pages = std::move(table); }
  void setPagesTimes(std::vector<KaraokeWindows> windows) { _pageTimes = std::move(windows); }
  void setHelp(bool on, int partNo = 1, bool hideObjsOn = false) { _help = {on, partNo, hideObjsOn}; }

  // 1 for the next page, -1 for the previous: the page to show, or -1.
  int changePart(int direction) override;
  // Shows page num and sets the internal previous and next buttons.
  void presentPart(int num) override;
  void presentPart(int num, bool) { presentPart(num); }

  void addToStage() override;
  void presentExercise() override;
  void resetAudioButtons() override;
  void showAll() override {}
  void hideAll() override {}
  void checkAll() override {}
  void uncheckAll() override {}
  void unload() override;
  void declareAssets(AssetDeclarations& out) const override;

  int currentPart() const { return _current; }
  int pageCount() const { return static_cast<int>(_backgrounds.size()); }
  bool textsHidden() const { return _textsHidden; }
  bool tapSoundPlaying() const { return _tapSound; }
  bool areasTappable() const { return _areasTappable; }
  // The 1-based background shown, or 0.
  int shownBackground() const { return _shownBackground; }
  const KaraokeTextList& texts() const { return _texts; }
  engine::FrameClip* area(std::size_t i) const { return i < _areas.size() ? _areas[i].clip.get() : nullptr; }
  engine::Image* hidePicture(std::size_t i) const { return i < _hides.size() ? _hides[i].picture.get() : nullptr; }
  engine::Image* background(std::size_t i) const {
    return i < _backgrounds.size() ? _backgrounds[i].picture.get() : nullptr;
  }
  engine::FrameClip* hideButton() const { return _hideButton.clip.get(); }
  const std::shared_ptr<Loader>& loader() const { return _loader; }
  std::uint32_t highlightColor() const { return _texts.highlight(); }
  std::string className() const override { return "ComicStripExercise"; }

 protected:
  void loadProgress(double ratio) override;

 private:
  struct Placed {
    double x = 0, y = 0, scale = 1;
  };
  struct Background {
    Placed at;
    engine::ImagePtr picture;
  };
  struct Area {
    double x = 0, y = 0, width = 0, height = 0;
    std::shared_ptr<engine::FrameClip> clip;
  };
  struct Hide {
    Placed at;
    engine::ImagePtr picture;
  };
  struct HideButton {
    bool given = false;
    Placed at;
    std::shared_ptr<engine::FrameClip> clip;
  };

  void highlight();
  void setAreasTappable(bool on);
  void areaTouched(std::size_t index);
  void hideButtonTouched();
  void takeOffPage();
  static bool audioActive();
  std::string playerState() const;

  std::vector<Background> _backgrounds;
  KaraokeTextList _texts;
  std::vector<std::vector<engine::DisplayObjectPtr>> _borders;
  std::vector<Area> _areas;
  std::vector<Hide> _hides;
  HideButton _hideButton;
  std::vector<Page> _pages;
  std::vector<KaraokeWindows> _pageTimes;
  Help _help;
  std::shared_ptr<Loader> _loader;

  int _current = 0;
  int _shownBackground = 0;
  bool _textsHidden = false;
  bool _tapSound = false;
  int _tapText = -1;
  bool _areasTappable = false;
  bool _playerTaken = false;
  bool _presented = false;
  engine::Runtime::StepperId _frameHandler = 0;
};

using ComicStripExercisePtr = std::shared_ptr<ComicStripExercise>;

}  // namespace ebook
