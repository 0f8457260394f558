/*
 * Runs the checking tests' exercises without real lessons. Items are answered by direct calls:
 * answer and takeBack set the item's flags, let its button follow, then have the shared rules
 * recount. A finished tap on a button reaches the same rules. The items exist once presentExercise
 * has run, so both calls need a built exercise.
 */
#include "FakeCheckableExercise.hpp"

namespace exercise_testing {

FakeCheckableExercise::FakeCheckableExercise(int items)
    : ExerciseBase("tests.FakeCheckableExercise"), _n(items), _rules(*this, [this] {
        // Gathers the pointers afresh at each call, because items is still empty while the
        // constructor runs. Ownership stays with items.
        std::vector<ebook::CheckableItem*> v;
        for (auto& i : this->items) v.push_back(i.get());
        return v;
      }) {
  _isCheckable = true;
  _hasShowAll = true;
  _totalNum = items;
  loadAssets();
}

std::vector<engine::TexturePtr> FakeCheckableExercise::frames() {
  return {engine::Texture::fromColor(40, 40, 0xFF888888), engine::Texture::fromColor(40, 40, 0xFF3366FF),
          engine::Texture::fromColor(40, 40, 0xFF22AA22), engine::Texture::fromColor(40, 40, 0xFFDD2222)};
}

void FakeCheckableExercise::addToStage() {
  ++built;
  setParameters(*assets);
  presentExercise();
}

void FakeCheckableExercise::presentExercise() {
  initCustomTxts();
  auto shared = frames();
  for (int i = 0; i < _n; ++i) {
    auto item = std::make_unique<Item>();
    // Moving the unique_ptr into items leaves the Item where it is, so the listener's pointer
    // stays valid.
    Item* raw = item.get();
    item->button = ebook::ExerciseCheckButton::create(
        shared, i + 1, buttonX(i), 500, 1,
        [this, raw](engine::Event& e) {
          if (ebook::ItemChecking::endedTouch(e, raw->button.get())) _rules.checkButtonTapped(*raw);
        },
        engine::TouchEvent::TOUCH, ebook::ExerciseCheckButton::DISABLED, false);
    addChild(item->button);
    items.push_back(std::move(item));
  }
  _rules.recount(false);
  ExerciseBase::presentExercise();
}

void FakeCheckableExercise::answer(int i, bool right) {
  Item& item = *items[i];
  item.answered = true;
  item.right = right;
  ebook::ItemChecking::followAnswer(*item.button, true);
  _rules.recount(false);
}

void FakeCheckableExercise::takeBack(int i) {
  Item& item = *items[i];
  // right may keep its old value, since isSolved also asks for answered.
  item.answered = false;
  ebook::ItemChecking::followAnswer(*item.button, false);
  _rules.recount(false);
}

FakeWritingExercise::FakeWritingExercise(bool free, int sentences)
    : ExerciseBase("tests.FakeWritingExercise"), _free(free), _sentences(sentences) {
  _isCheckable = !free;
  loadAssets();
}

void FakeWritingExercise::presentExercise() {
  _totalNum = _sentences;
  ExerciseBase::presentExercise();
}

}  // namespace exercise_testing
