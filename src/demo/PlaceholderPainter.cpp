/*
 * Paints placeholder pictures in memory on 32-bit RGBA surfaces and saves them as PNG or JPEG.
 * paint() hashes a key to a hue, derives a small palette from it, draws the background its look
 * asks for and lays paths, outlines, spots, words and dots on top. The shape helpers turn a
 * pixel's distance from an edge into coverage, which blendPixel() mixes in. Labels are measured
 * and drawn through one shared font cache behind one mutex; the font file has to be looked up
 * before that mutex is taken, because the first lookup locks it too.
 */
#include "demo/PlaceholderPainter.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace ebook {
namespace {

struct Rgb {
  double r = 0, g = 0, b = 0;  // 0..1
};

// Takes a hue in degrees, any angle, and saturation and lightness in 0..1. The hue picks one of
// six sectors that say which channels get the strong part c and the weaker part x; m then lifts
// all three to the lightness. hsl(120, 1, 0.5) lands in sector 2 with c = 1, x = 0 and m = 0: pure
// green.
Rgb hsl(double hue, double sat, double light) {
  // fmod keeps the sign of its input, so 360 is added and the remainder taken again: -30 becomes
  // 330, then 5.5 sixths.
  hue = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 60.0;
  double c = (1 - std::fabs(2 * light - 1)) * sat;
  double x = c * (1 - std::fabs(std::fmod(hue, 2.0) - 1));
  double m = light - c / 2;
  Rgb out;
  switch (static_cast<int>(hue)) {
    case 0: out = {c, x, 0}; break;
    case 1: out = {x, c, 0}; break;
    case 2: out = {0, c, x}; break;
    case 3: out = {0, x, c}; break;
    case 4: out = {x, 0, c}; break;
    default: out = {c, 0, x}; break;
  }
  return {out.r + m, out.g + m, out.b + m};
}

// t = 0 gives a and t = 1 gives b. t is not clamped, so callers keep it within 0..1.
Rgb mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Hashes the bytes one after another, so the same key has the same hue in each run and the order
// of letters counts. The product wraps at 64 bits, which unsigned arithmetic allows. The result is
// a whole degree, 0..359.
double hueOf(const std::string& key) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
  return static_cast<double>(h % 360);
}

