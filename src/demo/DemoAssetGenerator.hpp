#pragma once
// Writes the placeholder application folder for a set of declarations: loose pictures
// and packed atlases (PNG plus atlas XML), spoken or tone sounds as MP3, short clips
// with sound and their caption files, and plain files. External encoders (espeak-ng,
// lame, ffmpeg) run side by side in a few worker processes. A stamp in the folder makes
// a second run with the same declarations a no-op.
#include <string>
#include <vector>

#include "declarations/AssetDeclarations.hpp"

namespace ebook {

struct DemoAssetOptions {
  std::string outDir;
  bool force = false;   // write everything even when the stamp matches
  unsigned jobs = 0;    // worker threads; 0: one per core
  bool quiet = false;   // no progress lines on standard error
  // The bench book instead of the demo book: photographic pictures at their layout
  // sizes and 3-minute page videos (one clip, linked under every page video's name).
  bool benchBook = false;
  double benchPictureScale = 1;  // the bench book's pictures: times their layout size a side
};

struct DemoAssetResult {
  bool ok = false;
  bool skipped = false;  // the folder was up to date
  int pictures = 0;      // loose pictures
  int atlases = 0;
  int regions = 0;       // pictures and frames inside atlases
  int sounds = 0;
  int videos = 0;
  int captions = 0;
  int files = 0;
  int removed = 0;       // files of an earlier run no longer declared
  double seconds = 0;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::string summary() const;
};

class DemoAssetGenerator {
 public:
  static DemoAssetResult run(const AssetDeclarations& declarations, const DemoAssetOptions& options);

 private:
  static DemoAssetResult generate(const AssetDeclarations& declarations, const DemoAssetOptions& options);
};

}  // namespace ebook
