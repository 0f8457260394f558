#pragma once
// Builders by kind: each creates its class from an item record, applies the settings
// through the class's setters in the order the class needs, and adds it to the page. The
// same builder names the files the record asks of the object folder, for the demo book.
#include <map>
#include <memory>
#include <string>

#include "demo/AssetDeclarations.hpp"
#include "unitTypes/records/PageRecord.hpp"

namespace ebook {

class UnitTypeBase;

struct PageBuildContext {
  UnitTypeBase& page;
  const PageTable& table;
  const ObjectRecord& object;
  // Components an earlier item made that a later one uses (the story's scroll pane).
  std::map<std::string, std::shared_ptr<void>> shared;
};

class ItemBuilder {
 public:
  virtual ~ItemBuilder() = default;
  virtual void build(PageBuildContext& context, const ItemRecord& item) const = 0;
  // objectFolder is relative to the application folder.
  virtual void declare(const ItemRecord& item, const std::string& objectFolder, AssetDeclarations& out) const = 0;
};

class ItemBuilders {
 public:
  // Every kind's builder; kinds register themselves in ItemBuilders.cpp.
  static const ItemBuilder* find(const std::string& kind);
  static void add(const std::string& kind, std::unique_ptr<ItemBuilder> builder);
};

}  // namespace ebook
