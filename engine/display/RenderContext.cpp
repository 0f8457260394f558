#include "engine/display/RenderContext.hpp"

namespace engine {
namespace {
std::uint64_t gDisplayGeneration = 1;
std::uint64_t gHitAreasGeneration = 1;
std::uint64_t gStreamGeneration = 1;
}  // namespace

void markDisplayChanged() { ++gDisplayGeneration; }
std::uint64_t displayGeneration() { return gDisplayGeneration; }
void markStreamChanged() { ++gStreamGeneration; }
std::uint64_t streamGeneration() { return gStreamGeneration; }
void markHitAreasChanged() { ++gHitAreasGeneration; }
std::uint64_t hitAreasGeneration() { return gHitAreasGeneration; }

}  // namespace engine
