/*
 * Turns styled hard lines into positioned pieces of text and then into RGBA pixels, working in
 * picture pixels (points times the scale). build() splits characters into atoms, wraps atoms into
 * lines and merges them into pieces. place() then aligns the lines in a box, and rasterize() draws
 * the pieces with a shadow and glow beneath, so the calls belong in that order. Caret queries use
 * character indices that run on through the whole text, a hard break taking one.
 */
#include "engine/text/TextLayout.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "engine/core/Trace.hpp"
#include "engine/text/FontRegistry.hpp"
#include "engine/text/Utf8.hpp"

namespace engine {
namespace {

struct Fonts {
  std::shared_ptr<TTF_Font> primary;
  // Stays null when the fallback resolves to the same face as the primary; provides() then answers
  // false for it.
  std::shared_ptr<TTF_Font> fallback;
  std::string primaryFile, fallbackFile;
  std::string family;
  bool dingbats = false;
  double widthScale = 1;
};

// A character the face lacks is drawn from the fallback face; said once per face and
// character, so a missing glyph in a stand-in is found without flooding the trace.
void traceMissing(const Fonts& f, char32_t c) {
  // The set lives as long as the program, so the message appears once across all layouts, not once
  // per build.
  static std::set<std::pair<std::string, char32_t>> said;
  if (!said.insert({f.primaryFile, c}).second) return;
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  trace("TextLayout, the face ", f.family.empty() ? f.primaryFile : f.family, " (", f.primaryFile,
        ") has no glyph for ", code, "; drawn from the fallback face");
}

// One stretch of characters in one font that contains no break opportunity, or one
// stretch of spaces (a line may break after it).
struct Atom {
  std::u32string text;
  std::shared_ptr<TTF_Font> font;
  std::string file;
  TextStyle style;
  int pixelSize = 0;
  double widthScale = 1;
  bool space = false;
  // Set for spaces and after a hyphen. Wrapping may end a line here, and a following character
  // that is no space starts a new atom.
  bool breakAfter = false;
  double width = 0;
  // Index of its first character in the whole text, not in the line or run.
  std::size_t first = 0;
  std::size_t run = 0;  // which run of the line it came from
};

// Measures the string as a whole, because kerning can make it differ from the sum of its
// characters. A null font, empty text or a failed call counts as zero width.
double measure(TTF_Font* font, const std::u32string& text) {
  if (!font || text.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, utf8::encode(text).c_str(), &w, &h) != 0) return 0;
  return w;
}

bool provides(TTF_Font* font, char32_t c) { return font && TTF_GlyphIsProvided32(font, c) != 0; }

int lineHeightBelow(TTF_Font* f) { return f ? std::max(0, TTF_FontHeight(f) - TTF_FontAscent(f)) : 0; }

// Straight-alpha "over" of one colour with coverage a (0..1) onto a pixel.
inline void over(std::uint8_t* d, std::uint8_t r, std::uint8_t g, std::uint8_t b, float a) {
  if (a <= 0) return;
  float da = d[3] / 255.0f;
  // On a transparent pixel the new colour is kept unchanged with alpha a. On an opaque one, a =
  // 0.5 gives the average of both colours and stays opaque.
  float oa = a + da * (1 - a);
  if (oa <= 0) return;
  float k = da * (1 - a);
  d[0] = static_cast<std::uint8_t>(std::lround((r * a + d[0] * k) / oa));
  d[1] = static_cast<std::uint8_t>(std::lround((g * a + d[1] * k) / oa));
  d[2] = static_cast<std::uint8_t>(std::lround((b * a + d[2] * k) / oa));
  d[3] = static_cast<std::uint8_t>(std::lround(std::min(1.0f, oa) * 255));
}

// Box blur of an alpha plane, horizontal then vertical, twice: close to a gaussian.
void blur(std::vector<float>& a, int w, int h, int radius) {
  if (radius <= 0 || w <= 0 || h <= 0) return;
  std::vector<float> tmp(a.size());
  // Radius 2 averages 5 pixels. Pixels outside the plane count as zero while the divisor stays the
  // same, so coverage fades towards the borders.
  float norm = 1.0f / (2 * radius + 1);
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < h; ++y) {
      const float* row = &a[static_cast<std::size_t>(y) * w];
      float* out = &tmp[static_cast<std::size_t>(y) * w];
      float sum = 0;
      for (int x = -radius; x <= radius; ++x)
        if (x >= 0 && x < w) sum += row[x];
      for (int x = 0; x < w; ++x) {
        out[x] = sum * norm;
        // The window's sum is carried along by adding the pixel that enters and taking off the one
        // that leaves, so the cost per pixel does not grow with the radius.
        int add = x + radius + 1, rem = x - radius;
        if (add < w) sum += row[add];
        if (rem >= 0) sum -= row[rem];
      }
    }
    // The vertical half reads tmp and writes back to a, so the second pass starts from a plane
    // already blurred both ways.
    for (int x = 0; x < w; ++x) {
      float sum = 0;
      for (int y = -radius; y <= radius; ++y)
        if (y >= 0 && y < h) sum += tmp[static_cast<std::size_t>(y) * w + x];
      for (int y = 0; y < h; ++y) {
        a[static_cast<std::size_t>(y) * w + x] = sum * norm;
        int add = y + radius + 1, rem = y - radius;
        if (add < h) sum += tmp[static_cast<std::size_t>(add) * w + x];
        if (rem >= 0) sum -= tmp[static_cast<std::size_t>(rem) * w + x];
      }
    }
  }
}

