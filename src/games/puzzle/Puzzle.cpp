/*
 * Runs a puzzle in which a piece is touched to select it and then a cell is touched to place it.
 * addToStage reads the layout and presentExercise builds cells, pieces and the layer for placed
 * pieces, while the pixel masks of the pieces follow on a later frame. The touch handlers share
 * _currPuzzlePiece, the one selected piece. A correct cell moves that piece into
 * _completedPuzzleSprite, whose child count decides when the puzzle is solved.
 */
#include "games/puzzle/Puzzle.hpp"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "base/Guard.hpp"
#include "declarations/GameAssets.hpp"
#include "engine/core/Trace.hpp"
#include "engine/events/TouchEvent.hpp"
#include "games/GameParts.hpp"
#include "params/ParamConversions.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

// presentExercise relies on weak_from_this, which stays empty until a shared_ptr owns the puzzle,
// so the scene must not be built while this constructor is still running.
Puzzle::Puzzle(nlohmann::json notificationList, std::string notificationText)
    : ExerciseBase("games.puzzle.Puzzle", std::move(notificationList), std::move(notificationText)) {
  _filesPrefix = FILES_PREFIX;
  _hasShowAll = true;
  _isCheckable = false;
  loadAssets();
}

// Leaves the slot as it was when the layout names no picture or the assets lack it. toImage is
// called on a copy, so the layout's own record is not touched.
void Puzzle::addLayoutPicture(const std::optional<ImageParams>& record, engine::ImagePtr& slot) {
  if (!record || record->textureName().empty() || !assets->hasTexture(record->textureName())) return;
  ImageParams copy = *record;
  slot = copy.toImage(*assets);
  if (slot) addChild(slot);
}

void Puzzle::addToStage() {
  setParameters(*assets);
  _song = GameParts::startSong(*assets);
  if (!assets->hasXml(PARAMS_NAME)) {
    // Without its layout the puzzle has nothing to show.
    engine::trace(name(), ", ", PARAMS_FILE, " not found");
    ExerciseBase::presentExercise();
    return;
  }
  const std::string paramsFile =
      ExerciseBaseServices::shell().applicationDirectory() + "/" + objectFolder() + "/" + PARAMS_FILE;
  // A named local, so it lasts until the function returns and covers the parsing of the layout on
  // the next line.
  ParamConversions::FileScope scope(paramsFile);
  _params = std::make_unique<PuzzleParams>(*assets->getXml(PARAMS_NAME));
  _selectedColor = _params->selectedColor();
  _gridAlpha = _params->gridAlpha();
  if (!_params->x() || !_params->y()) engine::trace(name(), ", the layout gives no position; the game stays at the page's origin");
  // Each coordinate falls back to 0 on its own: with x = 40 and no y the game stands at (40, 0).
  setPosition(_params->x().value_or(0), _params->y().value_or(0));
  addLayoutPicture(_params->background(), _backgroundImage);
  addLayoutPicture(_params->rubrik(), _rubrik);
  presentExercise();
}

