/*
 * Builds the bar from atlas textures and turns button presses into actions on the active overlay
 * or on the windows. A press enters onTrigger, which calls selectTool for tools that stay selected
 * and doCommand for one-off commands; both end in activation, where the effect of a key happens.
 * selectTool also moves the glow, the cursor and the option bars. Elements are found again by key
 * through _registry, and the remembered weights and colours are such keys too, so a remembered
 * choice can be lit or unlit directly.
 */
#include "toolbar/core/Toolbar.hpp"

#include <cstdio>

#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Filter.hpp"
#include "engine/display/RenderTexture.hpp"
#include "engine/display/Stage.hpp"
#include "engine/host/Host.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "toolbar/savesystem/core/SaveSystem.hpp"
#include "toolbar/core/ButtonConfig.hpp"
#include "toolbar/core/ToolbarArt.hpp"
#include "toolbar/core/ToolbarToolTip.hpp"
#include "toolbar/mousecursor/MouseCursorSystem.hpp"
#include "toolbar/overlay/Overlay.hpp"
#include "toolbar/overlay/OverlayCanvas.hpp"
#include "toolbar/overlay/OverlayGadgets.hpp"
#include "toolbar/overlay/ToolbarPage.hpp"

namespace ebook::toolbar {

namespace {

// Blue marks the current choice, set by glow.
constexpr std::uint32_t kSelectGlow = 0x0000FF;
// Red marks existing notes or annotations, set by the two highlight methods.
constexpr std::uint32_t kNotesGlow = 0xFF0000;

// Colour numbers in button keys count from 1, so number n is entry n - 1 and n must lie in 1 to
// 12. The values are also part of the texture names, so changing one here changes which texture is
// looked up.
const std::uint32_t kPalette[] = {0xFF0000, 0x23974F, 0x00FF00, 0x325294, 0x3AACE2, 0x8000FF,
                                  0xFF33CC, 0xF9ED41, 0xB25B40, 0xFF9900, 0xFFFFFF, 0x292929};

// Number 3 gives "colour_3_00FF00": %06X keeps the leading zeros, and eight bytes hold the six
// digits and the terminator.
std::string colourTexture(int n) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "%06X", kPalette[n - 1]);
  return "colour_" + std::to_string(n) + "_" + hex;
}

// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Null when there is no current page or the page has no active overlay; callers have to check.
std::shared_ptr<Overlay> activeOverlay() {
  auto page = ToolbarMain::instance().toolbarPage();
  return page ? page->activeOverlay : nullptr;
}

// Null also when the overlay exists without a gadget layer.
std::shared_ptr<OverlayGadgets> activeLayer() {
  auto o = activeOverlay();
  return o ? o->gadgets : nullptr;
}

// These tools share the draw bar and need touches to reach the canvas.
bool isDrawingTool(const std::string& k) {
  return k == Toolbar::TOOL_PENCIL || k == Toolbar::TOOL_MARKER || k == Toolbar::TOOL_ERASER;
}

// The three edit modes belong here as well, so the gadget layer stays touchable while a gadget is
// being edited.
bool isGadgetTool(const std::string& k) {
  return k == Toolbar::TOOL_TEXT || k == Toolbar::TOOL_URL || k == Toolbar::TOOL_ZOOM || k == Toolbar::TOOL_HIDE ||
         k == Toolbar::TOOL_SHOW || k == Toolbar::TOOL_GENERIC_EDIT || k == Toolbar::TOOL_ZOOM_EDIT ||
         k == Toolbar::TOOL_TEXT_EDIT;
}

}  // namespace

// The draw and font bars are added before the main bar, so they are drawn beneath it and slide up
// from behind it. Changing the order of the addChild calls would put them in front.
Toolbar::Toolbar(int appWidth, int appHeight) : _appWidth(appWidth), _appHeight(appHeight) {
  setName("Toolbar");
  if (const ToolbarArt* art = ToolbarMain::instance().art()) _atlas = art->toolbarAtlas();
  // The builders use _atlas without a check, so it must not stay null when there is no art.
  if (!_atlas) _atlas = engine::TextureAtlas::create(nullptr);
  _drawBarRaised = _fontBarRaised = false;
  buildDrawBar();
  addChild(_drawBar);
  buildFontBar();
  addChild(_fontBar);
  buildMainBar();
  addChild(_mainBar);
  // _barHeight is known only once buildMainBar has run. With an appHeight of 768 and a bar 60
  // high, the toolbar stands at y 708.
  setY(appHeight - _barHeight);
}

