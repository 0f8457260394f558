/*
 * Keeps the caption of a link box exactly as given, with no check that it forms an address, and
 * passes identifier, box and visibility to APageElement.
 */
#pragma once
// A stored link box.
#include "toolbar/savesystem/data/core/APageElement.hpp"
#include "toolbar/savesystem/data/interfaces/IUrl.hpp"

namespace ebook::toolbar {

class Url : public APageElement, public IUrl {
 public:
  Url(const std::string& caption, const std::string& guid = "", std::optional<engine::Rect> rect = std::nullopt,
      std::optional<bool> visible = std::nullopt)
      : APageElement(guid, rect, visible), _caption(caption) {}
  const std::string& caption() const override { return _caption; }
  void setCaption(const std::string& c) override { _caption = c; }

 private:
  std::string _caption;
};

}  // namespace ebook::toolbar
