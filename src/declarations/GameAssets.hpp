#pragma once
// Declarations of what the games and the picture-placing and word-grid games ask of an
// object folder, with placeholder content: the pictures and atlases, the song and its
// toggle pictures, the sounds, and the games' own files ("puzzle_params.xml",
// "cg_params.json") laid out to match.
#include <string>
#include <vector>

#include "declarations/AssetDeclarations.hpp"

namespace ebook::files {

// The song (a tone long enough to hear it start again) and the toggle's pictures.
void declareGameSong(AssetDeclarations& out, const std::string& folder);

// A 4 by 4 picture puzzle: "puzzle_params.xml", its atlas and its frame picture. Its
// pieces show their number, after the word of their row when words are given (row r
// shows word r, round again past the last).
void declarePuzzleFolder(AssetDeclarations& out, const std::string& folder, const std::vector<std::string>& words = {});
// The text of a puzzle layout of rows by columns cells of the given size whose top-left
// cell stands at (left, top), with start slots on the left half of the page.
std::string puzzleLayoutXml(int rows, int columns, double cellWidth, double cellHeight, double left, double top);

// A team quiz about the words (eight questions of four words for eight words):
// "cg_params.json", its atlas and its sounds.
void declareTeamQuizFolder(AssetDeclarations& out, const std::string& folder, const std::vector<std::string>& words = {});
std::string teamQuizParamsJson(const std::vector<std::string>& words);
// The words a quiz is about when nobody says which.
const std::vector<std::string>& defaultQuizWords();

// A memory game of the words: the atlas "memory_cards", the background and its sounds.
void declareMemoryFolder(AssetDeclarations& out, const std::string& folder, const std::vector<std::string>& words);

// A board race of the words, and the spoken numbers of "assets/dice/sounds".
void declareBoardRaceFolder(AssetDeclarations& out, const std::string& folder, const std::vector<std::string>& words);

// A picture-placing game of the pair ids: the atlas "c2cp_atlas" and the song.
void declarePicturePlacingFolder(AssetDeclarations& out, const std::string& folder, const std::vector<int>& pairIds);

// A word of a word grid: its id and the size of its stretch of the grid, which its
// highlight covers.
struct WordGridWord {
  int id = 0;
  int width = 220;
  int height = 44;
};
// A word grid of the words: the atlas "cryptex_atlas" (the letter mark and a highlight
// per word, both clear in the middle so the grid's letters show through) and the song.
void declareWordGridFolder(AssetDeclarations& out, const std::string& folder, const std::vector<WordGridWord>& words);

}  // namespace ebook::files

namespace ebook {
// The declarer of the game section's objects.
void declareGameAssets(AssetDeclarations& out);
}  // namespace ebook