// Lays the blurred coverage of the text, in one colour, under what out holds.
void halo(std::vector<std::uint8_t>& out, const std::vector<float>& alpha, int w, int h, int radius, double strength,
          std::uint32_t color, double opacity, int dx, int dy) {
  // Blurs a copy, because shadow and glow both start from the same sharp coverage.
  std::vector<float> a = alpha;
  blur(a, w, h, radius);
  std::uint8_t r = Color::red(color), g = Color::green(color), b = Color::blue(color);
  for (int y = 0; y < h; ++y) {
    // Each target pixel looks back by the offset: with dx 3, column 10 takes its value from column
    // 7. Sources outside the plane add nothing.
    int sy = y - dy;
    if (sy < 0 || sy >= h) continue;
    for (int x = 0; x < w; ++x) {
      int sx = x - dx;
      if (sx < 0 || sx >= w) continue;
      // Strength is applied before the clamp and opacity after it. Coverage 0.3 at strength 4
      // saturates to 1, and opacity 0.5 then makes it 0.5, so strength hardens the edge without
      // exceeding the opacity.
      float v = static_cast<float>(std::clamp(a[static_cast<std::size_t>(sy) * w + sx] * strength, 0.0, 1.0) * opacity);
      over(&out[(static_cast<std::size_t>(y) * w + x) * 4], r, g, b, v);
    }
  }
}

}  // namespace

