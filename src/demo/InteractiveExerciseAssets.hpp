#pragma once
// Declarations of the shared art of the interactive exercises, for the demo book: the
// atlases under "assets/exercises" of the word and picture drag-and-drop, matching,
// multiple-choice and colouring exercises.
#include "declarations/AssetDeclarations.hpp"

namespace ebook {

void declareInteractiveExerciseAssets(AssetDeclarations& out);

}  // namespace ebook
