#pragma once
// A target of the picture drag-and-drop exercise: the empty-target picture, fully
// transparent while a copy lies under it (it still takes the touches over its area).
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/display/Image.hpp"
#include "exercises/CheckableItem.hpp"
#include "exercises/ExerciseCheckButton.hpp"
#include "exercises/drag/DragPictureObject.hpp"

namespace ebook {

class DropPictureObject : public engine::Image, public CheckableItem {
 public:
  // The copy on a target: its source and its copy number.
  struct Occupant {
    int source = 0;
    int copy = 0;
  };

  // i counts from 1; the picture's natural size times scale.
  DropPictureObject(const engine::TexturePtr& picture, int i, int answer, double x, double y, double scale);

  int i;
  int answer;
  bool occupied = false;
  bool solved = false;
  bool checked = false;
  std::optional<Occupant> occupiedBy;
  // What shows the target's check state: its check button, the copy on it, its reward
  // image, and the glow colours.
  ExerciseCheckButtonPtr checkButton;
  std::weak_ptr<DragPictureObject> copy;
  engine::ImagePtr reward;
  std::uint32_t correctColor = 0x6DB31A;
  std::uint32_t wrongColor = 0xE30013;

  bool isAnswered() const override { return occupied; }
  bool isSolved() const override { return occupied && solved; }
  bool isChecked() const override { return checked; }
  // Checked: "correct" or "wrong", the copy's glow, the reward image of a right one, no
  // touches. Unchecked: "enabled", no glow, no reward image, touches again.
  void setChecked(bool on) override;

  std::string className() const override { return "DropPictureObject"; }
};

using DropPictureObjectPtr = std::shared_ptr<DropPictureObject>;

}  // namespace ebook
