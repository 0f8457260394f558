/*
 * Connects the lines in _texts to the shared page audio player. The setters fill the list; derived
 * classes show it with textDisplay() and read audioActive() and audioPosition() to follow the
 * sound. A derived class calls takePlayer() when it starts to follow the player, and without that
 * call stopPageAudio() does nothing.
 */
#include "exercises/KaraokeTextsExercise.hpp"

#include "declarations/PresentationExerciseAssets.hpp"
#include "exercises/PresentationItems.hpp"

namespace ebook {

namespace {
constexpr const char* kPlaying = "isPlaying";
constexpr const char* kPaused = "isPaused";
}  // namespace

KaraokeTextsExercise::KaraokeTextsExercise(std::string qualifiedName, nlohmann::json notificationList,
                                           std::string notificationText, bool htmlTexts)
    : ExerciseBase(std::move(qualifiedName), std::move(notificationList), std::move(notificationText)),
      _htmlTexts(htmlTexts) {}

void KaraokeTextsExercise::setKaraokeTexts(const std::string& text, double x, double y, double width, double height,
                                           const std::string& font, double fontSize, std::uint32_t color, bool bold,
                                           const std::string& hAlign, const std::string& vAlign) {
  // The braces fill KaraokeTextSpec in member order; swapping two neighbouring numbers would still
  // compile and misplace the text.
  _texts.add({text, x, y, width, height, font, fontSize, color, bold, hAlign, vAlign}, _htmlTexts);
}

void KaraokeTextsExercise::setKaraokeTimes(std::vector<KaraokeWindows> windows) { _texts.setTimes(std::move(windows)); }

void KaraokeTextsExercise::setAfterFormat(const std::string& font, double size, std::uint32_t colorAfter, bool boldAfter,
                                          bool italicAfter, const std::string& hAlign, const std::string& vAlign) {
  _afterFormat = {font, size, colorAfter, boldAfter, italicAfter, hAlign, vAlign};
  _texts.setHighlight(colorAfter);
}

// A paused player counts as active, so a pause does not put the exercise at rest; other states
// return false.
bool KaraokeTextsExercise::audioActive() {
  const std::string state = ExerciseBaseServices::audioPlayer().state();
  return state == kPlaying || state == kPaused;
}

double KaraokeTextsExercise::audioPosition() { return ExerciseBaseServices::audioPlayer().audioPosition(); }

// The player is shared, so an exercise that never took it must leave the sound running.
void KaraokeTextsExercise::stopPageAudio() {
  if (_playerTaken) ExerciseBaseServices::audioPlayer().stopAudio();
}

// The index is not checked and must be below _texts.size(). A released field gives an empty list;
// otherwise the field comes first, so that the outline added after it is drawn on top.
std::vector<engine::DisplayObjectPtr> KaraokeTextsExercise::textDisplay(std::size_t i) const {
  std::vector<engine::DisplayObjectPtr> out;
  const auto& field = _texts.field(i);
  if (!field) return out;
  out.push_back(field);
  if (showTextFieldBorder) {
    const auto& s = _texts.spec(i);
    for (auto& q : PresentationItems::border(s.x, s.y, s.width, s.height)) out.push_back(q);
  }
  return out;
}

void KaraokeTextsExercise::declareAssets(AssetDeclarations& out) const {
  ExerciseBase::declareAssets(out);
  files::declarePageSoundReaching(out, objectFolder(), position().objNo, _texts.latestEnd());
}

}  // namespace ebook