// Creates a button centred vertically in the given height, wires it to onTrigger and registers it
// under its key. A height of 0 or less falls back to the parent's own height, which is of use only
// if the parent already has content.
std::shared_ptr<engine::Button> Toolbar::addButton(engine::DisplayObjectContainer& parent, const std::string& key,
                                                   const std::string& texture, double x, double height, bool onMainBar) {
  double h = height > 0 ? height : parent.height();
  auto b = engine::Button::create(_atlas->getTexture(texture));
  b->setName(key);
  b->setPosition(x, (h - b->height()) / 2);
  b->addEventListener(engine::Event::TRIGGERED, "Toolbar.trigger", [this, key](engine::Event& e) {
    e.stopPropagation();
    onTrigger(key);
  });
  // A key without a configuration entry still gets a button, visible by default and without a
  // tooltip.
  auto& map = ToolbarMain::configuration();
  auto it = map.find(key);
  if (it != map.end() && it->second) {
    const ButtonConfig& c = *it->second;
    if (onMainBar && !c.tooltipCaption.empty()) {
      double offset = key == TOOL_HIDE_TOOLBAR ? 20 : 0;
      b->addChild(ToolbarToolTip::create(*b, c.tooltipCaption, c.tooltipScaleX, c.tooltipScaleY, c.tooltipFontName,
                                         c.tooltipFontSize, 0, false, offset));
    }
    b->setVisible(c.visible);
  }
  parent.addChild(b);
  // A key used twice would leave only the later button reachable through element and glow.
  _registry[key] = b;
  return b;
}

// The picture sits in a holder sprite so that a tooltip can be added beside it. Labels are not
// registered, so element does not find them by key.
std::shared_ptr<engine::Sprite> Toolbar::addLabel(engine::DisplayObjectContainer& parent, const std::string& texture, double x,
                                                  double height) {
  auto holder = std::make_shared<engine::Sprite>();
  auto picture = engine::Image::create(_atlas->getTexture(texture));
  picture->setName("graphic");
  holder->addChild(picture);
  holder->setName(texture);
  holder->setPosition(x, (height - picture->height()) / 2);
  parent.addChild(holder);
  return holder;
}

void Toolbar::buildMainBar() {
  _mainBar = std::make_shared<engine::Sprite>();
  _mainBar->setName("mainBar");
  auto background = engine::Image::create(_atlas->getTexture("background"));
  background->setName("background");
  _mainBar->addChild(background);
  // The height is measured while the background is the only child, so buttons and tooltips added
  // later cannot change it.
  _barHeight = static_cast<int>(_mainBar->height());
  auto& map = ToolbarMain::configuration();
  auto notesEntry = map.count(TOOL_SAVE_EXISTS) ? map[TOOL_SAVE_EXISTS] : nullptr;
  auto frames = _atlas->getTextures("button_notes_");
  _notes = engine::FrameClip::create(frames, 1);
  _notes->setName(TOOL_SAVE_EXISTS);
  _notes->setCurrentFrame(0);
  // Without frames the height counts as 0. Otherwise the indicator is centred: a bar of 60 and a
  // frame of 40 give y 10.
  double frameHeight = frames.empty() ? 0 : frames.front()->height();
  _notes->setPosition(notesEntry ? notesEntry->posX : 0, (_barHeight - frameHeight) / 2);
  _notes->setVisible(notesEntry ? notesEntry->visible : true);
  _mainBar->addChild(_notes);
  // The indicator is registered like a button but has no trigger handler, so pressing it does not
  // reach onTrigger.
  _registry[TOOL_SAVE_EXISTS] = _notes;
  const std::pair<const char*, const char*> buttons[] = {
      {TOOL_MOUSE, "button_mouse"},     {TOOL_PENCIL, "button_pencil"},     {TOOL_MARKER, "button_marker"},
      {TOOL_ERASER, "button_eraser"},   {TOOL_CLEAR_SCREEN, "button_clear"}, {TOOL_ZOOM, "button_zoom"},
      {TOOL_HIDE, "button_hide"},       {TOOL_SHOW, "button_show"},         {TOOL_UNDO, "button_undo"},
      {TOOL_REDO, "button_redo"},       {TOOL_TEXT, "button_text"},         {TOOL_ANNOTATIONS, "button_custom_page"},
      {TOOL_URL, "button_url"},         {TOOL_SAVE, "button_save"},         {TOOL_LOAD, "button_open"},
      {TOOL_PRINT, "button_print"},     {TOOL_TIMER, "button_timer"},       {TOOL_HIDE_TOOLBAR, "button_hide_tools"},
  };
  // A key that is missing from the configuration puts its button at x 0, so the defaults should be
  // merged into the map before the toolbar is built.
  for (auto [key, texture] : buttons) {
    auto it = map.find(key);
    double x = it != map.end() && it->second ? it->second->posX : 0;
    addButton(*_mainBar, key, texture, x, _barHeight, true);
  }
}

