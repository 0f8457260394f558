/*
 * Declares the placeholder art that the exercises of each kind share, one helper per kind, all
 * adding to the same declarations object. Folder, atlas and picture names come from the exercise
 * classes' own constants, so a name changed there carries over to the art here. The helpers do not
 * depend on each other's results. Kinds with a check button leave its frames to one common
 * function, given the kind's own prefix.
 */
#include "demo/InteractiveExerciseAssets.hpp"

#include <string>

#include "declarations/ExerciseAssets.hpp"
#include "exercises/choose/MultipleChoiceExercise.hpp"
#include "exercises/colour/ColorClickExercise.hpp"
#include "exercises/drag/DragAndDropPicturesExercise.hpp"
#include "exercises/drag/WordDragAndDropBase.hpp"
#include "exercises/match/MatchingExercise.hpp"

namespace ebook {

namespace {
void declareWordDragAndDrop(AssetDeclarations& out) {
  using W = WordDragAndDropBase;
  const std::string folder = W::FOLDER, atlas = W::ATLAS;
  // Slot, chip and, in frame mode, the gap's correct and wrong looks: frames 0 to 3 of
  // the gap prefix.
  out.picture({.folder = folder, .name = W::SLOT_PICTURE, .width = 120, .height = 40, .atlas = atlas, .label = " "});
  out.picture({.folder = folder, .name = W::CHIP_PICTURE, .width = 120, .height = 40, .atlas = atlas, .label = " ",
               .look = "button"});
  // The index is appended to the prefix as text, so each look is declared as a single picture with
  // its own name instead of through a frames declaration.
  out.picture({.folder = folder, .name = std::string(W::GAP_FRAMES_PREFIX) + "2", .width = 120, .height = 40,
               .atlas = atlas, .label = " ", .look = "button"});
  out.picture({.folder = folder, .name = std::string(W::GAP_FRAMES_PREFIX) + "3", .width = 120, .height = 40,
               .atlas = atlas, .label = " ", .look = "button"});
  out.picture({.folder = folder, .name = W::HIGHLIGHT_PICTURE, .width = 120, .height = 40, .atlas = atlas,
               .label = " ", .look = "outline"});
  files::declareCheckButtonFrames(out, folder, atlas, W::CHECK_BUTTON_PREFIX);
}

// Only the check button is declared for this kind here; no picture to drag and no target is among
// the shared art.
void declarePictureDragAndDrop(AssetDeclarations& out) {
  using P = DragAndDropPicturesExercise;
  files::declareCheckButtonFrames(out, P::FOLDER, P::ATLAS, P::CHECK_BUTTON_PREFIX);
}

void declareMatching(AssetDeclarations& out) {
  using M = MatchingExercise;
  const std::string folder = M::FOLDER, atlas = M::ATLAS;
  // The three prefixes get identical pairs of frames, six frames in all. The description is built
  // afresh on each pass, so nothing carries over from one prefix to the next.
  for (const char* prefix : {M::START_FRAMES, M::END_FRAMES, M::END2_FRAMES}) {
    DeclaredFrames f;
    f.folder = folder;
    f.atlas = atlas;
    f.prefix = prefix;
    f.count = 2;
    f.width = 30;
    f.height = 30;
    f.label = " ";
    // One label per frame, in frame order, so the list must grow with the count: the first frame
    // shows a blank and the second a star, which lets the two be told apart on screen.
    f.frameLabels = {" ", "*"};
    out.frames(f);
  }
  files::declareCheckButtonFrames(out, folder, atlas, M::CHECK_BUTTON_PREFIX);
}

void declareMultipleChoice(AssetDeclarations& out) {
  using C = MultipleChoiceExercise;
  const std::string folder = C::FOLDER, atlas = C::ATLAS;
  // Every page marks its choices with the rectangle of colour 3; the line and the other
  // colours are there for pages that ask for them.
  for (int colour = 1; colour <= 4; ++colour) {
    // Names come from the exercise's own markName, so they match what it builds for the same shape
    // and colour. Colours count from 1 to 4 inclusive, giving eight pictures: a rectangle and a
    // line for each.
    out.picture({.folder = folder, .name = C::markName("rectangle", colour), .width = 60, .height = 40,
                 .atlas = atlas, .label = "", .look = "outline"});
    out.picture({.folder = folder, .name = C::markName("line", colour), .width = 60, .height = 30, .atlas = atlas,
                 .label = "", .look = "outline"});
  }
  files::declareCheckButtonFrames(out, folder, atlas, C::CHECK_BUTTON_PREFIX);
}

void declareColouring(AssetDeclarations& out) {
  using K = ColorClickExercise;
  // Fill and border are separate pictures of the same 40 by 40 size, so the outline fits exactly
  // around the fill when one is laid over the other.
  out.picture({.folder = K::FOLDER, .name = K::SWATCH_FILL, .width = 40, .height = 40, .atlas = K::ATLAS,
               .label = " ", .look = "blank"});
  out.picture({.folder = K::FOLDER, .name = K::SWATCH_BORDER, .width = 40, .height = 40, .atlas = K::ATLAS,
               .label = " ", .look = "outline"});
}
}  // namespace

void declareInteractiveExerciseAssets(AssetDeclarations& out) {
  declareWordDragAndDrop(out);
  declarePictureDragAndDrop(out);
  declareMatching(out);
  declareMultipleChoice(out);
  declareColouring(out);
}

}  // namespace ebook
