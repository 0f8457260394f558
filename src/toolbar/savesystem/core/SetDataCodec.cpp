/*
 * Turns a set into XML text and back. encode() walks the screens, their annotation pages and the
 * elements of both, writing the XML and putting stroke data into a library under each element's
 * GUID. decode() walks the same structure, and the GUID is what joins an element to its strokes
 * again, so the text and the library of one encode() belong together. The functions work only on
 * their arguments and keep no state between calls.
 */
#include "toolbar/savesystem/core/SetDataCodec.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/io/Xml.hpp"
#include "toolbar/savesystem/data/core/Book.hpp"
#include "toolbar/savesystem/data/core/GraphicElement.hpp"
#include "toolbar/savesystem/data/core/Page.hpp"
#include "toolbar/savesystem/data/core/ShapeData.hpp"
#include "toolbar/savesystem/data/core/Text.hpp"
#include "toolbar/savesystem/data/core/Url.hpp"
#include "toolbar/savesystem/utils/GUID.hpp"

namespace ebook::toolbar {

namespace {

// These limits apply on reading only; encode() writes what the elements hold. A stored width of
// 9000 comes back as 4096, and a missing font size reads as 0 and becomes 1.
constexpr double kMaxPosition = 1e6;
constexpr double kMaxBoxSize = 4096;
constexpr double kMinFontSize = 1;
constexpr double kMaxFontSize = 205;

// A number attribute: decimal, the empty text (or anything not finite) is 0.
double number(const pugi::xml_node& node, const char* name) {
  const char* text = node.attribute(name).value();
  if (!text || !*text) return 0;
  // strtod takes the leading number and ignores the rest: "12px" gives 12 and "abc" gives 0.
  // "nan", "inf" and "1e999" fail the finite test and give 0. A missing attribute reads as empty
  // text in pugixml and has already returned 0 above.
  double v = std::strtod(text, nullptr);
  return std::isfinite(v) ? v : 0;
}

std::string text(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }

// Only the exact word setFlag() writes counts as true; "True", "1" or a missing attribute is
// false.
bool flag(const pugi::xml_node& node, const char* name) { return text(node, name) == "true"; }

// Positions may be negative, sizes may not: a width of -5 becomes 0. number() has already removed
// NaN, which std::clamp could not bound.
engine::Rect box(const pugi::xml_node& node) {
  return {std::clamp(number(node, "posX"), -kMaxPosition, kMaxPosition),
          std::clamp(number(node, "posY"), -kMaxPosition, kMaxPosition),
          std::clamp(number(node, "width"), 0.0, kMaxBoxSize), std::clamp(number(node, "height"), 0.0, kMaxBoxSize)};
}

void setNumber(pugi::xml_node& node, const char* name, double v) {
  node.append_attribute(name).set_value(GUID::shortestNumber(v).c_str());
}

void setFlag(pugi::xml_node& node, const char* name, bool v) { node.append_attribute(name).set_value(v ? "true" : "false"); }

// Parses without tracing (the worker thread must not trace), repairing start tags
// that lack a blank between attributes as the XML helper does.
std::shared_ptr<pugi::xml_document> parseQuietly(std::string_view xml) {
  auto doc = std::make_shared<pugi::xml_document>();
  if (doc->load_buffer(xml.data(), xml.size(), engine::xml::kParseOptions)) return doc;
  std::string fixed = engine::xml::repairAttributeSpacing(xml);
  // An unchanged length is taken to mean that nothing was repaired, so a second parse would fail
  // in the same way.
  if (fixed.size() == xml.size()) return nullptr;
  doc = std::make_shared<pugi::xml_document>();
  if (doc->load_buffer(fixed.data(), fixed.size(), engine::xml::kParseOptions)) return doc;
  return nullptr;
}

}  // namespace

// Looks no deeper than the root, so a book element without pages passes. A text cut off before the
// root is closed does not parse, which lets SetFileWriter tell a complete file from a partial one.
bool SetDataCodec::isSetDocument(std::string_view xml) {
  auto doc = parseQuietly(xml);
  return doc && std::string(doc->document_element().name()) == "book";
}

// Gives null only when the text does not parse or its root is not "book". Below the root, an
// element of unknown type is skipped and the rest of the set is still read. The budget is counted
// down in the caller's variable across all the screens of the set.
IBookPtr SetDataCodec::decode(std::string_view xml, const SetImageCodec::ImageLibrary* library, std::size_t* pointsLeft,
                              bool* overBudget) {
  auto doc = parseQuietly(xml);
  if (!doc) return nullptr;
  pugi::xml_node root = doc->document_element();
  if (std::string(root.name()) != "book") return nullptr;
  auto book = std::make_shared<Book>(text(root, "bookName"));
  auto readElements = [&](const pugi::xml_node& pageNode, Page& page) {
    // Serves screens and annotation pages alike. When pageElements is missing, pugixml gives a
    // null node with no children, and the page stays empty.
    for (pugi::xml_node node : pageNode.child("pageElements").children()) {
      if (node.type() != pugi::node_element) continue;
      const std::string type = text(node, "type"), guid = text(node, "GUID");
      if (type == "Text") {
        auto t = std::make_shared<Text>(text(node, "caption"), guid, box(node), flag(node, "visible"));
        // Clamped before the cast, because converting a double outside the range of the unsigned
        // type is undefined; 4294967295 is the largest 32-bit value.
        t->setFontColour(static_cast<std::uint32_t>(std::clamp(number(node, "fontColour"), 0.0, 4294967295.0)));
        t->setBackgroundColour(text(node, "backgroundColour"));
        t->setIsBold(flag(node, "isBold"));
        t->setIsItalic(flag(node, "isItalic"));
        t->setIsUnderlined(flag(node, "isUnderlined"));
        t->setFontSize(static_cast<std::uint32_t>(std::clamp(number(node, "fontSize"), kMinFontSize, kMaxFontSize)));
        page.addPageElement(t);
      } else if (type == "Url") {
        page.addPageElement(std::make_shared<Url>(text(node, "caption"), guid, box(node), flag(node, "visible")));
      } else if (type == "Graphic") {
        engine::Rect r = box(node);
        auto g = std::make_shared<GraphicElement>(nullptr, guid, text(node, "blendMode"), engine::Point(r.x, r.y));
        if (library) {
          auto it = library->find(g->guid());
          if (it != library->end()) {
            auto shape = ShapeData::decode(it->second.data);
            if (shape && pointsLeft) {
              // With 1000 left, a record of 600 lines is taken and leaves 400; a next one of 500
              // is dropped and sets overBudget, yet a later one of 300 still fits. An element
              // whose record is dropped or unreadable stays in the set without strokes.
              if (shape->lines.size() > *pointsLeft) {
                shape.reset();
                if (overBudget) *overBudget = true;
              } else {
                *pointsLeft -= shape->lines.size();
              }
            }
            g->setShapeData(shape);
          }
        }
        page.addPageElement(g);
      }
    }
  };
  for (pugi::xml_node pageNode : root.child("pages").children()) {
    if (pageNode.type() != pugi::node_element) continue;
    auto page = std::make_shared<Page>(text(pageNode, "pageName"));
    readElements(pageNode, *page);
    // Goes one level down only: annotation pages inside an annotation page are not read.
    for (pugi::xml_node annotationNode : pageNode.child("annotationPages").children()) {
      if (annotationNode.type() != pugi::node_element) continue;
      auto annotation = std::make_shared<Page>(text(annotationNode, "pageName"));
      readElements(annotationNode, *annotation);
      page->annotations().push_back(annotation);
    }
    book->addPage(page);
  }
  return book;
}

// Adds to the library or replaces entries with the same GUID, and leaves the others, so a caller
// wanting this set's strokes alone must pass an empty one.
std::string SetDataCodec::encode(const IBook& book, SetImageCodec::ImageLibrary& library) {
  pugi::xml_document doc;
  auto root = doc.append_child("book");
  root.append_attribute("bookName").set_value(book.bookName().c_str());
  auto pages = root.append_child("pages");
  auto writeElements = [&library](pugi::xml_node& pageNode, const IPage& page) {
    auto elements = pageNode.append_child("pageElements");
    for (const auto& e : page.pageElements()) {
      if (!e) continue;
      auto node = elements.append_child("pageElement");
      node.append_attribute("GUID").set_value(e->guid().c_str());
      // Found before the common attributes are written, because a graphic element gets a default
      // box and is always written as visible. An element that is none of the three kinds is
      // written without a type, and decode() then skips it.
      auto* g = dynamic_cast<const IGraphicElement*>(e.get());
      engine::Rect r = g ? engine::Rect() : e->rect();
      setNumber(node, "posX", r.x);
      setNumber(node, "posY", r.y);
      setNumber(node, "width", r.width);
      setNumber(node, "height", r.height);
      setFlag(node, "visible", g ? true : e->visible());
      if (auto* t = dynamic_cast<const IText*>(e.get())) {
        node.append_attribute("type").set_value("Text");
        node.append_attribute("caption").set_value(t->caption().c_str());
        // pugixml copies the value, so the temporary string may end with this statement.
        node.append_attribute("fontColour").set_value(std::to_string(t->fontColour()).c_str());
        node.append_attribute("backgroundColour").set_value(t->backgroundColour().c_str());
        setFlag(node, "isBold", t->isBold());
        setFlag(node, "isItalic", t->isItalic());
        setFlag(node, "isUnderlined", t->isUnderlined());
        node.append_attribute("fontSize").set_value(std::to_string(t->fontSize()).c_str());
      } else if (auto* u = dynamic_cast<const IUrl*>(e.get())) {
        node.append_attribute("type").set_value("Url");
        node.append_attribute("caption").set_value(u->caption().c_str());
      } else if (g) {
        node.append_attribute("type").set_value("Graphic");
        node.append_attribute("blendMode").set_value(g->blendMode().c_str());
        // Without a GUID the strokes get no entry, since all such elements would share the empty
        // key; the element itself is still written.
        if (!e->guid().empty() && g->shapeData()) {
          if (auto data = g->shapeData()->encode()) library[e->guid()] = SetImageCodec::ImageEntry{e->guid(), std::move(*data)};
        }
      }
    }
  };
  for (const auto& [name, page] : book.pages()) {
    if (!page) continue;
    auto pageNode = pages.append_child("page");
    pageNode.append_attribute("pageName").set_value(page->pageName().c_str());
    writeElements(pageNode, *page);
    auto annotations = pageNode.append_child("annotationPages");
    for (const auto& a : page->annotations()) {
      if (!a) continue;
      auto annotationNode = annotations.append_child("page");
      annotationNode.append_attribute("pageName").set_value(a->pageName().c_str());
      writeElements(annotationNode, *a);
    }
  }
  return engine::xml::toString(doc);
}

}  // namespace ebook::toolbar