void Toolbar::buildDrawBar() {
  _drawBar = std::make_shared<engine::Sprite>();
  _drawBar->setName("drawBar");
  _drawBar->addChild(engine::Image::create(_atlas->getTexture("colour_and_weight_background")));
  const double h = _drawBar->height();
  const char* weights[] = {"weight_1_4", "weight_2_8", "weight_3_12", "weight_4_16", "weight_5_20"};
  // The keys run from drawWeight1 to drawWeight5 and must match the TOOL_DRAW_WEIGHT constants.
  // The buttons stand at x 13, 53, 93, 133 and 173.
  for (int i = 0; i < 5; ++i) addButton(*_drawBar, "drawWeight" + std::to_string(i + 1), weights[i], 13 + 40 * i, h, false);
  // The colours have a group of their own so that the eraser can hide them while the weights stay.
  // The group is still empty when its first button is added, hence the explicit height taken from
  // the draw bar.
  _coloursGroup = std::make_shared<engine::Sprite>();
  _coloursGroup->setName("coloursGroup");
  for (int n = 1; n <= 12; ++n) addButton(*_coloursGroup, "drawColour" + std::to_string(n), colourTexture(n), 545 + 40 * (n - 1), h, false);
  _drawBar->addChild(_coloursGroup);
}

void Toolbar::buildFontBar() {
  _fontBar = std::make_shared<engine::Sprite>();
  _fontBar->setName("fontBar");
  auto background = engine::Image::create(_atlas->getTexture("colour_and_weight_background"));
  _fontBar->addChild(background);
  // Taken from the background alone; setOptionBars later slides the font bar up by exactly this
  // amount.
  _fontBarHeight = static_cast<int>(background->height());
  const double h = _fontBarHeight;
  auto& map = ToolbarMain::configuration();
  // Adds a tooltip only if the label's entry exists and is visible. The default entries for both
  // labels are not visible, so a configuration has to switch these tooltips on.
  auto labelTooltip = [&](const std::shared_ptr<engine::Sprite>& label, const char* key) {
    auto it = map.find(key);
    if (it == map.end() || !it->second || !it->second->visible) return;
    const ButtonConfig& c = *it->second;
    label->addChild(ToolbarToolTip::create(*label, c.tooltipCaption, c.tooltipScaleX, c.tooltipScaleY, c.tooltipFontName,
                                           c.tooltipFontSize, 0, false, 0));
  };
  labelTooltip(addLabel(*_fontBar, "text_colour", 63, h), ButtonConfig::TOOL_LABEL_FONTCOLOR);
  // These are palette numbers, not positions: the first button is fontColour12 at x 103, the
  // second fontColour11 at x 143.
  const int fonts[] = {12, 11, 1, 2, 4, 8};
  for (int i = 0; i < 6; ++i)
    addButton(*_fontBar, "fontColour" + std::to_string(fonts[i]), colourTexture(fonts[i]), 103 + 40 * i, h, false);
  labelTooltip(addLabel(*_fontBar, "text_background", 400, h), ButtonConfig::TOOL_LABEL_BACKGROUNDCOLOR);
  // 0 stands for no background. It lies outside the palette, so it must take the "transparent"
  // texture and never reach colourTexture, which would read before the first entry.
  const int backgrounds[] = {0, 11, 1, 2, 4, 8};
  for (int i = 0; i < 6; ++i) {
    int n = backgrounds[i];
    addButton(*_fontBar, "fontBackgroundColour" + std::to_string(n), n == 0 ? "transparent" : colourTexture(n), 440 + 40 * i,
              h, false);
  }
  addLabel(*_fontBar, "text_attributes", 737, h);
  const std::pair<const char*, const char*> styles[] = {{TOOL_FONTWEIGHT_BOLD, "text_bold"},
                                                        {TOOL_FONTWEIGHT_ITALIC, "text_italic"},
                                                        {TOOL_FONTWEIGHT_DECREASE, "text_size_decrease"},
                                                        {TOOL_FONTWEIGHT_INCREASE, "text_size_increase"}};
  for (int i = 0; i < 4; ++i) addButton(*_fontBar, styles[i].first, styles[i].second, 777 + 40 * i, h, false);
}

