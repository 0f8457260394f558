/*
 * Turns live overlays into page records and back. Saving walks the shown part of an overlay's
 * object list and picks a record builder by type, and each builder first makes sure the object has
 * an identifier. Rebuilding walks a page's elements, makes the matching gadget or stroke, names it
 * with the stored identifier and adds it to the overlay. Annotation pages go through the same two
 * methods, one overlay each, on the current toolbar page.
 */
#include "toolbar/savesystem/core/SaveDataFactory.hpp"

#include "engine/core/Trace.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "toolbar/gadgets/TextGadget.hpp"
#include "toolbar/gadgets/UrlGadget.hpp"
#include "toolbar/overlay/Overlay.hpp"
#include "toolbar/overlay/OverlayCanvas.hpp"
#include "toolbar/overlay/OverlayGadgets.hpp"
#include "toolbar/overlay/Stroke.hpp"
#include "toolbar/overlay/ToolbarPage.hpp"
#include "toolbar/savesystem/core/SaveSystem.hpp"
#include "toolbar/savesystem/data/core/Book.hpp"
#include "toolbar/savesystem/data/core/GraphicElement.hpp"
#include "toolbar/savesystem/data/core/Page.hpp"
#include "toolbar/savesystem/data/core/ShapeData.hpp"
#include "toolbar/savesystem/data/core/Text.hpp"
#include "toolbar/savesystem/data/core/Url.hpp"
#include "toolbar/savesystem/utils/GUID.hpp"

