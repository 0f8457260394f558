#pragma once
// The base of every exercise and game. This marker holds what the shell relies on until
// the exercise framework brings the full base: it is a sprite that pages register when
// they add it, it queues custom texts, and it releases itself with `unload`.
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextField.hpp"
#include "utilities/Unloadable.hpp"

namespace ebook {

class ExerciseBase : public engine::Sprite, public Unloadable {
 public:
  ExerciseBase() { setName("ExerciseBase"); }
  // Texts queued with Tools::addCustomText, drawn when the exercise builds.
  std::vector<engine::TextFieldPtr> customTxts;
  void unload() override;
  std::string className() const override { return "ExerciseBase"; }
};

}  // namespace ebook