// Starts from an empty state, so one object can be built repeatedly, as the field's auto-scale
// does with changing size factors. Positions start at the left and top edge until place() moves
// them.
void TextLayout::build(const StyledText& text, const Options& o) {
  _pieces.clear();
  _lines.clear();
  _textWidth = _textHeight = 0;
  _brokeWord = false;
  _scale = o.scale;
  auto& registry = FontRegistry::instance();
  // Lasts for one build and saves resolving and opening a face again for each run. Pixel size is
  // part of the key because an opened font has a fixed size.
  std::map<std::tuple<std::string, bool, bool, int>, Fonts> fontCache;
  auto fontsFor = [&](const TextStyle& st, int px) -> Fonts& {
    auto key = std::make_tuple(st.font, st.bold, st.italic, px);
    auto it = fontCache.find(key);
    if (it != fontCache.end()) return it->second;
    Fonts f;
    FontFace face = registry.resolve(st.font, st.bold, st.italic);
    FontFace fb = registry.fallback(st.bold, st.italic);
    f.primary = registry.open(face, px);
    f.primaryFile = face.file;
    f.family = face.family;
    f.dingbats = face.dingbats;
    f.widthScale = face.widthScale;
    if (!(fb == face)) {
      f.fallback = registry.open(fb, px);
      f.fallbackFile = fb.file;
    }
    return fontCache.emplace(key, std::move(f)).first->second;
  };
  auto pixelSize = [&](const TextStyle& st) {
    // Size 12 at factor 0.75 and scale 2 opens an 18 pixel font; tiny sizes stop at 1.
    return std::max(1, static_cast<int>(std::lround(st.size * o.sizeFactor * o.scale)));
  };
  // Without wrapping the limit is infinite, so the width tests below never break a line or cut a
  // word.
  const double maxWidth = o.wordWrap && o.boxWidth > 0 ? o.boxWidth : std::numeric_limits<double>::infinity();
  const double leading = o.leading * o.scale;
  std::size_t charIndex = 0;
  double y = 0;

  for (std::size_t hl = 0; hl < text.lines.size(); ++hl) {
    const auto& hard = text.lines[hl];
    // Characters into atoms.
    std::vector<Atom> atoms;
    for (std::size_t ri = 0; ri < hard.runs.size(); ++ri) {
      const auto& run = hard.runs[ri];
      int px = pixelSize(run.style);
      Fonts& fonts = fontsFor(run.style, px);
      std::u32string cps = utf8::decode(run.text);
      for (char32_t cp : cps) {
        // A no-break space is drawn as a space below but does not count as one here, so no line
        // breaks at it.
        bool isSpace = cp == U' ' || cp == U'\t';
        char32_t drawn = (cp == 0xA0 || cp == U'\t') ? U' ' : cp;
        std::shared_ptr<TTF_Font> font = fonts.primary;
        std::string file = fonts.primaryFile;
        if (fonts.dingbats && !isSpace && !provides(fonts.primary.get(), drawn)) {
          // A symbol font keeps its own codes; a Unicode one takes the dingbat characters.
          drawn = FontRegistry::dingbatToUnicode(drawn);
        }
        if (fonts.primary && !isSpace && drawn != U' ' && !provides(fonts.primary.get(), drawn))
          traceMissing(fonts, drawn);
        // The fallback is taken only if it has the glyph; otherwise the character stays with the
        // primary font.
        if (!provides(fonts.primary.get(), drawn) && provides(fonts.fallback.get(), drawn)) {
          font = fonts.fallback;
          file = fonts.fallbackFile;
        }
        // A new atom starts when font, run or kind (space or not) changes, or after a hyphen:
        // "a-b" gives "a-" and "b". A stretch of spaces stays one atom although it allows a break.
        bool join = !atoms.empty() && atoms.back().font == font && atoms.back().run == ri &&
                    atoms.back().space == isSpace && !(atoms.back().breakAfter && !isSpace);
        if (!join) {
          Atom a;
          a.font = font;
          a.file = file;
          a.style = run.style;
          // Holds the size after shrinking, so the pieces report what is really drawn.
          a.style.size = run.style.size * o.sizeFactor;
          a.pixelSize = px;
          a.widthScale = fonts.widthScale;
          a.space = isSpace;
          a.breakAfter = isSpace;
          a.first = charIndex;
          a.run = ri;
          atoms.push_back(std::move(a));
        }
        atoms.back().text.push_back(drawn);
        if (cp == U'-') atoms.back().breakAfter = true;
        ++charIndex;
      }
    }
    // A line may break after a stretch of spaces and after a hyphen; no-break spaces
    // belong to their word.
    for (auto& a : atoms) a.width = measure(a.font.get(), a.text);

    // Words into lines.
    std::vector<std::vector<Atom>> lineAtoms(1);
    // Starting with one empty line makes an empty hard line still produce a line.
    double lineW = 0;
    std::size_t i = 0;
    while (i < atoms.size()) {
      // Atoms i to j form one unbreakable word, which may span several runs, as when part of it is
      // bold; j to k are the spaces after it.
      std::size_t j = i;
      double visible = 0;
      while (j < atoms.size() && !atoms[j].space) {
        visible += atoms[j].width;
        bool hyphen = atoms[j].breakAfter;
        ++j;
        if (hyphen) break;
      }
      std::size_t k = j;
      double trailing = 0;
      while (k < atoms.size() && atoms[k].space) trailing += atoms[k++].width;
      // Only the visible part is tested, so trailing spaces may hang over the edge. At limit 100,
      // a line of 80 takes a word of 20 but not one of 25. An empty line never wraps, which avoids
      // a blank line before a long word.
      if (!lineAtoms.back().empty() && lineW + visible > maxWidth) {
        lineAtoms.emplace_back();
        lineW = 0;
      }
      if (lineAtoms.back().empty() && visible > maxWidth) {
        // A word wider than the line: cut it between characters.
        _brokeWord = true;
        for (std::size_t a = i; a < j; ++a) {
          const Atom& src = atoms[a];
          Atom part = src;
          part.text.clear();
          part.breakAfter = false;
          for (std::size_t c = 0; c < src.text.size(); ++c) {
            std::u32string tryText = part.text + src.text[c];
            double w = measure(src.font.get(), tryText);
            // Each line takes at least one character even if that alone is too wide, so the loop
            // always moves on. With 10 pixel characters and a limit of 25, "abcde" becomes "ab",
            // "cd" and "e".
            if (lineW + w > maxWidth && (!part.text.empty() || !lineAtoms.back().empty())) {
              if (!part.text.empty()) {
                part.width = measure(src.font.get(), part.text);
                lineAtoms.back().push_back(part);
              }
              lineAtoms.emplace_back();
              lineW = 0;
              part.text.clear();
              // The rest of the word needs its true index, or carets on the new line would point
              // at earlier characters.
              part.first = src.first + c;
              tryText = std::u32string(1, src.text[c]);
              w = measure(src.font.get(), tryText);
            }
            part.text = tryText;
            part.width = w;
          }
          // The remainder stays on the open line, so the next word can still follow it.
          if (!part.text.empty()) {
            lineAtoms.back().push_back(part);
            lineW += part.width;
          }
        }
      } else {
        for (std::size_t a = i; a < j; ++a) lineAtoms.back().push_back(atoms[a]);
        lineW += visible;
      }
      // Spaces stay on the line they end, so a wrapped line begins with its word.
      for (std::size_t a = j; a < k; ++a) lineAtoms.back().push_back(atoms[a]);
      lineW += trailing;
      i = k;
    }

    // Lines into pieces (neighbouring atoms of one font, colour and style drawn as one).
    std::size_t hardFirst = lineAtoms.front().empty() ? charIndex : lineAtoms.front().front().first;
    for (std::size_t li = 0; li < lineAtoms.size(); ++li) {
      auto& la = lineAtoms[li];
      Line line;
      line.align = hard.align;
      // An empty line has no atom to take an index from, so it uses the current count, where its
      // caret belongs.
      line.first = la.empty() ? (li == 0 ? hardFirst : _lines.back().end) : la.front().first;
      line.end = la.empty() ? line.first : la.back().first + la.back().text.size();
      int ascent = 0, below = 0;
      double x = 0;
      double trailingSpaces = 0;
      for (std::size_t a = 0; a < la.size(); ++a) {
        const Atom& at = la[a];
        // _lines.size() is the index of the line being built, as it is pushed only at the end; the
        // test keeps pieces from merging across lines.
        if (!_pieces.empty() && _pieces.back().line == static_cast<int>(_lines.size()) && _pieces.back().font == at.font &&
            _pieces.back().style == at.style) {
          Piece& p = _pieces.back();
          p.text += at.text;
          p.count += at.text.size();
        } else {
          Piece p;
          p.text = at.text;
          p.font = at.font;
          p.file = at.file;
          p.style = at.style;
          p.pixelSize = at.pixelSize;
          p.widthScale = at.widthScale;
          p.line = static_cast<int>(_lines.size());
          p.first = at.first;
          p.count = at.text.size();
          _pieces.push_back(std::move(p));
        }
        if (at.font) {
          ascent = std::max(ascent, TTF_FontAscent(at.font.get()));
          below = std::max(below, lineHeightBelow(at.font.get()));
        }
        // Any atom that is no space resets the sum, leaving just the spaces at the line's end.
        trailingSpaces = at.space ? trailingSpaces + at.width : 0;
      }
      // Exact positions from the merged pieces.
      for (auto& p : _pieces) {
        // Atom widths decided the wrapping, but joined text is measured again because kerning
        // across the joints can change its width.
        if (p.line != static_cast<int>(_lines.size())) continue;
        p.x = x;
        p.width = measure(p.font.get(), p.text);
        x += p.width;
      }
      if (la.empty()) {
        // An empty line is as high as its style's font.
        TextStyle st = hard.style;
        Fonts& f = fontsFor(st, pixelSize(st));
        ascent = f.primary ? TTF_FontAscent(f.primary.get()) : 0;
        below = lineHeightBelow(f.primary.get());
      }
      line.fullWidth = x;
      // Trailing spaces are left out, so they do not push centred or right-aligned text aside. The
      // sum may differ slightly from the measured width, hence the floor of zero.
      line.width = std::max(0.0, x - trailingSpaces);
      line.ascent = ascent;
      line.height = ascent + below;
      line.top = y;
      line.y = y;
      // Leading only moves the next line down and is not part of the text height: two lines of 20
      // with leading 4 start at 0 and 24 and make 44.
      y += line.height + leading;
      _textWidth = std::max(_textWidth, line.width);
      _lines.push_back(line);
    }
    // In "a\nb" the letters have indices 0 and 2, and the length is 3.
    if (hl + 1 < text.lines.size()) ++charIndex;  // the line break
  }
  _textHeight = _lines.empty() ? 0 : _lines.back().top + _lines.back().height;
  _length = charIndex;
}

