#pragma once
// The one renderer the program draws with; set by the backend. Textures upload to it.
struct SDL_Renderer;

namespace engine {

SDL_Renderer* currentRenderer();
void setCurrentRenderer(SDL_Renderer* renderer);

}  // namespace engine
