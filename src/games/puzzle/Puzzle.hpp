#pragma once
// The picture puzzle: the pieces of a picture lie at random start places beside an
// empty grid; the child touches a piece to select it and then the cell where it
// belongs. The right cell makes the piece glide to its final place and stay; a wrong
// one plays the wrong sound. Everything comes from the object folder: the layout file
// "puzzle_params.xml", the atlas "puzzle_atlas" (and its picture, read a second time
// for the pieces' touch masks), the pictures the layout names, the optional song with
// its toggle pictures. Not checkable; it answers show-all.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextureAtlas.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"
#include "games/AudioButtonOnOff.hpp"
#include "games/GameSong.hpp"
#include "games/puzzle/PuzzleParams.hpp"
#include "games/puzzle/PuzzlePiece.hpp"

namespace ebook {

class Puzzle : public ExerciseBase, public ShowAllCapable {
 public:
  static constexpr const char* FILES_PREFIX = "puzzle_";
  // The layout file, and its name as an asset.
  static constexpr const char* PARAMS_FILE = "puzzle_params.xml";
  static constexpr const char* PARAMS_NAME = "puzzle_params";
  static constexpr double GLOW_BLUR = 15;
  static std::string atlasName() { return std::string(FILES_PREFIX) + "atlas"; }

  explicit Puzzle(nlohmann::json notificationList = nullptr, std::string notificationText = "");
  static std::shared_ptr<Puzzle> create(nlohmann::json notificationList = nullptr, std::string notificationText = "") {
    return std::make_shared<Puzzle>(std::move(notificationList), std::move(notificationText));
  }

  void addToStage() override;
  void presentExercise() override;
  void showAll() override;
  void hideAll() override;
  void unload() override;
  void declareAssets(AssetDeclarations& out) const override;
  std::string className() const override { return "Puzzle"; }

  // The stacking order of placed pieces: lower ids beneath.
  static int sortPuzzlePieces(const PuzzlePiece& first, const PuzzlePiece& second) { return first.id() - second.id(); }

  const PuzzleParams* params() const { return _params.get(); }
  const std::vector<PuzzlePiecePtr>& pieces() const { return _pieces; }
  const std::shared_ptr<engine::Sprite>& completedPuzzleSprite() const { return _completedPuzzleSprite; }
  const PuzzlePiecePtr& currPuzzlePiece() const { return _currPuzzlePiece; }
  const AudioButtonOnOffPtr& audioButton() const { return _audioButton; }
  const GameSongPtr& song() const { return _song; }
  bool isSolved() const { return _isSolved; }
  // Whether the pieces' touch masks have been cut.
  bool masksReady() const { return _masksReady; }

 private:
  void addLayoutPicture(const std::optional<ImageParams>& record, engine::ImagePtr& slot);
  void loadAtlasAsBitmap();
  void cutMasks(const std::string& path);
  void onPieceTouch(engine::TouchEvent& event, PuzzlePiece* piece);
  void onCellTouch(engine::TouchEvent& event, engine::Quad* cell);
  void placePiece(const PuzzlePiecePtr& piece, engine::Quad* cell);
  void sortPlacedPieces();
  void testCompletion();

  std::unique_ptr<PuzzleParams> _params;
  engine::TextureAtlasPtr _atlas;
  std::vector<PuzzlePiecePtr> _pieces;
  std::shared_ptr<engine::Sprite> _completedPuzzleSprite;
  PuzzlePiecePtr _currPuzzlePiece;
  std::uint32_t _selectedColor = 0;
  double _gridAlpha = 0;
  std::map<std::string, std::shared_ptr<engine::PixelData>> _masks;
  GameSongPtr _song;
  AudioButtonOnOffPtr _audioButton;
  bool _isSolved = false;
  bool _masksReady = false;
};

}  // namespace ebook