std::vector<TextLayout::LineWidth> TextLayout::measureLines(const StyledText& text) {
  std::vector<LineWidth> out(text.lines.size());
  // Without the text renderer there is still one entry per line, left at its initial values.
  if (!FontRegistry::instance().holdTextRenderer()) return out;
  for (std::size_t i = 0; i < text.lines.size(); ++i) {
    StyledText one;
    // Each line is built alone with default options, and its pieces are summed with trailing
    // spaces included.
    one.lines.push_back(text.lines[i]);
    TextLayout layout;
    layout.build(one, {});
    for (const auto& p : layout.pieces()) {
      out[i].natural += p.width;
      out[i].fitted += p.width * p.widthScale;
    }
  }
  return out;
}

void TextLayout::place(double boxWidth, double boxHeight, HAlign h, VAlign v) {
  double dy = 0;
  // Offsets are rounded to whole pixels. Text larger than the box gets a negative one and
  // overflows both sides: 130 in 100 starts at -15.
  if (v == VAlign::Center) dy = std::round((boxHeight - _textHeight) / 2);
  if (v == VAlign::Bottom) dy = std::round(boxHeight - _textHeight);
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    Line& l = _lines[i];
    HAlign a = l.align.value_or(h);
    double dx = 0;
    if (a == HAlign::Center) dx = std::round((boxWidth - l.width) / 2);
    if (a == HAlign::Right) dx = std::round(boxWidth - l.width);
    // Moving pieces by the difference from the line's last x, and taking y from the untouched top,
    // keeps repeated calls from adding up.
    double shift = dx - l.x;
    l.x = dx;
    l.y = l.top + dy;
    for (auto& p : _pieces)
      if (p.line == static_cast<int>(i)) p.x += shift;
  }
}

