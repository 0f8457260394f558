#pragma once
// Declarations of what the games and the picture-placing and word-grid games ask of an
// object folder, with placeholder content: the pictures and atlases, the song and its
// toggle pictures, the sounds, and the games' own files ("puzzle_params.xml",
// "cg_params.json") laid out to match.
#include <string>
#include <vector>

#include "demo/AssetDeclarations.hpp"

namespace ebook::demo {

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

// A word grid of the word ids: the atlas "cryptex_atlas" and the song.
void declareWordGridFolder(AssetDeclarations& out, const std::string& folder, const std::vector<int>& wordIds);

}  // namespace ebook::demo

namespace ebook {
// The declarer of the game section's objects.
void declareGameAssets(AssetDeclarations& out);
}  // namespace ebook
