#pragma once
#include <cstdint>
#include <memory>

#include "engine/display/Painter.hpp"

namespace engine {

class DisplayObject;
struct HaloCache;

// A filter draws an object in place of its plain rendering (glow, drop shadow). A halo
// is kept from one drawing to the next until what it was made from changes: the
// object's pictures, texts, shapes and their places, its place on the screen, or the
// filter's settings.
class Filter {
 public:
  virtual ~Filter() = default;
  virtual void render(DisplayObject& object, Painter& painter, const RenderState& state);
  virtual void dispose() {
    _disposed = true;
    _halo.reset();
  }
  bool isDisposed() const { return _disposed; }
  // Extra room the filter draws around the object, in points.
  virtual double padding() const { return 0; }
  // How many halos this filter has made (a drawing that reused the last one makes none).
  int halosMade() const { return _halosMade; }

 protected:
  std::shared_ptr<HaloCache> _halo;
  int _halosMade = 0;

 private:
  bool _disposed = false;
};

// A soft halo of one colour around the object's opaque pixels.
class GlowFilter : public Filter {
 public:
  GlowFilter(std::uint32_t color = 0xFFFF00, double alpha = 1, double blur = 6, double strength = 2, double resolution = 0.5)
      : color(color), alpha(alpha), blur(blur), strength(strength), resolution(resolution) {}
  void render(DisplayObject& object, Painter& painter, const RenderState& state) override;
  double padding() const override { return blur * 2; }
  std::uint32_t color;
  double alpha;
  double blur;
  double strength;
  double resolution;
};

// A blurred, offset copy of the object's shape behind it.
class DropShadowFilter : public Filter {
 public:
  DropShadowFilter(double distance = 4, double angle = 0.785, std::uint32_t color = 0, double alpha = 0.5, double blur = 1,
                   double strength = 1)
      : distance(distance), angle(angle), color(color), alpha(alpha), blur(blur), strength(strength) {}
  void render(DisplayObject& object, Painter& painter, const RenderState& state) override;
  double padding() const override { return blur * 2 + distance; }
  double distance;
  double angle;
  std::uint32_t color;
  double alpha;
  double blur;
  double strength;
};

}  // namespace engine
