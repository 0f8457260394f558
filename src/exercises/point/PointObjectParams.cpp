/*
 * Reads one object's record, makes its picture and text on demand, and answers whether an audio
 * position falls in its windows. The picture's touch test depends on a pixel map that arrives
 * after the picture is made.
 */
#include "exercises/point/PointObjectParams.hpp"

#include <cmath>

#include "params/ParamConversions.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

PointObjectParams PointObjectParams::fromXML(const pugi::xml_node& object) {
  PointObjectParams p;
  p.times = TimeDuration::getVector(object.attribute("times").as_string());
  p.imageParams = ImageParams::fromXML(object.child("image"));
  pugi::xml_node text = object.child("text");
  if (text) {
    using C = ParamConversions;
    if (C::parseReal(text.attribute("x")) && C::parseReal(text.attribute("y")) && C::parseReal(text.attribute("width")) &&
        C::parseReal(text.attribute("height")))
      p.textParams = TextParams::fromXML(text);
  }
  return p;
}

bool PointObjectParams::contains(double position) const {
  for (const auto& window : times)
    if (window.contains(position)) return true;
  // An object without windows ends here, so it is never the right answer.
  return false;
}

void PointObjectParams::createAlphaImage(const engine::AssetManager* assets) {
  if (alphaImage || !assets || !hasPicture()) return;
  alphaImage = imageParams.toImage(*assets);
  if (!alphaImage) return;
  alphaImage->alignPivotCenter();
  alphaImage->setName(imageParams.textureName());
  engine::Image* raw = alphaImage.get();
  // The hook shares the holder, not the map itself, so a map set later through setPixelMap reaches
  // it. The raw pointer keeps the picture from owning itself.
  alphaImage->hitTestHook = [map = _pixelMap, raw](const engine::Point& local) {
    if (!map->data || !raw->localBounds().contains(local)) return false;
    double ox = 0, oy = 0;
    if (raw->texture() && raw->texture()->frame()) {
      ox = raw->texture()->frame()->x;
      oy = raw->texture()->frame()->y;
    }
    // With a frame x of -5, a touch at local x 12.7 gives 7.7 and reads column 7. floor turns -0.3
    // into -1, where a bare cast would give column 0. An alpha of 10 is still a miss, 11 a hit.
    return map->data->alphaAt(static_cast<int>(std::floor(local.x + ox)), static_cast<int>(std::floor(local.y + oy))) >
           10;
  };
}

void PointObjectParams::createText() {
  if (text || !textParams) return;
  text = textParams->toDisplayTextField();
}

void PointObjectParams::unload() {
  if (alphaImage) {
    alphaImage->hitTestHook = nullptr;
    Dispose::image(alphaImage);
  }
  if (text) text->removeFromParent(true);
  alphaImage.reset();
  text.reset();
  _pixelMap->data.reset();
}

}  // namespace ebook
