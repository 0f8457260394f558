#pragma once
// The bar at the bottom of the stage: the tool and command buttons, the notes
// indicator, the draw bar (weights and colours of the pencil, marker and eraser) and
// the font bar (colour, background and style of a selected text box) that slide up
// above it. It keeps the selected tool and the choices each tool remembers for the
// whole run, and every tool acts on the active overlay of the current toolbar page.
#include <map>
#include <memory>
#include <string>

#include "engine/assets/TextureAtlas.hpp"
#include "engine/display/Button.hpp"
#include "engine/display/FrameClip.hpp"
#include "toolbar/core/ButtonConfig.hpp"

namespace ebook::toolbar {

class Overlay;

class Toolbar : public engine::Sprite, public ToolKeys {
 public:
  // Besides the tools of ToolKeys: edit modes, entered by the gadget layer.
  static constexpr const char* TOOL_TEXT_EDIT = "TextEdit";
  static constexpr const char* TOOL_GENERIC_EDIT = "GenericEdit";
  static constexpr const char* TOOL_ZOOM_EDIT = "ZoomEdit";
  // Option-bar keys.
  static constexpr const char* TOOL_DRAW_WEIGHT_1 = "drawWeight1";
  static constexpr const char* TOOL_DRAW_WEIGHT_3 = "drawWeight3";
  static constexpr const char* TOOL_DRAW_WEIGHT_5 = "drawWeight5";
  static constexpr const char* TOOL_DRAW_COLOUR_12 = "drawColour12";
  static constexpr const char* TOOL_FONT_COLOUR_12 = "fontColour12";
  static constexpr const char* TOOL_FONTBACKGROUND_COLOUR_0 = "fontBackgroundColour0";
  static constexpr const char* TOOL_FONTWEIGHT_BOLD = "fontWeightBold";
  static constexpr const char* TOOL_FONTWEIGHT_ITALIC = "fontWeightItalic";
  static constexpr const char* TOOL_FONTWEIGHT_DECREASE = "fontWeightDecrease";
  static constexpr const char* TOOL_FONTWEIGHT_INCREASE = "fontWeightIncrease";

  static constexpr double SLIDE_SECONDS = 0.5;

  Toolbar(int appWidth, int appHeight);

  void selectTool(const std::string& key);
  // The key's activation step, leaving the tool, the glow, the cursor and the option
  // bars as they are.
  void doCommand(const std::string& key);
  void selectDrawWeight(const std::string& key);
  void selectDrawColour(const std::string& key);
  void selectFontColour(const std::string& key);
  void selectFontBackgroundColour(const std::string& key);
  void selectFontWeight(const std::string& key);
  // What the button of that key does when triggered.
  void onTrigger(const std::string& key);
  void highlightNotesExist(bool exist);
  void highlightAnnotationsExist(bool exist);
  // Draws the whole stage into one picture and sends it to the printer as one page.
  void printScreen();
  // Prints once the zoom-out under way has ended, so the page never shows a zoomed stage.
  void printWhenStill();

  // The touch settings of a tool on an overlay (canvas, gadget layer, its full-band
  // picture); a key without settings changes nothing.
  static void applyTouchSettings(const std::string& key, Overlay& overlay);

  int barHeight() const { return _barHeight; }
  int fontBarHeight() const { return _fontBarHeight; }
  bool drawBarRaised() const { return _drawBarRaised; }
  bool fontBarRaised() const { return _fontBarRaised; }
  engine::DisplayObjectPtr element(const std::string& key) const;
  const std::shared_ptr<engine::Sprite>& mainBar() const { return _mainBar; }
  const std::shared_ptr<engine::Sprite>& drawBar() const { return _drawBar; }
  const std::shared_ptr<engine::Sprite>& fontBar() const { return _fontBar; }
  const std::shared_ptr<engine::Sprite>& coloursGroup() const { return _coloursGroup; }
  const std::shared_ptr<engine::FrameClip>& notesIndicator() const { return _notes; }
  const engine::TextureAtlasPtr& atlas() const { return _atlas; }

  std::string selectedTool;
  std::string defaultPencilWeight;
  std::string defaultPencilColor;
  std::string defaultMarkerWeight;
  std::string defaultMarkerColor;
  std::string defaultEraserWeight;
  std::string defaultFontColour;
  std::string defaultFontBackgroundColour;

  void dispose() override;
  std::string className() const override { return "Toolbar"; }

 private:
  void buildMainBar();
  void buildDrawBar();
  void buildFontBar();
  std::shared_ptr<engine::Button> addButton(engine::DisplayObjectContainer& parent, const std::string& key,
                                            const std::string& texture, double x, double height, bool mainBar);
  std::shared_ptr<engine::Sprite> addLabel(engine::DisplayObjectContainer& parent, const std::string& texture, double x,
                                           double height);
  void setOptionBars(const std::string& key);
  void slide(const std::shared_ptr<engine::Sprite>& bar, double y);
  void activation(const std::string& key);
  void glow(const std::string& key, bool on);
  void toggleAnnotations();
  void toggleSaveLoad(bool save);

  int _appWidth, _appHeight;
  engine::TextureAtlasPtr _atlas;
  std::shared_ptr<engine::Sprite> _mainBar, _drawBar, _fontBar, _coloursGroup;
  std::shared_ptr<engine::FrameClip> _notes;
  std::map<std::string, engine::DisplayObjectPtr> _registry;
  int _barHeight = 0;
  int _fontBarHeight = 0;
  bool _drawBarRaised = false;
  bool _fontBarRaised = false;
};

using ToolbarPtr = std::shared_ptr<Toolbar>;

}  // namespace ebook::toolbar
