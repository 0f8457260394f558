#pragma once
// The lesson panel of the word search: a caption naming the lesson listed and one latched
// button per lesson group of the lesson groups document, in a row. The hello group lists
// the words of the hello lesson at once; a unit group opens the lesson pop-up with the
// unit's lessons.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "components/MyButton.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

class WordSearchWindow;

class FilterByLesson : public engine::Sprite {
 public:
  static constexpr const char* NAME = "components.WordSearch.FilterByLesson";

  FilterByLesson(const std::shared_ptr<WordSearchWindow>& window, const nlohmann::json& params);

  // Empties the caption, releases every group button, clears the window's word and
  // list and hides the pop-up.
  void init();
  // Appends to the window's list every row of the lesson key, in the sorted order.
  void getWords(const std::string& key);
  void setLessonDetails(const std::string& text);
  const std::string& lessonDetails() const;
  // A lesson of the pop-up was chosen.
  void lessonClicked(const std::string& key);
  // "Unit q - Lesson r" for "unit" and N, "Hello!" for "hello", else "".
  static std::string captionFor(const std::string& key);

  const std::vector<MyButtonPtr>& groupButtons() const { return _buttons; }
  const engine::TextFieldPtr& caption() const { return _caption; }

  void unload();
  std::string className() const override { return "FilterByLesson"; }

 private:
  void groupPressed(MyButton& button);

  std::weak_ptr<WordSearchWindow> _window;
  nlohmann::json _params;
  engine::TextFieldPtr _caption;
  std::vector<MyButtonPtr> _buttons;
  bool _unloaded = false;
};

}  // namespace ebook