void Puzzle::presentExercise() {
  if (!_params) {
    ExerciseBase::presentExercise();
    return;
  }
  // The toggle, only with a song.
  if (_song) {
    _audioButton = GameParts::makeToggle(*assets, _song);
    if (_audioButton) {
      _audioButton->setPosition(_params->audioOnOffButton().x().value_or(0), _params->audioOnOffButton().y().value_or(0));
      addChild(_audioButton);
    }
  }
  _atlas = assets->getTextureAtlas(atlasName());

  // The cells, in the default colours, at the layout's opacity.
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  // The quads are children of the puzzle and hold this handler, so a strong reference in it would
  // form a cycle and keep the puzzle alive. If the puzzle has gone, the lock gives null and the
  // touch is ignored.
  _params->grid().addQuads(*this, nullptr, _gridAlpha, [weak](engine::Event& e) {
    auto me = std::static_pointer_cast<Puzzle>(weak.lock());
    auto* quad = dynamic_cast<engine::Quad*>(e.currentTarget());
    if (me && quad) me->onCellTouch(static_cast<engine::TouchEvent&>(e), quad);
  });

  // Added after the cells and before the pieces, so placed pieces lie above the cells and below
  // the pieces still loose.
  _completedPuzzleSprite = std::make_shared<engine::Sprite>();
  _completedPuzzleSprite->setName("completedPuzzleSprite");
  addChild(_completedPuzzleSprite);

  // Start places: the slot indexes in random order, one per piece.
  const auto& slots = _params->randomPositions().grid;
  std::vector<int> indexes = Tools::generateArray(0, static_cast<int>(slots.size()) - 1);
  std::vector<int> order = Tools::randomiseArray(indexes);
  if (slots.size() < _params->pieces().size())
    engine::trace(name(), ", fewer start places than pieces: some pieces share a place");

  for (const auto& record : _params->pieces()) {
    engine::TexturePtr texture = _atlas ? _atlas->getTexture(record.textureName()) : nullptr;
    if (!texture) {
      engine::trace(name(), ", no picture for the piece ", record.textureName());
      continue;
    }
    auto piece = std::make_shared<PuzzlePiece>(texture, record, _selectedColor);
    // Counts the pieces made so far, so a record skipped for want of a picture uses up no start
    // place. With 4 places and 6 pieces, the fifth piece (i = 4) takes order[0] again.
    std::size_t i = _pieces.size();
    if (!order.empty()) {
      const GridRectangle& slot = slots[static_cast<std::size_t>(order[i % order.size()])];
      piece->setInitX(slot.x);
      piece->setInitY(slot.y);
    }
    // The piece holds its own listener; capturing a shared_ptr to it there would keep the piece
    // alive for as long as the listener stays.
    PuzzlePiece* raw = piece.get();
    std::weak_ptr<engine::DisplayObject> weakMe = weak_from_this();
    piece->addEventListener(engine::TouchEvent::TOUCH, [weakMe, raw](engine::Event& e) {
      auto me = std::static_pointer_cast<Puzzle>(weakMe.lock());
      if (me) me->onPieceTouch(static_cast<engine::TouchEvent&>(e), raw);
    });
    piece->setUseHandCursor(true);
    addChild(piece);
    _pieces.push_back(piece);
  }
  // Comes after the loop because the masks are handed to the pieces found in _pieces.
  loadAtlasAsBitmap();
  ExerciseBase::presentExercise();
}

void Puzzle::loadAtlasAsBitmap() {
  std::string path = ExerciseBaseServices::shell().applicationDirectory() + "/" + objectFolder() + "/" + atlasName() + ".png";
  // With the error code, exists reports a failed lookup as false instead of throwing, and the
  // method ends without any masks.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    engine::trace("loadAtlasAsBitmap atlas not found");
    return;
  }
  // Read on a later frame: until then touches pass through the pieces.
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  delayedCall(
      [weak, path] {
        if (auto me = std::static_pointer_cast<Puzzle>(weak.lock())) me->cutMasks(path);
      },
      0);
}

// Cuts one pixel copy per atlas region out of the whole picture and gives each piece the copy
// stored under its name; a piece without a match gets none. unload resets _atlas, so a call
// arriving after it stops at the first check.
void Puzzle::cutMasks(const std::string& path) {
  auto picture = engine::Texture::fromFile(path, true);
  if (!picture || !picture->pixels() || !_atlas) return;
  // Refers to pixels reached through picture, so all cutting has to be done before picture is
  // reset.
  const engine::PixelData& whole = *picture->pixels();
  for (const std::string& region : _atlas->getNames()) {
    auto texture = _atlas->getTexture(region);
    if (!texture) continue;
    const engine::Rect& r = texture->region();
    _masks[region] = whole.cut(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                               static_cast<int>(r.height));
  }
  picture.reset();  // the decoded picture goes; the copies stay
  for (auto& piece : _pieces) {
    auto it = _masks.find(piece->params().name());
    if (it != _masks.end()) piece->setBitmapData(it->second);
  }
  _masksReady = true;
}

void Puzzle::onPieceTouch(engine::TouchEvent& event, PuzzlePiece* piece) {
  if (!event.getTouch(piece, engine::TouchPhase::Ended) || isUnloaded()) return;
  if (piece->placed()) return;
  PuzzlePiecePtr touched;
  // Finds the owning pointer for the raw one, since the selection must share ownership. A piece no
  // longer in the list is ignored.
  for (auto& p : _pieces)
    if (p.get() == piece) touched = p;
  if (!touched) return;
  // Only a different piece loses its selection; touching the selected piece again leaves it
  // selected.
  if (_currPuzzlePiece && _currPuzzlePiece != touched) _currPuzzlePiece->setSelected(false);
  // Above every loose piece: it changes places with the topmost child.
  if (auto top = getChildAt(-1); top && top.get() != piece) swapChildren(piece, top.get());
  _currPuzzlePiece = touched;
  touched->setSelected(true);
}

