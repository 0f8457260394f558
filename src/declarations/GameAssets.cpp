/*
 * Declares the pictures, sounds and parameter files that the game folders hold, as records handed
 * to an AssetDeclarations. declareGameAssets goes through the game table, works out each row's
 * folder and passes it on, with the row's words where the game takes them, to the function for
 * that kind of game. Those folder functions add records through the small helpers or fill one by
 * hand, and finish with the song and its toggle. Names and sizes written into a layout text must
 * agree with the pictures declared beside it, so the two are changed together.
 */
#include "declarations/GameAssets.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "exercises/ExerciseBase.hpp"
#include "exercises/picturePlacing/Click2ClickPictureGame.hpp"
#include "exercises/wordGrid/CryptexGame.hpp"
#include "games/AudioButtonOnOff.hpp"
#include "games/GameObjectTable.hpp"
#include "games/GameSong.hpp"
#include "games/choosingGame/ChoosingGame.hpp"
#include "games/memoryCard/MemoryCards.hpp"
#include "games/puzzle/Puzzle.hpp"
#include "games/snakesAndLadders/SnakesAndLadders.hpp"

namespace ebook::files {

namespace {
// The atlas comes before the name and both are strings, so swapped arguments still compile.
// Callers pass an empty atlas for a picture that belongs to none.
void picture(AssetDeclarations& out, const std::string& folder, const std::string& atlas, const std::string& name, int w,
             int h, const std::string& label, const std::string& look) {
  DeclaredPicture p;
  p.folder = folder;
  p.atlas = atlas;
  p.name = name;
  p.width = w;
  p.height = h;
  p.label = label;
  p.look = look;
  out.picture(p);
}

// The length is a minimum in milliseconds. Callers give words for speech and leave them out for
// the song and plain effects.
void sound(AssetDeclarations& out, const std::string& folder, const std::string& name, double ms,
           const std::string& words = "") {
  DeclaredSound s;
  s.folder = folder;
  s.name = name;
  s.minMs = ms;
  s.words = words;
  out.sound(s);
}

// "apple" shows as "Apple".
std::string label(const std::string& word) {
  std::string out = word;
  // Only a plain a to z is raised. A first character that is a digit, a capital or part of a
  // multi-byte letter stays as it is, and the empty test comes before the index.
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

// Writes a coordinate without needless decimals: 75.5 arrives as "75.500000" and leaves as "75.5".
std::string number(double v) {
  std::string s = std::to_string(v);
  // The decimal point stops the strip, so 520 goes from "520.000000" to "520." and keeps its own
  // zero. The point itself is dropped afterwards; the other way round it would still be hidden
  // behind zeros.
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// Shared by the layout text, the piece pictures and the frame picture, which must all describe the
// same board.
constexpr int PUZZLE_ROWS = 4, PUZZLE_COLUMNS = 4;
// Four cells of 120 by 130 each way make a board of 480 by 520, reaching from (520, 31) to (1000,
// 551).
constexpr double PUZZLE_CELL_W = 120, PUZZLE_CELL_H = 130, PUZZLE_LEFT = 520, PUZZLE_TOP = 31;
}  // namespace

void declareGameSong(AssetDeclarations& out, const std::string& folder) {
  sound(out, folder, GameSong::SOUND_NAME, 8000);
  picture(out, folder, "", AudioButtonOnOff::ON_PICTURE, 48, 48, "on", "icon");
  picture(out, folder, "", AudioButtonOnOff::OFF_PICTURE, 48, 48, "off", "icon");
}

// Pieces and cells are numbered from 1, row by row. A piece and the cell with the same id get the
// same position, which is how the text says where a piece belongs.
std::string puzzleLayoutXml(int rows, int columns, double cellWidth, double cellHeight, double left, double top) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<params>\n";
  xml += "  <Exercise x=\"0\" y=\"0\" selectedColor=\"0x0000FF\" gridAlpha=\"0.35\"/>\n";
  // The frame starts 10 up and left of the first cell, at (510, 21) for the board declared here.
  // That matches the margin of 10 built into the frame picture's size and texts.
  xml += "  <Background textureName=\"puzzle_frame\" name=\"puzzle_frame\" x=\"" + number(left - 10) + "\" y=\"" +
         number(top - 10) + "\" scale=\"1\"/>\n";
  xml += "  <AudioOnOffButton x=\"20\" y=\"515\" scale=\"1\" name=\"audioButton\"/>\n";
  xml += "  <Pieces>\n";
  const int n = rows * columns;
  for (int i = 0; i < n; ++i) {
    std::string region = "piece_" + std::to_string(i + 1);
    // The division is between integers and gives the row, the remainder gives the column. With 4
    // columns, i = 5 is column 1 of row 1, so x = 520 + 120 = 640 and y = 31 + 130 = 161.
    double x = left + (i % columns) * cellWidth, y = top + (i / columns) * cellHeight;
    xml += "    <Piece id=\"" + std::to_string(i + 1) + "\" textureName=\"" + region + "\" name=\"" + region + "\" x=\"" +
           number(x) + "\" y=\"" + number(y) + "\"/>\n";
  }
  xml += "  </Pieces>\n  <Grid>\n";
  for (int i = 0; i < n; ++i) {
    // Must stay the same sum as for the pieces, or a piece and its cell would no longer share a
    // position.
    double x = left + (i % columns) * cellWidth, y = top + (i / columns) * cellHeight;
    xml += "    <GridRectangle id=\"" + std::to_string(i + 1) + "\" name=\"cell_" + std::to_string(i + 1) + "\" x=\"" +
           number(x) + "\" y=\"" + number(y) + "\" width=\"" + number(cellWidth) + "\" height=\"" + number(cellHeight) +
           "\"/>\n";
  }
  // Five by five start slots on the left half, closer than the cells, so pieces overlap.
  xml += "  </Grid>\n  <RandomPositions>\n";
  // The number of slots is fixed and does not follow rows and columns. Sixteen pieces leave nine
  // slots over; a layout of more than 25 pieces would have fewer slots than pieces.
  for (int i = 0; i < 25; ++i) {
    // The last slot, i = 24, stands at (240, 340). With cells of 120 by 130 it ends at (360, 470),
    // well left of the frame at 510. These slots carry id 0 because they belong to no piece.
    double x = 28 + (i % 5) * 53, y = 38 + (i / 5) * 75.5;
    xml += "    <GridRectangle id=\"0\" x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\"" + number(cellWidth) +
           "\" height=\"" + number(cellHeight) + "\"/>\n";
  }
  xml += "  </RandomPositions>\n</params>\n";
  return xml;
}

void declarePuzzleFolder(AssetDeclarations& out, const std::string& folder, const std::vector<std::string>& words) {
  out.file({folder, Puzzle::PARAMS_FILE,
            puzzleLayoutXml(PUZZLE_ROWS, PUZZLE_COLUMNS, PUZZLE_CELL_W, PUZZLE_CELL_H, PUZZLE_LEFT, PUZZLE_TOP)});
  for (int i = 1; i <= PUZZLE_ROWS * PUZZLE_COLUMNS; ++i) {
    // Pieces 1 to 4 are row 0, 5 to 8 row 1, and so on. With three words the fourth row takes the
    // first word again, so piece 13 shows words[0] and "13".
    const std::size_t row = static_cast<std::size_t>((i - 1) / PUZZLE_COLUMNS);
    // The empty test must come first, since a remainder by a size of zero is undefined. This local
    // hides the label helper, so the word is shown as given, without a raised capital.
    const std::string label = words.empty() ? std::to_string(i) : words[row % words.size()] + " " + std::to_string(i);
    // The name has to equal the textureName that puzzleLayoutXml writes for the same number.
    picture(out, folder, Puzzle::atlasName(), "piece_" + std::to_string(i), static_cast<int>(PUZZLE_CELL_W),
            static_cast<int>(PUZZLE_CELL_H), label, "photo");
  }
  // Each cell of the board shows the number of the piece it takes, faint under the
  // grid, so the board says where every piece goes.
  DeclaredPicture frame;
  frame.folder = folder;
  frame.name = "puzzle_frame";
  // Four cells of 120 plus a margin of 10 on both sides: 500 wide, and 540 high by the same sum.
  frame.width = static_cast<int>(PUZZLE_COLUMNS * PUZZLE_CELL_W + 20);
  frame.height = static_cast<int>(PUZZLE_ROWS * PUZZLE_CELL_H + 20);
  frame.label = "Put the pieces here.";
  frame.look = "background";
  // These positions count from the frame picture's own corner, not from the page. Piece 6 (i = 5)
  // has its number in the box at (130, 140).
  for (int i = 0; i < PUZZLE_ROWS * PUZZLE_COLUMNS; ++i)
    frame.texts.push_back({.text = std::to_string(i + 1),
                           .x = 10 + static_cast<int>((i % PUZZLE_COLUMNS) * PUZZLE_CELL_W),
                           .y = 10 + static_cast<int>((i / PUZZLE_COLUMNS) * PUZZLE_CELL_H),
                           .width = static_cast<int>(PUZZLE_CELL_W),
                           .height = static_cast<int>(PUZZLE_CELL_H),
                           .size = 40});
  out.picture(frame);
  declareGameSong(out, folder);
}

const std::vector<std::string>& defaultQuizWords() {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference.
  static const std::vector<std::string> words{"cat", "dog", "hen", "pig", "cow", "duck", "fish", "bird"};
  return words;
}

// The words must be valid UTF-8, because dump throws on anything else. An empty list gives a
// document with an empty question array; the defaults are filled in by declareTeamQuizFolder, not
// here.
std::string teamQuizParamsJson(const std::vector<std::string>& words) {
  using nlohmann::json;
  // The two team counters differ only in x, so the rest of their style is kept in one place.
  auto counter = [](double x) {
    return json{{"x", x},          {"y", 98},         {"width", 64},          {"height", 44},
                {"text", 0},       {"fontName", "Arial"}, {"fontSize", 29},   {"fontColor", 0},
                {"fontBold", true}, {"fontHAlign", "right"}, {"fontVAlign", "center"}};
  };
  json doc;
  doc["background"] = {{"x", 0}, {"y", 0}, {"scale", 1}};
  doc["rubrik"] = {{"x", 0}, {"y", 0}, {"scale", 0}, {"exists", false}};
  // The json library reads a braced list of string-and-value pairs as an object and other lists as
  // an array. The extra braces round the two teams are what make "array" a list of two objects.
  doc["teams"] = {{"name", "teams"},
                  {"array",
                   {{{"id", 1}, {"name", "Red team"}, {"logo", {{"x", 235}, {"y", 30}}}, {"counter", counter(268)}},
                    {{"id", 2}, {"name", "Blue team"}, {"logo", {{"x", 620}, {"y", 30}}}, {"counter", counter(655)}}}}};
  doc["questionTextField"] = {{"x", 210},          {"y", 451},          {"width", 600},
                              {"height", 170},     {"text", ""},        {"fontName", "Arial"},
                              {"fontSize", 44},    {"fontColor", 0x1F3A93}, {"fontBold", true},
                              {"fontHAlign", "center"}, {"fontVAlign", "center"}};
  json answers = json::array();
  // Left edges of the four answers. The word pictures are 230 wide, so they cover 20 to 250, 270
  // to 500, 515 to 745 and 765 to 995 without touching.
  for (double x : {20.0, 270.0, 515.0, 765.0}) answers.push_back({{"x", x}, {"y", 260}, {"scale", 1}});
  doc["answers"] = {{"name", "answers"}, {"array", answers}};
  json questions = json::array();
  const std::size_t n = words.size();
  for (std::size_t i = 0; i < n; ++i) {
    json list = json::array();
    // Takes the question's own word and the next ones, going round at the end: of the eight
    // default words, "fish" gets fish, bird, cat, dog. The right answer therefore stands first in
    // the list. With fewer than four words the list is shorter instead of repeating a word.
    for (std::size_t k = 0; k < 4 && k < n; ++k) list.push_back(words[(i + k) % n]);
    questions.push_back({{"id", i + 1}, {"text", "Find the " + words[i] + "."}, {"correct", words[i]}, {"answers", list}});
  }
  doc["questions"] = {{"name", "questions"}, {"array", questions}};
  return doc.dump(2) + "\n";
}

void declareTeamQuizFolder(AssetDeclarations& out, const std::string& folder, const std::vector<std::string>& given) {
  // Both choices are existing vectors of the same type, so the reference binds to one of them
  // without a copy.
  const auto& words = given.empty() ? defaultQuizWords() : given;
  const std::string atlas = ChoosingGame::atlasName();
  out.file({folder, ChoosingGame::PARAMS_FILE, teamQuizParamsJson(words)});
  picture(out, folder, atlas, ChoosingGame::BACKGROUND, 1024, 582, "Listen and choose.", "background");
  picture(out, folder, atlas, ChoosingGame::RUBRIK, 400, 40, "Listen and choose.", "button");
  // The endings "1" and "2" are the team ids in the parameter file, and the labels repeat the team
  // names there.
  picture(out, folder, atlas, std::string(ChoosingGame::TEAM_PREFIX) + "1", 170, 64, "Red team", "button");
  picture(out, folder, atlas, std::string(ChoosingGame::TEAM_PREFIX) + "2", 170, 64, "Blue team", "button");
  picture(out, folder, atlas, ChoosingGame::BLANK_BUTTON, 230, 180, " ", "button");
  picture(out, folder, atlas, ChoosingGame::WORD_BUTTON, 70, 70, "play", "icon");
  for (const auto& w : words) {
    // The picture and the sound are named with the word exactly as the questions spell it; only
    // the visible label gets a capital.
    picture(out, folder, atlas, ChoosingGame::BUTTON_PREFIX + w, 230, 180, label(w), "photo");
    sound(out, folder, w, 900, w);
  }
  sound(out, folder, ChoosingGame::CORRECT_SOUND, 700, "Yes!");
  sound(out, folder, ChoosingGame::WRONG_SOUND, 700, "Oh no.");
  sound(out, folder, ChoosingGame::BRAVO_SOUND, 1500, "Well done!");
  declareGameSong(out, folder);
}

// There is no default list here: without words only the card back, the background, the effects and
// the song are declared.
void declareMemoryFolder(AssetDeclarations& out, const std::string& folder, const std::vector<std::string>& words) {
  const std::string atlas = MemoryCards::ATLAS;
  // Square-cornered, so a face never shows round the back that covers it.
  picture(out, folder, atlas, MemoryCards::CARD_BACK, 144, 180, "?", "");
  // A word makes one pair, a picture face and a written face, told apart by the suffix. Both have
  // the size of the card back, and the word's sound is declared once for the two.
  for (const auto& w : words) {
    picture(out, folder, atlas, w + MemoryCards::PICTURE_SUFFIX, 144, 180, label(w), "photo");
    picture(out, folder, atlas, w + MemoryCards::WORD_SUFFIX, 144, 180, w, "");
    sound(out, folder, w, 900, w);
  }
  picture(out, folder, "", MemoryCards::BACKGROUND, 1000, 570, "Find the pairs.", "background");
  sound(out, folder, MemoryCards::WRONG_SOUND, 600);
  sound(out, folder, MemoryCards::FLIP_SOUND, 250);
  declareGameSong(out, folder);
}

void declareBoardRaceFolder(AssetDeclarations& out, const std::string& folder, const std::vector<std::string>& words) {
  using S = SnakesAndLadders;
  const std::string atlas = "board_atlas";
  {
    // The board: its track through the cells a pawn stands on (pawns 36 by 48 stand with
    // their top left corner at a cell's point), each cell numbered.
    DeclaredPicture board;
    board.folder = folder;
    board.name = S::BACKGROUND;
    board.width = 1024;
    board.height = 582;
    board.label = "Race to the end!";
    board.look = "background";
    // Hides the number helper inside this block, so the labels are written with std::to_string.
    int number = 1;
    for (const auto& cell : S::positions()) {
      // Half a pawn is 18 by 24, so the track runs through the middle of a standing pawn. A cell
      // at (100, 200) gives the point (118, 224) and a number box of 30 by 24 from (103, 212),
      // centred on it.
      const int x = static_cast<int>(cell.x) + 18, y = static_cast<int>(cell.y) + 24;
      board.path.emplace_back(x, y);
      board.texts.push_back({std::to_string(number++), x - 15, y - 12, 30, 24, 18});
    }
    out.picture(std::move(board));
  }
  picture(out, folder, atlas, S::SPIN_BG, 130, 130, " ", "icon");
  for (const auto& n : S::spinNumbers()) picture(out, folder, atlas, std::string(S::SPIN_PREFIX) + n.name, 28, 28, n.name, "button");
  picture(out, folder, atlas, S::ANSWER_BUTTON, 300, 160, " ", "button");
  DeclaredFrames f;
  f.folder = folder;
  f.atlas = atlas;
  f.prefix = S::WORD_BUTTON_PREFIX;
  // Must match the number of frame labels set below.
  f.count = 2;
  f.width = 70;
  f.height = 70;
  f.label = "word";
  f.frameLabels = {"play", "..."};
  out.frames(f);
  // "pawn_red" shows as "R".
  for (const auto& p : S::players()) {
    // Takes what follows the first underscore. In a name without one, find returns npos, and
    // adding 1 wraps to 0, so the whole name is kept and its first letter is shown.
    std::string colour = std::string(p.picture).substr(std::string(p.picture).find('_') + 1);
    picture(out, folder, atlas, p.picture, 36, 48, label(colour.substr(0, 1)), "icon");
  }
  {
    // The question stands above the row of 2, 3 and 4 buttons (their tops at 81).
    DeclaredPicture frame;
    frame.folder = folder;
    frame.atlas = atlas;
    frame.name = S::PLAYER_FRAME;
    frame.width = 520;
    frame.height = 220;
    frame.label = " ";
    frame.look = "button";
    frame.texts.push_back({"How many players?", 30, 14, 460, 56, 40});
    out.picture(std::move(frame));
  }
  for (const auto& b : S::playerButtons())
    picture(out, folder, atlas, b.picture, 110, 90, std::to_string(b.players), "button");
  for (const auto& w : words) {
    // The same 300 by 160 as the blank answer button.
    picture(out, folder, atlas, w, 300, 160, label(w), "photo");
    sound(out, folder, w, 900, w);
  }
  const char* spoken[] = {"one", "two", "three", "four", "five", "six"};
  // These go to the dice folder and not to the game's own, so the same six are declared again for
  // a further board race. The loop's bound and the list of spoken words must keep the same length.
  for (int i = 1; i <= 6; ++i) sound(out, S::DICE_FOLDER, S::DICE_PREFIX + std::to_string(i), 600, spoken[i - 1]);
  declareGameSong(out, folder);
}

void declarePicturePlacingFolder(AssetDeclarations& out, const std::string& folder, const std::vector<int>& pairIds) {
  const std::string atlas = Click2ClickPictureGame::atlasName();
  // The two pictures of a pair share size and label and differ only in the name's prefix, so the
  // number shown tells which belong together.
  for (int id : pairIds) {
    picture(out, folder, atlas, Click2ClickPictureGame::START_PREFIX + std::to_string(id), 120, 100, std::to_string(id), "photo");
    picture(out, folder, atlas, Click2ClickPictureGame::END_PREFIX + std::to_string(id), 120, 100, std::to_string(id), "photo");
  }
  declareGameSong(out, folder);
}

void declareWordGridFolder(AssetDeclarations& out, const std::string& folder, const std::vector<WordGridWord>& words) {
  const std::string atlas = CryptexGame::atlasName();
  picture(out, folder, atlas, CryptexGame::LETTER_PICTURE, 44, 44, " ", "outline");
  // A side below 8, zero and negative ones included, is raised to 8, so a highlight has a drawable
  // size. The id in the name ties it to its word.
  for (const auto& w : words)
    picture(out, folder, atlas, CryptexGame::ANSWER_PREFIX + std::to_string(w.id), std::max(8, w.width),
            std::max(8, w.height), "word " + std::to_string(w.id), "outline");
  declareGameSong(out, folder);
}

}  // namespace ebook::files

namespace ebook {

void declareGameAssets(AssetDeclarations& out) {
  // A kind without a case would pass through the switch and declare nothing, so a new game needs
  // its own case here.
  for (const auto& row : GameObjectTable::rows()) {
    ExercisePosition p;
    p.unitType = GameObjectTable::UNIT_TYPE;
    p.objNo = row.objNo;
    std::string folder = ExerciseBase::objectFolder(p);
    switch (row.kind) {
      case GameObjectTable::Kind::MemoryCards:
        files::declareMemoryFolder(out, folder, row.words);
        break;
      case GameObjectTable::Kind::Puzzle:
        // The row's words are not passed on, so these pieces show only their numbers.
        files::declarePuzzleFolder(out, folder);
        break;
      case GameObjectTable::Kind::ChoosingGame:
        files::declareTeamQuizFolder(out, folder, row.words);
        break;
      case GameObjectTable::Kind::SnakesAndLadders:
        files::declareBoardRaceFolder(out, folder, row.words);
        break;
    }
  }
}

}  // namespace ebook
