/*
 * Turns an object's item records into display objects or file declarations, looking up a builder
 * for each item's kind in one shared registry. Building and declaring both walk the items in
 * record order with a fresh context, whose id map lets a later item refer to an earlier one of the
 * same object. A separate check walks the same records, nested content included, and reports kinds
 * and keys that the registry's builders do not know.
 */
#include <algorithm>

#include "components/MyScrollPane.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/ExerciseBase.hpp"
#include "unitTypes/UnitTypeBase.hpp"
#include "unitTypes/records/ItemBuilder.hpp"
#include "unitTypes/records/builders/CoreBuilders.hpp"
#include "unitTypes/records/builders/GameBuilders.hpp"
#include "unitTypes/records/builders/InteractiveBuilders.hpp"
#include "unitTypes/records/builders/PresentationBuilders.hpp"

namespace ebook {
namespace {
// The map is filled on the first call, so code that runs during static initialisation can already
// look kinds up or add them.
std::map<std::string, std::unique_ptr<ItemBuilder>>& registry() {
  static std::map<std::string, std::unique_ptr<ItemBuilder>> r = [] {
    std::map<std::string, std::unique_ptr<ItemBuilder>> m;
    registerCoreBuilders(m);
    registerPresentationBuilders(m);
    registerInteractiveBuilders(m);
    registerGameBuilders(m);
    return m;
  }();
  return r;
}

// `where` carries the path down through the containers: a stray argument "foo" on a Quad inside a
// pane reads "MyScrollPane > Quad: unknown argument key foo". An unknown kind ends the descent, so
// its content is not checked.
void unknownIn(const ItemRecord& item, const std::string& where, std::vector<std::string>& out) {
  const ItemBuilder* b = ItemBuilders::find(item.kind);
  if (!b) {
    out.push_back(where + item.kind + ": unknown kind");
    return;
  }
  auto check = [&](const nlohmann::json& j, const std::vector<std::string>& keys, const char* what) {
    // Null counts as nothing given; it is what `args` holds when a record leaves it out.
    if (j.is_null()) return;
    if (!j.is_object()) {
      out.push_back(where + item.kind + ": " + what + " must be an object");
      return;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
      if (std::find(keys.begin(), keys.end(), it.key()) == keys.end())
        out.push_back(where + item.kind + ": unknown " + what + " key " + it.key());
  };
  check(item.args, b->argKeys(), "argument");
  check(item.settings, b->settingKeys(), "setting");
  for (const auto& c : item.content) unknownIn(c, where + item.kind + " > ", out);
}
}  // namespace

// The id is kept even when there is neither container nor page to attach to, so references still
// resolve while declaring. A repeated id points to the latest object.
void PageBuildContext::add(const engine::DisplayObjectPtr& object, const ItemRecord& item) {
  if (!object) return;
  if (!item.id.empty()) byId[item.id] = object;
  if (container)
    container->addToContainer(object);
  else if (page)
    page->addChild(object);
}

void PageBuildContext::error(const ItemRecord& item, const std::string& what) {
  errors.push_back(item.kind + (item.id.empty() ? "" : " (" + item.id + ")") + ": " + what);
}

const ItemBuilder* ItemBuilders::find(const std::string& kind) {
  auto it = registry().find(kind);
  return it == registry().end() ? nullptr : it->second.get();
}

std::vector<std::string> ItemBuilders::kinds() {
  std::vector<std::string> out;
  for (const auto& [k, b] : registry()) out.push_back(k);
  return out;
}

// A builder already held for the kind is destroyed here, so a pointer from an earlier find() must
// not be kept across this call.
void ItemBuilders::add(const std::string& kind, std::unique_ptr<ItemBuilder> builder) { registry()[kind] = std::move(builder); }

void ItemBuilders::buildObject(UnitTypeBase& page, const PageTable& table, const ObjectRecord& record) {
  PageBuildContext c;
  c.page = &page;
  c.table = &table;
  c.object = &record;
  for (const auto& item : record.items) {
    const ItemBuilder* builder = find(item.kind);
    // An unknown kind costs only its own item; the rest of the object is still built.
    if (!builder) {
      engine::trace(page.name(), ", no builder for ", item.kind, " error.");
      continue;
    }
    builder->build(c, item);
  }
}

void ItemBuilders::declareObject(const PageTable& table, const ObjectRecord& record, const ExercisePosition& position,
                                 AssetDeclarations& out, std::vector<std::string>* errors,
                                 const DeclarationHooks* hooks) {
  // The context gets no page, so add() has no page to attach objects to and still records their
  // ids.
  PageBuildContext c;
  c.table = &table;
  c.object = &record;
  c.hooks = hooks;
  for (const auto& item : record.items) {
    const ItemBuilder* builder = find(item.kind);
    if (!builder) {
      c.error(item, "unknown kind");
      continue;
    }
    builder->declare(c, item, position, out);
  }
  // What was made only to be asked goes now, containers with their content.
  for (auto& [id, object] : c.byId)
    if (auto pane = std::dynamic_pointer_cast<MyScrollPane>(object)) pane->unload();
  if (errors)
    for (auto& e : c.errors) errors->push_back(e);
}

std::vector<std::string> ItemBuilders::unknownKeys(const ObjectRecord& record) {
  std::vector<std::string> out;
  for (const auto& item : record.items) unknownIn(item, "", out);
  return out;
}

}  // namespace ebook
