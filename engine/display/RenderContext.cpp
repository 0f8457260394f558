/*
 * Holds program-wide change records: counters that a reader compares with a value it saw earlier,
 * a set of objects by address, and a list of stage rectangles that grows until it is taken.
 */
#include "engine/display/RenderContext.hpp"

#include <unordered_set>

namespace engine {
namespace {
std::uint64_t gDisplayGeneration = 1;
std::uint64_t gHitAreasGeneration = 1;
std::uint64_t gStreamGeneration = 1;
std::vector<Rect> gChangedAreas;
// Objects that redraw in place; an object leaves the set when it goes (DisplayObject's
// destructor).
std::unordered_set<const DisplayObject*> gInPlace;
}  // namespace

void markDisplayChanged() { ++gDisplayGeneration; }
std::uint64_t displayGeneration() { return gDisplayGeneration; }
void markStreamChanged() { ++gStreamGeneration; }
std::uint64_t streamGeneration() { return gStreamGeneration; }
void setRedrawsInPlace(const DisplayObject& object, bool on) {
  if (on)
    gInPlace.insert(&object);
  else
    gInPlace.erase(&object);
}
// The empty test spares the hash lookup while no object is registered.
bool redrawsInPlace(const DisplayObject& object) { return !gInPlace.empty() && gInPlace.count(&object) > 0; }
void markAreaChanged(const Rect& stageArea) {
  if (!stageArea.isEmpty()) gChangedAreas.push_back(stageArea);
}
bool areasChanged() { return !gChangedAreas.empty(); }
std::vector<Rect> takeChangedAreas() {
  std::vector<Rect> out;
  // The swap leaves the shared list empty, so each rectangle is handed out once.
  out.swap(gChangedAreas);
  return out;
}
void markHitAreasChanged() { ++gHitAreasGeneration; }
std::uint64_t hitAreasGeneration() { return gHitAreasGeneration; }

}  // namespace engine
