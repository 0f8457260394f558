#pragma once
// A page of picture cards. A tapped card turns twice while it flies to the centre of the
// content area at its full size; a light backdrop then covers the other cards, and a
// back button and one sound button per sound of the card appear at the left. A sound
// button plays the card's word; back sends the card home. Neither checkable nor with
// show-all, and no sound reset for the navigation bar.
#include <memory>
#include <vector>

#include "exercises/ExerciseBase.hpp"
#include "exercises/Flashcard.hpp"
#include "exercises/FlashcardSelection.hpp"

namespace ebook {

class FlashcardsExercise : public ExerciseBase {
 public:
  static constexpr const char* FILES_PREFIX = "flashcards_";
  static constexpr const char* SHARED_FOLDER = "assets/exercises/Flashcards";
  static constexpr const char* AUDIO_BUTTON = "audio_button";
  static constexpr const char* BACK_BUTTON = "back_button";
  static constexpr std::uint32_t GLOW_COLOR = 0xFF6600;
  static constexpr double GLOW_ALPHA = 1;
  static constexpr double GLOW_BLUR = 15;

  // withCardBackground has no effect.
  explicit FlashcardsExercise(nlohmann::json notificationList = nullptr, std::string notificationText = "",
                              bool withCardBackground = false);
  static std::shared_ptr<FlashcardsExercise> create(nlohmann::json notificationList = nullptr,
                                                    std::string notificationText = "") {
    return std::make_shared<FlashcardsExercise>(std::move(notificationList), std::move(notificationText));
  }

  void addFlashcard(const FlashcardRecord& record);

  void addToStage() override;
  void presentExercise() override;
  void unload() override;

  const std::vector<FlashcardPtr>& flashcards() const { return _flashcards; }
  const std::shared_ptr<engine::Sprite>& cardLayer() const { return _cardLayer; }
  const FlashcardSelectionPtr& selection() const { return _selection; }
  void declareAssets(AssetDeclarations& out) const override;
  std::string className() const override { return "FlashcardsExercise"; }

 private:
  void startLoading();
  engine::ImagePtr placePicture(const std::string& suffix, const std::optional<double>& x, const std::optional<double>& y,
                                const std::optional<double>& percent);
  void cardTouched(const FlashcardPtr& card, engine::Event& event);
  void soundButtonTriggered(AudioTagButton& button);
  void closed();

  std::vector<FlashcardPtr> _flashcards;
  std::shared_ptr<engine::Sprite> _cardLayer;
  FlashcardSelectionPtr _selection;
  bool _loadStarted = false;
};

using FlashcardsExercisePtr = std::shared_ptr<FlashcardsExercise>;

}  // namespace ebook
