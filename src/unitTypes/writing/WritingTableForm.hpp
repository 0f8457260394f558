#pragma once
// The two writing units share one form: a model text to scroll, a story whose gaps take
// words from a bank and whose choice pairs are marked, and a page of free writing. A
// unit gives its words, its story lines and the places its page fixes.
#include <string>
#include <vector>

#include "unitTypes/records/PageRecord.hpp"
#include "unitTypes/records/ShortPageForm.hpp"

namespace ebook::tables {

// One piece of a story line: words, a gap for the bank (the next answer), the worked
// example's gap, or a choice pair ("old / young"), marked for the multiple choice or not.
struct StoryPiece {
  enum class Kind { Words, Gap, Worked, Choice } kind = Kind::Words;
  std::string text;             // the words; the first word of a pair
  std::string other;            // the second word of a pair
  int marks = -1;               // a marked pair: its sentence (0 or 1)
};
StoryPiece words(const std::string& text);
StoryPiece gap();
StoryPiece worked();
StoryPiece choice(const std::string& first, const std::string& second, int sentence = -1);

// A rectangle of the page.
struct Box {
  double x, y, width, height;
};

struct WritingUnit {
  int number;
  std::string heading;              // the top bar's unit details
  double modelHeight;               // the model text's page
  std::string modelLabel;           // what the demo book's model text says
  std::vector<std::string> bank;    // seven words
  int workedSlot;                   // the bank slot of the worked example (1-based)
  std::vector<int> answers;         // per gap, its bank slot
  std::vector<std::vector<StoryPiece>> lines;
  double firstGapX;                 // the first gap's left edge (its line gives the y)
  double gapRaise;                  // how much higher than its line's words a gap stands
  double gapButtonDx, gapButtonDy;  // a gap's check button from the gap's corner
  double workedX, workedY;          // the worked example's word
  bool workedBold;
  double backgroundX, backgroundY;  // the story's picture
  Box marks[2][2];                  // the choice marks of the two sentences
  double markButtons[2][2];         // their check buttons
  int correctChoice;                // the same for both sentences
  double writingRubrikX;            // the free writing's instruction strip
};

PageTable writingTable(const WritingUnit& unit);

}  // namespace ebook::tables
