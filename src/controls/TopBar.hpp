#pragma once
// The strip of 1024 by 70 points at the top of the stage: where in the book the user is
// (lesson text, unit number and unit details, or two object lines on a page), the logo
// and the link that open the publisher's web site, and the exit button with its
// tooltip. It builds itself once its folder has loaded; refreshes before that only
// remember what to show.
#include <memory>
#include <optional>
#include <string>

#include "controls/TopBarTexts.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/FrameClip.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

class ExitToolTip;

class TopBar : public engine::Sprite {
 public:
  using Settings = TopBarParams;
  static constexpr const char* FOLDER = "assets/topBar";
  static constexpr const char* BACKGROUND = "topBar_BG";
  static constexpr const char* LOGO = "logo";
  static constexpr const char* LINK = "URL";
  static constexpr const char* TOOLTIP = "tooltip";
  static constexpr const char* EXIT_ATLAS = "exit_button";
  static constexpr const char* EXIT_FRAMES = "exit_btn_";
  static constexpr double WIDTH = 1024;
  static constexpr double HEIGHT = 70;
  // The publisher's web site, which the logo and the link open (a setting).
  static std::string publisherSite;

  TopBar();
  ~TopBar() override;

  void handleTopBar(const std::optional<Settings>& params = std::nullopt);
  void setObjectDetailsTexts(const std::string& info1 = "", const std::string& info2 = "",
                             const std::string& unitDetails = "");
  void setTopBarUnitTitle(const std::string& text);
  void setTopBarUnitDetails(const std::string& text);
  void topBarLogoVisible(bool value);
  void topBarURLVisible(bool value);
  void topBarTextLessonVisible(bool value);
  void topBarUnitNoTextVisible(bool value);
  void topBarUnitDetailsTextVisible(bool value);

  // What the bar shows (also before it has built).
  const TopBarLook& look() const { return _look; }
  const std::string& objInfo1() const { return _objInfo1; }
  const std::string& objInfo2() const { return _objInfo2; }
  bool objInfo1Shown() const { return _objInfo1Shown; }
  bool objInfo2Shown() const { return _objInfo2Shown; }
  const std::string& unitDetails() const { return _look.unitDetails; }
  bool isBuilt() const { return _built; }

  engine::ImagePtr logo;
  engine::ImagePtr URL;
  engine::TextFieldPtr textLesson;
  engine::TextFieldPtr unitTitle;
  engine::TextFieldPtr unitDetailsText;
  engine::TextFieldPtr objInfo1Text;
  engine::TextFieldPtr objInfo2Text;
  engine::FrameClipPtr exitButton;
  std::shared_ptr<ExitToolTip> exitToolTip;

  // The exit button's action (public for the navigation tests).
  void exitTouched();
  std::string className() const override { return "TopBar"; }

 private:
  void build();
  void show();
  void linkTouched(engine::Event& e, engine::DisplayObject& target);
  void closeVideoPage();
  engine::AssetManagerPtr _assets;
  TopBarLook _look;
  std::string _objInfo1, _objInfo2;
  bool _objInfo1Shown = false, _objInfo2Shown = false;
  bool _built = false;
};

}  // namespace ebook
