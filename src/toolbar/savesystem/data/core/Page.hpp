#pragma once
// The stored annotations of one screen (named by its screen identifier) or of one of
// its annotation pages ("annotation # " and its number).
#include <unordered_map>

#include "toolbar/savesystem/data/interfaces/IPage.hpp"

namespace ebook::toolbar {

class Page : public IPage {
 public:
  static constexpr const char* ANNOTATION_PREFIX = "annotation # ";
  explicit Page(std::string pageName) : _pageName(std::move(pageName)) {}

  const std::string& pageName() const override { return _pageName; }
  const std::vector<IPageElementPtr>& pageElements() const override { return _elements; }
  std::vector<IPagePtr>& annotations() override { return _annotations; }
  const std::vector<IPagePtr>& annotations() const override { return _annotations; }
  void addPageElement(IPageElementPtr element) override;
  void updateAnnotations() override;
  void constructAnnotations() override;

 private:
  std::string _pageName;
  std::vector<IPageElementPtr> _elements;
  // Where each identifier stands in _elements, so that adding stays cheap on big pages.
  std::unordered_map<std::string, std::size_t> _index;
  std::vector<IPagePtr> _annotations;
};

}  // namespace ebook::toolbar
