#pragma once
// The memory game: face-down cards in a grid, for each word one card with its picture
// and one with the written word. The child turns two cards one after the other; a
// picture and its word stay face up, glow in a colour of their own, blink three times
// and the word is spoken; two cards that do not belong together bring the wrong sound
// and turn face down again. When every pair is found the page's celebration plays.
//
// The page gives the words and the grid's spacing and origin; the folder gives the atlas
// "memory_cards" ("card_back", "<word>_picture", "<word>_word"), the picture
// "background", the sounds "song", "wrong", "card_flip" and one per word, and the song
// toggle's pictures. Not checkable, no show-all, none of the bar's check operations.
//
// One memory game runs at a time: the state of the turns is class-wide, shared by the
// game and its cards.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TextureAtlas.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/events/TouchEvent.hpp"
#include "exercises/ExerciseBase.hpp"
#include "games/AudioButtonOnOff.hpp"
#include "games/GameSong.hpp"
#include "games/memoryCard/MemoryCard.hpp"

namespace ebook {

class MemoryCards : public ExerciseBase {
 public:
  static constexpr const char* ATLAS = "memory_cards";
  static constexpr const char* CARD_BACK = "card_back";
  static constexpr const char* PICTURE_SUFFIX = "_picture";
  static constexpr const char* WORD_SUFFIX = "_word";
  static constexpr const char* BACKGROUND = "background";
  static constexpr const char* WRONG_SOUND = "wrong";
  static constexpr const char* FLIP_SOUND = "card_flip";
  static constexpr double SOUND_BUTTON_X = 60, SOUND_BUTTON_Y = 270;
  static constexpr double CONTENT_WIDTH = 1024, CONTENT_HEIGHT = 582;
  static constexpr int SHUFFLE_PASSES = 100;

  MemoryCards(std::vector<std::string> items, double horizontalPadding = 60, double verticalPadding = 10,
              double cardsLeft = 250, double cardsTop = 30);
  static std::shared_ptr<MemoryCards> create(std::vector<std::string> items, double horizontalPadding = 60,
                                             double verticalPadding = 10, double cardsLeft = 250, double cardsTop = 30) {
    return std::make_shared<MemoryCards>(std::move(items), horizontalPadding, verticalPadding, cardsLeft, cardsTop);
  }

  // Stored values, read when the cards are laid out.
  double cardsLeft() const { return _cardsLeft; }
  void setCardsLeft(double v) { _cardsLeft = v; }
  double cardsTop() const { return _cardsTop; }
  void setCardsTop(double v) { _cardsTop = v; }
  double horizontalPadding() const { return _horizontalPadding; }
  void setHorizontalPadding(double v) { _horizontalPadding = v; }
  double verticalPadding() const { return _verticalPadding; }
  void setVerticalPadding(double v) { _verticalPadding = v; }

  // A touch of the event on the sender that has ended, and whether it is a double tap.
  struct TouchRecord {
    const engine::Touch* touch = nullptr;
    bool doubleClick = false;
  };
  static std::optional<TouchRecord> processTouch(const engine::TouchEvent& event, const engine::DisplayObject* sender);
  // Two different cards of one kind are turned: both stop reacting.
  static bool checkForParity();
  // The turned pair is complete: tests it.
  static void testPair();

  void addToStage() override;
  void unload() override;
  void declareAssets(AssetDeclarations& out) const override;
  std::string className() const override { return "MemoryCards"; }

  const std::vector<std::string>& items() const { return _items; }
  const std::vector<MemoryCardPtr>& cards() const { return _cards; }
  int rows() const { return _rows; }
  int columns() const { return _columns; }
  double cardWidth() const { return _cardWidth; }
  double cardHeight() const { return _cardHeight; }
  const AudioButtonOnOffPtr& audioButton() const { return _audionOnOffButton; }
  const GameSongPtr& song() const { return _song; }

  // The class-wide state of the turns.
  static MemoryCardPtr first_card;
  static MemoryCardPtr second_card;
  static bool acceptClick;
  static int numCards;
  static int counter;
  static std::vector<std::uint32_t> glows;
  static engine::TextureAtlasPtr atlas;
  static engine::SoundPtr wrongSound;
  static engine::SoundPtr cardFlipSound;
  // The colours of the pairs, in the order before any shuffle.
  static const std::vector<std::uint32_t>& pairColours();

 private:
  void onAddedToStage();
  void layOut();

  std::vector<std::string> _items;
  double _horizontalPadding, _verticalPadding, _cardsLeft, _cardsTop;
  int _rows = 0, _columns = 0;
  double _cardWidth = 0, _cardHeight = 0;
  std::vector<MemoryCardPtr> _cards;
  engine::ImagePtr _cardBack;
  GameSongPtr _song;
  AudioButtonOnOffPtr _audionOnOffButton;
  bool _loading = false;
};

}  // namespace ebook
