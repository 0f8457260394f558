/*
 * Runs the save and load window, from filling its list to starting the work. showSave() and
 * showLoad() both rebuild the contents with refresh(), then switch the visible background and
 * button and set saveMode, which later steps read. Rows, delete buttons and _listed are filled
 * together, so one index means the same set in each. onSave() and onLoad() give the save system
 * the callback from closeOnSuccess(), while an overwrite or a delete hides this window and passes
 * the question to the confirmation window.
 */
#include "toolbar/core/ToolbarSaveLoad.hpp"

#include <cmath>

#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/ToolbarArt.hpp"
#include "toolbar/savesystem/core/SaveFile.hpp"
#include "toolbar/savesystem/core/SaveSystem.hpp"

namespace ebook::toolbar {

namespace {
constexpr double kListX = 40, kListY = 196, kListWidth = 400;
constexpr double kButtonsY = 328;
constexpr std::uint32_t kMessageColour = 0xC0392B;
constexpr double kDeleteX = 452;
}  // namespace

ToolbarSaveLoad::ToolbarSaveLoad() {
  setName("Toolbar SaveLoad Window");
  const ToolbarArt* art = ToolbarMain::instance().art();
  auto picture = [art](const char* name) { return art ? art->picture(name) : nullptr; };
  _saveBackground = engine::Image::create(picture("bg_save"));
  _loadBackground = engine::Image::create(picture("bg_load"));
  addChild(_saveBackground);
  addChild(_loadBackground);
  // A backdrop that takes the touches the window's own parts do not.
  auto backdrop = engine::Quad::create(_saveBackground->width(), _saveBackground->height(), 0xFFFFFF);
  backdrop->setAlpha(0);
  // Index 0 puts it beneath the two backgrounds added before it.
  addChildAt(backdrop, 0);
  engine::TextFormat f;
  f.size = 24;
  f.hAlign = engine::HAlign::Left;
  _nameInput = engine::TextInput::create(440, 34, f, false);
  _nameInput->setName("nameInput");
  _nameInput->setPosition(40, 103);
  addChild(_nameInput);

  _list = std::make_shared<engine::Sprite>();
  _list->setName("setList");
  _list->setPosition(kListX, kListY);
  auto hit = engine::Quad::create(kListWidth, lineHeight * linesCapacity, 0xFFFFFF);
  // Makes the whole list area touchable, empty rows included, so one listener can tell the row
  // from y.
  hit->setAlpha(0);
  _list->addChild(hit);
  engine::TextFormat rowFormat;
  rowFormat.font = "Verdana";
  rowFormat.size = 24;
  rowFormat.hAlign = engine::HAlign::Left;
  rowFormat.vAlign = engine::VAlign::Top;
  for (int i = 0; i < linesCapacity; ++i) {
    auto row = engine::TextField::create(kListWidth, lineHeight, "", rowFormat);
    row->setY(i * lineHeight);
    row->setTouchable(false);
    _list->addChild(row);
    _rows.push_back(row);
  }
  _list->addEventListener(engine::TouchEvent::TOUCH, "ToolbarSaveLoad.list", [this](engine::Event& e) {
    auto& te = static_cast<engine::TouchEvent&>(e);
    const engine::Touch* t = te.getTouch(_list.get(), engine::TouchPhase::Ended);
    if (!t) return;
    // The touch counts when it ends, and a tap count above two is still a double tap.
    onListTap(t->getLocation(_list.get()).y, t->tapCount >= 2);
  });
  addChild(_list);

  auto button = [&](const char* name, const char* pictureName, double x, double y, std::function<void()> action) {
    auto b = engine::Button::create(picture(pictureName));
    b->setName(name);
    b->setPosition(x, y);
    b->addEventListener(engine::Event::TRIGGERED, "ToolbarSaveLoad", [action](engine::Event& e) {
      e.stopPropagation();
      action();
    });
    addChild(b);
    return b;
  };
  // Save and Load share one place; showSave() and showLoad() leave just one of them visible.
  _save = button("save", "save", 90, kButtonsY, [this] { onSave(); });
  _load = button("load", "load", 90, kButtonsY, [this] { onLoad(); });
  _cancel = button("cancel", "cancel", 310, kButtonsY, [this] {
    if (!SaveSystem::instance().busy()) hide();
  });
  // One line under the name field: what is under way, or why it failed.
  engine::TextFormat messageFormat;
  messageFormat.font = "Verdana";
  messageFormat.size = 15;
  messageFormat.color = kMessageColour;
  messageFormat.hAlign = engine::HAlign::Left;
  _message = engine::TextField::create(460, 22, "", messageFormat);
  _message->setName("message");
  _message->setPosition(32, 141);
  _message->setTouchable(false);
  addChild(_message);
  setPosition(std::round((ToolbarMain::instance().appWidth() - _saveBackground->width()) / 2),
              std::round((ToolbarMain::instance().appHeight() - _saveBackground->height()) / 2));
}

// Clears everything from the last showing before it looks for user data, so without any the list
// is empty rather than stale.
void ToolbarSaveLoad::refresh() {
  auto& store = SaveSystem::instance();
  _message->setText("");
  _nameInput->setText(store.currentBook() ? store.currentBook()->bookName() : SaveSystem::FIRST_SET_NAME);
  // Without this, each showing would add another set of delete buttons on top of the old ones.
  for (auto& b : _deleteButtons) b->removeFromParent(true);
  _deleteButtons.clear();
  _listed.clear();
  for (auto& row : _rows) row->setText("");
  if (!store.userData()) return;
  const ToolbarArt* art = ToolbarMain::instance().art();
  for (const auto& book : store.userData()->getBooksThatContainCurrentPageBoth()) {
    // The size of _listed is also the next free row. The loop must stop at linesCapacity, because
    // _rows has no entry beyond it.
    if (static_cast<int>(_listed.size()) >= linesCapacity) break;
    const int row = static_cast<int>(_listed.size());
    _listed.push_back(book->bookName());
    _rows[row]->setText(book->bookName());
    auto b = engine::Button::create(art ? art->picture("delete_button") : nullptr);
    b->setName(book->bookName());
    b->setScale(0.85);
    // Centres the button in its row: for row 2 and a button 20 high, y = 196 + 60 + (30 - 20) / 2
    // = 261.
    b->setPosition(kDeleteX, kListY + row * lineHeight + (lineHeight - b->height()) / 2);
    // The listener keeps its own copy of the name and does not depend on _listed or the book.
    std::string setName = book->bookName();
    b->addEventListener(engine::Event::TRIGGERED, "ToolbarSaveLoad.delete", [this, setName](engine::Event& e) {
      e.stopPropagation();
      onDelete(setName);
    });
    addChild(b);
    _deleteButtons.push_back(b);
  }
}

void ToolbarSaveLoad::showSave() {
  refresh();
  saveMode = true;
  _saveBackground->setVisible(true);
  _save->setVisible(true);
  _loadBackground->setVisible(false);
  _load->setVisible(false);
}

void ToolbarSaveLoad::showLoad() {
  refresh();
  saveMode = false;
  _saveBackground->setVisible(false);
  _save->setVisible(false);
  _loadBackground->setVisible(true);
  _load->setVisible(true);
}

void ToolbarSaveLoad::hide() { ToolbarMain::instance().hideSaveLoadWindow(saveMode); }

void ToolbarSaveLoad::showMessage(const std::string& text) { _message->setText(text); }

std::function<void(const FileOutcome&)> ToolbarSaveLoad::closeOnSuccess() {
  std::weak_ptr<engine::DisplayObject> weak = self();
  // The mode is fixed when the work starts, and the weak reference lets a report that outlives the
  // window end without effect.
  const bool mode = saveMode;
  return [weak, mode](const FileOutcome& outcome) {
    auto me = std::static_pointer_cast<ToolbarSaveLoad>(weak.lock());
    if (!me) return;
    if (outcome.ok && outcome.message.empty()) {
      me->_message->setText("");
      ToolbarMain::instance().hideSaveLoadWindow(mode);
    } else {
      // A failure, or a success with something the teacher should know: the window
      // stays with it.
      me->_message->setText(outcome.message);
    }
  };
}

void ToolbarSaveLoad::onSave() {
  auto& store = SaveSystem::instance();
  if (store.busy()) return;
  const std::string name = _nameInput->text();
  auto& facade = ToolbarMain::instance();
  // An exact name, or the one set it differs from in letter case alone, is a set on
  // disk: the question first, with the set's own spelling.
  if (store.file()) {
    // If "Lesson 1" is typed and findSet() gives "lesson 1", the question carries "lesson 1", and
    // confirming saves under that name.
    if (auto existing = store.file()->findSet(name)) {
      facade.hideSaveLoadWindow(saveMode);
      facade.showConfirmWindow(saveMode, *existing, true);
      return;
    }
  }
  // Set before the call, so that a report arriving during saveBook() is not overwritten by this
  // text.
  _message->setText("Saving...");
  store.saveBook(name, closeOnSuccess());
}

void ToolbarSaveLoad::onLoad() {
  auto& store = SaveSystem::instance();
  if (store.busy()) return;
  _message->setText("Opening...");
  store.loadBook(_nameInput->text(), closeOnSuccess());
}

// Deletes nothing itself: the last argument, false, makes the question one about deleting. The
// mode goes along so that the window can return in it.
void ToolbarSaveLoad::onDelete(const std::string& setName) {
  if (SaveSystem::instance().busy()) return;
  auto& facade = ToolbarMain::instance();
  facade.hideSaveLoadWindow(saveMode);
  facade.showConfirmWindow(saveMode, setName, false);
}

void ToolbarSaveLoad::onListTap(double y, bool doubleTap) {
  // A negative y has to be refused before the cast to an unsigned row number.
  if (y < 0 || SaveSystem::instance().busy()) return;
  const auto row = static_cast<std::size_t>(std::floor(y / lineHeight));
  // y = 95 gives row 3, the fourth; with three sets listed the tap does nothing.
  if (row >= _listed.size()) return;
  // The name goes into the field first, because onSave() and onLoad() read it from there.
  _nameInput->setText(_listed[row]);
  if (!doubleTap) return;
  if (saveMode)
    onSave();
  else
    onLoad();
}

}  // namespace ebook::toolbar
