#pragma once
// What the games share: the song of the object folder that starts when the game has
// loaded and starts again from its beginning each time it ends, and its on/off toggle
// made of the folder's "audio_off" and "audio_on" pictures.
#include <memory>

#include "engine/assets/AssetManager.hpp"
#include "games/AudioButtonOnOff.hpp"
#include "games/GameSong.hpp"

namespace ebook {

class GameParts {
 public:
  // Starts the folder's "song" at the games' volume, repeating at each end (a trace line
  // "BackGround Sound Completed" each time); none when the folder has no song.
  static GameSongPtr startSong(const engine::AssetManager& assets);
  // Stops the current playback for good: the ended step is dropped.
  static void stopSong(const GameSongPtr& song);
  // The toggle of the song (which may be none: the toggle then has nothing to play);
  // none when the folder lacks the on picture.
  static AudioButtonOnOffPtr makeToggle(const engine::AssetManager& assets, const GameSongPtr& song);
  // A picture of the manager, or none without a trace.
  static engine::TexturePtr texture(const engine::AssetManager& assets, const std::string& name);
  static engine::SoundPtr sound(const engine::AssetManager& assets, const std::string& name);
};

}  // namespace ebook
