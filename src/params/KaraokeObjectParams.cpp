/*
 * Connects an object's links to the exercise's shared picture and text records and highlights or
 * resets their targets. The records must hold their display objects before assignLinkedObjects
 * runs, because that step also sets up each target. Several links may lead to one record, so a
 * highlight or reset made through one object shows on the target of the others too. A link without
 * a target is passed over by the later methods.
 */
#include "params/KaraokeObjectParams.hpp"

#include <sstream>

#include "engine/display/Filter.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/text/TextField.hpp"
#include "params/ImageParams.hpp"
#include "params/KaraokeImageExercise2Params.hpp"
#include "params/ObjectLinkType.hpp"
#include "params/ParamConversions.hpp"
#include "params/TextParams.hpp"

namespace ebook {

KaraokeObjectParams KaraokeObjectParams::fromXML(const pugi::xml_node& object) {
  KaraokeObjectParams p;
  p._id = ParamConversions::toInt(ParamConversions::parseInteger(object.attribute("id")));
  p._times = TimeDuration::getVector(object.attribute("times").value());
  for (auto link : object.children("link")) p._links.push_back(ObjectLink::fromXML(link));
  return p;
}

void KaraokeObjectParams::assignLinkedObjects(const KaraokeImageExercise2Params& params, const std::string& key,
                                              const engine::Listener& listener) {
  for (auto& link : _links) {
    // Drops the result of an earlier call, so a link that finds no match now does not keep its old
    // target.
    link.setLinkedObjectParams(nullptr);
    if (link.type() == ObjectLinkType::IMAGE) {
      for (const auto& image : params.karaokeImagesParams())
        if (ParamConversions::toInt(ParamConversions::parseInteger(image->name())) == link.id()) {
          link.setLinkedObjectParams(image);
          break;
        }
    } else if (link.type() == ObjectLinkType::TEXT) {
      for (const auto& text : params.karaokeTextsParams())
        if (text->id() == link.id()) {
          link.setLinkedObjectParams(text);
          break;
        }
    }
    // When the record has no display object yet, initLinkedObject returns at once, and the
    // listener, opacity and visibility are not set.
    if (link.linkedObjectParams()) link.initLinkedObject(key, listener);
  }
}

void KaraokeObjectParams::addListeners(const std::string& key, const engine::Listener& listener) {
  for (auto& link : _links)
    if (auto t = link.target(); t && link.touchable()) {
      t->addEventListener(engine::TouchEvent::TOUCH, key, listener);
      t->setUseHandCursor(true);
    }
}

void KaraokeObjectParams::removeListeners(const std::string& key) {
  for (auto& link : _links)
    if (auto t = link.target(); t && link.touchable()) {
      t->removeEventListener(engine::TouchEvent::TOUCH, key);
      t->setUseHandCursor(false);
    }
}

bool KaraokeObjectParams::hasLinkedTouchableObject(const engine::DisplayObject* object) const {
  // The null check on object matters: a link without a target gives null too, and would otherwise
  // equal a null argument.
  for (auto& link : _links)
    if (link.touchable() && object && link.target().get() == object) return true;
  return false;
}

void KaraokeObjectParams::highlight(std::uint32_t textColor, std::uint32_t imageColor, bool handleHtml, double alpha,
                                    double blur, double resolution) {
  for (auto& link : _links) {
    auto t = link.target();
    if (!t) continue;
    // The branch follows the target's real class, not the link's type.
    if (auto* field = dynamic_cast<engine::TextField*>(t.get())) {
      if (handleHtml && field->isHtml()) field->setText(TextParams::rewriteHtmlFontColor(field->text(), textColor));
      field->setColor(textColor);
      field->setAlpha(1);
    } else {
      // The picture may still glow from an earlier highlight, possibly through another object's
      // link, so that filter is disposed before it is replaced.
      if (auto old = t->filter()) old->dispose();
      t->setFilter(std::make_shared<engine::GlowFilter>(imageColor, alpha, blur, 2, resolution));
      t->setAlpha(1);
      // Lets a picture stay hidden until its turn: with initAlpha 0 or visible false it appears
      // here, and reset() hides it again.
      t->setVisible(true);
    }
  }
}

void KaraokeObjectParams::reset() {
  for (auto& link : _links) {
    auto t = link.target();
    if (!t) continue;
    if (auto* field = dynamic_cast<engine::TextField*>(t.get())) {
      if (auto* record = dynamic_cast<TextParams*>(link.linkedObjectParams().get())) {
        // Highlighting may have rewritten the colours inside the markup, so the text is taken from
        // the record, which still has the original ones.
        if (field->isHtml()) field->setText(record->text());
        field->setColor(record->fontColor());
      }
      field->setAlpha(link.initAlpha());
    } else {
      if (auto f = t->filter()) f->dispose();
      t->setFilter(nullptr);
      t->setAlpha(link.initAlpha());
      // Only this branch restores visibility, because highlight() changes it only for pictures.
      t->setVisible(link.visible());
    }
  }
}

// Links and records keep their pointers, so a target shared by several objects is reached again by
// each one's unload.
void KaraokeObjectParams::unload() {
  for (auto& link : _links)
    if (auto t = link.target()) t->removeFromParent(true);
}

std::string KaraokeObjectParams::toString() const {
  std::ostringstream out;
  out << "KaraokeObjectParams id: " << _id << ", windows: " << _times.size() << ", links: " << _links.size();
  return out.str();
}

}  // namespace ebook
