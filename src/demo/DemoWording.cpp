/*
 * Turns a key into what a placeholder shows, through three independent lookup tables: exercise
 * kind to instruction, colour word to colour value, number word to digits. Each table is a
 * constant local to its function, built on the first call and only read afterwards, so no call
 * order is needed. Keys match exactly, including case and spaces. A miss is not an error: each
 * function has its own fallback answer.
 */
#include "demo/DemoWording.hpp"

#include <map>

namespace ebook {

std::string demoInstructionFor(const std::string& kind) {
  // The keys are compared with the kind string as it arrives, so a renamed or new kind silently
  // gets the general sentence until it has an entry here.
  static const std::map<std::string, std::string> tasks{
      {"AudioButtonExercise", "Listen and say."},
      {"AudioTextBalloonExercise", "Listen and read."},
      {"AudioTextExercise", "Listen and read."},
      {"CircleExercise", "Circle the right pictures."},
      {"ClickShowExercise", "Tap and look."},
      {"ColorClickExercise", "Colour the picture."},
      {"ComicStripExercise", "Listen and read."},
      {"DragAndDropCategoriesExercise", "Drag the pictures to the right groups."},
      {"DragAndDropExercise", "Drag the words to the right places."},
      {"DragAndDropPicturesExercise", "Drag the pictures to the right places."},
      {"FlashcardsExercise", "Look, listen and say."},
      {"FollowExercise", "Follow the order."},
      {"KaraokeExercise", "Listen and read."},
      {"KaraokeImageExercise", "Listen and point."},
      {"KaraokeImageExercise2", "Listen and point."},
      {"KaraokeScrollExercise", "Listen and read."},
      {"MatchingExercise", "Match."},
      {"MultipleChoiceExercise", "Choose the right answer."},
      {"PointExercise", "Listen and point."},
      {"ShowAnswerPicturesExercise", "Look and say. Then check."},
      {"WriteExercise", "Write the words."},
  };
  // "MatchingExercise" gives "Match.", while an empty or unlisted kind gives "Look and listen."
  auto it = tasks.find(kind);
  return it == tasks.end() ? "Look and listen." : it->second;
}

// The optional keeps "no such colour" apart from every real value, so even 0x000000 could be added
// as a colour. "red" gives 0xE30613, that is red 227, green 6, blue 19; "Red" gives nothing.
std::optional<std::uint32_t> demoColourOf(const std::string& word) {
  // The colouring palette's colours where it has them, so a poster and a colouring page
  // agree.
  static const std::map<std::string, std::uint32_t> colours{
      {"red", 0xE30613},   {"blue", 0x007ABA},  {"yellow", 0xFFE500}, {"green", 0x33A700},
      {"orange", 0xF39200}, {"pink", 0xE88C96}, {"purple", 0x8D4A97}, {"brown", 0x804D03},
      {"black", 0x1D1D1B},  {"white", 0xFFFFFF}, {"grey", 0x9D9D9C},
  };
  auto it = colours.find(word);
  if (it == colours.end()) return std::nullopt;
  return it->second;
}

// Only whole entries are found, since nothing is composed from parts: "twenty" gives "20" and "one
// hundred" gives "100", but "twenty-one" and "hundred" both give an empty string.
std::string demoFiguresOf(const std::string& word) {
  static const std::map<std::string, std::string> numbers{
      {"one", "1"},        {"two", "2"},        {"three", "3"},      {"four", "4"},      {"five", "5"},
      {"six", "6"},        {"seven", "7"},      {"eight", "8"},      {"nine", "9"},      {"ten", "10"},
      {"eleven", "11"},    {"twelve", "12"},    {"thirteen", "13"},  {"fourteen", "14"}, {"fifteen", "15"},
      {"sixteen", "16"},   {"seventeen", "17"}, {"eighteen", "18"},  {"nineteen", "19"}, {"twenty", "20"},
      {"thirty", "30"},    {"forty", "40"},     {"fifty", "50"},     {"sixty", "60"},    {"seventy", "70"},
      {"eighty", "80"},    {"ninety", "90"},    {"one hundred", "100"},
  };
  auto it = numbers.find(word);
  return it == numbers.end() ? std::string() : it->second;
}

}  // namespace ebook