engine::DisplayObjectPtr Toolbar::element(const std::string& key) const {
  auto it = _registry.find(key);
  return it == _registry.end() ? nullptr : it->second;
}

// Keys can be empty, since no tool is selected at first and a remembered choice is unset until its
// first use. Empty and unknown keys are ignored, so callers can switch off a previous choice
// without checking it.
void Toolbar::glow(const std::string& key, bool on) {
  if (key.empty()) return;
  auto e = element(key);
  if (!e) return;
  e->setFilter(on ? std::make_shared<engine::GlowFilter>(kSelectGlow, 1, 6, 2) : nullptr);
}

// selectedTool must change before activation runs, because selectDrawWeight and selectDrawColour
// use it to decide which tool's choice to store. Selecting the current tool again returns at once
// and does not repeat its activation.
void Toolbar::selectTool(const std::string& key) {
  if (key == selectedTool) return;
  glow(selectedTool, false);
  selectedTool = key;
  std::string cursor = MouseCursorSystem::cursorForTool(key);
  // An empty name means the tool has no cursor of its own, and the present one stays.
  if (!cursor.empty()) MouseCursorSystem::changeMouseCursor(cursor);
  setOptionBars(key);
  activation(key);
  glow(key, true);
}

void Toolbar::doCommand(const std::string& key) { activation(key); }

void Toolbar::applyTouchSettings(const std::string& key, Overlay& overlay) {
  if (!overlay.canvas || !overlay.gadgets) return;
  if (key == TOOL_MOUSE) {
    overlay.canvas->setTouchable(false);
    overlay.gadgets->setTouchable(true);
    // With the mouse the gadgets take touches but the full-band picture does not; for the gadget
    // tools below it does.
    overlay.gadgets->renderTextureContainer->setTouchable(false);
  } else if (isDrawingTool(key)) {
    overlay.canvas->setTouchable(true);
    overlay.gadgets->setTouchable(false);
  } else if (isGadgetTool(key)) {
    overlay.canvas->setTouchable(false);
    overlay.gadgets->setTouchable(true);
    overlay.gadgets->renderTextureContainer->setTouchable(true);
  }
}