void Puzzle::onCellTouch(engine::TouchEvent& event, engine::Quad* cell) {
  if (!event.getTouch(cell, engine::TouchPhase::Ended) || isUnloaded()) return;
  if (!_currPuzzlePiece) return;
  // toQuad named the cell by its id, so the match is one of text: a piece with id 7 fits a cell
  // named "7". After a wrong cell the piece stays selected and another cell can be tried.
  if (cell->name() == std::to_string(_currPuzzlePiece->id())) {
    placePiece(_currPuzzlePiece, cell);
  } else {
    ExerciseBaseServices::sounds().playWrongSound();
  }
}

void Puzzle::placePiece(const PuzzlePiecePtr& piece, engine::Quad* cell) {
  // onCellTouch passes _currPuzzlePiece itself by reference, so piece becomes empty at the reset
  // below. This copy holds the object until the method ends.
  auto keep = piece;
  piece->setSelected(false);
  piece->setUseHandCursor(false);
  piece->removeEventListeners(engine::TouchEvent::TOUCH);
  piece->setPlaced(true);
  _completedPuzzleSprite->addChild(piece);  // the layer stands at the game's origin
  piece->goToFinalPlace();
  sortPlacedPieces();
  cell->setUseHandCursor(false);
  // Closes the cell: without its listener it takes no second piece and no longer answers with the
  // wrong sound.
  cell->removeEventListeners(engine::TouchEvent::TOUCH);
  _currPuzzlePiece.reset();
  ExerciseBaseServices::sounds().playCorrectSound();
  testCompletion();
}

// Orders the placed pieces by sortPuzzlePieces, a negative result putting the first one lower. The
// pointers are gathered before any index changes, because setChildIndex reorders the very list
// being read. The stable sort keeps pieces that compare equal in their present order.
void Puzzle::sortPlacedPieces() {
  std::vector<PuzzlePiece*> placed;
  for (const auto& c : _completedPuzzleSprite->children())
    if (auto* p = dynamic_cast<PuzzlePiece*>(c.get())) placed.push_back(p);
  std::stable_sort(placed.begin(), placed.end(),
                   [](const PuzzlePiece* a, const PuzzlePiece* b) { return sortPuzzlePieces(*a, *b) < 0; });
  for (std::size_t i = 0; i < placed.size(); ++i) _completedPuzzleSprite->setChildIndex(placed[i], static_cast<int>(i));
}

// Compares with the pieces actually made, not with the layout's records: of 9 records with one
// picture absent, the eighth placed piece solves the puzzle. _isSolved is set in any case, but the
// celebration needs a page with this one exercise or _forceBravo.
void Puzzle::testCompletion() {
  if (_completedPuzzleSprite->numChildren() < static_cast<int>(_pieces.size())) return;
  _isSolved = true;
  if (ExerciseBaseServices::shell().pageExerciseCount() == 1 || _forceBravo) {
    ExerciseBaseServices::shell().playBravo();
    ExerciseBaseServices::naviBar().setButtonState(ExerciseNaviBar::Button::ShowAll, ButtonState::Disabled);
  }
}

// Moves the loose pieces without marking them placed or changing their parent, so they don't count
// as solved and hideAll can send them back. _currPuzzlePiece is kept for hideAll to select again.
void Puzzle::showAll() {
  for (auto& piece : _pieces) {
    if (piece->placed()) continue;
    piece->goToFinalPlace();
    piece->setSelected(false);
  }
}

void Puzzle::hideAll() {
  for (auto& piece : _pieces)
    if (!piece->placed()) piece->goToInitPlace();
  if (_currPuzzlePiece) _currPuzzlePiece->setSelected(true);
}

void Puzzle::unload() {
  if (isUnloaded()) return;
  // Keeps the puzzle alive until the base's unload has run, even if the clean-up drops the last
  // other reference.
  auto keep = weak_from_this().lock();
  guarded("Puzzle unload", [&] {
    engine::trace("Unloading Puzzle");
    GameParts::stopSong(_song);
    if (_audioButton) _audioButton->unload();
    _audioButton.reset();
    _masks.clear();
    _atlas.reset();
    // The cells belong to _params, which stays, so their quads have to be taken off the stage
    // explicitly.
    if (_params) _params->grid().unload();
    for (auto& piece : _pieces) piece->unload();
    _pieces.clear();
    _currPuzzlePiece.reset();
    if (_completedPuzzleSprite) _completedPuzzleSprite->removeFromParent(true);
    _completedPuzzleSprite.reset();
  }, [&](const std::exception* e) {
    if (e) engine::trace(name(), ", unload error ", e->what());
    else engine::trace(name(), ", unload error");
  });
  ExerciseBase::unload();
}

void Puzzle::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  // The pieces name the words asked for (folderWords), else their number.
  files::declarePuzzleFolder(out, objectFolder(), out.folderWords);
}

}  // namespace ebook
