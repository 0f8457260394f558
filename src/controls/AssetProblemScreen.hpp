#pragma once
// The message the shell shows when a picture or atlas it cannot run without (the book
// menu's, the bar's, the top bar's) is missing or damaged: a short text naming the file
// and a Quit button, over the whole book, instead of an empty menu or a dead bar.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetManager.hpp"
#include "engine/display/Button.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

class AssetProblemScreen : public engine::Sprite {
 public:
  static constexpr const char* NAME = "assetProblem";
  static constexpr const char* QUIT_BUTTON = "assetProblem_quit";
  static constexpr const char* HEADLINE = "A file of this book is missing or damaged:";
  static constexpr const char* ADVICE = "Please install the book again.";

  // Shows the message for the file over everything (the first problem only: later ones
  // are traced and the message stays).
  static void show(const std::string& file);
  static std::shared_ptr<AssetProblemScreen> current();
  // Takes the message away (the book is shut down, or a test is over).
  static void reset();

  // The file to name for a picture, atlas or frame set that a shell screen could not
  // find in its manager: the file the manager blamed for it, else the file it would
  // have come from (folder/name.ext).
  static std::string blame(const engine::AssetManager& assets, const std::string& folder, const std::string& name,
                           const std::string& extension);

  explicit AssetProblemScreen(std::string file);
  const std::string& file() const { return _file; }
  const std::shared_ptr<engine::Button>& quitButton() const { return _quit; }
  std::string className() const override { return "AssetProblemScreen"; }

 private:
  void build();
  std::string _file;
  std::shared_ptr<engine::Button> _quit;
};

}  // namespace ebook
