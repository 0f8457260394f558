#pragma once
// One numbered row of a page's word list: the English half (sound button, number
// button, the word, the picture button) and the Greek half (sound button for the spoken
// translation, number button, the translation). A number button shows and hides its
// side's text and says by its look which it is; sound buttons glow while the recording
// they started plays; the picture button glows while its picture is in the view.
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Texture.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/Button.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextField.hpp"
#include "base/Unloadable.hpp"

namespace ebook {

class Wordlist;

struct WordlistItemData {
  std::string word;
  std::string translation;
  std::string sound;   // the word's recording
  std::string image;   // its picture; empty: none
  std::string sound2;  // the spoken translation
};

class WordlistItem : public engine::Sprite, public Unloadable {
 public:
  static constexpr std::uint32_t SHOWN_COLOUR = 0x0460A0;
  static constexpr std::uint32_t HIDDEN_COLOUR = 0xFF6600;
  static constexpr std::uint32_t GLOW_COLOUR = 0xFF6600;

  WordlistItem(int number, WordlistItemData data, const std::shared_ptr<Wordlist>& overlay, engine::TexturePtr transparent);

  void showEnglish(bool show);
  void showGreek(bool show);
  bool englishShown() const;
  bool greekShown() const;
  int number() const { return _number; }
  const WordlistItemData& data() const { return _data; }

  void removeImageGlow();
  bool imageGlows() const;
  bool soundGlows(int which) const;

  const std::shared_ptr<engine::Button>& soundButton() const { return _sound; }
  const std::shared_ptr<engine::Button>& numberButton() const { return _number1; }
  const engine::TextFieldPtr& englishText() const { return _english; }
  const std::shared_ptr<engine::Button>& imageButton() const { return _image; }
  const std::shared_ptr<engine::Button>& sound2Button() const { return _sound2; }
  const std::shared_ptr<engine::Button>& number2Button() const { return _number2; }
  const engine::TextFieldPtr& greekText() const { return _greek; }
  // The recording last started in the row.
  const engine::SoundChannelPtr& channel() const { return _channel; }

  // Stops the recording last started in the row and releases the row.
  void unload() override;
  std::string className() const override { return "WordlistItem"; }

 private:
  std::shared_ptr<engine::Button> makeNumberButton(double x);
  void setSide(bool english, bool show);
  void numberPressed(bool english);
  void imagePressed();
  void soundPressed(int which);
  std::shared_ptr<Wordlist> overlay() const { return _overlay.lock(); }

  int _number;
  WordlistItemData _data;
  std::weak_ptr<Wordlist> _overlay;
  engine::TexturePtr _transparent;
  std::shared_ptr<engine::Button> _sound, _number1, _image, _sound2, _number2;
  engine::TextFieldPtr _english, _greek;
  engine::SoundChannelPtr _channel;
  std::map<std::string, engine::SoundPtr> _recordings;
  bool _unloaded = false;
};

using WordlistItemPtr = std::shared_ptr<WordlistItem>;

}  // namespace ebook
