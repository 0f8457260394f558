#pragma once
// The overlay of the flash card exercise: a chosen card flies to the centre of the
// content area, turning twice, a light backdrop covers the grid, and a back button and
// one sound button per sound of the card appear at the left. Back sends the card home.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Button.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Quad.hpp"
#include "exercises/AudioTagButton.hpp"
#include "exercises/Flashcard.hpp"

namespace ebook {

class FlashcardSelection : public engine::Sprite {
 public:
  static constexpr double CENTRE_X = 512;
  static constexpr double CENTRE_Y = 291;
  static constexpr double FLY_SECONDS = 1;
  static constexpr double BACKDROP_SECONDS = 0.5;
  static constexpr double BACKDROP_ALPHA = 0.8;
  static constexpr double BACK_X = 905;
  static constexpr double BACK_Y = 6;
  static constexpr double SOUND_X = 18;
  static constexpr std::size_t MAX_SOUNDS = 6;

  // soundHandler gets the sound button that was triggered.
  FlashcardSelection(engine::TexturePtr soundTexture, std::function<void(AudioTagButton&)> soundHandler,
                     std::shared_ptr<engine::DisplayObjectContainer> cardLayer, engine::TexturePtr backTexture,
                     std::function<void()> closeFunction);

  // Backdrop clear, back and sound buttons off the display.
  void init();
  // Flies the card to the centre, then shows the backdrop and the buttons.
  void presentFlashcard(const FlashcardPtr& card);
  // Sends a shown card home (turning back), then calls the close function.
  void close();
  void disposeButtonFilters();

  // The y of sound button i (from 0) of a card with count sounds.
  static double soundButtonY(std::size_t i, std::size_t count);

  const FlashcardPtr& card() const { return _card; }
  const std::shared_ptr<engine::Quad>& backdrop() const { return _backdrop; }
  const std::shared_ptr<engine::Button>& backButton() const { return _backButton; }
  const std::vector<AudioTagButtonPtr>& soundButtons() const { return _soundButtons; }

  // Releases backdrop, back button and sound buttons, and stops what it animates.
  void unload();
  std::string className() const override { return "FlashcardSelection"; }

 private:
  void cardArrived(const FlashcardPtr& card);
  void showButtons();

  engine::TexturePtr _soundTexture;
  std::function<void(AudioTagButton&)> _soundHandler;
  std::weak_ptr<engine::DisplayObjectContainer> _cardLayer;
  std::function<void()> _closeFunction;
  std::shared_ptr<engine::Quad> _backdrop;
  std::shared_ptr<engine::Button> _backButton;
  std::vector<AudioTagButtonPtr> _soundButtons;
  FlashcardPtr _card;
  bool _unloaded = false;
};

using FlashcardSelectionPtr = std::shared_ptr<FlashcardSelection>;

}  // namespace ebook
