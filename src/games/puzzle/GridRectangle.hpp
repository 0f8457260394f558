#pragma once
// One cell of a puzzle grid (or one start slot): a rectangle with the id of the piece it
// accepts, and the quad it made last.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Geometry.hpp"
#include "engine/display/Quad.hpp"
#include "engine/events/EventDispatcher.hpp"

namespace ebook {

class GridRectangle : public engine::Rect {
 public:
  GridRectangle(std::string name, int id, double x = 0, double y = 0, double width = 0, double height = 0);

  int id() const { return _id; }
  const std::string& name() const { return _name; }
  const std::shared_ptr<engine::Quad>& quad() const { return _quad; }

  // A quad of the rectangle's place, size and colour at that opacity, named by the id
  // in decimal; with a handler it listens for touches and shows the hand cursor.
  std::shared_ptr<engine::Quad> toQuad(std::uint32_t colour = 0xCCCCCC, double alpha = 0,
                                       const engine::Listener& touchHandler = nullptr);
  void unload();

 private:
  int _id;
  std::string _name;
  std::shared_ptr<engine::Quad> _quad;
};

}  // namespace ebook