// Straight-alpha "over" of one colour with coverage onto an RGBA32 pixel.
void blendPixel(std::uint8_t* px, const Rgb& c, double alpha) {
  // Besides saving work, this keeps oa above zero for the division below: a clear pixel with no
  // coverage would give 0 / 0.
  if (alpha <= 0) return;
  double da = px[3] / 255.0;
  // On a clear pixel da is 0 and oa equals alpha, so the colour goes in undimmed and just the
  // alpha is partial. White at 0.5 over opaque black gives 0.5 in each channel, stored as 128, and
  // stays opaque.
  double oa = alpha + da * (1 - alpha);
  auto channel = [&](std::uint8_t dst, double src) {
    double v = (src * alpha + (dst / 255.0) * da * (1 - alpha)) / oa;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  px[0] = channel(px[0], c.r);
  px[1] = channel(px[1], c.g);
  px[2] = channel(px[2], c.b);
  px[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
}

// Rows are pitch bytes apart, which may be more than width * 4. There is no bounds check, so
// callers clip first, and the surface must have four bytes a pixel.
std::uint8_t* pixelAt(SDL_Surface* s, int x, int y) {
  return static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + x * 4;
}

// Signed distance from a pixel centre to a rounded rectangle (negative inside).
double roundRectDistance(double px, double py, double x, double y, double w, double h, double radius) {
  // Allows callers to pass radius - border, which drops below zero on tiny pictures and then means
  // square corners. The upper limit keeps opposite corners from overlapping.
  radius = std::clamp(radius, 0.0, std::min(w, h) / 2);
  double cx = x + w / 2, cy = y + h / 2;
  double qx = std::fabs(px - cx) - (w / 2 - radius);
  double qy = std::fabs(py - cy) - (h / 2 - radius);
  double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  // Outside a corner the first term is the distance to the corner's arc centre; inside, the second
  // takes the nearest side. The centre of a 100 by 50 box with radius 10 has qx = -40 and qy =
  // -15, giving -15 - 10 = -25, the distance to the top edge.
  return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

// Fills a rounded rectangle with anti-aliased edges; the colour may change with height.
void fillRoundRect(SDL_Surface* s, double x, double y, double w, double h, double radius,
                   const std::function<Rgb(double t)>& colour) {
  // An empty box draws nothing, which also protects the division by h. Looks that shrink the box
  // by its border rely on this when the picture is very small.
  if (w <= 0 || h <= 0) return;
  // The box is clipped to the surface, so a shape may hang over an edge.
  int x0 = std::max(0, static_cast<int>(std::floor(x))), x1 = std::min(s->w, static_cast<int>(std::ceil(x + w)));
  int y0 = std::max(0, static_cast<int>(std::floor(y))), y1 = std::min(s->h, static_cast<int>(std::ceil(y + h)));
  for (int py = y0; py < y1; ++py) {
    // The colour is asked for once a row, with t running from 0 at the top of the box to 1 at the
    // bottom, measured at pixel centres.
    Rgb c = colour(std::clamp((py + 0.5 - y) / h, 0.0, 1.0));
    for (int px = x0; px < x1; ++px) {
      double d = roundRectDistance(px + 0.5, py + 0.5, x, y, w, h, radius);
      // A centre on the rim is half covered, and one half a pixel inside is fully covered. A box
      // on whole coordinates therefore has crisp sides: its outermost pixel centres lie at exactly
      // -0.5.
      double cover = std::clamp(0.5 - d, 0.0, 1.0);
      blendPixel(pixelAt(s, px, py), c, cover);
    }
  }
}

void fillDisc(SDL_Surface* s, double cx, double cy, double radius, const Rgb& c) {
  // The scanned square is a little larger than the disc, so the soft rim is not cut off.
  int x0 = std::max(0, static_cast<int>(cx - radius - 1)), x1 = std::min(s->w, static_cast<int>(cx + radius + 2));
  int y0 = std::max(0, static_cast<int>(cy - radius - 1)), y1 = std::min(s->h, static_cast<int>(cy + radius + 2));
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) {
      double d = std::hypot(px + 0.5 - cx, py + 0.5 - cy) - radius;
      blendPixel(pixelAt(s, px, py), c, std::clamp(0.5 - d, 0.0, 1.0));
    }
}

// An oval filling the box, with soft edges (the distance to its rim is measured along
// the shorter half-axis, close enough for a placeholder).
void fillOval(SDL_Surface* s, double x, double y, double w, double h, const Rgb& c) {
  if (w <= 0 || h <= 0) return;
  const double cx = x + w / 2, cy = y + h / 2, rx = w / 2, ry = h / 2, scale = std::min(rx, ry);
  int x0 = std::max(0, static_cast<int>(std::floor(x))), x1 = std::min(s->w, static_cast<int>(std::ceil(x + w)));
  int y0 = std::max(0, static_cast<int>(std::floor(y))), y1 = std::min(s->h, static_cast<int>(std::ceil(y + h)));
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) {
      // Distance is measured in a unit circle and scaled back. In a 40 by 20 oval a point 1 pixel
      // past the right tip measures (21 / 20 - 1) * 10 = 0.5, so the edge is softer there than at
      // the top.
      const double d = (std::hypot((px + 0.5 - cx) / rx, (py + 0.5 - cy) / ry) - 1) * scale;
      blendPixel(pixelAt(s, px, py), c, std::clamp(0.5 - d, 0.0, 1.0));
    }
}

// A straight line of the given width, anti-aliased.
void drawLine(SDL_Surface* s, double ax, double ay, double bx, double by, double width, const Rgb& c) {
  double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  // Two equal points have no direction, and len2 divides below.
  if (len2 <= 0) return;
  int x0 = std::max(0, static_cast<int>(std::min(ax, bx) - width - 1));
  int x1 = std::min(s->w, static_cast<int>(std::max(ax, bx) + width + 2));
  int y0 = std::max(0, static_cast<int>(std::min(ay, by) - width - 1));
  int y1 = std::min(s->h, static_cast<int>(std::max(ay, by) + width + 2));
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) {
      // t is the nearest place along the line, 0 at a and 1 at b. Clamping it makes distances
      // beyond an end count from that end point, which gives round caps.
      double t = std::clamp(((px + 0.5 - ax) * dx + (py + 0.5 - ay) * dy) / len2, 0.0, 1.0);
      double d = std::hypot(px + 0.5 - (ax + t * dx), py + 0.5 - (ay + t * dy)) - width / 2;
      blendPixel(pixelAt(s, px, py), c, std::clamp(0.5 - d, 0.0, 1.0));
    }
}

// ---- Text -------------------------------------------------------------------------

std::mutex& textMutex() {
  // Guards SDL_ttf and the font cache. It is not recursive: a thread that holds it must not call
  // anything that locks it again.
  static std::mutex m;
  return m;
}

