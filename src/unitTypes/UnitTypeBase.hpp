#pragma once
// The base of every page. A page is created with no arguments, reads the position in
// the book and builds itself in its constructor, then calls initUnitTypeBase. Its
// lowest child is a white cover of the content area, so a page on top of the part
// screen hides it and takes every touch there. Exercises added through addChild are
// registered in exercisesArray.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Quad.hpp"

namespace ebook {

class ExerciseBase;
class OnTopSprite;
class Wordlist;
class BravoBase;

class UnitTypeBase : public engine::Sprite {
 public:
  // The page's name is its qualified class name ("UnitTypes.Unit.Unit1").
  explicit UnitTypeBase(const std::string& qualifiedName);
  ~UnitTypeBase() override;

  // Adds the child and, when it is an exercise, registers it. (Through a plain
  // container pointer a child is added without being registered.)
  engine::DisplayObjectPtr addChild(engine::DisplayObjectPtr child);

  std::vector<std::shared_ptr<ExerciseBase>> exercisesArray;
  // Counted, and the last registered exercise taken, when the page has finished building.
  int childrenEx = 0;
  std::shared_ptr<ExerciseBase> exercise;
  std::shared_ptr<OnTopSprite> onTopSprite;
  std::shared_ptr<Wordlist> wordlist;
  std::shared_ptr<BravoBase> bravo;

  // Passes the texts to the top bar's object lines.
  void setNavibarObjectInfoTexts(const std::string& info1 = "", const std::string& info2 = "",
                                 const std::string& unitDetails = "");
  // Releases the page, its exercises (each in its own guard), word list, overlay layer
  // and celebration, then resets objOverride. A second call changes nothing.
  virtual void unload();
  bool unloaded() const { return _unloaded; }
  std::string className() const override { return "UnitTypeBase"; }

 protected:
  // The end of every page constructor: counts the exercises, takes the last one, and
  // adds the overlay layer, then the word list (when asked) and the celebration (unless
  // asked for none).
  void initUnitTypeBase(bool withWordlist = false, bool withBravo = true);
  std::shared_ptr<engine::Quad> _background;

 private:
  bool _unloaded = false;
};

using UnitTypeBasePtr = std::shared_ptr<UnitTypeBase>;

}  // namespace ebook
