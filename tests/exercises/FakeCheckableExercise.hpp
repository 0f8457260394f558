#pragma once
// A checkable exercise of n items, each with its own check button in a row, that follows
// the shared checking rules. The test answers items directly.
#include <memory>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/ExerciseCheckButton.hpp"
#include "exercises/ItemChecking.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/FreeWritingCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"

namespace exercise_testing {

class FakeCheckableExercise : public ebook::ExerciseBase, public ebook::CheckAllCapable, public ebook::ShowAllCapable {
 public:
  struct Item : ebook::CheckableItem {
    bool answered = false, right = false, checked = false, locked = false;
    ebook::ExerciseCheckButtonPtr button;
    bool isAnswered() const override { return answered; }
    bool isSolved() const override { return answered && right; }
    bool isChecked() const override { return checked; }
    void setChecked(bool c) override {
      checked = c;
      locked = c;
      ebook::ItemChecking::showCheckState(*button, c, isSolved());
    }
  };

  explicit FakeCheckableExercise(int items);
  static std::vector<engine::TexturePtr> frames();
  // Button i stands at (buttonX(i), 500), 40 by 40.
  static double buttonX(int i) { return 100 + i * 60; }

  void addToStage() override;
  void presentExercise() override;
  void answer(int i, bool right);
  void takeBack(int i);
  void checkAll() override { _rules.checkAll(); }
  void uncheckAll() override { _rules.uncheckAll(); }
  void showAll() override {}
  void hideAll() override {}

  std::vector<std::unique_ptr<Item>> items;
  int built = 0;

 private:
  int _n;
  ebook::ItemChecking _rules;
};

// A writing exercise that can be free: checkable only when not.
class FakeWritingExercise : public ebook::ExerciseBase, public ebook::FreeWritingCapable {
 public:
  explicit FakeWritingExercise(bool free, int sentences);
  bool isFree() const override { return _free; }
  void setFree(bool f) {
    _free = f;
    _isCheckable = !f;
  }
  void addToStage() override { presentExercise(); }
  void presentExercise() override;

 private:
  bool _free;
  int _sentences;
};

}  // namespace exercise_testing
