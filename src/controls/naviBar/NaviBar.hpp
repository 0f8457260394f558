#pragma once
// Stand-in for the navigation bar of the open book until it lands: it sits at
// (0, 652) of its layer, stores the screen identifier on every refresh and keeps the
// fields others read. Its buttons, audio player and actions come with the real bar.
#include <memory>

#include <pugixml.hpp>

#include "engine/display/DisplayObject.hpp"

namespace ebook {

class MyVideoPlayer;

class NaviBar : public engine::Sprite {
 public:
  static constexpr double NAVIBAR_X = 0;
  static constexpr double NAVIBAR_Y = 652;

  NaviBar();
  // Stores the screen identifier in the home container's currentScreenID.
  void handleNaviBar();
  void disableNaviBar() {}
  void listenersActive(bool active, bool navigation = true, bool exerciseBtns = true, bool rest = true);
  void unload();

  bool listenersOn() const { return _listenersOn; }
  // The video description of the open page and the player the bar opened.
  std::shared_ptr<pugi::xml_document> videoXML;
  std::shared_ptr<MyVideoPlayer> videoPlayer;
  std::string className() const override { return "NaviBar"; }

 private:
  bool _listenersOn = true;
};

}  // namespace ebook
