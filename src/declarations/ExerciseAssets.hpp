#pragma once
// Declarations of the files the exercise framework asks for: the pictures an exercise's
// configuration flags in its object folder, the optional files that feed the navigation
// bar, the frames of an item check button and the score box art the program carries.
#include <optional>
#include <string>
#include <vector>

#include "declarations/AssetDeclarations.hpp"

namespace ebook::files {

// <prefix>rubrik: the instruction strip across the top of the content area. Placed with
// its left edge at x, a strip centred on the page is 1024 - 2x wide (900 at most).
void declareRubrik(AssetDeclarations& out, const std::string& objectFolder, const std::string& prefix, double x = 62);
// <prefix>BG: the exercise's background picture, 800 by 440 or what of that fits the
// content area from its top-left corner (x, y; 112, 76 when the page gives no place) at
// the given scale. The picture remembers where it stands (placedX, placedY, placedScale).
void declareBackground(AssetDeclarations& out, const std::string& objectFolder, const std::string& prefix,
                       std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt, double scale = 1);

// What an object folder may add for the navigation bar: the page sound "obj<N>", the
// "showText" and "grammar" pictures. (The video description belongs to the video player.)
struct ObjectExtras {
  bool pageSound = false;
  std::string pageSoundWords;  // spoken in the placeholder; empty: a tone
  double pageSoundMs = 4000;
  bool showText = false;
  bool grammar = false;
};
void declareObjectExtras(AssetDeclarations& out, const std::string& objectFolder, int objNo, const ObjectExtras& extras);

// The four frames of an item check button (disabled, enabled, correct, wrong) as regions
// prefix + 0..3 of an atlas.
void declareCheckButtonFrames(AssetDeclarations& out, const std::string& folder, const std::string& atlas,
                              const std::string& prefix);

// The files the framework itself needs whatever the pages say: the score box atlas.
void declareExerciseFrameworkAssets(AssetDeclarations& out);

}  // namespace ebook::files
