#pragma once
// The save and load window: one window in two modes. It shows the current set's name
// in a name field and lists (at most four of) the saved sets that hold notes or
// annotation pages for the screen being shown, each with a delete button. A tap on a
// row takes its name; a double tap also saves or loads. Saving into a set that exists
// asks first; so does deleting. While a save or load runs the window stays open and
// ignores its buttons; it closes when the work has succeeded and otherwise tells why
// in the line under the name field.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Button.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/text/TextField.hpp"
#include "engine/ui/TextInput.hpp"
#include "toolbar/savesystem/interfaces/ISaveFile.hpp"

namespace ebook::toolbar {

class ToolbarSaveLoad : public engine::Sprite {
 public:
  static constexpr double lineHeight = 30;
  static constexpr int linesCapacity = 4;

  ToolbarSaveLoad();
  void showSave();
  void showLoad();
  void hide();
  // What the window's buttons do.
  void onSave();
  void onLoad();
  void onDelete(const std::string& setName);
  // A touch that ended on the set list at y (in the list's points), as a single or a
  // double tap.
  void onListTap(double y, bool doubleTap);

  bool saveMode = true;
  const std::shared_ptr<engine::TextInput>& nameInput() const { return _nameInput; }
  const std::shared_ptr<engine::Sprite>& setList() const { return _list; }
  std::vector<std::string> listedSets() const { return _listed; }
  const std::vector<std::shared_ptr<engine::Button>>& deleteButtons() const { return _deleteButtons; }
  const std::shared_ptr<engine::Button>& saveButton() const { return _save; }
  const std::shared_ptr<engine::Button>& loadButton() const { return _load; }
  const std::shared_ptr<engine::Button>& cancelButton() const { return _cancel; }
  const std::shared_ptr<engine::TextField>& message() const { return _message; }
  void showMessage(const std::string& text);
  std::string className() const override { return "ToolbarSaveLoad"; }

 private:
  void refresh();
  // What a save or load reports back: the window closes, or shows why not (or the note
  // a success came with).
  std::function<void(const FileOutcome&)> closeOnSuccess();
  std::shared_ptr<engine::TextField> _message;
  std::shared_ptr<engine::Image> _saveBackground, _loadBackground;
  std::shared_ptr<engine::TextInput> _nameInput;
  std::shared_ptr<engine::Button> _save, _load, _cancel;
  std::shared_ptr<engine::Sprite> _list;
  std::vector<std::shared_ptr<engine::TextField>> _rows;
  std::vector<std::shared_ptr<engine::Button>> _deleteButtons;
  std::vector<std::string> _listed;
};

}  // namespace ebook::toolbar
