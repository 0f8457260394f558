#pragma once
// Pictures the program carries itself rather than a screen folder: the start-up loading
// animation, the update dialog's art, the progress frames of the loaders and the
// loading picture. They live in the application folder's "resources" folder; a missing
// one is traced and the caller goes on without it.
#include <string>

#include "engine/assets/Texture.hpp"
#include "engine/assets/TextureAtlas.hpp"

namespace ebook {

class CarriedAssets {
 public:
  static constexpr const char* FOLDER = "resources";
  static constexpr const char* LOADING_ATLAS = "loading_atlas";    // frames "loading_00".."loading_11"
  static constexpr const char* LOADING_PREFIX = "loading_";
  static constexpr int LOADING_FRAMES = 12;
  static constexpr const char* ALERT_ATLAS = "alert_atlas";        // the update dialog
  static constexpr const char* PROGRESS_ATLAS = "progress_atlas";  // frames "progress_00".."progress_10"
  static constexpr const char* PROGRESS_PREFIX = "progress_";
  static constexpr int PROGRESS_FRAMES = 11;
  static constexpr const char* LOADING_SCREEN_BG = "loadingScreen_BG";
  // The frames of the update dialog's atlas.
  static constexpr const char* ALERT_FRAMES[] = {"header", "window", "exit", "button_enabled", "button_disabled"};

  // "<application folder>/resources/<stem>.<extension>"
  static std::string path(const std::string& stem, const std::string& extension);
  // The atlas <stem>.xml with its picture, or none (traced).
  static engine::TextureAtlasPtr atlas(const std::string& stem);
  // The picture <stem>.png, or none (traced).
  static engine::TexturePtr picture(const std::string& stem);
};

}  // namespace ebook