double TextLayout::prefixWidth(const Piece& p, std::size_t chars) const {
  if (chars == 0) return 0;
  if (chars >= p.text.size()) return p.width;
  return measure(p.font.get(), p.text.substr(0, chars));
}

Rect TextLayout::caretRect(std::size_t index) const {
  if (_lines.empty()) return {};
  std::size_t li = 0;
  // The last line starting at or before the index wins, so an index shared by a wrapped line's end
  // and the next line's start puts the caret on the next line.
  for (std::size_t i = 0; i < _lines.size(); ++i)
    if (_lines[i].first <= index) li = i;
  const Line& l = _lines[li];
  double x = l.x;
  bool found = false;
  for (const auto& p : _pieces) {
    if (p.line != static_cast<int>(li)) continue;
    if (index >= p.first && index < p.first + p.count) {
      x = p.x + prefixWidth(p, index - p.first);
      found = true;
      break;
    }
    // If no piece holds the index, as at a hard break or the end of the text, the caret ends up at
    // the right edge of the line's last piece.
    x = p.x + p.width;
  }
  if (!found && index < l.first) x = l.x;
  return {x, l.y, 0, l.height};
}

std::size_t TextLayout::indexAt(double x, double y) const {
  if (_lines.empty()) return 0;
  // A point above the text takes the first line, one below it the last, and a gap between lines
  // belongs to the line above.
  std::size_t li = 0;
  for (std::size_t i = 0; i < _lines.size(); ++i)
    if (y >= _lines[i].y) li = i;
  const Line& l = _lines[li];
  std::size_t last = l.end;
  // On a wrapped line the end is also the start of the next one; stay before it.
  if (li + 1 < _lines.size() && _lines[li + 1].first == l.end && l.end > l.first) last = l.end - 1;
  std::size_t best = l.first;
  double bestDist = std::numeric_limits<double>::infinity();
  for (std::size_t idx = l.first; idx <= last; ++idx) {
    double cx = caretRect(idx).x;
    double d = std::abs(cx - x);
    // Ties keep the earlier position. Over a 10 pixel character, x = 4 gives the caret before it
    // and x = 6 the one after.
    if (d < bestDist) {
      bestDist = d;
      best = idx;
    }
  }
  return best;
}

