/*
 * Declares the conversions in both directions: the create methods return shared records, and the
 * construct methods take stored pages and return nothing. createPage and constructScreenFromPage
 * are given the Overlay to work on, whereas the annotation pair receives no live object, so an
 * implementation has to reach it by other means.
 */
#pragma once
// Converts between the live layers of a screen and the stored records.
#include <memory>
#include <string>
#include <vector>

#include "toolbar/savesystem/data/interfaces/IBook.hpp"
#include "toolbar/savesystem/data/interfaces/IGraphicElement.hpp"
#include "toolbar/savesystem/data/interfaces/IText.hpp"
#include "toolbar/savesystem/data/interfaces/IUrl.hpp"

namespace ebook::toolbar {

class Overlay;
class TextGadget;
class UrlGadget;
class Stroke;

class ISaveDataFactory {
 public:
  virtual ~ISaveDataFactory() = default;
  virtual IBookPtr createBook(const std::string& name) = 0;
  virtual IPagePtr createPage(const std::string& name, Overlay& overlay) = 0;
  virtual void constructScreenFromPage(const std::string& name, Overlay& overlay, IPagePtr annotationPage) = 0;
  virtual std::shared_ptr<IText> createText(TextGadget& gadget) = 0;
  virtual std::shared_ptr<IUrl> createUrl(UrlGadget& gadget) = 0;
  virtual std::shared_ptr<IGraphicElement> createGraphic(Stroke& shape) = 0;
  virtual std::vector<IPagePtr> createPageAnnotations() = 0;
  // Being a pointer, the argument can express "no list" as well as an empty one, so an
  // implementation must handle null.
  virtual void constructPageAnnotations(const std::vector<IPagePtr>* annotationPages) = 0;
};

using ISaveDataFactoryPtr = std::shared_ptr<ISaveDataFactory>;

}  // namespace ebook::toolbar
