#pragma once
// The one renderer the program draws with; set by the backend. Textures upload to it.
#include <cstdint>

struct SDL_Renderer;

namespace engine {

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
// What takes touches changed with nothing drawn differently (touchable, hand cursor):
// the pointer's cursor is looked up again. Display changes count too.
void markHitAreasChanged();
std::uint64_t hitAreasGeneration();

}  // namespace engine
