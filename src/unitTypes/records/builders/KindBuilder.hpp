#pragma once
// The builder of one exercise kind, written as a list: how the class is constructed
// from the record's args, then its settings in the order the class needs them (the
// ones that must come after the page has added it marked so). Every exercise kind gets
// the shared entries: "x", "y", "rubrik", "background" first, "forceBravo" and
// "customTexts" just before it is added.
//
//   KindBuilder<FollowExercise>("FollowExercise", {"notification", "text"},
//       [](const RecordArgs& a) { return FollowExercise::create(a.notification(), a.text()); })
//       .set("firstClicked", [](FollowExercise& e, const json& v, auto&) { e.setFirstClicked(v.get<bool>()); })
//       ...;
//
// To declare, the builder makes the item under DeclarationServices, applies every
// setting, asks it for declareAssets and unloads it; a setting whose value its setter
// cannot take is reported as an error there, which is what the validator runs.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.hpp"
#include "exercises/ExerciseBase.hpp"
#include "unitTypes/records/ItemBuilder.hpp"
#include "unitTypes/records/builders/DeclarationServices.hpp"
#include "unitTypes/records/builders/Placement.hpp"
#include "unitTypes/records/builders/RecordArgs.hpp"

namespace ebook {

template <class E>
class KindBuilder : public ItemBuilder {
 public:
  using json = nlohmann::json;
  using Ptr = std::shared_ptr<E>;
  using Make = std::function<Ptr(const RecordArgs&)>;
  using Apply = std::function<void(E&, const json&, PageBuildContext&)>;

  KindBuilder(std::string kind, std::vector<std::string> argKeys, Make make)
      : _kind(std::move(kind)), _argKeys(std::move(argKeys)), _make(std::move(make)) {
    set("x", [](E& e, const json& v, PageBuildContext&) { e.setX(v.get<double>()); });
    set("y", [](E& e, const json& v, PageBuildContext&) { e.setY(v.get<double>()); });
    set("rubrik", [](E& e, const json& v, PageBuildContext&) { Placement::applyRubrikRecord(e, v); });
    set("background", [](E& e, const json& v, PageBuildContext&) { Placement::applyBackgroundRecord(e, v); });
  }

  // A setting applied before the item is added, in the order of the calls; a key given
  // again (a kind's own "rubrik" record) replaces the shared entry in its place.
  KindBuilder& set(std::string key, Apply apply) {
    for (auto& e : _before)
      if (e.key == key) {
        e.apply = std::move(apply);
        return *this;
      }
    _before.push_back({std::move(key), std::move(apply)});
    return *this;
  }
  // Puts the named settings first, in the order given (the ones a class needs before
  // its placement, such as a help flag), the rest after them as they were.
  KindBuilder& lead(const std::vector<std::string>& keys) {
    std::vector<Entry> first;
    for (const auto& key : keys)
      for (auto it = _before.begin(); it != _before.end(); ++it)
        if (it->key == key) {
          first.push_back(std::move(*it));
          _before.erase(it);
          break;
        }
    _before.insert(_before.begin(), std::make_move_iterator(first.begin()), std::make_move_iterator(first.end()));
    return *this;
  }
  // A setting applied after the page has added the item.
  KindBuilder& after(std::string key, Apply apply) {
    _after.push_back({std::move(key), std::move(apply)});
    return *this;
  }

  void build(PageBuildContext& c, const ItemRecord& item) const override {
    Ptr e = make(c, item);
    if (!e) return;
    applyAll(_before, *e, item, c, true);
    applyShared(*e, item, c, true);
    c.add(e, item);
    c.exercises.push_back(e);
    applyAll(_after, *e, item, c, true);
  }

  void declare(PageBuildContext& c, const ItemRecord& item, const ExercisePosition& position,
               AssetDeclarations& out) const override {
    engine::TraceMute mute;
    DeclarationServices services(position);
    Ptr e = make(c, item);
    if (!e) return;
    applyAll(_before, *e, item, c, false);
    applyShared(*e, item, c, false);
    c.add(e, item);
    c.exercises.push_back(e);
    applyAll(_after, *e, item, c, false);
    try {
      if (c.hooks && c.hooks->before) c.hooks->before(item, out);
      const std::size_t first = out.pictures.size();
      e->declareAssets(out);
      if (c.hooks && c.hooks->after) c.hooks->after(item, *e, first, out);
    } catch (const std::exception& ex) {
      c.error(item, std::string("declareAssets: ") + ex.what());
    }
    out.folderWords.clear();
    e->unload();
  }

  std::vector<std::string> settingOrder() const override {
    std::vector<std::string> keys;
    for (auto& s : _before) keys.push_back(s.key);
    keys.insert(keys.end(), {"forceBravo", "customTexts", kAdded});
    for (auto& s : _after) keys.push_back(s.key);
    return keys;
  }

  std::vector<std::string> argKeys() const override { return _argKeys; }
  std::vector<std::string> settingKeys() const override {
    std::vector<std::string> keys{"forceBravo", "customTexts"};
    for (auto& s : _before) keys.push_back(s.key);
    for (auto& s : _after) keys.push_back(s.key);
    return keys;
  }

 private:
  struct Entry {
    std::string key;
    Apply apply;
  };

  Ptr make(PageBuildContext& c, const ItemRecord& item) const {
    try {
      return _make(RecordArgs(item.args, c));
    } catch (const std::exception& ex) {
      c.error(item, std::string("constructor arguments: ") + ex.what());
      return nullptr;
    }
  }

  void applyAll(const std::vector<Entry>& list, E& e, const ItemRecord& item, PageBuildContext& c, bool live) const {
    if (!item.settings.is_object()) return;
    for (const auto& entry : list) {
      auto it = item.settings.find(entry.key);
      if (it == item.settings.end()) continue;
      try {
        entry.apply(e, *it, c);
      } catch (const std::exception& ex) {
        c.error(item, entry.key + ": " + ex.what());
        if (live) engine::trace(_kind, ", setting ", entry.key, " error.");
      }
    }
  }

  void applyShared(E& e, const ItemRecord& item, PageBuildContext& c, bool live) const {
    if (!item.settings.is_object()) return;
    try {
      if (item.settings.contains("forceBravo")) e.setForceBravo(item.settings["forceBravo"].template get<bool>());
      if (item.settings.contains("customTexts")) Placement::addCustomTexts(e, item.settings["customTexts"]);
    } catch (const std::exception& ex) {
      c.error(item, std::string("forceBravo/customTexts: ") + ex.what());
      if (live) engine::trace(_kind, ", static texts error.");
    }
  }

  std::string _kind;
  std::vector<std::string> _argKeys;
  Make _make;
  std::vector<Entry> _before;
  std::vector<Entry> _after;
};

// Registers a built list under its kind.
template <class E>
void registerKind(std::map<std::string, std::unique_ptr<ItemBuilder>>& into, const std::string& kind,
                  KindBuilder<E> builder) {
  into[kind] = std::make_unique<KindBuilder<E>>(std::move(builder));
}

}  // namespace ebook
