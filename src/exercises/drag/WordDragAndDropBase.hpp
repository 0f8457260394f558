#pragma once
// What the two word drag-and-drop exercises share: a word bank of slots, each with a
// stack of copies (chips) of its word, gaps that take one word each, a check button per
// gap and an answer overlay per gap. Nothing is dragged: the learner taps a chip, then
// a gap; a filled gap is tapped to take its word again, to move it or to send it back.
//
// Configuration, before the folders have loaded, group by group and in this order
// (the first list of a group makes the records, later lists add to them):
//   setDropMCsXY, setDropMCsDimensions, setDropMCsTexts, setDropMCsTimes;
//   setHitMCsXY, setHitMCsDimensions, setAnswers (the subclass's), setHitButtonsXY,
//   setHitButtonsScale; setFinalTexts; setTextsFormat (required), setTextsColors,
//   setDrBackground, filterColor, addClickBG.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TextureAtlas.hpp"
#include "engine/display/FrameClip.hpp"
#include "exercises/ClickBG.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/ItemChecking.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"
#include "exercises/drag/DragBaseObject.hpp"
#include "exercises/drag/DragObject.hpp"
#include "exercises/drag/DropObject.hpp"

namespace ebook {

class WordDragAndDropBase : public ExerciseBase, public CheckAllCapable, public ShowAllCapable {
 public:
  using XY = std::array<double, 2>;

  static constexpr const char* FILES_PREFIX = "dnd_";
  static constexpr const char* FOLDER = "assets/exercises/DragAndDrop";
  static constexpr const char* ATLAS = "DragAndDrop";
  static constexpr const char* SLOT_PICTURE = "dnd_dr0";
  static constexpr const char* CHIP_PICTURE = "dnd_dr1";
  static constexpr const char* HIGHLIGHT_PICTURE = "dnd_hitBG";
  // Frame mode takes every texture whose name begins with this, in name order.
  static constexpr const char* GAP_FRAMES_PREFIX = "dnd_dr";
  static constexpr const char* CHECK_BUTTON_PREFIX = "dnd_CheckButton_";
  static constexpr std::uint32_t CORRECT_COLOR = 0x33A700;

  // Slots.
  void setDropMCsXY(const std::vector<XY>& positions);
  void setDropMCsDimensions(const std::vector<XY>& sizes);
  void setDropMCsTexts(const std::vector<std::string>& texts);
  void setDropMCsTimes(const std::vector<int>& times);
  // Gaps; the first sets totalNum.
  void setHitMCsXY(const std::vector<XY>& positions);
  void setHitMCsDimensions(const std::vector<XY>& sizes);
  void setHitButtonsXY(const std::vector<XY>& positions);
  void setHitButtonsScale(const std::vector<double>& scales);

  void setTextsFormat(const std::string& font, double size, bool bold = false);
  // The correct colour is always CORRECT_COLOR; the argument is not used.
  void setTextsColors(std::uint32_t normal, std::uint32_t correct, std::uint32_t wrong, std::uint32_t disabled,
                      std::uint32_t show);
  void setDrBackground(bool on) { _drBackground = on; }
  bool drBackground() const { return _drBackground; }
  // The selection glow; pages set 0x0000FF.
  std::uint32_t filterColor = 0x000000;
  void addClickBG(const ClickBGPtr& catcher, bool addToExercise = true, bool addListener = true);

  void checkAll() override;
  void uncheckAll() override;
  void showAll() override;
  void hideAll() override;

  void addToStage() override;
  void presentExercise() override;
  void unload() override;

  // What was built, for the page and for tests.
  const std::vector<DragBaseObjectPtr>& slots() const { return _slots; }
  const std::vector<std::vector<DragObjectPtr>>& chips() const { return _chips; }
  const std::vector<DropObjectPtr>& gaps() const { return _gaps; }
  const std::vector<engine::FrameClipPtr>& gapButtons() const { return _gapButtons; }
  const std::vector<DropObjectPtr>& overlays() const { return _overlays; }
  const std::vector<engine::FrameClipPtr>& overlayButtons() const { return _overlayButtons; }
  DragObject* currDrag() const { return _currDrag; }
  int dropFlag() const { return _dropFlag; }
  std::uint32_t normalColor() const { return _normalColor; }
  std::uint32_t correctColor() const { return CORRECT_COLOR; }
  std::uint32_t wrongColor() const { return _wrongColor; }
  std::uint32_t disabledColor() const { return _disabledColor; }
  std::uint32_t showColor() const { return _showColor; }

 protected:
  // categoryLayout: the chip is the slot's size and the slot's picture 2 points larger
  // (the categories exercise); otherwise the chip is the larger one.
  WordDragAndDropBase(std::string qualifiedName, nlohmann::json notifications, std::string notificationText,
                      bool categoryLayout);

  // A gap (overlay false) or an answer overlay of gap i, of the subclass's kind, with
  // its answers set.
  virtual DropObjectPtr makeGap(int i, double width, double height, const engine::TextFormat& format,
                                const std::vector<engine::TexturePtr>& frames, const engine::TexturePtr& highlight,
                                bool overlay) = 0;
  // The text of gap i's answer overlay.
  virtual std::string overlayText(int i) const = 0;
  int gapCount() const { return static_cast<int>(_gapRecords.size()); }

 private:
  struct SlotRecord {
    XY position{0, 0};
    XY size{0, 0};
    std::string text;
    int times = 0;
  };
  struct GapRecord {
    XY position{0, 0};
    XY size{0, 0};
    XY buttonPosition{0, 0};
    double buttonScale = 1;
  };

  void chipTapped(DragObject* chip);
  void slotTapped(DragBaseObject* slot);
  void gapTapped(int i);
  void catcherTapped();
  void checkButtonTapped(int i);

  // hitActive: the chip into gap i, or gap i's word back to the bank.
  void place(DragObject& chip, int i);
  void returnWord(int i);
  void removeChipGlows();
  void removeGapHighlights();
  // Ends the selection, keeping every word where it is.
  void endSelection();
  DragObject* chipOf(const DropObject& gap) const;
  engine::TextFormat format(std::uint32_t color) const;

  bool _categoryLayout;
  std::vector<SlotRecord> _slotRecords;
  std::vector<GapRecord> _gapRecords;
  std::optional<std::string> _font;
  double _fontSize = 20;
  bool _fontBold = false;
  std::uint32_t _normalColor = 0x000000;
  std::uint32_t _wrongColor = 0xE30013;
  std::uint32_t _disabledColor = 0x888888;
  std::uint32_t _showColor = 0x0000FF;
  bool _drBackground = false;
  ClickBGPtr _clickBG;
  bool _clickBGAdd = true;
  bool _clickBGListen = true;
  bool _clickBGAdded = false;

  engine::TextureAtlasPtr _atlas;
  std::vector<DragBaseObjectPtr> _slots;
  std::vector<std::vector<DragObjectPtr>> _chips;
  std::vector<DropObjectPtr> _gaps;
  std::vector<engine::FrameClipPtr> _gapButtons;
  std::vector<DropObjectPtr> _overlays;
  std::vector<engine::FrameClipPtr> _overlayButtons;
  DragObject* _currDrag = nullptr;
  int _dropFlag = -1;
  bool _showingAll = false;
  ItemChecking _checking;
};

}  // namespace ebook
