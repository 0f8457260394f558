#pragma once
// One card of the flash card exercise: a container holding the card picture (pivot at
// its centre), standing at its place in the grid at its grid size.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/events/EventDispatcher.hpp"

namespace ebook {

struct FlashcardRecord {
  std::int32_t id = 1;  // the picture "assets/flashcards/images/<id>.png"
  double x = 0, y = 0;  // centre in the grid
  double scale = 1;     // scale in the grid
  std::vector<std::string> sounds;  // sound names in the object folder
};

class Flashcard : public engine::Sprite {
 public:
  static constexpr const char* ExtensionPNG = ".png";
  static constexpr const char* ExtensionJPG = ".jpg";
  static constexpr const char* ExtensionJPEG = ".jpeg";
  static constexpr const char* PICTURE_FOLDER = "assets/flashcards/images";

  explicit Flashcard(const FlashcardRecord& record, std::string pictureFolder = PICTURE_FOLDER,
                     std::string extension = ExtensionPNG);

  // The texture name: the picture id in decimal.
  std::string image() const { return std::to_string(_pictureId); }
  // "<folder>/<id><extension>"
  std::string imageURL() const { return _pictureFolder + "/" + image() + _extension; }
  int initX() const { return _x; }
  int initY() const { return _y; }
  double initScale() const { return _scale; }
  // The scale the card took in the grid (its size cut to whole points).
  double gridScaleX() const { return _gridScaleX; }
  double gridScaleY() const { return _gridScaleY; }
  const std::vector<std::string>& sounds() const { return _sounds; }
  std::int32_t pictureId() const { return _pictureId; }
  const engine::ImagePtr& picture() const { return _picture; }

  // Shows the picture centred on the card's place at its grid size, with the tap
  // handler and the hand cursor.
  void init(engine::TexturePtr texture, engine::Listener tapHandler);
  void addListener();
  void removeListener();
  bool isListening() const { return _listening; }

  // Releases the picture and the card; safe to call again.
  void unload();
  std::string className() const override { return "Flashcard"; }

 private:
  std::int32_t _pictureId;
  int _x, _y;
  double _scale;
  std::vector<std::string> _sounds;
  std::string _pictureFolder;
  std::string _extension;
  engine::ImagePtr _picture;
  engine::Listener _tapHandler;
  double _gridScaleX = 1, _gridScaleY = 1;
  bool _listening = false;
  bool _unloaded = false;
};

using FlashcardPtr = std::shared_ptr<Flashcard>;

}  // namespace ebook
