/*
 * Keeps the fields, colours and audio windows of the karaoke lines, tied together by index. add()
 * builds a field, setTimes() supplies the windows, and follow() turns an audio position into
 * colours through light() and restore(). release() drops the fields but keeps the entries, so
 * indices stay valid afterwards.
 */
#include "exercises/KaraokeTextList.hpp"

#include <algorithm>

#include "engine/core/Trace.hpp"

namespace ebook {

bool KaraokeTextList::anyContains(const KaraokeWindows& windows, double position) {
  return std::any_of(windows.begin(), windows.end(), [&](const KaraokeWindow& w) { return contains(w, position); });
}

engine::TextFieldPtr KaraokeTextList::add(const KaraokeTextSpec& spec, bool html) {
  engine::TextFormat f;
  f.font = spec.font;
  f.size = spec.fontSize;
  f.color = spec.color;
  f.bold = spec.bold;
  f.hAlign = engine::parseHAlign(spec.hAlign);
  f.vAlign = engine::parseVAlign(spec.vAlign);
  auto field = engine::TextField::create(spec.width, spec.height, "", f);
  field->setIsHtml(html);
  field->setText(spec.text);
  field->setAutoScale(true);
  field->setPosition(spec.x, spec.y);
  // The size is read before the line is appended, so the first field is karaoke_text_0.
  field->setName("karaoke_text_" + std::to_string(_lines.size()));
  _lines.push_back({spec, field, false});
  return _lines.back().field;
}

std::vector<engine::TextFieldPtr> KaraokeTextList::fields() const {
  std::vector<engine::TextFieldPtr> out;
  for (const auto& l : _lines) out.push_back(l.field);
  return out;
}

void KaraokeTextList::restore(std::size_t i) {
  if (i >= _lines.size()) return;
  auto& l = _lines[i];
  // The flag changes even when the field has been released; an index past the end does nothing.
  l.lit = false;
  if (l.field) l.field->setColor(l.spec.color);
}

void KaraokeTextList::restoreAll() {
  for (std::size_t i = 0; i < _lines.size(); ++i) restore(i);
}

void KaraokeTextList::light(std::size_t i) {
  if (i >= _lines.size()) return;
  auto& l = _lines[i];
  l.lit = true;
  if (l.field) l.field->setColor(_highlight);
}

bool KaraokeTextList::isLit(std::size_t i) const { return i < _lines.size() && _lines[i].lit; }

void KaraokeTextList::follow(double position) {
  // Decided first and written once, so a line keeps its colour object untouched
  // between frames where nothing changes.
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    // A line without a window list stays unlit. As both bounds are strict, windows [1, 2] and [2,
    // 3] leave the line unlit at exactly 2.
    bool on = i < _times.size() && anyContains(_times[i], position);
    if (on)
      light(i);
    else
      restore(i);
  }
}

double KaraokeTextList::latestEnd() const {
  double end = 0;
  for (const auto& list : _times)
    for (const auto& w : list) end = std::max(end, w[1]);
  return end;
}

void KaraokeTextList::traceExtraWindows(const std::string& who) const {
  if (_times.size() > _lines.size())
    engine::trace(who, ", ", _times.size(), " window lists for ", _lines.size(), " texts: the extra ones are skipped.");
}

void KaraokeTextList::release() {
  for (auto& l : _lines) {
    // Lines already released are skipped, so a second call does nothing.
    if (!l.field) continue;
    l.field->removeEventListeners();
    l.field->removeFromParent(true);
    l.field.reset();
  }
}

}  // namespace ebook
