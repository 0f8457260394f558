/*
 * Holds an object's records next to the display objects made from them. fromXML fills the records;
 * createImages and createTexts must run before filters, colours or listeners have anything to act
 * on. Highlighting changes only the display objects, so resetObjects can restore the texts from
 * the untouched records. unload drops the display objects but keeps the records, and they can be
 * created again.
 */
#include "params/KaraokeImageParams.hpp"

#include <sstream>

#include "engine/display/Filter.hpp"
#include "engine/events/TouchEvent.hpp"

namespace ebook {

KaraokeImageParams KaraokeImageParams::fromXML(const pugi::xml_node& object) {
  KaraokeImageParams p;
  p._times = TimeDuration::getVector(object.attribute("times").value());
  for (auto image : object.child("images").children("image")) p._imageParams.push_back(ImageParams::fromXML(image));
  for (auto text : object.child("texts").children("text")) p._textParams.push_back(TextParams::fromXML(text));
  return p;
}

// Clearing only drops the pointers held here; pictures already added to a parent stay on it, so
// unload() comes first when they are made anew.
void KaraokeImageParams::createImages(const engine::AssetManager& assets) {
  _images.clear();
  // A skipped texture shifts the later pictures: if the first of three is missing, _images[0]
  // belongs to _imageParams[1]. Do not pair the two lists by index.
  for (auto& record : _imageParams)
    if (auto image = record.toAlphaImage(assets)) _images.push_back(image);
}

// Adds one field for each record in order, which resetTextsColor relies on to find a field's
// record by index.
void KaraokeImageParams::createTexts() {
  _texts.clear();
  for (auto& record : _textParams) _texts.push_back(record.toDisplayTextField());
}

// Every picture gets a filter of its own, since removeImagesFilter disposes them picture by
// picture.
void KaraokeImageParams::addImagesFilter(std::uint32_t color, double alpha, double blur, double resolution) {
  for (auto& image : _images) image->setFilter(std::make_shared<engine::GlowFilter>(color, alpha, blur, 2, resolution));
}

void KaraokeImageParams::removeImagesFilter() {
  for (auto& image : _images) {
    if (auto f = image->filter()) f->dispose();
    image->setFilter(nullptr);
  }
}

void KaraokeImageParams::changeTextsColor(std::uint32_t color, bool handleHtml) {
  for (auto& field : _texts) {
    // Colours written in the markup are part of the text, so setting the field's colour alone
    // would not change them there.
    if (handleHtml && field->isHtml()) field->setText(TextParams::rewriteHtmlFontColor(field->text(), color));
    field->setColor(color);
  }
}

void KaraokeImageParams::resetTextsColor() {
  for (std::size_t i = 0; i < _texts.size() && i < _textParams.size(); ++i) {
    // The rewritten markup no longer holds its first colours, so the whole text comes back from
    // the record. Plain fields had only their colour changed.
    if (_texts[i]->isHtml()) _texts[i]->setText(_textParams[i].text());
    _texts[i]->setColor(_textParams[i].fontColor());
  }
}

void KaraokeImageParams::resetObjects() {
  resetTextsColor();
  removeImagesFilter();
}

namespace {
template <class List>
void listen(List& list, const std::string& key, const engine::Listener& listener) {
  for (auto& o : list) {
    o->addEventListener(engine::TouchEvent::TOUCH, key, listener);
    o->setUseHandCursor(true);
  }
}
template <class List>
void unlisten(List& list, const std::string& key) {
  for (auto& o : list) {
    o->removeEventListener(engine::TouchEvent::TOUCH, key);
    o->setUseHandCursor(false);
  }
}
// Compares by identity with the listed objects themselves; a child of one of them is not found.
template <class List>
bool holds(const List& list, const engine::DisplayObject* object) {
  for (auto& o : list)
    if (o.get() == object) return true;
  return false;
}
}  // namespace

void KaraokeImageParams::addImagesListener(const std::string& key, const engine::Listener& listener) { listen(_images, key, listener); }
void KaraokeImageParams::removeImagesListener(const std::string& key) { unlisten(_images, key); }
void KaraokeImageParams::addTextsListener(const std::string& key, const engine::Listener& listener) { listen(_texts, key, listener); }
void KaraokeImageParams::removeTextsListener(const std::string& key) { unlisten(_texts, key); }
bool KaraokeImageParams::hasImage(const engine::DisplayObject* object) const { return holds(_images, object); }
bool KaraokeImageParams::hasText(const engine::DisplayObject* object) const { return holds(_texts, object); }

void KaraokeImageParams::unload() {
  for (auto& image : _images) image->removeFromParent(true);
  for (auto& field : _texts) field->removeFromParent(true);
  _images.clear();
  _texts.clear();
}

std::string KaraokeImageParams::toString() const {
  std::ostringstream out;
  out << "KaraokeImageParams windows: " << _times.size() << ", images: " << _imageParams.size()
      << ", texts: " << _textParams.size();
  return out.str();
}

}  // namespace ebook
