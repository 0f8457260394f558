/*
 * Draws a rectangle from a size and four corner colours. The setters return early when nothing
 * differs, so markChanged runs only for a real change.
 */
#include "engine/display/Quad.hpp"

namespace engine {

Quad::Quad(double width, double height, std::uint32_t color) : _w(width), _h(height) {
  _colors[0] = _colors[1] = _colors[2] = _colors[3] = color;
}

void Quad::setColor(std::uint32_t c) {
  if (_colors[0] == c && _colors[1] == c && _colors[2] == c && _colors[3] == c) return;
  _colors[0] = _colors[1] = _colors[2] = _colors[3] = c;
  markChanged();
}

void Quad::setVertexColor(int corner, std::uint32_t c) {
  // The mask keeps the index within 0 to 3, so corner 5 addresses corner 1.
  if (_colors[corner & 3] == c) return;
  _colors[corner & 3] = c;
  markChanged();
}

void Quad::setSize(double w, double h) {
  if (w == _w && h == _h) return;
  _w = w;
  _h = h;
  markChanged();
}

void Quad::render(Painter& painter, const RenderState& state) {
  // Equal corners need just one fillRect. Otherwise two triangles sharing the edge from top right
  // to bottom left carry the corner colours.
  if (_colors[0] == _colors[1] && _colors[0] == _colors[2] && _colors[0] == _colors[3]) {
    painter.fillRect(Rect(0, 0, _w, _h), _colors[0], 1, state);
    return;
  }
  float w = static_cast<float>(_w), h = static_cast<float>(_h);
  painter.drawTriangles({{0, 0, _colors[0], 1}, {w, 0, _colors[1], 1}, {0, h, _colors[2], 1},
                         {w, 0, _colors[1], 1}, {w, h, _colors[3], 1}, {0, h, _colors[2], 1}},
                        state);
}

}  // namespace engine
