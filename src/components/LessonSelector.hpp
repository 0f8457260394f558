#pragma once
// The lesson pop-up of the word search: a grey backdrop over the window's content below
// the tabs, the picture of one lesson group centred on it, and one transparent button per
// lesson of that group, over the lesson's box on the picture and named by its lesson key.
// A touch on the backdrop closes the pop-up; a touch on a lesson button hands its key on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"

namespace ebook {

class LessonSelector : public engine::Sprite {
 public:
  struct Lesson {
    std::string name;  // the lesson key
    engine::Rect area;
  };

  LessonSelector(engine::TexturePtr groupPicture, engine::TexturePtr transparent);

  // Replaces the group picture.
  void setTexture(engine::TexturePtr picture);
  // Releases the buttons of the group shown before and makes one per lesson.
  void setButtons(const std::vector<Lesson>& lessons);
  std::function<void(const std::string& key)> onLesson;

  const std::vector<engine::ImagePtr>& lessonButtons() const { return _buttons; }
  const std::shared_ptr<engine::Quad>& backdrop() const { return _backdrop; }
  const engine::ImagePtr& picture() const { return _picture; }

  void unload();
  std::string className() const override { return "LessonSelector"; }

 private:
  void placePicture();
  std::shared_ptr<engine::Quad> _backdrop;
  engine::ImagePtr _picture;
  engine::TexturePtr _transparent;
  std::vector<engine::ImagePtr> _buttons;
  bool _unloaded = false;
};

}  // namespace ebook
