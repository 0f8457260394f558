#pragma once
// The one renderer the program draws with; set by the backend. Textures upload to it.
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.hpp"

struct SDL_Renderer;

namespace engine {

class DisplayObject;

SDL_Renderer* currentRenderer();
void setCurrentRenderer(SDL_Renderer* renderer);

// What the screen shows changed: a shown object's property, the display list, the
// pixels of a texture, a text. Each change raises one counter; a runtime draws a frame
// only when the counter moved since the frame it last drew (or its window asked for a
// redraw), so a still screen costs no drawing.
void markDisplayChanged();
std::uint64_t displayGeneration();
// The pixels of a streaming picture (a video frame) changed and nothing else about it:
// counted apart, so that a frame in which only such pictures changed may redraw only
// where they are shown (Runtime).
void markStreamChanged();
std::uint64_t streamGeneration();
// An object that moves often by itself over a still screen (a seek bar's handle) may
// redraw in place: where nothing else changed, a move, fade or hiding of it redraws
// only the rectangle it was and is in, unless it or an ancestor has a filter. Such
// changes are counted apart too, as rectangles of the stage that the runtime takes as
// it draws.
void setRedrawsInPlace(const DisplayObject& object, bool on);
bool redrawsInPlace(const DisplayObject& object);
void markAreaChanged(const Rect& stageArea);
bool areasChanged();
std::vector<Rect> takeChangedAreas();
// What takes touches changed with nothing drawn differently (touchable, hand cursor):
// the pointer's cursor is looked up again. Display changes count too.
void markHitAreasChanged();
std::uint64_t hitAreasGeneration();

}  // namespace engine