PixelData TextLayout::rasterize(const Rect& clip, const std::optional<TextGlow>& glow,
                                const std::optional<TextShadow>& shadow, Point& origin) const {
  PixelData out;
  Rect content;
  bool any = false;
  for (const auto& p : _pieces) {
    // Spaces alone draw nothing, but underlined ones show their line and must count.
    bool visible = p.style.underline;
    for (char32_t c : p.text) visible = visible || c != U' ';
    if (!visible || !p.font) continue;
    const Line& l = _lines[p.line];
    // Room for slanted and overhanging glyphs beyond their advance.
    double over = l.height * 0.3;
    Rect r(p.x - over, l.y, p.width + 2 * over, l.height);
    content = any ? content.united(r) : r;
    any = true;
  }
  if (!any) return out;
  Rect area = content.intersected(clip);
  if (area.isEmpty()) return out;
  int pad = 0;
  // Two box passes of about half the blur reach roughly the full blur: blur 4 at scale 2 gives
  // radius 4, a reach of 8 and a pad of 10, with 2 to spare for rounding.
  if (glow) pad = std::max(pad, static_cast<int>(std::ceil(glow->blur * _scale)) + 2);
  if (shadow)
    pad = std::max(pad, static_cast<int>(std::ceil(shadow->blur * _scale + shadow->distance * _scale)) + 2);
  int ox = static_cast<int>(std::floor(area.x)) - pad;
  int oy = static_cast<int>(std::floor(area.y)) - pad;
  int w = static_cast<int>(std::ceil(area.right())) + pad - ox;
  int h = static_cast<int>(std::ceil(area.bottom())) + pad - oy;
  // Too large a picture is returned as empty, just like one with nothing visible; origin is then
  // left untouched.
  if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > 4096LL * 4096LL) return out;
  // The text cut to the clip, in picture pixels.
  int cx0 = std::max(0, static_cast<int>(std::floor(clip.x)) - ox);
  int cy0 = std::max(0, static_cast<int>(std::floor(clip.y)) - oy);
  int cx1 = std::min(w, static_cast<int>(std::ceil(clip.right())) - ox);
  int cy1 = std::min(h, static_cast<int>(std::ceil(clip.bottom())) - oy);

  std::vector<std::uint8_t> text(static_cast<std::size_t>(w) * h * 4, 0);
  for (const auto& p : _pieces) {
    if (!p.font || p.text.empty()) continue;
    bool visible = p.style.underline;
    for (char32_t c : p.text) visible = visible || c != U' ';
    if (!visible) continue;
    TTF_Font* f = p.font.get();
    // Several pieces can share this font object, so the underline is set for one call and taken
    // back before the result is tested.
    int baseStyle = TTF_GetFontStyle(f);
    if (p.style.underline) TTF_SetFontStyle(f, baseStyle | TTF_STYLE_UNDERLINE);
    SDL_Color c{Color::red(p.style.color), Color::green(p.style.color), Color::blue(p.style.color), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8::encode(p.text).c_str(), c);
    if (p.style.underline) TTF_SetFontStyle(f, baseStyle);
    if (!s) continue;
    // The loop below picks channels by fixed shifts, which is right only for this format. The old
    // surface is freed before the converted one is checked.
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
      SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(s);
      s = conv;
      if (!s) continue;
    }
    const Line& l = _lines[p.line];
    int dx = static_cast<int>(std::lround(p.x)) - ox;
    // Lines up baselines when fonts mix: with a line ascent of 20, a font with ascent 14 starts 6
    // pixels lower.
    int dy = static_cast<int>(std::lround(l.y + l.ascent - TTF_FontAscent(f))) - oy;
    SDL_LockSurface(s);
    for (int sy = 0; sy < s->h; ++sy) {
      int ty = dy + sy;
      // Letters stop at the clip, while the padding beyond it stays free for the halos to spread
      // into.
      if (ty < cy0 || ty >= cy1) continue;
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(s->pixels) + sy * s->pitch);
      for (int sx = 0; sx < s->w; ++sx) {
        int tx = dx + sx;
        if (tx < cx0 || tx >= cx1) continue;
        Uint32 px = row[sx];
        float a = ((px >> 24) & 0xFF) / 255.0f;
        if (a <= 0) continue;
        over(&text[(static_cast<std::size_t>(ty) * w + tx) * 4], (px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF, a);
      }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
  }

  out.width = w;
  out.height = h;
  if (!glow && !shadow) {
    out.rgba = std::move(text);
  } else {
    std::vector<float> alpha(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = text[i * 4 + 3] / 255.0f;
    out.rgba.assign(text.size(), 0);
    if (shadow) {
      // A positive blur keeps a radius of at least 1, so it does not vanish at small scales.
      int radius = shadow->blur > 0 ? std::max(1, static_cast<int>(std::lround(shadow->blur * _scale / 2))) : 0;
      // Distance 2 at angle 0.785 and scale 2 gives 3 pixels right and 3 down, as y grows
      // downwards.
      int sdx = static_cast<int>(std::lround(std::cos(shadow->angle) * shadow->distance * _scale));
      int sdy = static_cast<int>(std::lround(std::sin(shadow->angle) * shadow->distance * _scale));
      halo(out.rgba, alpha, w, h, radius, shadow->strength, shadow->color, shadow->alpha, sdx, sdy);
    }
    // Layers go from back to front, so the glow covers the shadow and the letters, added last,
    // cover both.
    if (glow) {
      int radius = glow->blur > 0 ? std::max(1, static_cast<int>(std::lround(glow->blur * _scale / 2))) : 0;
      halo(out.rgba, alpha, w, h, radius, glow->strength, glow->color, glow->alpha, 0, 0);
    }
    for (std::size_t i = 0; i < alpha.size(); ++i)
      over(&out.rgba[i * 4], text[i * 4], text[i * 4 + 1], text[i * 4 + 2], alpha[i]);
  }
  // The picture's top left in layout pixels, padding included; the caller needs it to put the
  // letters back where they were placed.
  origin = Point(ox, oy);
  return out;
}

}  // namespace engine
