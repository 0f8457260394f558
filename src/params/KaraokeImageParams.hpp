#pragma once
// One object of the karaoke picture form: its time windows of the page audio, its
// pictures and texts, and (once made) the display objects it owns.
#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/assets/AssetManager.hpp"
#include "engine/display/Image.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/text/TextField.hpp"
#include "params/ImageParams.hpp"
#include "params/TextParams.hpp"
#include "params/TimeDuration.hpp"

namespace ebook {

class KaraokeImageParams {
 public:
  // <object times=".."><images><image/>..</images><texts><text/>..</texts></object>;
  // a missing block gives an empty list.
  static KaraokeImageParams fromXML(const pugi::xml_node& object);

  const std::vector<TimeDuration>& times() const { return _times; }
  const std::vector<ImageParams>& imageParams() const { return _imageParams; }
  const std::vector<TextParams>& textParams() const { return _textParams; }
  const std::vector<engine::ImagePtr>& images() const { return _images; }
  const std::vector<engine::TextFieldPtr>& texts() const { return _texts; }

  // One pixel-tested picture per picture record, one text field per text record. A
  // picture whose texture is missing is left out (traced).
  void createImages(const engine::AssetManager& assets);
  void createTexts();

  void addImagesFilter(std::uint32_t color, double alpha = 1, double blur = 16, double resolution = 0.5);
  void removeImagesFilter();
  // With handleHtml, an HTML field's font colours are rewritten first; then the
  // field's own colour becomes the colour.
  void changeTextsColor(std::uint32_t color, bool handleHtml = true);
  // The record's text (HTML fields) and colour again.
  void resetTextsColor();
  void resetObjects();

  // Touch listeners are kept under a key, so that they can be taken off again.
  void addImagesListener(const std::string& key, const engine::Listener& listener);
  void removeImagesListener(const std::string& key);
  void addTextsListener(const std::string& key, const engine::Listener& listener);
  void removeTextsListener(const std::string& key);

  bool hasImage(const engine::DisplayObject* object) const;
  bool hasText(const engine::DisplayObject* object) const;

  // Releases the pictures and text fields (their textures stay with the asset manager).
  // Safe to call again.
  void unload();

  std::string toString() const;

 private:
  std::vector<TimeDuration> _times;
  std::vector<ImageParams> _imageParams;
  std::vector<TextParams> _textParams;
  std::vector<engine::ImagePtr> _images;
  std::vector<engine::TextFieldPtr> _texts;
};

}  // namespace ebook
