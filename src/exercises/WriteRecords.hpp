#pragma once
// The records a page hands to the writing exercise: a sentence with its check button
// and its inputs, and the placement of the background and rubric pictures.
#include <cstdint>
#include <string>
#include <vector>

namespace ebook {

// One text input of a sentence.
struct WriteInputRecord {
  double x = 0, y = 0, width = 100, height = 40;
  std::string font = "Arial";
  int size = 20;
  std::uint32_t color = 0x000000;
  bool bold = false;
  std::string align = "left";    // "left" or "center"
  std::string vAlign = "middle";  // "top" puts the text at the top; anything else centres it
  // Accepted answers; the first is what show-all shows. None: a free input.
  std::vector<std::string> answers;
  int maxChars = 0;  // 0: 25
  bool case_sensitive = false;
  bool wordWrap = false;
  int id = 0;  // carried by the pages, not used
};

// Where a sentence's check button stands (exercise points; scale 1 = natural size).
struct WriteButtonRecord {
  double x = 0, y = 0, scale = 1;
};

struct WriteSentenceRecord {
  int id = 1;  // the sentence's number, also its check button's
  WriteButtonRecord button;
  std::vector<WriteInputRecord> texts;
};

// The background or rubric picture: top-left corner and scale of its natural size.
struct WritePictureRecord {
  double x = 0, y = 0, scale = 1;
};

}  // namespace ebook
