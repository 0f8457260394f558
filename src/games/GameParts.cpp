/*
 * Starts, repeats and stops a game's song, and fetches pictures and sounds, giving null for those
 * that are absent.
 */
#include "games/GameParts.hpp"

#include "engine/core/Trace.hpp"

namespace ebook {

GameSongPtr GameParts::startSong(const engine::AssetManager& assets) {
  if (!assets.hasSound(GameSong::SOUND_NAME)) return nullptr;
  auto song = GameSong::create(assets.getSound(GameSong::SOUND_NAME));
  // The song stores this step, so a strong pointer to the song inside it would keep the song from
  // being freed.
  std::weak_ptr<GameSong> weak = song;
  song->bgSoundCompleted = [weak] {
    engine::trace("BackGround Sound Completed");
    if (auto s = weak.lock()) s->play();
  };
  song->play();
  return song;
}

void GameParts::stopSong(const GameSongPtr& song) {
  if (!song) return;
  song->stop();
  song->bgSoundCompleted = nullptr;
}

AudioButtonOnOffPtr GameParts::makeToggle(const engine::AssetManager& assets, const GameSongPtr& song) {
  // A missing song is replaced by one without a sound, whose play returns false, so the button
  // still gets a song object to hold.
  return AudioButtonOnOff::create(song ? song : GameSong::create(nullptr), texture(assets, AudioButtonOnOff::OFF_PICTURE), "",
                                  texture(assets, AudioButtonOnOff::ON_PICTURE));
}

engine::TexturePtr GameParts::texture(const engine::AssetManager& assets, const std::string& name) {
  return assets.hasTexture(name) ? assets.getTexture(name) : nullptr;
}

engine::SoundPtr GameParts::sound(const engine::AssetManager& assets, const std::string& name) {
  return assets.hasSound(name) ? assets.getSound(name) : nullptr;
}

}  // namespace ebook
