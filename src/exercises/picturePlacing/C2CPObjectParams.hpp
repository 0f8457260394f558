#pragma once
// Where one picture of a picture-placing pair stands: its pair id, its top-left corner
// (points, relative to the game) and the factor applied to its width and height.
namespace ebook {

struct C2CPObjectParams {
  int id = 0;
  double x = 0;
  double y = 0;
  double scale = 1;
};

}  // namespace ebook
