#pragma once
// A game's background song: the sound, the playback that is current and the volume
// every playback gets. The game and its song toggle share one of these, so a playback
// started by either (the game's restart at each end, the toggle's switch-on) is the one
// the other stops.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/Sound.hpp"

namespace ebook {

class GameSong : public std::enable_shared_from_this<GameSong> {
 public:
  static constexpr const char* SOUND_NAME = "song";
  static constexpr double VOLUME = 0.15;

  explicit GameSong(engine::SoundPtr sound, double volume = VOLUME);
  static std::shared_ptr<GameSong> create(engine::SoundPtr sound, double volume = VOLUME) {
    return std::make_shared<GameSong>(std::move(sound), volume);
  }

  // Starts the song from its beginning as the current playback, at the stored volume,
  // with the ended step attached. False when there is no song to play.
  bool play();
  // Stops the current playback and detaches the ended step from it.
  void stop();
  bool isPlaying() const { return bgSoundChannel && bgSoundChannel->isPlaying(); }

  engine::SoundPtr bgSound;
  engine::SoundChannelPtr bgSoundChannel;
  // The volume of every playback started here.
  double soundTrans;
  // The game's song-ended step (it starts the song again).
  std::function<void()> bgSoundCompleted;
  // The playback's end event the step listens to.
  std::string listener = "soundComplete";
};

using GameSongPtr = std::shared_ptr<GameSong>;

}  // namespace ebook