// Keys without a branch, such as Hide, Text or Url, get only the touch settings. Without an
// overlay those are skipped, but the remembered weights and colours are still chosen and lit.
void Toolbar::activation(const std::string& key) {
  auto overlay = activeOverlay();
  if (overlay) applyTouchSettings(key, *overlay);
  auto& facade = ToolbarMain::instance();
  if (key == TOOL_MOUSE) {
    if (auto layer = activeLayer()) layer->selectGadget(nullptr);
  } else if (key == TOOL_PENCIL) {
    // The default applies on first use only. After that the string holds the last choice made with
    // this tool, which is selected again each time the tool returns.
    if (defaultPencilWeight.empty()) defaultPencilWeight = TOOL_DRAW_WEIGHT_1;
    selectDrawWeight(defaultPencilWeight);
    if (defaultPencilColor.empty()) defaultPencilColor = TOOL_DRAW_COLOUR_12;
    selectDrawColour(defaultPencilColor);
    _coloursGroup->setVisible(true);
  } else if (key == TOOL_MARKER) {
    if (defaultMarkerWeight.empty()) defaultMarkerWeight = TOOL_DRAW_WEIGHT_3;
    selectDrawWeight(defaultMarkerWeight);
    if (defaultMarkerColor.empty()) defaultMarkerColor = TOOL_DRAW_COLOUR_12;
    selectDrawColour(defaultMarkerColor);
    _coloursGroup->setVisible(true);
  } else if (key == TOOL_ERASER) {
    if (defaultEraserWeight.empty()) defaultEraserWeight = TOOL_DRAW_WEIGHT_3;
    selectDrawWeight(defaultEraserWeight);
    // The eraser has a weight but no colour. Pencil and marker make the group visible again.
    _coloursGroup->setVisible(false);
  } else if (key == TOOL_TEXT_EDIT) {
    // Choosing the colours again also sends them to the gadget layer, so entering text edit
    // applies the remembered pair there.
    if (defaultFontColour.empty()) defaultFontColour = TOOL_FONT_COLOUR_12;
    selectFontColour(defaultFontColour);
    if (defaultFontBackgroundColour.empty()) defaultFontBackgroundColour = TOOL_FONTBACKGROUND_COLOUR_0;
    selectFontBackgroundColour(defaultFontBackgroundColour);
  } else if (key == TOOL_UNDO) {
    if (overlay) overlay->command_Undo();
  } else if (key == TOOL_REDO) {
    if (overlay) overlay->command_Redo();
  } else if (key == TOOL_CLEAR_SCREEN) {
    if (overlay) overlay->command_ClearScreen();
  } else if (key == TOOL_ANNOTATIONS) {
    toggleAnnotations();
  } else if (key == TOOL_SAVE) {
    toggleSaveLoad(true);
  } else if (key == TOOL_LOAD) {
    toggleSaveLoad(false);
  } else if (key == TOOL_PRINT) {
    printScreen();
  } else if (key == TOOL_HIDE_TOOLBAR) {
    facade.lowerToolbar(true);
  }
}

void Toolbar::toggleAnnotations() {
  auto& f = ToolbarMain::instance();
  if (f.annotationsVisible)
    f.hideAnnotationWindow();
  else
    f.showAnnotationWindow();
}

void Toolbar::toggleSaveLoad(bool save) {
  // The windows wait for a save or load under way; so do the buttons that open them.
  if (SaveSystem::instance().busy()) return;
  auto& f = ToolbarMain::instance();
  // The two flags are swapped by the argument so that one body serves both buttons. Pressing Load
  // while the save window is open closes that window and opens the load window; pressing Load once
  // more closes it.
  bool& mine = save ? f.saveWindowVisible : f.loadWindowVisible;
  bool& other = save ? f.loadWindowVisible : f.saveWindowVisible;
  if (mine) {
    f.hideSaveLoadWindow(save);
  } else if (other) {
    f.hideSaveLoadWindow(!save);
    f.showSaveLoadWindow(save);
  } else {
    f.showSaveLoadWindow(save);
  }
}

// Without a running engine there is nothing to animate with, so the bar jumps to its place.
void Toolbar::slide(const std::shared_ptr<engine::Sprite>& bar, double y) {
  auto* rt = engine::Runtime::current();
  if (!rt) {
    bar->setY(y);
    return;
  }
  // A slide still under way must go first, or two tweens would set the same y when tools change
  // quickly.
  rt->juggler().removeTweens(bar.get());
  rt->juggler().tween(bar, SLIDE_SECONDS, {{engine::Tween::Prop::Y, y}});
}

// An option bar rests at y 0 and is raised to minus its height, so a bar 50 high goes to -50. The
// flags flip when a slide starts, so they tell where a bar is heading, not where it is. They also
// keep a change from pencil to marker from sliding the bar again.
void Toolbar::setOptionBars(const std::string& key) {
  if (isDrawingTool(key)) {
    if (!_drawBarRaised) {
      _drawBarRaised = true;
      slide(_drawBar, -_drawBar->height());
    }
    if (_fontBarRaised) {
      _fontBarRaised = false;
      slide(_fontBar, 0);
    }
  } else if (key == TOOL_TEXT_EDIT) {
    if (_drawBarRaised) {
      _drawBarRaised = false;
      slide(_drawBar, 0);
    }
    if (!_fontBarRaised) {
      _fontBarRaised = true;
      slide(_fontBar, -_fontBarHeight);
    }
  } else {
    // Any other tool lowers whichever bar is up.
    if (_drawBarRaised) {
      _drawBarRaised = false;
      slide(_drawBar, 0);
    }
    if (_fontBarRaised) {
      _fontBarRaised = false;
      slide(_fontBar, 0);
    }
  }
}

