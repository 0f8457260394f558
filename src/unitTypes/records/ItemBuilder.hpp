#pragma once
// Builders by kind: each creates its class from an item record, applies the settings
// through the class's setters in the order the class needs, and adds it to the page
// (or to the container the item stands in). The same builder names the files the
// record asks of the object folder, for the demo book, and checks a record's keys and
// values for the validator.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "declarations/AssetDeclarations.hpp"
#include "engine/display/DisplayObject.hpp"
#include "unitTypes/records/PageRecord.hpp"

namespace ebook {

class UnitTypeBase;
class ExerciseBase;
class MyScrollPane;

// What a caller of declareObject may do around each item's own declarations.
struct DeclarationHooks {
  // Before the item declares: what its declarations ask for (AssetDeclarations::folderWords).
  std::function<void(const ItemRecord& item, AssetDeclarations& out)> before;
  // After an exercise item has declared: may restyle or add to what it declared.
  // `first` is the index of its first picture in out.pictures.
  std::function<void(const ItemRecord& item, const ExerciseBase& exercise, std::size_t first, AssetDeclarations& out)>
      after;
};

// What one object's build has made so far, and where the next item goes.
struct PageBuildContext {
  UnitTypeBase* page = nullptr;  // none when declaring or validating
  const PageTable* table = nullptr;
  const ObjectRecord* object = nullptr;
  // Items by id (the story's scroll pane, the score box's exercises).
  std::map<std::string, engine::DisplayObjectPtr> byId;
  // Exercises made for this object, in order of creation.
  std::vector<std::shared_ptr<ExerciseBase>> exercises;
  // Where add() puts an item: the page (registering exercises), or a pane's content.
  MyScrollPane* container = nullptr;
  // Problems found while building (declaring and validating collect them here).
  std::vector<std::string> errors;
  // While declaring: what the caller adds around each item (none: the kinds' own only).
  const DeclarationHooks* hooks = nullptr;

  // Adds the item where the current item stands, and remembers it by its id.
  void add(const engine::DisplayObjectPtr& object, const ItemRecord& item);
  void error(const ItemRecord& item, const std::string& what);
};

class ItemBuilder {
 public:
  virtual ~ItemBuilder() = default;
  // Creates the item, applies its settings and adds it (c.add).
  virtual void build(PageBuildContext& c, const ItemRecord& item) const = 0;
  // The files the item needs in its object folder (relative to the application folder),
  // at the given position in the book.
  virtual void declare(PageBuildContext& c, const ItemRecord& item, const struct ExercisePosition& position,
                       AssetDeclarations& out) const = 0;
  // Keys of args and settings the kind knows; the validator reports any other.
  virtual std::vector<std::string> argKeys() const = 0;
  virtual std::vector<std::string> settingKeys() const = 0;
  // The setting keys in the order a build applies them, kAdded where the item is added
  // to the page; empty for a piece that applies no settings in order.
  static constexpr const char* kAdded = "(added)";
  virtual std::vector<std::string> settingOrder() const { return {}; }
};

class ItemBuilders {
 public:
  // Every kind's builder; kinds register themselves in ItemBuilders.cpp.
  static const ItemBuilder* find(const std::string& kind);
  static std::vector<std::string> kinds();
  static void add(const std::string& kind, std::unique_ptr<ItemBuilder> builder);

  // Builds every item of the record on the page, in order.
  static void buildObject(UnitTypeBase& page, const PageTable& table, const ObjectRecord& record);
  // Declares what every item of the record needs at the position; problems (an unknown
  // kind, a value its setter cannot take) go to `errors`.
  static void declareObject(const PageTable& table, const ObjectRecord& record, const struct ExercisePosition& position,
                            AssetDeclarations& out, std::vector<std::string>* errors = nullptr,
                            const DeclarationHooks* hooks = nullptr);
  // The keys of every item (content included) that its kind does not know.
  static std::vector<std::string> unknownKeys(const ObjectRecord& record);
};

}  // namespace ebook
