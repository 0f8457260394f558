#pragma once
// The word search of the book menu: a window in which the whole vocabulary can be
// browsed. Four tabs fill one scrolling list: all words, the words of a lesson (through
// the lesson groups and their pop-up), the words beginning with a letter, and the words
// beginning with a typed text. Choosing a word shows it with its translation, up to two
// recording buttons and its picture. The rows are the shared ones of the word data: the
// window lends them to its list and gives them back when it unloads.
//
// It builds itself once its pictures (an atlas the program carries) have loaded, and
// opens on the "all" tab. Its exit button unloads it and puts the screen state back to
// the book menu.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "components/MyButton.hpp"
#include "components/WordSearchScrollButton.hpp"
#include "components/MyScrollPane.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"
#include "engine/ui/TextInput.hpp"

namespace ebook {

class FilterByLesson;
class LessonSelector;

class WordSearchWindow : public engine::Sprite {
 public:
  static constexpr const char* NAME = "components.WordSearch.WordSearchWindow";
  static constexpr std::uint32_t CHOSEN_COLOUR = 0x018CC5;
  static constexpr std::size_t MAX_CHARS = 50;
  enum Tab { ALL = 0, LESSON = 1, LETTER = 2, SEARCH = 3 };

  static std::shared_ptr<WordSearchWindow> create();
  WordSearchWindow();
  ~WordSearchWindow() override;

  // "unit12" gives "unit" and "12": the characters that are not digits, and the digits.
  static std::pair<std::string, std::string> getUnitAndNumber(const std::string& key);
  // "assets/wordlist/audio/" + kind + "/" + number + "/" + file name + ".mp3".
  static std::string recordingPath(const std::string& fileName, const std::string& kind, const std::string& number);
  // The carried lesson groups document.
  static std::string_view ByLessonParams();
  static nlohmann::json byLessonParams;
  static std::shared_ptr<FilterByLesson> sprLesson;
  static engine::ImagePtr wsImage;

  // Empties the word, the translation and the picture view.
  void initBackgroundSprite();
  // Takes every row out of the list (without releasing it), hides the recording
  // buttons, gives the chosen row its black back and scrolls to the top.
  void initClickableSprite();
  void activateTab(Tab tab);
  void letterClicked(char letter);
  void chooseRow(WordSearchScrollButton& row);
  // Closes and releases the window; the book menu may open a new one.
  void unload();

  bool isBuilt() const { return _built; }
  const MyScrollPanePtr& container() const { return _container; }
  const engine::TextureAtlasPtr& wordsearchAtlas() const { return _atlas; }
  const std::shared_ptr<LessonSelector>& sprLessonClickable() const { return _popup; }
  const std::vector<MyButtonPtr>& tabs() const { return _tabs; }
  Tab activeTab() const { return _activeTab; }
  const std::vector<engine::ImagePtr>& letterButtons() const { return _letters; }
  const engine::TextInputPtr& searchInput() const { return _input; }
  const engine::TextFieldPtr& wordText() const { return _word; }
  const engine::TextFieldPtr& translationText() const { return _translation; }
  const engine::ImagePtr& soundButton(int which) const { return which == 1 ? _sound1 : _sound2; }
  const engine::ImagePtr& exitButton() const { return _exit; }
  const engine::ImagePtr& pictureView() const { return _view; }
  WordSearchScrollButton* chosenRow() const { return _chosen.lock().get(); }
  const engine::SoundChannelPtr& soundChannel() const { return _channel; }
  std::string className() const override { return "WordSearchWindow"; }

 private:
  void build();
  void searchChanged();
  void playRecording(int which);
  void exitClicked();
  void rowTouched(WordSearchScrollButton& row, engine::TouchEvent& e);
  engine::TexturePtr texture(const std::string& name) const;
  engine::ImagePtr picture(const std::string& name, double x, double y, engine::DisplayObjectContainer& parent);

  engine::AssetManagerPtr _assets;
  engine::TextureAtlasPtr _atlas;
  bool _built = false;
  bool _unloaded = false;
  bool _tabsReact = false;
  Tab _activeTab = ALL;
  engine::ImagePtr _background, _filterLine, _lessonLine, _view, _exit, _sound1, _sound2, _lettersPicture, _searchBg;
  engine::TextFieldPtr _word, _translation, _allCaption;
  std::vector<MyButtonPtr> _tabs;
  std::shared_ptr<engine::Sprite> _allPanel, _letterPanel, _searchPanel, _listPanel;
  std::shared_ptr<FilterByLesson> _lessonPanel;
  std::vector<engine::ImagePtr> _letters;
  engine::TextInputPtr _input;
  MyScrollPanePtr _container;
  std::shared_ptr<LessonSelector> _popup;
  std::weak_ptr<WordSearchScrollButton> _chosen;
  engine::SoundChannelPtr _channel;
  engine::SoundPtr _recording1, _recording2;
  // Where the touch on a row began, so a drag that scrolls the list chooses nothing.
  const engine::DisplayObject* _pressedRow = nullptr;
  engine::Point _pressedAt;
};

}  // namespace ebook
