#pragma once
// The navigation bar of the open book: home, back, previous and next, the internal
// previous and next of an exercise in parts, reload, check, show text, word list,
// grammar and video, and the page audio player, on a strip at the bottom of the
// screen. Every screen refreshes it for the screen state (handleNaviBar); its buttons
// move through the chain of screens, toggle the page's panels and open its video.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "controls/naviBar/AudioPlayer.hpp"
#include "controls/naviBar/CheckButton.hpp"
#include "controls/naviBar/NaviBarButton.hpp"
#include "controls/naviBar/NaviBarShell.hpp"
#include "controls/naviBar/ShowAllButton.hpp"
#include "controls/naviBar/WB_CB_Button.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"

namespace ebook {

class NaviBar : public engine::Sprite {
 public:
  static constexpr double NAVIBAR_X = 0;
  static constexpr double NAVIBAR_Y = 652;
  static constexpr const char* FOLDER = "assets/naviBar";
  static constexpr const char* ATLAS = "naviBar";
  static constexpr const char* BACKGROUND = "naviBar_BG";
  static constexpr double AUDIO_PLAYER_X = 824;

  // One row of the button table: field, key, class, clip shown, place, tooltip.
  struct ButtonSpec {
    const char* field;
    const char* key;
    enum Kind { Plain, Switch, Check, ShowAll } kind;
    bool clipShown;
    double x, y;
    const char* toolTip;
    double toolTipScaleX, toolTipScaleY;
    bool inBar;
  };
  static const std::vector<ButtonSpec>& buttonTable();

  // Places the bar and starts loading its folder; the buttons exist once it has loaded.
  NaviBar(double scaleFactor = 1, bool useMipMaps = false);
  ~NaviBar() override;

  // Refreshes every button for the current screen state, stores the screen identifier
  // and refreshes the top bar.
  void handleNaviBar();
  void disableNaviBar();
  // Turns the touch handlers of the chosen groups on or off, for every button of those
  // groups that is not "disabled". Attaching twice never doubles a handler.
  void listenersActive(bool active, bool navigation = true, bool exerciseBtns = true, bool rest = true);

  // Services to other screens.
  void unloadObj();
  void internalHandle(int num);
  void videoHandle();
  void loadVideo();
  void loadFlashcardsVideo(const std::string& filename);
  void resetExAudioButtons();
  // The hardware keys of Android (SDL key codes of Menu, Back and Search). They test the
  // button's state alone, so they act also while the touch handlers are off.
  void onKeyDown(int keyCode);

  // Releases the bar (a second book replaces it).
  void unload();

  bool isBuilt() const { return _built; }
  const engine::AssetManagerPtr& assets() const { return _assets; }

  // Public buttons.
  std::shared_ptr<NaviBarButton> naviBar_prevInt;
  std::shared_ptr<NaviBarButton> naviBar_nextInt;
  std::shared_ptr<WB_CB_Button> naviBar_wbcb;
  std::shared_ptr<CheckButton> naviBar_check;
  std::shared_ptr<ShowAllButton> naviBar_showAll;
  std::shared_ptr<NaviBarButton> naviBar_showText;
  std::shared_ptr<NaviBarButton> naviBar_grammar;
  std::shared_ptr<NaviBarButton> naviBar_wordlist;
  std::shared_ptr<NaviBarButton> naviBar_video;
  std::shared_ptr<AudioPlayer> audioPlayer;
  engine::ImagePtr background;

  // The open page's video description, and the player the bar opened.
  std::shared_ptr<pugi::xml_document> videoXML;
  std::shared_ptr<NaviBarVideo> videoPlayer;

  // Every button by its field name, in the order the table makes them (tests, dumps).
  std::shared_ptr<NaviBarButton> button(const std::string& field) const;
  const std::vector<std::pair<std::string, std::shared_ptr<NaviBarButton>>>& buttons() const { return _buttons; }

  // The touch handlers, as a touch ending on the button runs them.
  void homeTouched();
  void backTouched();
  void prevTouched();
  void nextTouched();
  void prevIntTouched();
  void nextIntTouched();
  void reloadTouched();
  void showTextTouched();
  void grammarTouched();
  void wordlistTouched();
  void videoTouched();

  std::string className() const override { return "NaviBar"; }

 private:
  void build();
  NaviBarButton::Handler handlerFor(const std::string& field);
  void applyRow(ScreenState state);
  void handleHome();
  void handleBack();
  void unwind();
  void step(int direction);
  void showTextHandle();
  void grammarRefHandle();
  void wordlistHandle();
  void togglePanel(PagePanel panel, const std::shared_ptr<NaviBarButton>& button, ScreenState openState);
  void deactivateExcept(const std::string& key);
  void closeVideoPlayer();

  engine::AssetManagerPtr _assets;
  engine::TextureAtlasPtr _atlas;
  bool _built = false;
  bool _refreshPending = false;
  std::shared_ptr<NaviBarButton> _home, _back, _prev, _next, _reload;
  std::vector<std::pair<std::string, std::shared_ptr<NaviBarButton>>> _buttons;
};

}  // namespace ebook
