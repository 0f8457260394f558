#pragma once
// The base of the stored elements. An element made without an identifier gets a new
// one.
#include <optional>

#include "toolbar/savesystem/data/interfaces/IPageElement.hpp"

namespace ebook::toolbar {

class APageElement : public virtual IPageElement {
 public:
  const std::string& guid() const override { return _guid; }
  const engine::Rect& rect() const override { return _rect; }
  void setRect(const engine::Rect& r) override { _rect = r; }
  bool visible() const override { return _visible; }
  void setVisible(bool v) override { _visible = v; }

 protected:
  APageElement(const std::string& guid, std::optional<engine::Rect> rect, std::optional<bool> visible);

 private:
  std::string _guid;
  engine::Rect _rect;
  bool _visible;
};

}  // namespace ebook::toolbar
