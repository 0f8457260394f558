#include "demo/DemoWording.hpp"

#include <map>

namespace ebook {

std::string demoInstructionFor(const std::string& kind) {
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
  auto it = tasks.find(kind);
  return it == tasks.end() ? "Look and listen." : it->second;
}

}  // namespace ebook
