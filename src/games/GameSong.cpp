/*
 * Plays one sound with one current channel at a time and passes the end of that playback on to
 * bgSoundCompleted.
 */
#include "games/GameSong.hpp"

#include "engine/events/Event.hpp"

namespace ebook {

namespace {
constexpr const char* kEndedKey = "gameSongEnded";
}

GameSong::GameSong(engine::SoundPtr sound, double volume) : bgSound(std::move(sound)), soundTrans(volume) {}

bool GameSong::play() {
  if (!bgSound) return false;
  // The former playback is detached first, so its end cannot start the song a second time.
  if (bgSoundChannel) bgSoundChannel->removeEventListener(listener, kEndedKey);
  bgSoundChannel = bgSound->play(0, 0, soundTrans);
  if (!bgSoundChannel) return false;
  // The song holds the channel, so a strong pointer to the song in the channel's listener would
  // form a cycle.
  std::weak_ptr<GameSong> weak = weak_from_this();
  bgSoundChannel->addEventListener(listener, kEndedKey, [weak](engine::Event&) {
    auto me = weak.lock();
    if (me && me->bgSoundCompleted) me->bgSoundCompleted();
  });
  return true;
}

void GameSong::stop() {
  if (!bgSoundChannel) return;
  bgSoundChannel->stop();
  bgSoundChannel->removeEventListener(listener, kEndedKey);
}

}  // namespace ebook
