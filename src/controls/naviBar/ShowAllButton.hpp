#pragma once
// The show-all button: shows and hides the answers of all exercises of the open page.
// While the answers are shown the check button is "disabled"; hiding them gives it back
// the state it had.
#include <memory>
#include <string>

#include "controls/naviBar/NaviBarButton.hpp"

namespace ebook {

class ShowAllButton : public NaviBarButton {
 public:
  static std::shared_ptr<ShowAllButton> create(engine::TextureAtlasPtr atlas, const std::string& key,
                                               const std::string& startState, bool clipShown,
                                               ToolTipSettings toolTip = {"Show All"});
  ShowAllButton(engine::TextureAtlasPtr atlas, std::string key, ToolTipSettings toolTip);

  // The touch handler.
  void showAllFunction();
  // Sets the button for the open page: "enabled" when its first exercise with show-all
  // is not a free writing exercise.
  void initButton();

  void setCheckButton(std::weak_ptr<NaviBarButton> button) { _check = std::move(button); }
  std::string checkState() const { return _checkState ? toText(*_checkState) : ""; }

  std::string className() const override { return "ShowAllButton"; }

 private:
  void forEachExercise(bool show);
  std::weak_ptr<NaviBarButton> _check;
  std::optional<ButtonState> _checkState;
};

}  // namespace ebook
