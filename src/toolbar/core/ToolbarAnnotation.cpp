/*
 * Builds the window that shows the annotation overlays of the current toolbar page one at a time,
 * with a page label and buttons to add, remove and step through them. The overlays and the last
 * index live in the ToolbarPage; the window only takes the selected overlay as the child of its
 * clipped container. Changes of the shown overlay go through selectAnnotation, which swaps the
 * child, informs the page and updates the label. hide returns the page to its toolbar overlay.
 */
#include "toolbar/core/ToolbarAnnotation.hpp"

#include <tuple>

#include "engine/display/Image.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/ButtonConfig.hpp"
#include "toolbar/core/ToolbarArt.hpp"
#include "toolbar/overlay/Overlay.hpp"
#include "toolbar/overlay/ToolbarPage.hpp"

namespace ebook::toolbar {

namespace {
// The title follows the tooltip caption of the Annotations button. The fixed text serves only if
// the entry is missing or null; an empty caption gives an empty title.
std::string annotationTitle() {
  auto& map = ToolbarMain::configuration();
  auto it = map.find(ButtonConfig::TOOL_ANNOTATIONS);
  return it != map.end() && it->second ? it->second->tooltipCaption : "Annotations";
}
}  // namespace

// The window is centred horizontally: with a width share of 0.8, a stage 1000 wide gives a width
// of 800 and an x of 100.
engine::Rect ToolbarAnnotation::rectFor(double w, double h) {
  return {(w - ANNOTATION_WIDTH_PERC * w) / 2, ANNOTATION_Y_PERC * w, ANNOTATION_WIDTH_PERC * w, ANNOTATION_HEIGHT_PERC * h};
}

// The rectangle is computed twice because the base class is constructed before the member rect,
// which therefore cannot be passed to it.
ToolbarAnnotation::ToolbarAnnotation()
    : ToolbarWindow(rectFor(ToolbarMain::instance().appWidth(), ToolbarMain::instance().appHeight()), annotationTitle(),
                    ANNOTATION_HEADER_COLOUR, ANNOTATION_HEADER_HEIGHT, ANNOTATION_HEADER_ROUND_CORNERS, false, true,
                    ANNOTATION_BORDER_COLOR, ANNOTATION_BORDER_THICKNESS),
      rect(rectFor(ToolbarMain::instance().appWidth(), ToolbarMain::instance().appHeight())) {
  setName("Toolbar Annotation");
  annotationMain = std::make_shared<engine::Sprite>();
  annotationMain->setName("annotationMain");
  windowContainer->addChild(annotationMain);
  // The page fills what the header leaves of the window's height.
  const double pageW = rect.width, pageH = rect.height - ANNOTATION_HEADER_HEIGHT;
  auto page = engine::Canvas::create();
  page->fillRect({0, 0, pageW, pageH}, 0xFFFFFF);
  page->strokeRect({0, 0, pageW, pageH}, ANNOTATION_BORDER_THICKNESS, ANNOTATION_BORDER_COLOR);
  annotationMain->addChild(page);
  annotationOverlayContainer = std::make_shared<engine::Sprite>();
  annotationOverlayContainer->setName("annotationOverlayContainer");
  // The container is moved in by one border and its clip is two borders smaller, so drawings
  // cannot cover the frame. A page 800 wide with a border of 2 leaves 796.
  annotationOverlayContainer->setPosition(ANNOTATION_BORDER_THICKNESS, ANNOTATION_BORDER_THICKNESS);
  // The page's drawings stay on the page.
  annotationOverlayContainer->setClipRect(
      engine::Rect(0, 0, pageW - 2 * ANNOTATION_BORDER_THICKNESS, pageH - 2 * ANNOTATION_BORDER_THICKNESS));
  annotationMain->addChild(annotationOverlayContainer);

  const ToolbarArt* art = ToolbarMain::instance().art();
  // Without art the image gets a null texture. Both corners take their positions from the size of
  // their image.
  auto top = engine::Image::create(art ? art->picture(ToolbarArt::CORNER_TOP) : nullptr);
  top->setTouchable(false);
  auto topHolder = std::make_shared<engine::Sprite>();
  topHolder->setPosition(pageW - top->width(), 0);
  topHolder->addChild(top);
  engine::TextFormat f;
  f.font = "Verdana";
  f.size = 24;
  f.color = 0xFFFFFF;
  _label = engine::TextField::create(top->width(), top->height(), "1 / 1", f);
  _label->setTouchable(false);
  topHolder->addChild(_label);
  // The corner holders are added after the overlay container, so the label and buttons stay above
  // the drawings.
  annotationMain->addChild(topHolder);

  auto bottom = engine::Image::create(art ? art->picture(ToolbarArt::CORNER_BOTTOM) : nullptr);
  auto bottomHolder = std::make_shared<engine::Sprite>();
  bottomHolder->setPosition(pageW - bottom->width(), pageH - bottom->height());
  bottomHolder->addChild(bottom);
  const std::tuple<const char*, const char*, double> buttons[] = {{BUTTON_ADD, ToolbarArt::PAGE_ADD, 12},
                                                                   {BUTTON_REMOVE, ToolbarArt::PAGE_REMOVE, 52},
                                                                   {BUTTON_PREVIOUS, ToolbarArt::PAGE_PREVIOUS, 92},
                                                                   {BUTTON_NEXT, ToolbarArt::PAGE_NEXT, 132}};
  for (auto [name, picture, x] : buttons) {
    auto b = engine::Button::create(art ? art->picture(picture) : nullptr);
    b->setName(name);
    b->setPosition(x, (bottom->height() - b->height()) / 2);
    // The handler needs its own copy of the name; before C++20 a lambda cannot capture a
    // structured binding.
    std::string n = name;
    b->addEventListener(engine::Event::TRIGGERED, "ToolbarAnnotation.page", [this, n](engine::Event& e) {
      e.stopPropagation();
      pageButton(n);
    });
    bottomHolder->addChild(b);
    _buttons.push_back(b);
  }
  annotationMain->addChild(bottomHolder);
}

std::shared_ptr<engine::Button> ToolbarAnnotation::button(const std::string& name) const {
  for (auto& b : _buttons)
    if (b->name() == name) return b;
  return nullptr;
}

// The first opening on a page creates an overlay, so there is something to select. Without a page
// the window still opens, empty and labelled "0 / 0".
void ToolbarAnnotation::show() {
  auto page = ToolbarMain::instance().toolbarPage();
  if (page) {
    if (page->annotationOverlays.empty()) page->lastAnnotationIndex = createNewAnnotation();
    selectAnnotation(page->lastAnnotationIndex);
  }
  refreshLabel();
  setVisible(true);
}

void ToolbarAnnotation::hide() {
  if (auto page = ToolbarMain::instance().toolbarPage()) page->selectToolbarOverlay();
  // The overlay belongs to the page, so it is only detached here and can be added again by the
  // next show.
  annotationOverlayContainer->removeChildren();
  setVisible(false);
}

// Without a page the result is -1, which selectAnnotation rejects.
int ToolbarAnnotation::createNewAnnotation() {
  auto page = ToolbarMain::instance().toolbarPage();
  if (!page) return -1;
  return static_cast<int>(page->createAnnotationOverlay());
}

void ToolbarAnnotation::selectAnnotation(int index) {
  auto page = ToolbarMain::instance().toolbarPage();
  // The range check also stops the Previous and Next buttons at the ends: -1 and the overlay count
  // are ignored, and the present overlay stays.
  if (!page || index < 0 || index >= static_cast<int>(page->annotationOverlays.size())) return;
  annotationOverlayContainer->removeChildren();
  page->selectAnnotationOverlay(static_cast<unsigned>(index));
  annotationOverlayContainer->addChild(page->annotationOverlays[index]);
  page->lastAnnotationIndex = index;
  refreshLabel();
}

void ToolbarAnnotation::refreshLabel() {
  auto page = ToolbarMain::instance().toolbarPage();
  int count = page ? static_cast<int>(page->annotationOverlays.size()) : 0;
  int index = page ? page->lastAnnotationIndex : -1;
  // The index counts from 0 and the label from 1, so index 0 of three overlays reads "1 / 3".
  _label->setText(std::to_string(index + 1) + " / " + std::to_string(count));
}

void ToolbarAnnotation::pageButton(const std::string& name) {
  auto page = ToolbarMain::instance().toolbarPage();
  if (!page) return;
  if (name == BUTTON_ADD) {
    selectAnnotation(createNewAnnotation());
  } else if (name == BUTTON_REMOVE) {
    int i = page->lastAnnotationIndex;
    int count = static_cast<int>(page->annotationOverlays.size());
    // The last remaining overlay cannot be removed, so the window keeps something to show.
    if (count <= 1 || i < 0 || i >= count) return;
    // The overlay leaves the container before the page removes it, so the window does not keep a
    // removed overlay on display.
    annotationOverlayContainer->removeChildren();
    page->removeAnnotationOverlay(static_cast<unsigned>(i));
    // count is from before the removal, so count - 2 is the new last index. Removing index 2 of
    // three selects 1; removing index 0 selects the overlay that moved up to 0.
    selectAnnotation(std::min(i, count - 2));
  } else if (name == BUTTON_PREVIOUS) {
    selectAnnotation(page->lastAnnotationIndex - 1);
  } else if (name == BUTTON_NEXT) {
    selectAnnotation(page->lastAnnotationIndex + 1);
  }
}

void ToolbarAnnotation::_onHeaderButtonTriggered(const std::string& buttonName) {
  // Closing goes through ToolbarMain, whose annotationsVisible flag decides what the toolbar's
  // Annotations button does next.
  if (buttonName == BUTTON_EXIT) ToolbarMain::instance().hideAnnotationWindow();
}

}  // namespace ebook::toolbar
