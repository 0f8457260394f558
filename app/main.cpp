// Placeholder entry until the shell lands: shows an engine sample scene.
#include <SDL.h>

#include "engine/backend/WindowBackend.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"

int main(int, char**) {
  engine::WindowOptions o;
  o.fullscreen = false;
  engine::WindowBackend backend(o);
  if (!backend.ok()) return 1;
  auto q = engine::Quad::create(200, 100, 0xFF8800);
  q->setPosition(412, 334);
  backend.runtime().stage().addChild(q);
  backend.run();
  return 0;
}
