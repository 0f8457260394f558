/*
 * Builds the plain pieces of a page from their records: display and video exercises through
 * KindBuilder, and scroll panes, quads and score boxes through builders written out here. Those
 * three start build and declare with the same helper (make or membersOf), which turns an exception
 * from reading the arguments into a c.error on the record. The page context carries the state they
 * share: the current container, the exercises so far and the items by id. The order of the records
 * therefore matters, as a score box finds only what was made before it.
 */
#include "unitTypes/records/builders/CoreBuilders.hpp"

#include "components/MyScrollPane.hpp"
#include "engine/display/Quad.hpp"
#include "exercises/DisplayExercise.hpp"
#include "exercises/ScoreBox.hpp"
#include "exercises/VideoExercise.hpp"
#include "unitTypes/records/builders/KindBuilder.hpp"

namespace ebook {
namespace {
using json = nlohmann::json;

// A vertical scroll pane over the content area; its `content` items are built into it,
// so an exercise there is shown but not registered with the page.
class ScrollPaneBuilder : public ItemBuilder {
 public:
  void build(PageBuildContext& c, const ItemRecord& item) const override {
    auto pane = make(c, item);
    if (!pane) return;
    // The pane is added before buildContent makes it the container, so c.container is still the
    // outer one at this point.
    c.add(pane, item);
    buildContent(c, item, *pane, nullptr, nullptr);
  }
  void declare(PageBuildContext& c, const ItemRecord& item, const ExercisePosition& position,
               AssetDeclarations& out) const override {
    auto pane = make(c, item);
    if (!pane) return;
    c.add(pane, item);
    buildContent(c, item, *pane, &position, &out);
    // Nothing later can name a pane without an id: it goes at once.
    if (item.id.empty()) pane->unload();
  }
  std::vector<std::string> argKeys() const override { return {"x", "y", "width", "height", "verticalLayout"}; }
  std::vector<std::string> settingKeys() const override { return {}; }

 private:
  static std::shared_ptr<MyScrollPane> make(PageBuildContext& c, const ItemRecord& item) {
    // Arguments left out give a pane of 1000 by 570 at (12, 6). An exception ends in c.error and a
    // null pointer, on which both callers stop before any content is made.
    try {
      RecordArgs a(item.args, c);
      return std::make_shared<MyScrollPane>(a.value("x", 12.0), a.value("y", 6.0), a.value("width", 1000.0),
                                            a.value("height", 570.0), a.value("verticalLayout", false));
    } catch (const std::exception& ex) {
      c.error(item, std::string("constructor arguments: ") + ex.what());
      return nullptr;
    }
  }
  static void buildContent(PageBuildContext& c, const ItemRecord& item, MyScrollPane& pane,
                           const ExercisePosition* position, AssetDeclarations* out) {
    MyScrollPane* outer = c.container;
    // The container is switched only for the loop and then put back from `outer`, so a pane inside
    // a pane hands back to its parent, and items after this record go where they did before.
    c.container = &pane;
    for (const auto& inner : item.content) {
      const ItemBuilder* b = ItemBuilders::find(inner.kind);
      if (!b) {
        c.error(inner, "unknown kind");
        continue;
      }
      // `out` picks the pass. `position` is dereferenced here, so a caller that passes `out` must
      // pass `position` too.
      if (out)
        b->declare(c, inner, *position, *out);
      else
        b->build(c, inner);
    }
    c.container = outer;
  }
};

// A plain quad: the white page that gives a pane's content its height.
class QuadBuilder : public ItemBuilder {
 public:
  void build(PageBuildContext& c, const ItemRecord& item) const override { c.add(make(c, item), item); }
  void declare(PageBuildContext& c, const ItemRecord& item, const ExercisePosition&, AssetDeclarations&) const override {
    // The quad is dropped at once: it is made only to bring out errors in its arguments.
    make(c, item);
  }
  std::vector<std::string> argKeys() const override { return {"width", "height", "color", "x", "y"}; }
  std::vector<std::string> settingKeys() const override { return {}; }

 private:
  static engine::DisplayObjectPtr make(PageBuildContext& c, const ItemRecord& item) {
    try {
      RecordArgs a(item.args, c);
      auto q = engine::Quad::create(a.required<double>("width"), a.required<double>("height"),
                                    a.value("color", std::uint32_t{0xFFFFFF}));
      q->setPosition(a.value("x", 0.0), a.value("y", 0.0));
      q->setTouchable(false);
      return q;
    } catch (const std::exception& ex) {
      c.error(item, std::string("constructor arguments: ") + ex.what());
      return nullptr;
    }
  }
};

// The score over exercises of the same object: those named by "exercises" (ids), or
// every exercise made for the object before it. It is no exercise: the page does not
// register it.
class ScoreBoxBuilder : public ItemBuilder {
 public:
  void build(PageBuildContext& c, const ItemRecord& item) const override {
    auto members = membersOf(c, item);
    c.add(ScoreBox::create(std::move(members)), item);
  }
  void declare(PageBuildContext& c, const ItemRecord& item, const ExercisePosition&, AssetDeclarations&) const override {
    // The list is not used. Collecting it reports ids that name no earlier exercise already in
    // this pass.
    membersOf(c, item);
  }
  std::vector<std::string> argKeys() const override { return {"exercises"}; }
  std::vector<std::string> settingKeys() const override { return {}; }

 private:
  static std::vector<std::shared_ptr<ExerciseBase>> membersOf(PageBuildContext& c, const ItemRecord& item) {
    // Without the key the box takes the list as it stands now, so an exercise built after this
    // record is not counted.
    if (!item.args.is_object() || !item.args.contains("exercises")) return c.exercises;
    std::vector<std::shared_ptr<ExerciseBase>> out;
    try {
      for (const auto& id : item.args["exercises"]) {
        auto it = c.byId.find(id.get<std::string>());
        // The cast makes an id that belongs to something else, such as a quad, fail like an
        // unknown id. Either is reported and skipped, and the loop goes on.
        auto ex = it == c.byId.end() ? nullptr : std::dynamic_pointer_cast<ExerciseBase>(it->second);
        if (ex)
          out.push_back(ex);
        else
          c.error(item, "no earlier exercise with id " + id.dump());
      }
    } catch (const std::exception& ex) {
      // An entry that is no string ends the loop: ["a", 5, "b"] yields "a" alone, if it exists,
      // and one error.
      c.error(item, std::string("exercises: ") + ex.what());
    }
    return out;
  }
};

}  // namespace

void registerCoreBuilders(std::map<std::string, std::unique_ptr<ItemBuilder>>& into) {
  registerKind(into, "DisplayExercise",
               KindBuilder<DisplayExercise>("DisplayExercise", {"notification", "text"}, [](const RecordArgs& a) {
                 return DisplayExercise::create(a.notification(), a.text());
               }));
  registerKind(into, "VideoExercise", KindBuilder<VideoExercise>("VideoExercise", {}, [](const RecordArgs&) {
                 return VideoExercise::create();
               }));
  // These three are no KindBuilder, so they go into the map directly; an entry already under the
  // same key would be replaced.
  into["MyScrollPane"] = std::make_unique<ScrollPaneBuilder>();
  into["Quad"] = std::make_unique<QuadBuilder>();
  into["ScoreBox"] = std::make_unique<ScoreBoxBuilder>();
}

}  // namespace ebook