namespace ebook::toolbar {

const std::string& SaveDataFactory::identify(engine::DisplayObject& object) {
  // A name counts as an identifier by its length alone; a name of any other length is replaced.
  if (object.name().size() != GUID::LENGTH) object.setName(GUID::create());
  return object.name();
}

IBookPtr SaveDataFactory::createBook(const std::string& name) { return std::make_shared<Book>(name); }

std::shared_ptr<IText> SaveDataFactory::createText(TextGadget& g) {
  const std::string& id = identify(g);
  auto t = std::make_shared<Text>(g.textInput->text(), id, engine::Rect(g.x(), g.y(), g.rect().width, g.rect().height),
                                  g.visible());
  const engine::TextFormat& f = g.textInput->format();
  t->setFontColour(f.color);
  t->setBackgroundColour(g.backgroundColor);
  t->setIsBold(f.bold);
  t->setIsItalic(f.italic);
  t->setIsUnderlined(false);
  // The size is stored unsigned, so a negative one is raised to 0 before the cast; 14.6 is cut to
  // 14.
  t->setFontSize(static_cast<std::uint32_t>(std::max(0.0, f.size)));
  return t;
}

std::shared_ptr<IUrl> SaveDataFactory::createUrl(UrlGadget& g) {
  const std::string& id = identify(g);
  return std::make_shared<Url>(g.textInput->text(), id, engine::Rect(g.x(), g.y(), g.rect().width, g.rect().height),
                               g.visible());
}

std::shared_ptr<IGraphicElement> SaveDataFactory::createGraphic(Stroke& shape) {
  const std::string& id = identify(shape);
  auto data = std::make_shared<ShapeData>();
  data->setShape(shape);
  return std::make_shared<GraphicElement>(data, id, shape.erases() ? "erase" : "normal");
}

IPagePtr SaveDataFactory::createPage(const std::string& name, Overlay& overlay) {
  auto page = std::make_shared<Page>(name);
  // The shown range runs from begin up to but not including end: with 2 hidden and 3 visible,
  // indexes 2, 3 and 4 are stored. The second test in the loop stops early when the list is
  // shorter, so with 4 objects only 2 and 3 are read.
  const int begin = overlay.initObjectsHidden, end = begin + overlay.currentObjectsVisible;
  for (int i = begin; i < end && i < static_cast<int>(overlay.objects.size()); ++i) {
    const std::string& type = overlay.objectTypes[i];
    const auto& object = overlay.objects[i];
    if (!object) continue;
    if (type == Overlay::OBJECT_TEXT) {
      if (auto* g = dynamic_cast<TextGadget*>(object.get())) page->addPageElement(createText(*g));
    } else if (type == Overlay::OBJECT_URL) {
      if (auto* g = dynamic_cast<UrlGadget*>(object.get())) page->addPageElement(createUrl(*g));
    } else if (type == Overlay::OBJECT_SHAPE) {
      auto* s = dynamic_cast<Stroke*>(object.get());
      // A stroke without points gives no element; the rebuild skips empty records too.
      if (s && !s->points().empty()) page->addPageElement(createGraphic(*s));
    }
  }
  return page;
}

void SaveDataFactory::constructScreenFromPage(const std::string& name, Overlay& overlay, IPagePtr annotationPage) {
  IPagePtr page = annotationPage;
  // A page passed in is used as it is and name is ignored; without one, name is looked up in the
  // current book. If neither gives a page, only the canvas update at the end is done.
  if (!page) {
    const IBookPtr& book = SaveSystem::instance().currentBook();
    if (book) page = book->getPage(name);
  }
  if (page) {
    std::size_t points = 0, gadgets = 0;
    bool cut = false;
    for (const auto& element : page->pageElements()) {
      if (!element) continue;
      if (auto* t = dynamic_cast<IText*>(element.get())) {
        if (!t->visible()) continue;
        // Text boxes and links share this count, and hidden ones are not counted. After 1000 boxes
        // the next is left out, but the loop goes on, so strokes further down the page are still
        // built.
        if (++gadgets > MAX_GADGETS_PER_OVERLAY) {
          cut = true;
          continue;
        }
        auto g = TextGadget::create(t->rect());
        g->setName(t->guid());
        overlay.addObject_Text(g);
        if (overlay.gadgets) overlay.gadgets->addChild(g);
        g->textInput->setText(t->caption());
        g->textInput->setVisible(true);
        g->selectGadget(false);
        g->textInput->setColor(t->fontColour());
        g->setFontBackgroundColour(t->backgroundColour());
        g->textInput->setBold(t->isBold());
        g->textInput->setItalic(t->isItalic());
        g->textInput->setFontSize(t->fontSize());
      } else if (auto* u = dynamic_cast<IUrl*>(element.get())) {
        if (!u->visible()) continue;
        if (++gadgets > MAX_GADGETS_PER_OVERLAY) {
          cut = true;
          continue;
        }
        auto g = UrlGadget::create(u->rect());
        g->setName(u->guid());
        overlay.addObject_Url(g);
        if (overlay.gadgets) overlay.gadgets->addChild(g);
        g->textInput->setText(u->caption());
        g->textInput->setVisible(true);
        g->selectGadget(false);
      } else if (auto* s = dynamic_cast<IGraphicElement*>(element.get())) {
        const auto& data = s->shapeData();
        if (!data || data->lines.empty()) continue;
        // The points are added before the test and stay added. At 199990, a stroke of 20 gives
        // 200010 and is left out, and so is a later one of 5, although it would have fitted alone.
        points += data->lines.size();
        if (points > MAX_POINTS_PER_OVERLAY) {
          cut = true;
          continue;
        }
        auto stroke = data->getShape();
        stroke->setName(s->guid());
        // Any mode word other than erase is drawn as normal.
        stroke->setBlendMode(s->blendMode() == "erase" ? engine::BlendMode::Erase : engine::BlendMode::Normal);
        overlay.addObject_Shape(stroke);
      }
    }
    if (cut) engine::trace("SaveDataFactory, page ", page->pageName(), " holds more than one screen can show; the rest is left out");
  }
  if (overlay.canvas) overlay.canvas->update();
}

std::vector<IPagePtr> SaveDataFactory::createPageAnnotations() {
  std::vector<IPagePtr> pages;
  auto toolbarPage = ToolbarMain::instance().toolbarPage();
  if (!toolbarPage) return pages;
  // Page names count from 1, so overlay 0 gets the number 1.
  for (std::size_t i = 0; i < toolbarPage->annotationOverlays.size(); ++i)
    pages.push_back(createPage(Page::ANNOTATION_PREFIX + std::to_string(i + 1), *toolbarPage->annotationOverlays[i]));
  return pages;
}

void SaveDataFactory::constructPageAnnotations(const std::vector<IPagePtr>* annotationPages) {
  auto toolbarPage = ToolbarMain::instance().toolbarPage();
  if (!toolbarPage || !annotationPages) return;
  std::size_t built = 0;
  for (const auto& page : *annotationPages) {
    if (!page) continue;
    // Null entries are skipped before they are counted, so 50 real pages are built and the 51st
    // ends the loop.
    if (++built > MAX_ANNOTATION_PAGES) {
      engine::trace("SaveDataFactory, more than ", MAX_ANNOTATION_PAGES, " annotation pages; the rest is left out");
      break;
    }
    unsigned index = toolbarPage->createAnnotationOverlay();
    // The name can be empty because the page is given and no lookup takes place.
    constructScreenFromPage("", *toolbarPage->annotationOverlays[index], page);
  }
  if (!toolbarPage->annotationOverlays.empty()) toolbarPage->lastAnnotationIndex = 0;
}

}  // namespace ebook::toolbar
