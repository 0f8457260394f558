#pragma once
// One entry of the word data: the word as shown (every Latin a written as U+03B1), its
// Greek translation, its lesson key ("hello1", "unit12"), its number in the lesson, the
// plain form it is sorted and searched by, and the file names of its two recordings and
// of its picture (empty: none).
#include <memory>
#include <string>

namespace ebook {

class WordSearchItem {
 public:
  WordSearchItem(std::string word, std::string translation, std::string unit, int num = 0, int part = 0,
                 std::string pos = "", std::string definition = "", std::string example = "", std::string sound = "",
                 std::string image = "");

  const std::string& word() const { return _word; }
  const std::string& translation() const { return _translation; }
  const std::string& unit() const { return _unit; }
  int num() const { return _num; }
  int part() const { return _part; }
  const std::string& pos() const { return _pos; }
  const std::string& definition() const { return _definition; }
  void setDefinition(std::string value) { _definition = std::move(value); }
  const std::string& example() const { return _example; }
  const std::string& sound() const { return _sound; }
  const std::string& image() const { return _image; }

  // One line for the trace: "Word:" and the word, then every other field by name.
  std::string data() const;

 private:
  std::string _word, _translation, _unit;
  int _num, _part;
  std::string _pos, _definition, _example, _sound, _image;
};

using WordSearchItemPtr = std::shared_ptr<WordSearchItem>;

}  // namespace ebook
