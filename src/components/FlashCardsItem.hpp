#pragma once
// One flash card: its caption, the unit it belongs to, the number shown before the
// caption, its place in the list (`id`, which the window rewrites from 1), and the file
// names of its sound and picture (empty: none) and the path of its video, if any.
#include <memory>
#include <optional>
#include <string>

namespace ebook {

class FlashCardsItem {
 public:
  // The video path names its file without this extension; the player adds it.
  static constexpr const char* VIDEO_EXTENSION = ".flv";

  FlashCardsItem(std::string text, std::string unit, int num = 0, int id = 0, std::string sound = "",
                 std::string image = "", std::optional<std::string> video = std::nullopt);

  const std::string& text() const { return _text; }
  const std::string& unit() const { return _unit; }
  int num() const { return _num; }
  int id() const { return _id; }
  void setId(int value) { _id = value; }
  const std::string& sound() const { return _sound; }
  const std::string& image() const { return _image; }
  const std::optional<std::string>& video() const { return _video; }
  bool hasVideo() const { return _video && !_video->empty(); }

  // "Text:" and the caption, then every other field by name.
  std::string info() const;

 private:
  std::string _text, _unit;
  int _num, _id;
  std::string _sound, _image;
  std::optional<std::string> _video;
};

using FlashCardsItemPtr = std::shared_ptr<FlashCardsItem>;

}  // namespace ebook
