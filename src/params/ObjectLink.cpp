/*
 * Parses one link and, once a record is attached to it, puts the link's settings on that record's
 * display object. Until then target() is none and initLinkedObject does nothing.
 */
#include "params/ObjectLink.hpp"

#include <sstream>

#include "engine/events/TouchEvent.hpp"
#include "params/ObjectLinkType.hpp"
#include "params/ParamConversions.hpp"

namespace ebook {

ObjectLink ObjectLink::fromXML(const pugi::xml_node& e) {
  ObjectLink link;
  link._type = ObjectLinkType::validateType(e.attribute("type").value());
  if (link._type.empty()) return link;
  using C = ParamConversions;
  link._id = C::toInt(C::parseInteger(e.attribute("id")));
  link._touchable = C::truthValue(e.attribute("touchable"));
  link._initAlpha = C::parseReal(e.attribute("initAlpha")).value_or(1);
  // An absent attribute means visible, so presence is tested before the truth value is read.
  link._visible = e.attribute("visible") ? C::truthValue(e.attribute("visible")) : true;
  return link;
}

void ObjectLink::initLinkedObject(const std::string& key, const engine::Listener& listener) {
  auto object = target();
  if (!object) return;
  // Without a listener even a touchable target gets no hand cursor; opacity and visibility below
  // apply to untouchable links as well.
  if (_touchable && listener) {
    object->addEventListener(engine::TouchEvent::TOUCH, key, listener);
    object->setUseHandCursor(true);
  }
  object->setAlpha(_initAlpha);
  object->setVisible(_visible);
}

std::string ObjectLink::toString() const {
  std::ostringstream out;
  out << "ObjectLink type: " << _type << ", id: " << _id << ", touchable: " << _touchable << ", initAlpha: " << _initAlpha
      << ", visible: " << _visible;
  return out.str();
}

}  // namespace ebook
