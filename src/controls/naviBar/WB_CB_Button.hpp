#pragma once
// The switch between a coursebook unit and the activity book unit of the same number.
// Its four frames: 0 to the coursebook (enabled), 1 to the coursebook (disabled), 2 to
// the activity book (enabled), 3 to the activity book (disabled); its state setter
// chooses frame and tooltip by where the user is.
#include <functional>
#include <memory>
#include <string>

#include "controls/naviBar/NaviBarButton.hpp"

namespace ebook {

class WB_CB_Button : public NaviBarButton {
 public:
  static constexpr const char* TO_ACTIVITY_BOOK = "Activity Book";
  static constexpr const char* TO_COURSEBOOK = "Coursebook";

  static std::shared_ptr<WB_CB_Button> create(engine::TextureAtlasPtr atlas, const std::string& key,
                                              const std::string& startState, bool clipShown,
                                              ToolTipSettings toolTip = {"Workbook"});
  WB_CB_Button(engine::TextureAtlasPtr atlas, std::string key, ToolTipSettings toolTip);

  using NaviBarButton::setState;
  void setState(ButtonState state) override;
  // The touch handler.
  void cbWbListener();
  // Unloads the open page (the bar's unloadObj).
  std::function<void()> unloadObj;

  std::string className() const override { return "WB_CB_Button"; }

 protected:
  const char* stateErrorTrace() const override { return "WB-CB Button, State does not exist."; }

 private:
  void loadSection();
  void loadUnit();
};

}  // namespace ebook
