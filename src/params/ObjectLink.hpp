#pragma once
// A link of an object of the linked karaoke form to one exercise picture or text.
#include <cstdint>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "engine/events/EventDispatcher.hpp"
#include "params/DisplayObjectParams.hpp"

namespace ebook {

class ObjectLink {
 public:
  // <link type="image|text" id=".." touchable=".." initAlpha=".." visible=".."/>. A type
  // other than the two makes the link void: no type, no target, every default.
  static ObjectLink fromXML(const pugi::xml_node& element);

  const std::string& type() const { return _type; }
  std::int32_t id() const { return _id; }
  bool touchable() const { return _touchable; }
  double initAlpha() const { return _initAlpha; }
  bool visible() const { return _visible; }

  // The resolved picture or text record (ImageParams or TextParams), or none.
  const std::shared_ptr<DisplayObjectParams>& linkedObjectParams() const { return _linked; }
  void setLinkedObjectParams(std::shared_ptr<DisplayObjectParams> p) { _linked = std::move(p); }
  // The target's display object, or none.
  engine::DisplayObjectPtr target() const { return _linked ? _linked->displayObject() : nullptr; }

  // A touchable link with a listener gives the target the listener (under the key) and
  // the hand cursor; the target takes the link's opacity and visibility.
  void initLinkedObject(const std::string& key, const engine::Listener& listener);

  std::string toString() const;

 private:
  std::string _type;
  std::int32_t _id = 0;
  bool _touchable = false;
  double _initAlpha = 1;
  bool _visible = true;
  std::shared_ptr<DisplayObjectParams> _linked;
};

}  // namespace ebook