// The weight buttons are shared by three tools, so the choices of all three are unlit first. Going
// from a pencil on weight 1 to a marker on weight 3 darkens both buttons, then lights 3. The key
// may be the remembered string itself, as activation passes it, so the old glow has to go before
// the assignment.
void Toolbar::selectDrawWeight(const std::string& key) {
  glow(defaultPencilWeight, false);
  glow(defaultMarkerWeight, false);
  glow(defaultEraserWeight, false);
  std::string* remembered = selectedTool == TOOL_PENCIL   ? &defaultPencilWeight
                            : selectedTool == TOOL_MARKER ? &defaultMarkerWeight
                            : selectedTool == TOOL_ERASER ? &defaultEraserWeight
                                                          : nullptr;
  // With no drawing tool selected there is nowhere to store the choice, and the weights stay dark.
  if (!remembered) return;
  *remembered = key;
  glow(key, true);
}

// Works like selectDrawWeight, but the eraser remembers no colour: with it selected nothing is
// stored or lit.
void Toolbar::selectDrawColour(const std::string& key) {
  glow(defaultPencilColor, false);
  glow(defaultMarkerColor, false);
  std::string* remembered = selectedTool == TOOL_PENCIL   ? &defaultPencilColor
                            : selectedTool == TOOL_MARKER ? &defaultMarkerColor
                                                          : nullptr;
  if (!remembered) return;
  *remembered = key;
  glow(key, true);
}

// The choice is remembered and lit even without a gadget layer, so it is ready for the next text
// edit.
void Toolbar::selectFontColour(const std::string& key) {
  glow(defaultFontColour, false);
  defaultFontColour = key;
  glow(key, true);
  if (auto layer = activeLayer()) layer->setFontColour(key);
}

void Toolbar::selectFontBackgroundColour(const std::string& key) {
  glow(defaultFontBackgroundColour, false);
  defaultFontBackgroundColour = key;
  glow(key, true);
  if (auto layer = activeLayer()) layer->setFontBackgroundColour(key);
}

// Style keys are passed on as single actions: none is remembered or lit, so pressing the increase
// button repeatedly sends the key each time.
void Toolbar::selectFontWeight(const std::string& key) {
  if (auto layer = activeLayer()) layer->setFontWeight(key);
}

void Toolbar::onTrigger(const std::string& key) {
  auto& facade = ToolbarMain::instance();
  auto layer = activeLayer();
  // Does nothing unless the layer is zoomed in, so branches can call it unconditionally.
  auto zoomOut = [&] {
    if (layer && layer->zoomedIn()) layer->onZoom(false);
  };
  if (key == TOOL_MOUSE) {
    zoomOut();
    selectTool(TOOL_MOUSE);
  } else if (key == TOOL_PENCIL || key == TOOL_MARKER || key == TOOL_ERASER || key == TOOL_HIDE || key == TOOL_TEXT ||
             key == TOOL_URL) {
    selectTool(key);
  } else if (key == TOOL_ZOOM) {
    // While zoomed in, the button only zooms out and leaves the selected tool alone. The Show
    // branch below toggles in the same way.
    if (layer && layer->zoomedIn())
      layer->onZoom(false);
    else
      selectTool(TOOL_ZOOM);
  } else if (key == TOOL_SHOW) {
    if (layer && layer->showToolActivated)
      layer->setShow(false);
    else
      selectTool(TOOL_SHOW);
  } else if (key == TOOL_TIMER) {
    facade.showTimer(!facade.timerVisible);
  } else if (key == TOOL_UNDO || key == TOOL_REDO || key == TOOL_HIDE_TOOLBAR) {
    doCommand(key);
  } else if (key == TOOL_CLEAR_SCREEN) {
    // An active show mode is ended before the overlay is cleared.
    if (layer && layer->showToolActivated) layer->setShow(false);
    doCommand(key);
  } else if (key == TOOL_SAVE || key == TOOL_LOAD) {
    // The mouse becomes the tool even if toggleSaveLoad returns early because a save or load is
    // running; in that case only the window stays as it is.
    zoomOut();
    doCommand(key);
    selectTool(TOOL_MOUSE);
  } else if (key == TOOL_PRINT) {
    zoomOut();
    // The zoom-out may still be moving the layers, so printing cannot simply follow it here.
    printWhenStill();
  } else if (key == TOOL_ANNOTATIONS) {
    zoomOut();
    doCommand(key);
  } else if (startsWith(key, "drawWeight")) {
    // The rest are option-bar keys, told apart by prefix. "fontColour" does not match
    // "fontBackgroundColour0", so the order of these tests does not matter.
    selectDrawWeight(key);
  } else if (startsWith(key, "drawColour")) {
    selectDrawColour(key);
  } else if (startsWith(key, "fontColour")) {
    selectFontColour(key);
  } else if (startsWith(key, "fontBackgroundColour")) {
    selectFontBackgroundColour(key);
  } else if (startsWith(key, "fontWeight")) {
    selectFontWeight(key);
  }
}

