/*
 * Makes test clips with ffmpeg whose pictures carry their own frame number, and reads that number
 * back from a texture. It also provides the application folder that holds the demo media.
 */
#include "MediaClips.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "demo/DemoDeclarers.hpp"
#include "demo/MediaAssets.hpp"
#include "support/DemoFolder.hpp"
#include "support/HeadlessApp.hpp"

namespace media_tests {

std::string frameCountingClip(const std::string& name, double seconds, int width, int height, bool withSound) {
  std::error_code ec;
  if (!std::filesystem::exists("/usr/bin/ffmpeg", ec)) return "";
  // The process id keeps test programs running side by side out of each other's clips.
  std::string dir = testing_support::HeadlessApp::outputDir() + "/media-clips-" + std::to_string(getpid());
  std::filesystem::create_directories(dir, ec);
  std::string path = dir + "/" + name;
  // Reuse goes by name alone, so clips that differ in length, size or sound need different names.
  if (std::filesystem::exists(path, ec)) return path;
  std::string size = std::to_string(width) + "x" + std::to_string(height);
  std::string secs = std::to_string(seconds);
  std::string cmd = "/usr/bin/ffmpeg -nostdin -loglevel error -y -f lavfi -i color=c=black:s=" + size + ":r=25:d=" + secs;
  if (withSound) cmd += " -f lavfi -i sine=frequency=440:sample_rate=44100:duration=" + secs;
  // Lossless pictures, so the red level survives the round trip through YUV closely.
  cmd += " -vf \"geq=r='min(10*N,255)':g=0:b=0,format=yuv444p\" -c:v libx264 -qp 0 -g 10 -bf 0";
  if (withSound) cmd += " -c:a aac -b:a 64k";
  cmd += " -t " + secs + " '" + path + "'";
  if (std::system(cmd.c_str()) != 0) return "";
  return path;
}

const std::string& mediaFolder() {
  // The static local is set on the first call and then shared by the whole process.
  static const std::string dir = testing_support::writeDemoFolder("media-folder", ebook::collectDemoDeclarations({{"media", &ebook::declareMediaAssets}}));
  return dir;
}

int frameShown(const engine::Texture& texture) {
  auto px = texture.root()->readPixels();
  if (!px || px->width == 0) return -1;
  // Index of the red byte of the centre pixel: for 64 by 48 it is (24 * 64 + 32) * 4 = 6272.
  std::size_t at = (static_cast<std::size_t>(px->height / 2) * px->width + px->width / 2) * 4;
  // Rounding absorbs small colour errors from the video coding: a red of 72 still reads as frame
  // 7. Black is frame 0, so a missing picture has to be -1.
  return static_cast<int>(std::lround(px->rgba[at] / 10.0));
}

}  // namespace media_tests
