#pragma once
// Lines from start points to end points over a picture: the learner touches a start,
// then an end, and a line joins their centres. One end may need several starts and one
// start may serve several ends. Each end has its own check button; show-all draws the
// answer lines.
//
// Configuration, before the folders have loaded and in this order: setStartsXY,
// setStartsScale, setEndsXY, setEndsScale, setEndsCheckButtonsXY,
// setEndsCheckButtonsScale, setAnswers; then, optional, addClickBG and setColorLines.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/TextureAtlas.hpp"
#include "exercises/ClickBG.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/ItemChecking.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"
#include "exercises/match/MatchingEndObject.hpp"
#include "exercises/match/MatchingLine.hpp"
#include "exercises/match/MatchingStartObject.hpp"

namespace ebook {

class MatchingExercise : public ExerciseBase, public CheckAllCapable, public ShowAllCapable {
 public:
  using XY = std::array<double, 2>;

  static constexpr const char* FILES_PREFIX = "match_";
  static constexpr const char* FOLDER = "assets/exercises/Matching";
  static constexpr const char* ATLAS = "Matching";
  static constexpr const char* START_FRAMES = "match_start_";
  static constexpr const char* END_FRAMES = "match_end_";
  // The ends of one screen use the other end marker.
  static constexpr const char* END2_FRAMES = "match_end2_";
  static constexpr const char* END2_SCREEN = "0|1|8|unit|26|1|6";
  static constexpr const char* CHECK_BUTTON_PREFIX = "match_CheckButton_";

  struct LineColors {
    std::uint32_t drawn = 0x0072BC;
    std::uint32_t correct = 0x00FF00;
    std::uint32_t wrong = 0xDC4C3C;
    std::uint32_t answer = 0x0072BC;
  };

  explicit MatchingExercise(nlohmann::json notifications = nullptr, std::string notificationText = "Notification");
  static std::shared_ptr<MatchingExercise> create(nlohmann::json notifications = nullptr,
                                                  std::string notificationText = "Notification") {
    return std::make_shared<MatchingExercise>(std::move(notifications), std::move(notificationText));
  }

  void setStartsXY(const std::vector<XY>& centres);
  void setStartsScale(const std::vector<double>& scales);
  // Sets totalNum.
  void setEndsXY(const std::vector<XY>& centres);
  void setEndsScale(const std::vector<double>& scales);
  void setEndsCheckButtonsXY(const std::vector<XY>& corners);
  void setEndsCheckButtonsScale(const std::vector<double>& scales);
  // Per end the 1-based starts that belong to it; a start named twice counts once.
  void setAnswers(const std::vector<std::vector<int>>& answers);
  void addClickBG(const ClickBGPtr& catcher, bool addToExercise = true, bool addListener = true);
  // Replaces all four colours; a colour left out takes 0x0072BC, 0x33A700, 0xDC4C3C and
  // 0x0072BC in turn.
  void setColorLines(std::uint32_t drawn = 0x0072BC, std::uint32_t correct = 0x33A700, std::uint32_t wrong = 0xDC4C3C,
                     std::uint32_t answer = 0x0072BC);
  const LineColors& lineColors() const { return _colors; }

  // Removes the line between a start and an end (indexes from 0); unless all lines of
  // the end go, no start and no end stays selected.
  void removeLine(int start, int end, bool removeAll = false);

  void checkAll() override;
  void uncheckAll() override;
  void showAll() override;
  void hideAll() override;

  void addToStage() override;
  void presentExercise() override;
  void unload() override;

  const std::vector<MatchingStartObjectPtr>& starts() const { return _starts; }
  const std::vector<MatchingEndObjectPtr>& ends() const { return _ends; }
  const std::vector<MatchingLinePtr>& lines() const { return _lines; }
  const std::vector<MatchingLinePtr>& linesCheck() const { return _linesCheck; }
  const std::vector<MatchingLinePtr>& linesSolution() const { return _linesSolution; }
  const std::vector<ExerciseCheckButtonPtr>& solutionBtns() const { return _solutionBtns; }
  MatchingStartObject* currStart() const { return _currStart; }
  MatchingEndObject* currEnd() const { return _currEnd; }
  const std::shared_ptr<engine::Sprite>& linesSpr() const { return _linesSpr; }
  std::string className() const override { return "MatchingExercise"; }

 private:
  struct PointRecord {
    XY centre{0, 0};
    double scale = 1;
    XY buttonCorner{0, 0};
    double buttonScale = 1;
    std::vector<int> answers;
  };

  void startTapped(MatchingStartObject& start);
  void endTapped(MatchingEndObject& end);
  void catcherTapped();
  void checkButtonTapped(MatchingEndObject& end);
  void drawLine(MatchingStartObject& start, MatchingEndObject& end);
  int lineIndex(int start, int end) const;
  // Shows the drawn or the check lines of one end.
  void showLinesOf(const MatchingEndObject& end, bool checkLines);
  // The end's touches and lines after its check state changed.
  void followCheck(MatchingEndObject& end);
  void deselectStarts();
  void deselectEnds();
  void setEndListening(MatchingEndObject& end, bool on);
  void refresh(bool scoreBox) { _checking.recount(scoreBox); }

  std::vector<PointRecord> _startRecords;
  std::vector<PointRecord> _endRecords;
  LineColors _colors;
  ClickBGPtr _clickBG;
  bool _clickBGAdd = true;
  bool _clickBGListen = true;
  bool _clickBGAdded = false;

  engine::TextureAtlasPtr _atlas;
  std::shared_ptr<engine::Sprite> _linesSpr;
  std::vector<MatchingStartObjectPtr> _starts;
  std::vector<MatchingEndObjectPtr> _ends;
  std::vector<MatchingLinePtr> _lines;
  std::vector<MatchingLinePtr> _linesCheck;
  std::vector<MatchingLinePtr> _linesSolution;
  std::vector<ExerciseCheckButtonPtr> _solutionBtns;
  MatchingStartObject* _currStart = nullptr;
  MatchingEndObject* _currEnd = nullptr;
  bool _showingAll = false;
  ItemChecking _checking;
};

}  // namespace ebook