void Toolbar::highlightNotesExist(bool exist) {
  if (!_notes) return;
  // Frame 1 is used only if the atlas supplied a second frame; otherwise the glow alone shows that
  // notes exist.
  _notes->setCurrentFrame(exist && _notes->numFrames() > 1 ? 1 : 0);
  _notes->setFilter(exist ? std::make_shared<engine::GlowFilter>(kNotesGlow, 1, 6, 2) : nullptr);
}

// onTrigger runs Annotations as a command, without the selection glow, so a press does not replace
// this mark.
void Toolbar::highlightAnnotationsExist(bool exist) {
  auto e = element(TOOL_ANNOTATIONS);
  if (!e) return;
  e->setFilter(exist ? std::make_shared<engine::GlowFilter>(kNotesGlow, 1, 6, 2) : nullptr);
}

void Toolbar::printWhenStill() {
  auto& facade = ToolbarMain::instance();
  auto* rt = engine::Runtime::current();
  // The page layer moves and scales with every other zoomed layer: it is back at its
  // place when the zoom-out has ended.
  auto layer = facade.pageLayer();
  // At rest means scale 1 and position 0 exactly. Until then the method schedules itself again
  // every sixtieth of a second. Without a runtime it cannot wait and prints at once.
  const bool moving = layer && (layer->scaleX() != 1 || layer->scaleY() != 1 || layer->x() != 0 || layer->y() != 0);
  if (!moving || !rt) {
    printScreen();
    return;
  }
  // If the toolbar is gone when the call comes, the lock gives null and the polling ends.
  std::weak_ptr<engine::DisplayObject> weak = self();
  rt->juggler().delayedCall(
      [weak] {
        if (auto me = std::static_pointer_cast<Toolbar>(weak.lock())) me->printWhenStill();
      },
      1.0 / 60, self());
}

void Toolbar::printScreen() {
  auto& facade = ToolbarMain::instance();
  auto* host = facade.main();
  engine::Stage* stage = host ? host->stage() : nullptr;
  if (!stage) return;
  const int w = stage->stageWidth(), h = stage->stageHeight();
  // The whole rendered stage, the bar, the windows and the annotations included.
  auto picture = engine::RenderTexture::create(w, h);
  // Areas that no display object covers show the stage colour in the picture.
  picture->clear(stage->color(), 1);
  picture->draw(*stage, engine::Matrix::identity());
  // The pixels have to be read before the texture is disposed.
  auto pixels = picture->readPixels();
  picture->dispose();
  if (!pixels) return;
  auto& system = engine::Host::instance();
  if (system.usesPrinters()) {
    // The printer, its page and the copies are chosen in the dialog.
    facade.showPrintDialog(pixels);
    return;
  }
  // Without printers (headless runs) the page is a PNG of the picture itself.
  const double pageWidth = pixels->width, pageHeight = pixels->height;
  engine::trace("before printSprite width: ", pixels->width, " printJob.pageWidth: ", pageWidth);
  // The page takes its size from the picture, so both ratios are 1: 1024 / 1024 and 768 / 768 for
  // a stage of that size. The two traces then report equal widths.
  double scale = std::min(pageWidth / pixels->width, pageHeight / pixels->height);
  engine::trace("after printSprite width: ", pixels->width * scale, " printJob.pageWidth: ", pageWidth);
  // A failed print ends here, without the closing trace.
  if (!system.printPage(*pixels, facade.bookTitle())) return;
  engine::trace("print done");
}

void Toolbar::dispose() {
  // atlas() hands out this same object, so its holders must not go on using it after the toolbar
  // is disposed.
  if (_atlas) _atlas->dispose();
  engine::Sprite::dispose();
}

}  // namespace ebook::toolbar
