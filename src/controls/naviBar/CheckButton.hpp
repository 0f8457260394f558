#pragma once
// The check button of the navigation bar: checks every checkable exercise of the open
// page, adds up their counters, plays the correct or wrong sound and, when the whole
// page is right, the celebration; pressed again it takes the checks back. Between
// checks the exercises ask it to re-evaluate itself, so its look says whether there is
// something to check: "enabled" while an answered item is unchecked, "pressed" while
// every answered item is checked, "disabled" when nothing is answered or all is solved.
#include <memory>
#include <string>
#include <vector>

#include "controls/naviBar/NaviBarButton.hpp"

namespace ebook {

class CheckButton : public NaviBarButton {
 public:
  // The handler is always the button's own (checkFunction).
  static std::shared_ptr<CheckButton> create(engine::TextureAtlasPtr atlas, const std::string& key,
                                             const std::string& startState, bool clipShown,
                                             ToolTipSettings toolTip = {"ToolTip"});
  CheckButton(engine::TextureAtlasPtr atlas, std::string key, ToolTipSettings toolTip);

  // The touch handler.
  void checkFunction();
  // Checks the open page.
  void checkEx();
  // Takes back the checks of the open page.
  void uncheckEx();
  void checkExercises(const std::vector<engine::DisplayObjectPtr>& list);
  // Re-evaluates the button from the open page's counters without checking anything.
  void handleCheckButton(bool skipBravo = false, bool traceable = true);

  // The number of exercises that the last check or re-evaluation selected.
  int exesToBeChecked = 0;

  // The show-all button, disabled with this one when the page is solved.
  void setShowAllButton(std::weak_ptr<NaviBarButton> button) { _showAll = std::move(button); }

  std::string className() const override { return "CheckButton"; }

 private:
  std::vector<engine::DisplayObjectPtr> select(const std::vector<engine::DisplayObjectPtr>& list) const;
  void solved(bool skipBravo);
  std::weak_ptr<NaviBarButton> _showAll;
  // One press never asks twice for the celebration: exercises re-evaluate the button
  // from inside their own checkAll, and the check asks again after its sums.
  int _checkDepth = 0;
  bool _bravoThisCheck = false;
};

}  // namespace ebook
