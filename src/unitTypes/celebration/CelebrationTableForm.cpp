/*
 * Builds the parts the celebration pages share. A page first makes its table from its number, then
 * sets the table's objects; projectPage supplies one such object, a scroll pane holding a white
 * sheet and the picture exercise.
 */
#include "unitTypes/celebration/CelebrationTableForm.hpp"

namespace ebook::tables {

PageTable celebrationTable(int number) {
  return shortTable("Celebration", number, "celebration", "Unit {unit}, loading exercise : {obj}/{objs}",
                    "Unit {unit} Exercise Load Error !!!");
}

ObjectRecord projectPage(const std::string& label) {
  // Used for both sheet and picture so they stay equally high; 737 of it lies beyond the 582-high
  // pane.
  constexpr double kPageHeight = 1319;
  ItemRecord pane = item("MyScrollPane", {{"x", 0}, {"y", 0}, {"width", 1024}, {"height", 582}, {"verticalLayout", false}});
  ItemRecord page = item("Quad", {{"width", 1024}, {"height", kPageHeight}, {"color", 0xFFFFFF}});
  ItemRecord project = item("DisplayExercise", hinted(grammarVideoHint()), placement(notPlaced(), placed(0, 0)));
  project.demo = {{"picture", {{"width", 1024}, {"height", kPageHeight}, {"label", label}}},
                  {"video", json::array()}};
  pane.content = {page, project};
  return untitled(1, 1, {pane});
}

}  // namespace ebook::tables
