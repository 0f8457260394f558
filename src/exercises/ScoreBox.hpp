#pragma once
// The score and the total of one or more checkable exercises of a page, "3 / 8", in a
// coloured box at the top right of the content area.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetManager.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextField.hpp"
#include "base/Unloadable.hpp"

namespace ebook {

class ExerciseBase;
class Scale9Image;

class ScoreBox : public engine::Sprite, public Unloadable {
 public:
  // The exercises are registered once the box's art has loaded (a later frame).
  explicit ScoreBox(std::vector<std::shared_ptr<ExerciseBase>> exercises, double x = 860, double y = 5, double width = 164,
                    double height = 55, std::string type = "aqua", std::string font = "VAG Rounded Std Bold",
                    double size = 19, std::uint32_t color = 0xFFFFFF, bool bold = false);
  static std::shared_ptr<ScoreBox> create(std::vector<std::shared_ptr<ExerciseBase>> exercises) {
    return std::make_shared<ScoreBox>(std::move(exercises));
  }
  ~ScoreBox() override;

  void addExercises(const std::vector<std::shared_ptr<ExerciseBase>>& exercises);
  // Registers a checkable exercise (a free writing exercise excepted), then updates.
  void addExercise(const std::shared_ptr<ExerciseBase>& exercise);
  // Sums score and total over the registered exercises that are checkable now.
  void updateScore();
  // Shows "correct / total".
  void setScore(int correct, int total);
  // Releases the text, the box, the art and the box itself; safe to call again.
  void unload() override;
  bool isUnloaded() const { return _unloaded; }

  int score() const { return _score; }
  int total() const { return _total; }
  std::string text() const { return _text ? _text->text() : std::string(); }
  const std::string& type() const { return _type; }
  std::size_t registeredCount() const { return _exercises.size(); }
  std::string className() const override { return "ScoreBox"; }

 private:
  void build();
  engine::TextFieldPtr _text;
  std::shared_ptr<Scale9Image> _box;
  std::string _type;
  int _width, _height;
  int _score = 0;
  int _total = 0;
  engine::AssetManagerPtr _assets;
  std::vector<std::weak_ptr<ExerciseBase>> _pending;
  std::vector<std::weak_ptr<ExerciseBase>> _exercises;
  bool _unloaded = false;
  bool _addedToStage = false;
};

using ScoreBoxPtr = std::shared_ptr<ScoreBox>;

}  // namespace ebook
