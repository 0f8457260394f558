#include "unitTypes/revision/RevisionTableForm.hpp"

#include "unitTypes/records/CardWords.hpp"

namespace ebook::tables {

PageTable revisionTable(int number) {
  return shortTable("Revision", number, "revision", "Revision {unit}, loading exercise : {obj}/{objs}",
                    "Revision {unit} Exercise Load Error !!!");
}

ItemRecord reviewPoint(const std::string& noun, const std::vector<std::string>& demoWords) {
  return point(noun, demoWords);
}

ItemRecord reviewCards(const std::vector<int>& ids) {
  static const double xs[] = {111, 313, 515, 717, 920};
  json cards = json::array();
  for (std::size_t k = 0; k < ids.size(); ++k)
    cards.push_back({{"id", ids[k]},
                     {"x", xs[k % 5]},
                     {"y", k < 5 ? 148 : 412},
                     {"scale", 0.22},
                     {"sounds", {std::to_string(k + 1)}}});
  json s = placement(placed(424, 18), notPlaced());
  s["addFlashcard"] = cards;
  ItemRecord r = item("FlashcardsExercise", nullptr, s);
  r.demo = {{"words", cardWords(ids)}};
  return r;
}

ItemRecord reviewCircle(const std::vector<Area>& areas) {
  json objects = json::array();
  for (std::size_t i = 0; i < areas.size(); ++i)
    objects.push_back({{"id", static_cast<int>(i) + 1},
                       {"x", areas[i].x},
                       {"y", areas[i].y},
                       {"width", areas[i].width},
                       {"height", areas[i].height},
                       {"answer", i >= 8}});
  json s = placement(placed(462, 18), placed(294, 114));
  s["addObject"] = objects;
  ItemRecord r = item("CircleExercise", nullptr, s);
  r.demo = {{"picture", {{"label", "Find and circle eight differences."}}}};
  return r;
}

ItemRecord reviewPicture(double rubrikX, double rubrikY, double backgroundX, double backgroundY) {
  return item("DisplayExercise", nullptr, placement(placed(rubrikX, rubrikY), placed(backgroundX, backgroundY)));
}

ObjectRecord reviewObject(int obj, ItemRecord r, int infoNumber) {
  if (infoNumber <= 0) return untitled(1, obj, {std::move(r)});
  return object(1, obj, {std::move(r)}, "Review " + std::to_string(infoNumber), "");
}

}  // namespace ebook::tables
