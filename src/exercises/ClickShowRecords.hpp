#pragma once
// The records a page hands to the click-to-show exercise: one item (a tap area with an
// optional text and picture to reveal) and the placement of the page pictures.
#include <cstdint>
#include <optional>
#include <string>

namespace ebook {

struct ClickShowClickRecord {
  double x = 0, y = 0, width = 100, height = 50;
  int id = 1;
};

struct ClickShowTextRecord {
  std::string text;
  double x = 0, y = 0, width = 100, height = 40;
  std::string font = "Arial";
  int size = 20;
  std::uint32_t color = 0x000000;
  bool bold = false;
  std::string hAlign = "center";
  std::string vAlign = "center";
  int id = 1;
};

// The picture "picture_" + id of the folder's atlas, at x, y, scaled (1: natural size).
struct ClickShowPictureRecord {
  int id = 1;
  double x = 0, y = 0, scale = 1;
};

struct ClickShowItemRecord {
  ClickShowClickRecord click;
  std::optional<ClickShowTextRecord> text;
  std::optional<ClickShowPictureRecord> picture;
};

// The background or rubric picture.
struct ClickShowPlacement {
  bool exists = false;
  double x = 0, y = 0, scale = 1;
};

}  // namespace ebook
