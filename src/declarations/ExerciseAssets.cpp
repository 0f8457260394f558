/*
 * Turns an exercise's configuration values into asset declarations. The functions fill picture,
 * frame or sound records and hand them to the AssetDeclarations passed in, which collects them;
 * nothing is written to disk here. Background sizes are worked out from a content area that ends
 * at 1024 across and 582 down.
 */
#include "declarations/ExerciseAssets.hpp"

#include <algorithm>
#include <cmath>

#include "exercises/ScoreBoxAssets.hpp"
#include "exercises/ScoreBoxType.hpp"

namespace ebook::files {

void declareRubrik(AssetDeclarations& out, const std::string& objectFolder, const std::string& prefix, double x) {
  DeclaredPicture p;
  p.folder = objectFolder;
  p.name = prefix + "rubrik";
  // The strip leaves x free on both sides: 62 gives 900, 100 gives 824, and 480 gives 64, which is
  // raised to 80.
  p.width = static_cast<int>(std::clamp(1024 - 2 * std::round(x), 80.0, 900.0));
  p.height = 56;
  p.look = "button";
  out.picture(p);
}

void declareBackground(AssetDeclarations& out, const std::string& objectFolder, const std::string& prefix,
                       std::optional<double> x, std::optional<double> y, double scale) {
  DeclaredPicture p;
  p.folder = objectFolder;
  p.name = prefix + "BG";
  // Keeps a zero or negative scale out of the divisions below.
  const double k = scale > 0 ? scale : 1;
  // With no place and scale 1 the room is 912 by 506, cut to 800 by 440; at scale 2 it is 456 by
  // 253 and stays so.
  p.width = static_cast<int>(std::clamp(std::floor((1024 - x.value_or(112)) / k), 120.0, 800.0));
  p.height = static_cast<int>(std::clamp(std::floor((582 - y.value_or(76)) / k), 80.0, 440.0));
  p.label = "picture";
  p.look = "background";
  p.placedX = x.value_or(0);
  p.placedY = y.value_or(0);
  p.placedScale = scale;
  // Unclamped, as a full-size picture fills the box; 4096 a side at most.
  p.layoutWidth = static_cast<int>(std::clamp(std::floor((1024 - x.value_or(112)) / k), 120.0, 4096.0));
  p.layoutHeight = static_cast<int>(std::clamp(std::floor((582 - y.value_or(76)) / k), 80.0, 4096.0));
  out.picture(p);
}

void declareObjectExtras(AssetDeclarations& out, const std::string& objectFolder, int objNo, const ObjectExtras& extras) {
  if (extras.pageSound) {
    DeclaredSound s;
    s.folder = objectFolder;
    // An objNo of 7 gives "obj7"; the two pictures below have fixed names, so a folder holds one
    // of each.
    s.name = "obj" + std::to_string(objNo);
    s.minMs = extras.pageSoundMs;
    s.words = extras.pageSoundWords;
    out.sound(s);
  }
  if (extras.showText) {
    DeclaredPicture p;
    p.folder = objectFolder;
    p.name = "showText";
    p.width = 700;
    p.height = 500;
    p.label = "Text";
    p.look = "photo";
    out.picture(p);
  }
  if (extras.grammar) {
    DeclaredPicture p;
    p.folder = objectFolder;
    p.name = "grammar";
    p.width = 700;
    p.height = 500;
    p.label = "Grammar";
    p.look = "photo";
    out.picture(p);
  }
}

void declareCheckButtonFrames(AssetDeclarations& out, const std::string& folder, const std::string& atlas,
                              const std::string& prefix) {
  DeclaredFrames f;
  f.folder = folder;
  f.atlas = atlas;
  f.prefix = prefix;
  f.count = 4;
  f.width = 40;
  f.height = 40;
  f.label = "check";
  // Matched to the frames by index, so the order has to follow prefix + 0 to prefix + 3.
  f.frameLabels = {"-", "?", "ok", "x"};
  out.frames(f);
}

void declareExerciseFrameworkAssets(AssetDeclarations& out) {
  for (const char* type : ScoreBoxType::ALL) {
    DeclaredPicture p;
    p.folder = ScoreBoxAssets::FOLDER;
    p.atlas = ScoreBoxAssets::ATLAS;
    p.name = std::string(ScoreBoxAssets::TEXTURE_PREFIX) + type;
    p.width = ScoreBoxAssets::BOX_WIDTH;
    p.height = ScoreBoxAssets::BOX_HEIGHT;
    // A space, because an empty label would have the name drawn on the box.
    p.label = " ";
    p.look = "button";
    out.picture(p);
  }
}

}  // namespace ebook::files
