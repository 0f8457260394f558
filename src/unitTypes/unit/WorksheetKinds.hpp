#pragma once
// The worksheet kinds of units 11 and 12, laid out the way their pages are: choices to
// mark in printed sentences, words to complete with a dragged and typed letter, short
// replies to write, a grammar table, speech texts, pictures to place in a scene and a
// grid of letters with hidden words. Every page keeps the strip a little short of the
// right edge, where a score box stands.
#include <string>
#include <vector>

#include "unitTypes/records/TableHelpers.hpp"

namespace ebook::tables::worksheet {

// x 0, y 0; the instruction strip (narrowed for the score box) and the page picture.
json placement(bool rubrik = true, bool background = true);

// A printed sentence whose words to choose stand in a row after its start: "The cat"
// [is] [are] "black.".
struct Choices {
  std::string lead;
  std::vector<std::string> words;
  std::string tail{};
};
// Marks of colour 3 round the choices, a check button per sentence, no help; the
// demo book prints the numbered sentences on the page picture and the instruction on
// its strip.
ItemRecord multipleChoice(const json& hint, const std::vector<Choices>& sentences, const std::vector<int>& correct,
                          const std::string& instruction);

// A row of word buttons over the page picture, each word written under its button.
ItemRecord wordButtons(const std::vector<std::string>& words);

// A speech balloon that a button fills with one sentence and its sound.
ItemRecord balloon(const std::string& sentence);

// The score over the exercises the object made before it.
ItemRecord scoreBox();

// A word to complete: its first letter is dragged from the bank, the next `typed`
// letters are written, the rest stand printed.
struct LetterWord {
  std::string word;
  int typed = 0;
};
struct LettersPage {
  std::vector<std::string> bank;  // one letter per slot
  std::vector<int> copies;        // per slot
  std::vector<int> answers;       // per gap, the slot it takes
  LetterWord example;             // item 1, done: its first letter is a slot's, shown
  int exampleSlot = 0;            // the slot whose letter the example shows (1-based)
  std::vector<LetterWord> words;  // items 2 on, one gap and one sentence each
};
// The letter drag-and-drop over the page picture, then the letter writing over the same
// picture (its own pictures at scale 0): numbered rows, each a template of the word
// with its blanks, the dragged letter's gap on the first blank, the writing boxes on
// the next ones.
std::vector<ItemRecord> lettersPage(const LettersPage& page);

// A question with its short reply; the first is the worked example. `clue` is what the
// page picture shows beside the question (the demo book prints it).
struct Question {
  std::string question;
  std::string reply;
  std::string clue;
};
ItemRecord replyWriting(const std::vector<Question>& questions, const std::string& instruction);

// A grammar table of pieces, the key ones in red, under the heading "Look and learn.",
// on the page picture alone; the video lesson's captions for the demo book.
struct Piece {
  std::string text;
  bool key = false;
};
ItemRecord grammarTable(const std::vector<std::vector<Piece>>& rows, bool headingCentred,
                        const std::vector<std::string>& captions);

// A display page with a question and its answer in two speech bubbles.
ItemRecord speech(const std::string& question, const std::string& answer, const std::string& instruction);

// Pictures to place on numbered spots of a scene in lettered areas: `areas` gives, per
// area ("A" to "D"), how many spots it has, spots numbered on from 1.
ItemRecord picturePlacing(const std::vector<int>& areas, const std::vector<std::string>& pictureWords,
                          const std::string& instruction);

// A word grid: `rows` of letters (the grid printed on the page picture), and per hidden
// word its first and last letter ids (row by row from 1) and its clue, listed beside
// the grid with its check mark.
struct HiddenWord {
  int from = 0;
  int to = 0;
  std::string clue;
};
ItemRecord wordGrid(const std::vector<std::string>& rows, const std::vector<HiddenWord>& words,
                    const std::string& instruction);

}  // namespace ebook::tables::worksheet
