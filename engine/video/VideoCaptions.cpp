/*
 * Keeps one text field in step with the position of a video. setSource loads the captions and
 * their style and builds the field the first time there is something to show; attach keeps a weak
 * link to the playback and registers a frame callback that runs update. update looks up the due
 * text and hands it to the field only when it differs from the last one. The field takes its size
 * from the playback when it is created, so attach should come before setSource.
 */
#include "engine/video/VideoCaptions.hpp"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include <pugixml.hpp>

#include "engine/core/Runtime.hpp"

namespace engine {

namespace {
// The part of an attribute name after its prefix ("tts:color" gives "color").
std::string localName(const char* name) {
  std::string n = name;
  auto colon = n.find(':');
  return colon == std::string::npos ? n : n.substr(colon + 1);
}

std::optional<std::uint32_t> parseColour(std::string text) {
  for (auto& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  struct Named {
    const char* name;
    std::uint32_t rgb;
  };
  static const Named named[] = {{"white", 0xFFFFFF}, {"black", 0x000000}, {"yellow", 0xFFFF00}, {"red", 0xFF0000},
                                {"lime", 0x00FF00},  {"green", 0x008000}, {"blue", 0x0000FF},   {"cyan", 0x00FFFF},
                                {"aqua", 0x00FFFF},  {"magenta", 0xFF00FF}, {"fuchsia", 0xFF00FF}, {"gray", 0x808080},
                                {"grey", 0x808080},  {"silver", 0xC0C0C0}};
  for (const auto& n : named)
    if (text == n.name) return n.rgb;
  // Only the six digits after the sign count: "#FF0000" and "#FF000080" both give 0xFF0000, and a
  // short form such as "#F00" gives none.
  if (text.size() >= 7 && text[0] == '#') {
    char* end = nullptr;
    unsigned long v = std::strtoul(text.substr(1, 6).c_str(), &end, 16);
    // strtoul stops at the first character that is no hex digit, so reaching the terminator shows
    // that the digits were read to the end.
    if (end && *end == '\0') return static_cast<std::uint32_t>(v);
  }
  return std::nullopt;
}
}  // namespace

VideoCaptions::VideoCaptions() {
  setName("VideoCaptions");
  setTouchable(false);
}

VideoCaptions::~VideoCaptions() {
  if (_stepper)
    if (Runtime* rt = Runtime::current()) rt->removeStepper(_stepper);
}

void VideoCaptions::attach(const std::shared_ptr<VideoPlayback>& playback) {
  _playback = playback;
  if (playback) setPosition(playback->x(), playback->y());
  // One frame callback serves every later playback too, since update reads _playback afresh.
  if (_stepper) return;
  if (Runtime* rt = Runtime::current()) {
    // The callback holds only a weak pointer, so it does not keep this object alive.
    // weak_from_this needs an owning shared_ptr, so attach has no use in a constructor.
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    _stepper = rt->addStepper(
        [weak](double) {
          if (auto me = std::static_pointer_cast<VideoCaptions>(weak.lock())) me->update();
        },
        weak);
  }
}

void VideoCaptions::setSource(const std::string& path) {
  _source = path;
  // Captions and style are cleared first, so a missing or unreadable file does not leave those of
  // the previous source behind.
  _captions.reset();
  _style = {};
  // With an error code, exists reports a failing file system as false instead of throwing.
  std::error_code ec;
  if (!path.empty() && std::filesystem::exists(path, ec)) {
    _captions = Captions::load(path);
    // The style is read from the same file, only once it has passed the reader's bounds.
    if (_captions) readStyle(path);
  }
  // Has to follow readStyle, because createField applies _style to the new field.
  if (hasCaptions() && !_field) createField();
  update();
}

void VideoCaptions::readStyle(const std::string& path) {
  pugi::xml_document doc;
  if (!doc.load_file(path.c_str())) return;
  pugi::xml_node tt = doc.document_element();
  // The style the captions' div (or body) names, else the first one.
  std::string wanted;
  pugi::xml_node body = tt.child("body");
  // The first div takes precedence over the body.
  for (pugi::xml_node n : {body.child("div"), body})
    if (n && n.attribute("style")) {
      wanted = n.attribute("style").value();
      break;
    }
  pugi::xml_node chosen;
  for (pugi::xml_node s : tt.child("head").child("styling").children("style")) {
    std::string id = s.attribute("xml:id") ? s.attribute("xml:id").value() : s.attribute("id").value();
    // The first style serves as the fallback until one with the wanted id replaces it and ends the
    // loop.
    if (!chosen || id == wanted) chosen = s;
    if (id == wanted) break;
  }
  if (!chosen) return;
  for (pugi::xml_attribute a : chosen.attributes()) {
    std::string name = localName(a.name());
    std::string value = a.value();
    if (name == "color") {
      _style.color = parseColour(value);
    } else if (name == "fontWeight") {
      _style.bold = value == "bold";
    } else if (name == "fontSize") {
      // atof reads the leading number, so "40px" gives 40. Text without a number gives 0, which
      // leaves the size of the format in force.
      double size = std::atof(value.c_str());
      if (size > 0) _style.size = size;
    } else if (name == "textAlign") {
      _style.align = value == "left" || value == "start" ? HAlign::Left
                     : value == "right" || value == "end" ? HAlign::Right
                                                         : HAlign::Center;
    }
  }
}

void VideoCaptions::createField() {
  auto playback = _playback.lock();
  double w = playback ? playback->areaWidth() : 1024;
  double h = playback ? playback->areaHeight() : 540;
  TextFormat f;
  f.color = 0xFFFFFF;
  f.size = 35;
  f.vAlign = VAlign::Bottom;
  // For the fallback area of 1024 by 540 the field is 984 wide and sits at y = 540 - 110 - 10 =
  // 420. The lower bounds keep a tiny area from giving a negative width or position.
  _field = TextField::create(std::max(1.0, w - 2 * MARGIN), FIELD_HEIGHT, "", f);
  _field->setName("captionText");
  _field->setWordWrap(true);
  _field->setTouchable(false);
  _field->setPosition(MARGIN, std::max(0.0, h - FIELD_HEIGHT - MARGIN / 2));
  addChild(_field);
  dispatchEventWith(FIELD_CREATED, false, _field);
  // The file's own look goes over the format the owner chose.
  if (_style.color) _field->setColor(*_style.color);
  if (_style.bold) _field->setBold(*_style.bold);
  if (_style.size) _field->setFontSize(*_style.size);
  if (_style.align) _field->setHAlign(*_style.align);
  applyVisibility();
}

void VideoCaptions::setShowCaptions(bool on) {
  _show = on;
  applyVisibility();
}

void VideoCaptions::setEnabled(bool on) {
  _enabled = on;
  applyVisibility();
}

void VideoCaptions::applyVisibility() {
  // An empty caption hides the field too, so nothing of it shows between captions.
  if (_field) _field->setVisible(_show && _enabled && !_current.empty());
}

void VideoCaptions::update() {
  if (isDisposed()) return;
  auto playback = _playback.lock();
  std::string text;
  if (playback && hasCaptions()) text = _captions->textAt(static_cast<std::int64_t>(playback->position()));
  // The text is set only on a change, though this runs on each frame.
  if (text != _current) {
    _current = text;
    if (_field) _field->setText(text);
  }
  applyVisibility();
}

void VideoCaptions::dispose() {
  if (isDisposed()) return;
  if (_stepper)
    if (Runtime* rt = Runtime::current()) rt->removeStepper(_stepper);
  // Zeroed so that the destructor does not remove the same stepper again.
  _stepper = 0;
  DisplayObjectContainer::dispose();
}

}  // namespace engine
