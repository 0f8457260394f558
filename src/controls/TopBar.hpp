#pragma once
// Stand-in for the top bar until the screens land: the 1024 by 70 strip at the top of
// the stage with the operations the screens and pages call. It keeps the texts it is
// given; the real bar draws them, with its logo, link and exit button.
#include <memory>
#include <optional>
#include <string>

#include "engine/display/DisplayObject.hpp"

namespace ebook {

class TopBar : public engine::Sprite {
 public:
  // A section screen's settings record.
  struct Settings {
    bool URL = true;
    bool Logo1 = true;
    bool Logo2 = false;
    std::string textLesson;
    std::string unitTitle;
    std::string unitDetails;
  };

  TopBar();
  void handleTopBar(const std::optional<Settings>& params = std::nullopt);
  void setObjectDetailsTexts(const std::string& info1 = "", const std::string& info2 = "", const std::string& unitDetails = "");

  const std::string& objInfo1() const { return _objInfo1; }
  const std::string& objInfo2() const { return _objInfo2; }
  const std::string& unitDetails() const { return _unitDetails; }
  std::string className() const override { return "TopBar"; }

 private:
  std::string _objInfo1, _objInfo2, _unitDetails;
};

}  // namespace ebook
