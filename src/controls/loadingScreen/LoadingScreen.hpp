#pragma once
// A full loading picture with a text, carried by the overlay layer. It shows nothing
// until its picture has loaded.
#include <memory>
#include <string>

#include "engine/assets/AssetManager.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

class LoadingScreen : public engine::Sprite {
 public:
  explicit LoadingScreen(std::string text = "Loading, please wait...");
  static std::shared_ptr<LoadingScreen> create(std::string text = "Loading, please wait...");
  void unload();
  const std::string& text() const { return _text; }
  bool built() const { return _picture != nullptr || _field != nullptr; }
  std::string className() const override { return "LoadingScreen"; }

 private:
  void load();
  void build();
  std::string _text;
  engine::AssetManagerPtr _assets;
  std::shared_ptr<engine::Image> _picture;
  engine::TextFieldPtr _field;
};

}  // namespace ebook
