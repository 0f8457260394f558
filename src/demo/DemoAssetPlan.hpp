#pragma once
// What the generator will write for a set of declarations: every output path relative
// to the application folder, atlases grouped by folder and atlas name, duplicates
// merged, and a hash that changes whenever any output would change. Paths that would
// leave the application folder are refused.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "declarations/AssetDeclarations.hpp"
#include "demo/PlaceholderPainter.hpp"

namespace ebook {

struct PlannedPicture {
  std::string path;  // folder/name.png (or .jpg)
  PlaceholderSpec spec;
};

struct PlannedAtlas {
  std::string folder;
  std::string name;
  std::vector<std::pair<std::string, PlaceholderSpec>> regions;  // by region name
  // Regions placed from a point inside them (their art reaches left of and above where
  // they are put): that point, in the region's pixels, by region name.
  std::map<std::string, std::pair<int, int>> origins;
  std::string pngPath() const;
  std::string xmlPath() const;
};

struct PlannedSound {
  std::string path;  // folder/name.mp3
  double minMs = 0;
  std::string words;
};

struct PlannedFile {
  std::string path;
  std::string contents;
};

struct PlannedVideo {
  std::string path;
  std::string captionPath;  // empty: no captions
  double seconds = 3;
  int width = 640;
  int height = 360;
  std::string label;
  std::vector<std::string> captionLines;
};

class DemoAssetPlan {
 public:
  // Bumped whenever the generator draws, speaks or encodes differently, so folders
  // written by an older generator are written again.
  static constexpr int kGeneratorVersion = 4;

  static DemoAssetPlan make(const AssetDeclarations& declarations);
  // The bench book's plan: the same files, but loose page pictures ("background" and
  // "photo" looks) are photographs at the size their page lays them out at, times
  // pictureScale a side (2: as for a screen of twice the stage's size; at most 4096 a
  // side), and page videos run kBenchVideoSeconds at kBenchVideoWidth x kBenchVideoHeight.
  static DemoAssetPlan makeBench(const AssetDeclarations& declarations, double pictureScale = 1);
  static constexpr double kBenchVideoSeconds = 180;
  static constexpr int kBenchVideoWidth = 1024;
  static constexpr int kBenchVideoHeight = 576;

  std::vector<PlannedPicture> pictures;
  std::vector<PlannedAtlas> atlases;
  std::vector<PlannedSound> sounds;
  std::vector<PlannedFile> files;
  std::vector<PlannedVideo> videos;
  // Every file the plan writes, sorted.
  std::vector<std::string> outputs;
  // Hex digest of everything that decides the outputs.
  std::string hash;
  // Refused declarations (the generator stops) and merged conflicts (it goes on).
  std::vector<std::string> errors;
  std::vector<std::string> warnings;

  // "a/b" from a declared folder, or false (with the reason) when the folder is
  // absolute or climbs out with "..".
  static bool cleanFolder(const std::string& folder, std::string& out, std::string& error);
  static bool cleanName(const std::string& name, std::string& error);
  static std::string join(const std::string& folder, const std::string& file);
  static std::string fnv1a64(const std::string& text);

 private:
  static DemoAssetPlan make(const AssetDeclarations& declarations, bool bench, double pictureScale);
};

}  // namespace ebook
