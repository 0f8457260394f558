#pragma once
// Builds a stored page from an overlay's shown range (strokes, text boxes and link
// boxes, deleted boxes included; hiding boxes, spotlights and clear markers are not
// kept) and rebuilds an overlay from a stored page through the same history
// additions. A display object carries its element identifier as its name, so an
// element keeps its identifier from store to store.
//
// A stored page is outside input once it has been through a file: a rebuild takes at
// most MAX_POINTS_PER_OVERLAY stroke points, MAX_GADGETS_PER_OVERLAY boxes and
// MAX_ANNOTATION_PAGES annotation pages, and leaves the rest out with a trace.
#include "engine/display/DisplayObject.hpp"
#include "toolbar/savesystem/interfaces/ISaveDataFactory.hpp"

namespace ebook::toolbar {

class SaveDataFactory : public ISaveDataFactory {
 public:
  static constexpr std::size_t MAX_POINTS_PER_OVERLAY = 200000;
  static constexpr std::size_t MAX_GADGETS_PER_OVERLAY = 1000;
  static constexpr std::size_t MAX_ANNOTATION_PAGES = 50;

  IBookPtr createBook(const std::string& name) override;
  IPagePtr createPage(const std::string& name, Overlay& overlay) override;
  void constructScreenFromPage(const std::string& name, Overlay& overlay, IPagePtr annotationPage) override;
  std::shared_ptr<IText> createText(TextGadget& gadget) override;
  std::shared_ptr<IUrl> createUrl(UrlGadget& gadget) override;
  std::shared_ptr<IGraphicElement> createGraphic(Stroke& shape) override;
  std::vector<IPagePtr> createPageAnnotations() override;
  void constructPageAnnotations(const std::vector<IPagePtr>* annotationPages) override;

  // Gives a display object a new identifier as its name unless it has one.
  static const std::string& identify(engine::DisplayObject& object);
};

}  // namespace ebook::toolbar
