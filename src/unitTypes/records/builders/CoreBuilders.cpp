#include "unitTypes/records/builders/CoreBuilders.hpp"

#include "exercises/DisplayExercise.hpp"
#include "exercises/VideoExercise.hpp"
#include "unitTypes/UnitTypeBase.hpp"
#include "unitTypes/records/builders/Placement.hpp"

namespace ebook {
namespace {

nlohmann::json notificationOf(const ItemRecord& r) {
  return r.args.is_object() && r.args.contains("notification") ? r.args["notification"] : nlohmann::json();
}
std::string textOf(const ItemRecord& r, const char* fallback) {
  return r.args.is_object() && r.args.contains("text") ? r.args["text"].get<std::string>() : fallback;
}

class DisplayBuilder : public ItemBuilder {
 public:
  void build(PageBuildContext& c, const ItemRecord& r) const override {
    auto e = DisplayExercise::create(notificationOf(r), textOf(r, "Notification"));
    Placement::apply(*e, r.settings);
    c.page.addChild(e);
  }
  void declare(const ItemRecord& r, const std::string& folder, AssetDeclarations& out) const override {
    Placement::declare(r.settings, DisplayExercise::FILES_PREFIX, folder, out);
  }
};

class VideoBuilder : public ItemBuilder {
 public:
  void build(PageBuildContext& c, const ItemRecord&) const override { c.page.addChild(VideoExercise::create()); }
  void declare(const ItemRecord&, const std::string&, AssetDeclarations&) const override {}
};

}  // namespace

void registerCoreBuilders(std::map<std::string, std::unique_ptr<ItemBuilder>>& into) {
  into["DisplayExercise"] = std::make_unique<DisplayBuilder>();
  into["VideoExercise"] = std::make_unique<VideoBuilder>();
}

}  // namespace ebook
