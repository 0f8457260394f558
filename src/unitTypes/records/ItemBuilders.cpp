#include "unitTypes/records/ItemBuilder.hpp"

#include "unitTypes/records/builders/CoreBuilders.hpp"

namespace ebook {
namespace {
std::map<std::string, std::unique_ptr<ItemBuilder>>& registry() {
  static std::map<std::string, std::unique_ptr<ItemBuilder>> r = [] {
    std::map<std::string, std::unique_ptr<ItemBuilder>> m;
    registerCoreBuilders(m);
    return m;
  }();
  return r;
}
}  // namespace

const ItemBuilder* ItemBuilders::find(const std::string& kind) {
  auto it = registry().find(kind);
  return it == registry().end() ? nullptr : it->second.get();
}

void ItemBuilders::add(const std::string& kind, std::unique_ptr<ItemBuilder> builder) { registry()[kind] = std::move(builder); }

}  // namespace ebook
