#pragma once
// The flash-card viewer of the book menu. It shows one card at a time (picture, caption,
// counter, sound and video buttons), steps through the cards with previous and next,
// and lists them all in a scrolling list that the teacher can show or hide; hiding the
// list hides the caption too, so the class can name the picture first. It opens with
// the list hidden on the first card. Its art is an atlas the program carries; the cards
// come from the flash card data; their pictures, sounds and videos are files of the
// application folder. It leaves the screen state as it is.
#include <memory>
#include <vector>

#include "components/FlashCardsAssets.hpp"
#include "components/FlashCardsData.hpp"
#include "components/FlashCardsScrollButton.hpp"
#include "components/MyButton.hpp"
#include "components/MyScrollPane.hpp"
#include "engine/assets/TextureAtlas.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/Button.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

class FlashCardsWindow : public engine::Sprite {
 public:
  static constexpr const char* NAME = "components.FlashCards.FlashCardsWindow";
  static constexpr std::uint32_t CURRENT_COLOUR = 0x018CC5;
  static constexpr int ROWS_IN_VIEW = 11;
  static constexpr double SCROLL_SECONDS = 0.5;
  // "assets/flashcards/audio/" + name + ".mp3".
  static std::string soundPath(const std::string& name) { return "assets/flashcards/audio/" + name + ".mp3"; }

  // Builds the window at once, with the first card active.
  static std::shared_ptr<FlashCardsWindow> create();
  FlashCardsWindow();
  ~FlashCardsWindow() override;

  // Adds one row for the card; the card's id becomes its position in the list, from 1.
  void addItemToScrollContainer(const FlashCardsItemPtr& card, int ignored = 0);
  // Makes the card at position p (from 1) the current one.
  void activate(int position);
  // Stops the card sound and releases the window; the book menu may open a new one.
  void unload();

  std::vector<FlashCardsItemPtr> items;
  int containerWords = 0;
  FlashCardsScrollButton* currectScrollBtn() const { return _current.get(); }
  int currentPosition() const { return _position; }

  const MyScrollPanePtr& container() const { return _container; }
  const MyScrollPanePtr& containerHide() const { return _containerHide; }
  const std::vector<FlashCardsScrollButtonPtr>& rows() const { return _rows; }
  const MyButtonPtr& showHide() const { return _showHide; }
  const std::shared_ptr<engine::Button>& prevBtn() const { return _prev; }
  const std::shared_ptr<engine::Button>& nextBtn() const { return _next; }
  const std::shared_ptr<engine::Button>& soundButton() const { return _sound; }
  const std::shared_ptr<engine::Button>& videoButton() const { return _video; }
  const std::shared_ptr<engine::Button>& exitButton() const { return _exit; }
  const engine::TextFieldPtr& textField() const { return _caption; }
  const engine::TextFieldPtr& counterText() const { return _counter; }
  const engine::ImagePtr& image() const { return _image; }
  const FlashCardsAssets* assets() const { return _assets.get(); }
  const engine::SoundChannelPtr& soundChannel() const { return _channel; }
  bool listShown() const { return _container && _container->visible(); }
  std::string className() const override { return "FlashCardsWindow"; }

 private:
  void build();
  std::shared_ptr<engine::Button> button(const char* texture, double x, double y);
  void fill();
  void scrollFor(int position);
  void showPlaceholder();
  void stopSound();
  void rowTouched(FlashCardsScrollButton& row, engine::TouchEvent& e);
  void showHideTouched();
  void playSound();
  void videoTriggered();
  void exitTriggered();

  engine::TextureAtlasPtr _atlas;
  std::unique_ptr<FlashCardsAssets> _assets;
  engine::ImagePtr _background, _image, _counterBg;
  engine::TexturePtr _placeholder;
  MyScrollPanePtr _container, _containerHide;
  std::vector<FlashCardsScrollButtonPtr> _rows;
  FlashCardsScrollButtonPtr _current;
  int _position = 0;
  MyButtonPtr _showHide;
  std::shared_ptr<engine::Button> _prev, _next, _sound, _video, _exit;
  engine::TextFieldPtr _caption, _counter;
  engine::SoundPtr _snd;
  engine::SoundChannelPtr _channel;
  const engine::DisplayObject* _pressedRow = nullptr;
  engine::Point _pressedAt;
  bool _unloaded = false;
};

}  // namespace ebook
