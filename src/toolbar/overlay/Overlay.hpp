#pragma once
// One drawing surface of the toolbar: a stroke canvas under a gadget layer, and the
// history of everything drawn or placed on it. The history is the only record of
// what the surface shows: entries 0..H-1 are hidden by the last clear, H..H+V-1 are
// shown, and the rest is the redo tail. Undo, redo and clear move the counters; the
// canvas draws the strokes of the shown range and the gadget layer holds its gadgets.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.hpp"

namespace ebook::toolbar {

class OverlayCanvas;
class OverlayGadgets;
class Stroke;
class TextGadget;
class UrlGadget;
class ShowGadget;
class HideGadget;

class Overlay : public engine::Sprite {
 public:
  static constexpr const char* OBJECT_SHAPE = "ObjectShape";
  static constexpr const char* OBJECT_TEXT = "ObjectText";
  static constexpr const char* OBJECT_URL = "ObjectUrl";
  static constexpr const char* OBJECT_SHOW = "ObjectShow";
  static constexpr const char* OBJECT_HIDE = "ObjectHide";
  static constexpr const char* OBJECT_CLEARSCREEN = "ObjectClearScreen";

  // Two phases: the canvas and the gadget layer need the overlay's own pointer.
  static std::shared_ptr<Overlay> create(int appWidth, int appHeight, int canvasYOffset, int canvasLength);
  Overlay(int appWidth, int appHeight, int canvasYOffset, int canvasLength);

  // Applies the touch settings of the bar's selected tool (nothing before the bar).
  void activate();

  void addObject_Shape(std::shared_ptr<Stroke> stroke);
  void addObject_Text(std::shared_ptr<TextGadget> gadget);
  void addObject_Url(std::shared_ptr<UrlGadget> gadget);
  void addObject_Show(std::shared_ptr<ShowGadget> gadget);
  void addObject_Hide(std::shared_ptr<HideGadget> gadget);
  void addObject_ClearScreen();

  void command_Undo();
  void command_Redo();
  void command_ClearScreen();

  void destroy();

  std::shared_ptr<OverlayCanvas> canvas;
  std::shared_ptr<OverlayGadgets> gadgets;
  std::vector<engine::DisplayObjectPtr> objects;
  std::vector<std::string> objectTypes;
  int initObjectsHidden = 0;
  int currentObjectsVisible = 0;
  int allObjectsAvailable = 0;

  int appWidth() const { return _appWidth; }
  int appHeight() const { return _appHeight; }
  int canvasYOffset() const { return _canvasYOffset; }
  int canvasLength() const { return _canvasLength; }
  bool isVisibleIndex(int index) const {
    return index >= initObjectsHidden && index < initObjectsHidden + currentObjectsVisible;
  }
  std::string className() const override { return "Overlay"; }

 private:
  void addEntry(engine::DisplayObjectPtr object, const std::string& type);
  void dropRedoTail();
  void refresh();
  int _appWidth, _appHeight, _canvasYOffset, _canvasLength;
  bool _destroyed = false;
};

using OverlayPtr = std::shared_ptr<Overlay>;

}  // namespace ebook::toolbar
