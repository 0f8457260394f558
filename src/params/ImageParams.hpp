#pragma once
// A picture of an exercise's asset manager, placed and scaled as a data file says.
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/assets/AssetManager.hpp"
#include "engine/display/Image.hpp"
#include "params/DisplayObjectParams.hpp"

namespace ebook {

class ImageParams : public DisplayObjectParams {
 public:
  // Kinds of picture that assignToDisplayObject makes.
  static constexpr const char* IMAGE = "image";
  static constexpr const char* ALPHA_IMAGE = "alphaImage";

  ImageParams(std::string textureName = "", std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt,
              std::optional<double> width = std::nullopt, std::optional<double> height = std::nullopt,
              std::optional<double> scale = 1.0, std::string name = "", std::optional<double> rotation = 0.0);

  // An element such as <image textureName=".." x=".." .../>. Absent numbers stay not
  // given (scale too); an absent rotation is 0.
  static ImageParams fromXML(const pugi::xml_node& element);
  // textureName, x, y, width, height and scale of a plain record; name empty, rotation 0.
  static ImageParams fromObject(const nlohmann::json& record);
  // The attributes of the elements as one record (a missing element gives a record
  // whose numbers are all not given).
  static ImageParams fromXMLAttributes(const std::vector<pugi::xml_node>& elements);

  const std::string& textureName() const { return _textureName; }
  const std::optional<double>& scale() const { return _scale; }

  // A picture of the texture, named by the record. With a scale: placed at x, y and
  // scaled (width, height and rotation are not applied); else with both sizes:
  // toDisplayObject; else placed at x, y. The pivot stays at the top-left corner.
  // None (and a trace) when the asset manager has no such texture.
  engine::ImagePtr toImage(const engine::AssetManager& assets);
  // The same picture as an AlphaImage: it takes touches only where the bitmap later
  // attached to it (AlphaImage::setBitmapData) has an alpha above 10, and none while no
  // bitmap is attached.
  engine::ImagePtr toAlphaImage(const engine::AssetManager& assets);
  // Keeps the picture of the kind (IMAGE or ALPHA_IMAGE) in displayObject; any other
  // kind changes nothing.
  void assignToDisplayObject(const engine::AssetManager& assets, const std::string& kind);

  std::string toString() const override;

 private:
  void place(engine::Image& image);
  std::string _textureName;
  std::optional<double> _scale;
};

}  // namespace ebook
