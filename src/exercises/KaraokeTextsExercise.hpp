#pragma once
// What the exercises with karaoke lines share: the lines the page adds (setKaraokeTexts),
// their windows of the page audio (setKaraokeTimes), the highlight colour
// (setAfterFormat), and the page audio player they follow: the audio is active while
// the player plays or is paused, and its position is the player's, read at every frame.
// They are pure presentation: not checkable, no show-all, the four check operations do
// nothing; the navigation bar resets their sound items (resetAudioButtons).
#include <cstdint>
#include <string>
#include <vector>

#include "exercises/ExerciseBase.hpp"
#include "exercises/KaraokeTextList.hpp"
#include "exercises/capabilities/AudioButtonsCapable.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"

namespace ebook {

class KaraokeTextsExercise : public ExerciseBase,
                             public ShowAllCapable,
                             public CheckAllCapable,
                             public AudioButtonsCapable {
 public:
  // The highlight format: only the colour is applied; the rest is kept as given.
  struct AfterFormat {
    std::string font;
    double size = 0;
    std::uint32_t colorAfter = KaraokeTextList::DEFAULT_HIGHLIGHT;
    bool boldAfter = true;
    bool italicAfter = false;
    std::string hAlign = "left";
    std::string vAlign = "center";
  };

  void setKaraokeTexts(const std::string& text, double x, double y, double width, double height,
                       const std::string& font = "Arial", double fontSize = 14, std::uint32_t color = 0, bool bold = false,
                       const std::string& hAlign = "center", const std::string& vAlign = "center");
  // Entry i: the [from, to] windows of text i.
  void setKaraokeTimes(std::vector<KaraokeWindows> windows);
  void setAfterFormat(const std::string& font, double size, std::uint32_t colorAfter = KaraokeTextList::DEFAULT_HIGHLIGHT,
                      bool boldAfter = true, bool italicAfter = false, const std::string& hAlign = "left",
                      const std::string& vAlign = "center");

  const KaraokeTextList& txtKaraokeArray() const { return _texts; }
  const AfterFormat& afterFormat() const { return _afterFormat; }
  // Whether the exercise took the page audio player (it stops it when it unloads).
  bool playerTaken() const { return _playerTaken; }

  void showAll() override {}
  void hideAll() override {}
  void checkAll() override {}
  void uncheckAll() override {}

  // The rubric and background, and the page sound long enough for every window.
  void declareAssets(AssetDeclarations& out) const override;

 protected:
  KaraokeTextsExercise(std::string qualifiedName, nlohmann::json notificationList, std::string notificationText,
                       bool htmlTexts);

  static bool audioActive();
  static double audioPosition();
  void takePlayer() { _playerTaken = true; }
  void stopPageAudio();
  // The text's field and, when showTextFieldBorder, its outline, in order.
  std::vector<engine::DisplayObjectPtr> textDisplay(std::size_t i) const;

  KaraokeTextList _texts;
  AfterFormat _afterFormat;

 private:
  bool _htmlTexts;
  bool _playerTaken = false;
};

}  // namespace ebook