// Asks fontconfig for its best match, which may be another family than the one named, then tries a
// fixed path. An empty result means that labels are left out while the shapes are still drawn.
std::string findFontFile() {
  std::string found;
  if (FcInit()) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:bold"));
    if (pattern) {
      // Both substitutions belong before FcFontMatch, which expects a pattern with the configured
      // rules and defaults filled in.
      FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
      FcDefaultSubstitute(pattern);
      FcResult result;
      FcPattern* match = FcFontMatch(nullptr, pattern, &result);
      if (match) {
        FcChar8* file = nullptr;
        // The string belongs to the match, so it has to be copied into found before the pattern is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
          found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
      }
      FcPatternDestroy(pattern);
    }
  }
  if (found.empty()) {
    const char* fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Opened just to see whether the file can be read.
    if (SDL_RWops* rw = SDL_RWFromFile(fallback, "rb")) {
      SDL_RWclose(rw);
      found = fallback;
    }
  }
  return found;
}

// Fonts by pixel size; only used with the text lock held.
TTF_Font* fontOfSize(int px) {
  static std::map<int, TTF_Font*> fonts;
  static bool ready = false;
  if (!ready) {
    // Set before the attempt, so TTF_Init() is tried once, whether it works or not.
    ready = true;
    if (TTF_Init() != 0) return nullptr;
  }
  if (auto it = fonts.find(px); it != fonts.end()) return it->second;
  // Runs with the text lock held, so the first call of fontFile() must already be over;
  // drawLabel() and labelInk() see to that.
  const std::string& file = PlaceholderPainter::fontFile();
  TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), px);
  // A failed open is stored as null too and is not tried again for that size.
  fonts[px] = f;
  return f;
}

// Line breaks that keep names readable: after "_", "-", "/" and blanks, and before an
// upper-case letter that follows a lower-case one.
std::vector<std::string> breakable(const std::string& text) {
  // Separators stay at the end of their piece, so the pieces joined give the text back:
  // "exit_goLeft" becomes "exit_", "go", "Left".
  std::vector<std::string> parts;
  std::string cur;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // The casts matter for bytes of UTF-8 text, which can be negative as plain char and are then
    // not valid input for these functions.
    bool camel = i > 0 && std::isupper(static_cast<unsigned char>(c)) && std::islower(static_cast<unsigned char>(text[i - 1]));
    if (camel && !cur.empty()) {
      parts.push_back(cur);
      cur.clear();
    }
    cur.push_back(c);
    if (c == '_' || c == '-' || c == ' ' || c == '/') {
      parts.push_back(cur);
      cur.clear();
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

// Splits the pieces into n lines of about equal length.
std::vector<std::string> intoLines(const std::vector<std::string>& parts, std::size_t n) {
  // Fills a line until the text so far reaches its share of the total. "exit_", "go", "Left" in
  // two lines: the first share is 11 * 1 / 2 = 5, reached after "exit_", so the rest makes
  // "goLeft". The result can have fewer lines than n: pieces of 1 and 9 letters never reach the
  // first share of 5 in time and stay on one line.
  std::size_t total = 0;
  for (auto& p : parts) total += p.size();
  std::vector<std::string> lines(1);
  std::size_t done = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::size_t target = total * lines.size() / n;
    if (!lines.back().empty() && done >= target && lines.size() < n) lines.emplace_back();
    lines.back() += parts[i];
    done += parts[i].size();
  }
  // Trimmed last, since a blank at the end of a line would widen it and push the centred text to
  // the left.
  for (auto& l : lines)
    while (!l.empty() && l.back() == ' ') l.pop_back();
  return lines;
}

// A size of 0 means that there is nothing to draw.
struct TextBlock {
  std::vector<std::string> lines;
  int size = 0;
};

// The largest text that fits the box: one line, or the name broken into two or three.
TextBlock fitText(const std::string& text, int boxW, int boxH, int maxSize) {
  TextBlock best;
  if (text.empty() || boxW < 4 || boxH < 6) return best;
  auto parts = breakable(text);
  // A piece is never split, so more lines than pieces would bring nothing.
  const std::size_t maxLines = std::min<std::size_t>(4, parts.size());
  for (std::size_t n = 1; n <= maxLines; ++n) {
    auto lines = intoLines(parts, n);
    // The upper limit is a guess from the height, 1.15 sizes a line: a box 100 high with two lines
    // starts at 43. It uses lines.size(), as there may be fewer lines than n. If the limit is
    // under 6, the search is skipped and nothing fits.
    int lo = 6, hi = std::min(maxSize, static_cast<int>(boxH / (lines.size() * 1.15)));
    int fitting = 0;
    while (lo <= hi) {  // largest size whose lines fit, by halving
      int mid = (lo + hi) / 2;
      TTF_Font* f = fontOfSize(mid);
      if (!f) return best;
      int widest = 0;
      for (auto& l : lines) {
        int w = 0, h = 0;
        TTF_SizeUTF8(f, l.c_str(), &w, &h);
        widest = std::max(widest, w);
      }
      // The font's real line distance decides, because the guess above can be too generous.
      int height = TTF_FontLineSkip(f) * static_cast<int>(lines.size());
      if (widest <= boxW && height <= boxH) {
        fitting = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    // Strictly larger, so on a tie the split with fewer lines stays.
    if (fitting > best.size) best = {lines, fitting};
  }
  if (best.size == 0) {
    // Too small for the whole label: the smallest size, in the narrowest line split,
    // cut at the box.
    TTF_Font* f = fontOfSize(6);
    if (!f) return best;
    int narrowest = -1;
    for (std::size_t n = 1; n <= maxLines; ++n) {
      auto lines = intoLines(parts, n);
      // One line is accepted even if the box is too low for it, so a label is not lost; further
      // lines are tried only while they fit the height.
      if (TTF_FontLineSkip(f) * static_cast<int>(lines.size()) > boxH && n > 1) break;
      int widest = 0;
      for (auto& l : lines) {
        int w = 0, h = 0;
        TTF_SizeUTF8(f, l.c_str(), &w, &h);
        widest = std::max(widest, w);
      }
      if (narrowest < 0 || widest < narrowest) {
        narrowest = widest;
        best = {lines, 6};
      }
    }
  }
  return best;
}

// cx is the middle of the line and y its top. Clipping is against the target surface, not the
// label's box. Call it with the text lock held, as drawLabel() does.
void blitText(SDL_Surface* target, TTF_Font* font, const std::string& line, int cx, int y, const Rgb& colour) {
  SDL_Color c{static_cast<Uint8>(colour.r * 255), static_cast<Uint8>(colour.g * 255),
              static_cast<Uint8>(colour.b * 255), 255};
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), c);
  if (!glyphs) return;
  // The glyphs are converted because pixelAt() and blendPixel() expect the bytes in the order red,
  // green, blue, alpha.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyphs);
  if (!rgba) return;
  int x0 = cx - rgba->w / 2;
  for (int yy = 0; yy < rgba->h; ++yy) {
    int ty = y + yy;
    if (ty < 0 || ty >= target->h) continue;
    for (int xx = 0; xx < rgba->w; ++xx) {
      int tx = x0 + xx;
      if (tx < 0 || tx >= target->w) continue;
      const std::uint8_t* src = pixelAt(rgba, xx, yy);
      if (src[3] == 0) continue;
      blendPixel(pixelAt(target, tx, ty), {src[0] / 255.0, src[1] / 255.0, src[2] / 255.0}, src[3] / 255.0);
    }
  }
  SDL_FreeSurface(rgba);
}

// Draws the text as large as fits, centred in the box.
void drawLabel(SDL_Surface* s, const std::string& text, int x, int y, int w, int h, int maxSize, const Rgb& colour) {
  // Must stay above the lock: the first fontFile() call locks the same mutex, and doing that while
  // holding it would hang.
  if (PlaceholderPainter::fontFile().empty()) return;
  std::lock_guard<std::mutex> lock(textMutex());
  TextBlock block = fitText(text, w, h, maxSize);
  if (block.size == 0) return;
  TTF_Font* f = fontOfSize(block.size);
  if (!f) return;
  int skip = TTF_FontLineSkip(f);
  int total = skip * static_cast<int>(block.lines.size());
  // Text taller than the box gives a negative offset and sticks out equally above and below.
  int top = y + (h - total) / 2;
  for (std::size_t i = 0; i < block.lines.size(); ++i)
    blitText(s, f, block.lines[i], x + w / 2, top + static_cast<int>(i) * skip, colour);
}

// The box drawLabel's lines cover: centred on the box, as wide as the widest line.
PlaceholderPainter::InkBox labelInk(const std::string& text, int x, int y, int w, int h, int maxSize) {
  // Stays at its default when no text would be drawn, for lack of a font or room.
  PlaceholderPainter::InkBox ink;
  if (PlaceholderPainter::fontFile().empty()) return ink;
  std::lock_guard<std::mutex> lock(textMutex());
  TextBlock block = fitText(text, w, h, maxSize);
  TTF_Font* f = block.size == 0 ? nullptr : fontOfSize(block.size);
  if (!f) return ink;
  int widest = 0;
  for (const auto& l : block.lines) {
    int lw = 0, lh = 0;
    TTF_SizeUTF8(f, l.c_str(), &lw, &lh);
    widest = std::max(widest, lw);
  }
  const int total = TTF_FontLineSkip(f) * static_cast<int>(block.lines.size());
  // Repeats the centring of drawLabel() and blitText(), including the whole-number halves. Change
  // them together, or the reported box no longer lies on the drawn words.
  ink = {x + w / 2 - widest / 2, y + (h - total) / 2, widest, total};
  return ink;
}

const Rgb kInk{0.13, 0.13, 0.16};
const Rgb kWhite{1, 1, 1};

// A track through the points with a round cell at each, under the printed words.
void drawPath(SDL_Surface* s, const std::vector<std::pair<int, int>>& path, const Rgb& rim, const Rgb& fill) {
  // The track goes down first so that the cells cover its joints. Each cell is a disc of 22 under
  // one of 19, which leaves a rim of 3. A single point gets a cell and no track.
  for (std::size_t i = 1; i < path.size(); ++i)
    drawLine(s, path[i - 1].first, path[i - 1].second, path[i].first, path[i].second, 14, rim);
  for (const auto& [x, y] : path) {
    fillDisc(s, x, y, 22, rim);
    fillDisc(s, x, y, 19, fill);
  }
}

// A row of small dots in the middle, each ringed in ink so a pale colour shows on white.
void drawDots(SDL_Surface* s, const std::vector<std::uint32_t>& dots) {
  if (dots.empty()) return;
  const double n = static_cast<double>(dots.size());
  // The radius follows the tighter of width and height. Four dots on 200 by 60 allow 16.7 and 10,
  // so r = 10, the step is 26 and the centres are 61, 87, 113 and 139, even about 100. The lower
  // limit of 3 means that a very long row can run past the sides, where it is clipped.
  const double r = std::clamp(std::min(s->w / (n * 3), s->h / 6.0), 3.0, 12.0);
  const double step = r * 2.6;
  double cx = s->w / 2.0 - step * (n - 1) / 2;
  for (std::uint32_t code : dots) {
    // The colour is packed as 0xRRGGBB.
    Rgb c{((code >> 16) & 0xFF) / 255.0, ((code >> 8) & 0xFF) / 255.0, (code & 0xFF) / 255.0};
    fillDisc(s, cx, s->h / 2.0, r, kInk);
    fillDisc(s, cx, s->h / 2.0, r - std::max(1.5, r / 5), c);
    cx += step;
  }
}

// Opaque picture content that costs what a photograph costs to store and to decode: a
// sky-to-ground gradient, broad soft shapes across it and grain in every pixel, so
// neither PNG nor JPEG finds much to squeeze. The same key gives the same picture.
void drawPhotograph(SDL_Surface* s, double hue, std::uint64_t seed) {
  const Rgb top = hsl(hue, 0.45, 0.78), bottom = hsl(hue + 90, 0.4, 0.42), shade = hsl(hue + 200, 0.5, 0.5);
  const double w = s->w, h = s->h;
  // The generator below would stay at zero for ever if it started there; setting the lowest bit
  // rules that out.
  std::uint64_t state = seed | 1;
  for (int py = 0; py < s->h; ++py) {
    const double v = (py + 0.5) / h;
    const Rgb row = mix(top, bottom, v);
    // Pixels are written directly, without blendPixel(), since each one is opaque and replaces
    // what was there.
    std::uint8_t* px = pixelAt(s, 0, py);
    for (int x = 0; x < s->w; ++x, px += 4) {
      const double u = (x + 0.5) / w;
      // The product of sine and cosine lies in -1..1, so shape lies in 0..1 and at most 40 percent
      // of the shade colour is mixed in.
      const double shape = 0.5 + 0.5 * std::sin(u * 7.3 + v * 3.1) * std::cos(v * 5.7 - u * 2.3);
      const Rgb c = mix(row, shade, 0.4 * shape);
      // xorshift64: three grain values of -12..12 from one step
      state ^= state << 13;
      state ^= state >> 7;
      state ^= state << 17;
      const double grain[3] = {static_cast<double>(state % 25) - 12, static_cast<double>((state >> 16) % 25) - 12,
                               static_cast<double>((state >> 32) % 25) - 12};
      const double channel[3] = {c.r, c.g, c.b};
      // The sum can leave 0..255 where the grain meets a very light or dark colour, so it is
      // clamped before it is narrowed to a byte.
      for (int i = 0; i < 3; ++i)
        px[i] = static_cast<std::uint8_t>(std::clamp(std::lround(channel[i] * 255 + grain[i]), 0L, 255L));
      px[3] = 255;
    }
  }
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

// The lookup runs once, on the first call, and takes the text lock while it does. Later calls
// return the stored path without locking, which is why fontOfSize() may call this under the lock.
const std::string& PlaceholderPainter::fontFile() {
  static const std::string file = [] {
    std::lock_guard<std::mutex> lock(textMutex());
    return findFontFile();
  }();
  return file;
}

// Uses the same size rule as the printed words in paint(): the given size, or three quarters of
// the height but at least 6, so a height of 40 allows 30. Both places must keep the same rule for
// the box to fit the print.
PlaceholderPainter::InkBox PlaceholderPainter::printedInk(const DeclaredText& t) {
  return labelInk(t.text, t.x, t.y, t.width, t.height, t.size > 0 ? t.size : std::max(6, t.height * 3 / 4));
}

// Gives null for a side outside 1..16384 or when SDL cannot create the surface, so callers have to
// check.
SurfacePtr PlaceholderPainter::createSurface(int width, int height) {
  if (width < 1 || height < 1 || width > 16384 || height > 16384) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  // Starts every pixel at alpha 0; looks such as the bubble and the ring leave parts of the
  // picture in this state.
  SDL_memset(s->pixels, 0, static_cast<std::size_t>(s->pitch) * s->h);
  return SurfacePtr(s);
}

// Later layers cover earlier ones, so the order of the steps below is part of the result. Returns
// null if no surface can be made.
SurfacePtr PlaceholderPainter::paint(const PlaceholderSpec& spec) {
  fontFile();  // looked up before any lock below is taken
  SurfacePtr surface = createSurface(spec.width, spec.height);
  if (!surface) return nullptr;
  SDL_Surface* s = surface.get();
  const double w = spec.width, h = spec.height;
  const double shortSide = std::min(w, h);
  const std::string& key = spec.colourKey.empty() ? spec.label : spec.colourKey;
  double hue = hueOf(key);
  // Spreads the frames of a set round the colour circle: frame 1 of 4 is turned by 90 degrees.
  // hsl() wraps sums above 360.
  if (spec.frameIndex >= 0 && spec.frameCount > 0) hue += 360.0 * spec.frameIndex / std::max(spec.frameCount, 1);
  const Rgb light = hsl(hue, 0.55, 0.86), mid = hsl(hue, 0.5, 0.72), dark = hsl(hue, 0.45, 0.32);
  // About a 24th of the short side: 44 gives 2 and a pad of 6, while 768 would give 32 and is held
  // at 6.
  const double border = std::clamp(std::round(shortSide / 24), 1.0, 6.0);
  const int pad = static_cast<int>(border * 2 + 2);
  const std::string& look = spec.look;

  if (look == "background") {
    // The dark fill covers everything and the next one leaves a margin, which is how most looks
    // get their border.
    fillRoundRect(s, 0, 0, w, h, 0, [&](double) { return dark; });
    Rgb bottom = hsl(hue + 40, 0.45, 0.78);
    fillRoundRect(s, border, border, w - 2 * border, h - 2 * border, 0,
                  [&](double t) { return mix(light, bottom, t); });
    // Name and size along the bottom edge, where the page's own items rarely lie; a
    // picture that carries the page's words shows those instead.
    if (spec.texts.empty()) {
      std::string text = spec.label + "  " + std::to_string(spec.width) + " x " + std::to_string(spec.height);
      // A tenth of the height, at least 8; the text itself is held at 32 pixels.
      int band = std::max(8, static_cast<int>(h / 10));
      // A page over twice the screen's height is read from its top: its name stands there
      // too.
      if (h > 1200) {
        band = 60;
        drawLabel(s, spec.label, pad * 4, pad * 4, spec.width - 8 * pad, band, 32, dark);
      }
      drawLabel(s, text, pad, spec.height - pad - band, spec.width - 2 * pad, band, 32, dark);
    }
  } else if (look == "icon") {
    double r = shortSide / 2;
    fillDisc(s, w / 2, h / 2, r, dark);
    fillDisc(s, w / 2, h / 2, r - border, mid);
    // The label's square has to fit the round face. At 72 pixels r is 36, the border 3 and the
    // side 46; half its diagonal is 32.5, inside the inner radius of 33.
    int side = static_cast<int>(r * 1.3);
    drawLabel(s, spec.label, static_cast<int>(w / 2) - side / 2, static_cast<int>(h / 2) - side / 2, side, side, 48, kInk);
  } else if (look == "photo") {
    fillRoundRect(s, 0, 0, w, h, 0, [&](double) { return dark; });
    fillRoundRect(s, border, border, w - 2 * border, h - 2 * border, 0, [&](double t) { return mix(light, mid, t); });
    // The diagonals come before the white plate, which hides their crossing behind the label.
    drawLine(s, border, border, w - border, h - border, border, dark);
    drawLine(s, w - border, border, border, h - border, border, dark);
    int bw = static_cast<int>(w * 0.8), bh = static_cast<int>(std::min(h * 0.4, 80.0));
    fillRoundRect(s, (w - bw) / 2, (h - bh) / 2, bw, bh, bh / 4.0, [&](double) { return kWhite; });
    drawLabel(s, spec.label, static_cast<int>((w - bw) / 2) + 2, static_cast<int>((h - bh) / 2) + 1, bw - 4, bh - 2, 40, kInk);
  } else if (look == "photograph") {
    // Hashes as hueOf() does but keeps all 64 bits, so keys that share a hue still differ in
    // grain.
    std::uint64_t seed = 1469598103934665603ull;
    for (unsigned char c : key) seed = (seed ^ c) * 1099511628211ull;
    drawPhotograph(s, hue, seed);
  } else if (look == "frame") {
    double radius = shortSide * 0.12;
    fillRoundRect(s, 0, 0, w, h, radius, [&](double) { return dark; });
    fillRoundRect(s, border, border, w - 2 * border, h - 2 * border, radius - border,
                  [&](double t) { return mix(light, mid, t); });
    // A frame of a set shows its number (or its own text); a lone picture drawn as a
    // frame has no number to show.
    std::string number = !spec.frameText.empty() ? spec.frameText
                         : spec.frameIndex >= 0  ? std::to_string(spec.frameIndex + 1)
                                                 : "";
    // The label gets the top 30 percent and the number the rest.
    int top = static_cast<int>(h * 0.3);
    drawLabel(s, spec.label, pad, pad / 2, spec.width - 2 * pad, top - pad / 2, 32, kInk);
    if (!number.empty()) drawLabel(s, number, pad, top, spec.width - 2 * pad, spec.height - top - pad, 96, dark);
  } else if (look == "bubble") {
    // A speech bubble in the middle of a clear picture, for banners laid over a page.
    double bx = w * 0.17, by = h * 0.2, bw = w * 0.66, bh = h * 0.58;
    double radius = std::min(bw, bh) * 0.12;
    fillRoundRect(s, bx, by, bw, bh, radius, [&](double) { return dark; });
    fillRoundRect(s, bx + border, by + border, bw - 2 * border, bh - 2 * border, radius - border,
                  [&](double t) { return mix(dark, mid, 0.35 + 0.2 * t); });
  } else if (look == "outline") {
    // A border with a clear middle: a mark drawn round something printed underneath.
    fillRoundRect(s, 0, 0, w, h, 0, [&](double) { return dark; });
    SDL_Rect inner{static_cast<int>(border * 2), static_cast<int>(border * 2), static_cast<int>(w - 4 * border),
                   static_cast<int>(h - 4 * border)};
    // SDL_FillRect overwrites instead of blending, so 0 makes the middle clear again; blendPixel()
    // cannot take colour away. A picture too small for a middle stays solid.
    if (inner.w > 0 && inner.h > 0) SDL_FillRect(s, &inner, 0);
  } else if (look == "ring") {
    // An oval ring with a clear middle: a mark drawn round something printed underneath.
    const double thick = std::clamp(shortSide / 12, 2.0, 6.0);
    for (int py = 0; py < spec.height; ++py)
      for (int px = 0; px < spec.width; ++px) {
        const double nx = (px + 0.5 - w / 2) / (w / 2), ny = (py + 0.5 - h / 2) / (h / 2);
        const double d = (std::hypot(nx, ny) - 1) * shortSide / 2;  // about points from the rim
        // Covers a band just inside the rim. With a short side of 60, thick is 5 and the band runs
        // from d = -5.5 to -0.5, fading out at 0, so the sides of the picture do not cut the ring.
        blendPixel(pixelAt(s, px, py), dark, std::clamp(0.5 - (std::fabs(d + thick / 2 + 0.5) - thick / 2), 0.0, 1.0));
      }
  } else if (look == "blank") {
    // White with a thin grey edge, for pictures the program tints.
    fillRoundRect(s, 0, 0, w, h, 0, [&](double) { return Rgb{0.6, 0.6, 0.6}; });
    fillRoundRect(s, 1, 1, w - 2, h - 2, 0, [&](double) { return kWhite; });
  } else if (look == "bar" || look == "sheet") {
    // Art that the program writes its own text on, so no label: a bar is dark (light
    // text goes on it), a sheet light (dark text).
    const Rgb rim = look == "bar" ? mid : dark, fill = look == "bar" ? dark : light;
    // Capped at 5 so that large bars and sheets keep nearly square corners.
    double radius = std::min(shortSide * 0.2, 5.0);
    fillRoundRect(s, 0, 0, w, h, radius, [&](double) { return rim; });
    fillRoundRect(s, border, border, w - 2 * border, h - 2 * border, std::max(0.0, radius - border),
                  [&](double) { return fill; });
  } else if (look == "button") {
    double radius = shortSide * 0.3;
    fillRoundRect(s, 0, 0, w, h, radius, [&](double) { return dark; });
    // Squaring t holds the light colour longer: halfway down just a quarter of mid is mixed in.
    fillRoundRect(s, border, border, w - 2 * border, h - 2 * border, radius - border,
                  [&](double t) { return mix(light, mid, t * t); });
    drawLabel(s, spec.label, pad, pad, spec.width - 2 * pad, spec.height - 2 * pad, 40, kInk);
  } else {
    // Plain bordered box for an empty look or one not named above.
    fillRoundRect(s, 0, 0, w, h, 0, [&](double) { return dark; });
    fillRoundRect(s, border, border, w - 2 * border, h - 2 * border, 0, [&](double) { return light; });
    drawLabel(s, spec.label, pad, pad, spec.width - 2 * pad, spec.height - 2 * pad, 48, kInk);
  }
  drawPath(s, spec.path, dark, kWhite);
  for (const auto& [bx, by, bw, bh] : spec.outlines) {
    // Inset by half the line's width of 3, so the stroke stays within the box: from x = 10 with a
    // width of 50 the lines run at 11.5 and 58.5 and cover 10 to 60.
    const double x0 = bx + 1.5, y0 = by + 1.5, x1 = bx + bw - 1.5, y1 = by + bh - 1.5;
    drawLine(s, x0, y0, x1, y0, 3, dark);
    drawLine(s, x1, y0, x1, y1, 3, dark);
    drawLine(s, x1, y1, x0, y1, 3, dark);
    drawLine(s, x0, y1, x0, y0, 3, dark);
  }
  for (const auto& spot : spec.spots) {
    const Rgb c{((spot.colour >> 16) & 0xFF) / 255.0, ((spot.colour >> 8) & 0xFF) / 255.0, (spot.colour & 0xFF) / 255.0};
    const double rim = std::clamp(std::min(spot.width, spot.height) / 14.0, 1.5, 3.0);
    fillOval(s, spot.x, spot.y, spot.width, spot.height, kInk);
    // The smaller oval leaves an ink rim. In a spot under 3 pixels wide its width is no longer
    // positive, fillOval() skips it and the spot is all ink.
    fillOval(s, spot.x + rim, spot.y + rim, spot.width - 2 * rim, spot.height - 2 * rim, c);
  }
  // Printed words, each as large as its box allows (a line of 29 points takes a font of
  // about 22 pixels).
  for (const auto& t : spec.texts)
    drawLabel(s, t.text, t.x, t.y, t.width, t.height, t.size > 0 ? t.size : std::max(6, t.height * 3 / 4), kInk);
  drawDots(s, spec.dots);
  return surface;
}

// An empty string means success; otherwise the text names the path, with SDL_image's reason if
// writing failed.
std::string PlaceholderPainter::savePng(SDL_Surface* surface, const std::string& path) {
  if (!surface) return "no picture for " + path;
  if (IMG_SavePNG(surface, path.c_str()) != 0) return "cannot write " + path + ": " + IMG_GetError();
  return "";
}

std::string PlaceholderPainter::savePicture(SDL_Surface* surface, const std::string& path) {
  // The length test comes first because size() - 4 would wrap for a shorter path. The match is
  // exact, so ".JPG" is written as PNG.
  if (path.size() < 4 || path.compare(path.size() - 4, 4, ".jpg") != 0) return savePng(surface, path);
  if (!surface) return "no picture for " + path;
  if (IMG_SaveJPG(surface, path.c_str(), 90) != 0) return "cannot write " + path + ": " + IMG_GetError();
  return "";
}

// Replaces pixels, alpha included, and does not blend. Both surfaces need four bytes a pixel in
// the same order, and they must be different ones, as SDL_memcpy does not allow overlap.
void PlaceholderPainter::copyInto(SDL_Surface* source, SDL_Surface* target, int x, int y) {
  for (int yy = 0; yy < source->h; ++yy) {
    int ty = y + yy;
    if (ty < 0 || ty >= target->h) continue;
    // A source 10 wide at x = -3 gives x0 = 0 and x1 = 7: seven pixels, read from source column 3
    // onwards.
    int x0 = std::max(0, x), x1 = std::min(target->w, x + source->w);
    if (x1 <= x0) continue;
    SDL_memcpy(pixelAt(target, x0, ty), pixelAt(source, x0 - x, yy), static_cast<std::size_t>(x1 - x0) * 4);
  }
}

}  // namespace ebook
