#include "demo/DemoPlay.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "demo/DemoWording.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/colour/ColorClickExercise.hpp"
#include "exercises/drag/DragAndDropPicturesExercise.hpp"

namespace ebook {
namespace {
using json = nlohmann::json;

const json& setting(const ItemRecord& item, const char* key) {
  static const json none;
  if (!item.settings.is_object()) return none;
  auto it = item.settings.find(key);
  return it == item.settings.end() ? none : *it;
}

double number(const json& v, double fallback) { return v.is_number() ? v.get<double>() : fallback; }

DeclaredPicture* find(AssetDeclarations& out, std::size_t first, const std::string& folder, const std::string& atlas,
                      const std::string& name) {
  for (std::size_t i = first; i < out.pictures.size(); ++i) {
    DeclaredPicture& p = out.pictures[i];
    if (p.folder == folder && p.atlas == atlas && p.name == name) return &p;
  }
  return nullptr;
}

// The page picture the exercise declared, to print on.
DeclaredPicture* pagePicture(AssetDeclarations& out, std::size_t first, const ExerciseBase& e) {
  DeclaredPicture* p = find(out, first, e.objectFolder(), "", e.filesPrefix() + "BG");
  return p && p->look == "background" ? p : nullptr;
}

// Words in page points, printed on the page picture in its own points.
void printOn(DeclaredPicture& picture, const std::string& text, double x, double y, double w, double h) {
  const double k = picture.placedScale > 0 ? picture.placedScale : 1;
  DeclaredText t;
  t.text = text;
  t.x = static_cast<int>(std::lround((x - picture.placedX) / k));
  t.y = static_cast<int>(std::lround((y - picture.placedY) / k));
  t.width = static_cast<int>(std::lround(w / k));
  t.height = static_cast<int>(std::lround(h / k));
  t.size = static_cast<int>(std::lround(std::min(h * 0.35, 32.0) / k));
  picture.texts.push_back(std::move(t));
}

std::vector<std::string> demoWords(const ItemRecord& item) {
  if (item.demo.is_object() && item.demo.contains("words") && item.demo["words"].is_array())
    return item.demo["words"].get<std::vector<std::string>>();
  return {};
}

void showPictureDragAndDrop(const ItemRecord& item, const ExerciseBase& e, std::size_t first, AssetDeclarations& out) {
  using P = DragAndDropPicturesExercise;
  const std::string& folder = e.objectFolder();
  const std::vector<std::string> words = demoWords(item);
  // Source k shows the word it stands for; a label its table gave stays.
  std::vector<std::string> shown;
  for (std::size_t k = 0;; ++k) {
    DeclaredPicture* source = find(out, first, folder, P::OBJECT_ATLAS, P::SOURCE_PICTURE_PREFIX + std::to_string(k));
    if (!source) break;
    if (source->label == "picture " + std::to_string(k + 1))
      source->label = k < words.size() ? words[k] : std::to_string(k + 1);
    shown.push_back(source->label);
  }
  if (DeclaredPicture* target = find(out, first, folder, P::OBJECT_ATLAS, P::TARGET_PICTURE)) {
    target->look = "outline";
    target->label = " ";
  }
  DeclaredPicture* page = pagePicture(out, first, e);
  const json& places = setting(item, "setHitMCsXY");
  const json& scales = setting(item, "setHitMCsPercent");
  const json& answers = setting(item, "setAnswers");
  if (!page || !places.is_array() || !answers.is_array()) return;
  const double ox = number(setting(item, "x"), 0), oy = number(setting(item, "y"), 0);
  for (std::size_t t = 0; t < places.size() && t < answers.size(); ++t) {
    const int answer = answers[t].is_number_integer() ? answers[t].get<int>() : 0;
    if (answer < 1 || answer > static_cast<int>(shown.size()) || !places[t].is_array() || places[t].size() < 2) continue;
    const double scale = scales.is_array() && t < scales.size() ? number(scales[t], 1) : 1;
    const double side = 120 * scale;
    printOn(*page, shown[static_cast<std::size_t>(answer - 1)], ox + number(places[t][0], 0),
            oy + number(places[t][1], 0), side, side);
  }
}

void showColouring(const ItemRecord& item, const ExerciseBase& e, std::size_t first, AssetDeclarations& out) {
  using K = ColorClickExercise;
  const json& regions = setting(item, "addColorItem");
  if (!regions.is_array()) return;
  // The swatches' colours, by their number (1, 2, 3 ... in the palette's order).
  std::vector<std::uint32_t> swatches;
  const json& palette = setting(item, "setColorPalette");
  if (palette.is_array() && palette.size() > 1 && palette[1].is_array())
    for (const auto& swatch : palette[1])
      swatches.push_back(swatch.is_object() ? swatch.value("code", 0u) : 0u);
  const json& free = setting(item, "free");
  const bool strict = !(free.is_boolean() && free.get<bool>());
  for (const auto& region : regions) {
    if (!region.is_object()) continue;
    const int id = region.value("id", 0);
    DeclaredPicture* p = find(out, first, e.objectFolder(), K::OBJECT_ATLAS, K::REGION_PREFIX + std::to_string(id - 1));
    if (!p) continue;
    p->look = "blank";
    p->label = " ";
    // A strict region shows the colour it takes; one that takes any swatch shows none.
    const json& answer = region.contains("answer") ? region["answer"] : json();
    if (!strict || !answer.is_array() || answer.empty() || answer.size() >= swatches.size()) continue;
    for (const auto& number : answer) {
      const int k = number.is_number_integer() ? number.get<int>() : 0;
      if (k >= 1 && k <= static_cast<int>(swatches.size())) p->dots.push_back(swatches[static_cast<std::size_t>(k - 1)]);
    }
  }
}
// A box in page points.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  bool overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// A line of words in page points, printed on the page picture as large as its box
// allows.
void printWord(DeclaredPicture& picture, const std::string& text, const Box& b) {
  const double k = picture.placedScale > 0 ? picture.placedScale : 1;
  DeclaredText t;
  t.text = text;
  t.x = static_cast<int>(std::lround((b.x - picture.placedX) / k));
  t.y = static_cast<int>(std::lround((b.y - picture.placedY) / k));
  t.width = static_cast<int>(std::lround(b.w / k));
  t.height = static_cast<int>(std::lround(b.h / k));
  t.size = static_cast<int>(std::lround(b.h * 0.7 / k));
  picture.texts.push_back(std::move(t));
}

std::vector<std::array<double, 2>> pointsOf(const json& list, double ox, double oy) {
  std::vector<std::array<double, 2>> out;
  if (!list.is_array()) return out;
  for (const auto& p : list)
    out.push_back(p.is_array() && p.size() >= 2 ? std::array<double, 2>{ox + number(p[0], 0), oy + number(p[1], 0)}
                                                : std::array<double, 2>{ox, oy});
  return out;
}

double scaleAt(const json& scales, std::size_t i) {
  return scales.is_array() && i < scales.size() ? number(scales[i], 1) : 1;
}

// The ends' words: the table's words for the demo, else the page picture's name when it
// lists one word per end ("ball  doll  car"), else the ends' numbers.
std::vector<std::string> endWords(const ItemRecord& item, const std::string& pictureName, std::size_t ends) {
  std::vector<std::string> words = demoWords(item);
  if (words.size() >= ends) return {words.begin(), words.begin() + static_cast<std::ptrdiff_t>(ends)};
  words.clear();
  for (std::size_t at = 0; at <= pictureName.size();) {
    std::size_t next = pictureName.find("  ", at);
    if (next == std::string::npos) next = pictureName.size();
    std::string w = pictureName.substr(at, next - at);
    while (!w.empty() && w.front() == ' ') w.erase(w.begin());
    if (!w.empty()) words.push_back(w);
    at = next + 2;
  }
  if (words.size() == ends) return words;
  words.clear();
  for (std::size_t j = 0; j < ends; ++j) words.push_back(std::to_string(j + 1));
  return words;
}

void showMatching(const ItemRecord& item, const ExerciseBase& e, std::size_t first, AssetDeclarations& out) {
  DeclaredPicture* page = pagePicture(out, first, e);
  const json& answers = setting(item, "setAnswers");
  // A page that prints its own words beside the markers needs none of ours.
  const json& ownWords = setting(item, "customTexts");
  if (!page || !page->texts.empty() || !answers.is_array() || (ownWords.is_array() && !ownWords.empty())) return;
  const double ox = number(setting(item, "x"), 0), oy = number(setting(item, "y"), 0);
  const auto starts = pointsOf(setting(item, "setStartsXY"), ox, oy);
  const auto ends = pointsOf(setting(item, "setEndsXY"), ox, oy);
  const auto buttonCorners = pointsOf(setting(item, "setEndsCheckButtonsXY"), ox, oy);
  if (starts.empty() || ends.empty()) return;
  // What the words must keep clear of: every marker (30 points at scale 1) and check
  // button (40).
  std::vector<Box> taken;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const double half = 15 * scaleAt(setting(item, "setStartsScale"), i);
    taken.push_back({starts[i][0] - half, starts[i][1] - half, 2 * half, 2 * half});
  }
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const double half = 15 * scaleAt(setting(item, "setEndsScale"), i);
    taken.push_back({ends[i][0] - half, ends[i][1] - half, 2 * half, 2 * half});
  }
  for (std::size_t i = 0; i < buttonCorners.size(); ++i) {
    const double side = 40 * scaleAt(setting(item, "setEndsCheckButtonsScale"), i);
    taken.push_back({buttonCorners[i][0], buttonCorners[i][1], side, side});
  }
  // A start's word names the ends it joins.
  const std::vector<std::string> endWord = endWords(item, page->label, ends.size());
  // Ends that have only their numbers: the strip says what to match.
  if (!endWord.empty() && endWord.front() == "1" && endWord.back() == std::to_string(endWord.size()))
    if (DeclaredPicture* strip = find(out, first, e.objectFolder(), "", e.filesPrefix() + "rubrik");
        strip && strip->label.rfind("Match", 0) == 0 && strip->label.find("numbers") == std::string::npos)
      strip->label = "Match the numbers" + strip->label.substr(5);
  std::vector<std::string> startWord(starts.size());
  for (std::size_t j = 0; j < ends.size() && j < answers.size(); ++j) {
    if (!answers[j].is_array()) continue;
    for (const auto& a : answers[j]) {
      const int k = a.is_number_integer() ? a.get<int>() : 0;
      if (k < 1 || k > static_cast<int>(starts.size())) continue;
      std::string& w = startWord[static_cast<std::size_t>(k - 1)];
      w += (w.empty() ? "" : ", ") + endWord[j];
    }
  }
  // The words stand on the side of each marker away from the other column (or row).
  auto mean = [](const std::vector<std::array<double, 2>>& v, int axis) {
    double sum = 0;
    for (const auto& p : v) sum += p[static_cast<std::size_t>(axis)];
    return sum / static_cast<double>(v.size());
  };
  const double dx = mean(ends, 0) - mean(starts, 0), dy = mean(ends, 1) - mean(starts, 1);
  const bool columns = std::fabs(dx) > std::fabs(dy);
  const double height = 30, gap = 6;
  auto place = [&](const std::vector<std::array<double, 2>>& at, const std::vector<std::string>& words, double away) {
    for (std::size_t i = 0; i < at.size() && i < words.size(); ++i) {
      if (words[i].empty()) continue;
      const double cx = at[i][0], cy = at[i][1];
      Box b;
      if (columns) {
        b = {0, cy - height / 2, 150, height};
        b.x = away < 0 ? cx - 15 - gap - b.w : cx + 15 + gap;
        // Past anything beside the marker on that side (its check button).
        for (const Box& t : taken)
          if (b.overlaps(t)) b.x = away < 0 ? std::min(b.x, t.x - gap - b.w) : std::max(b.x, t.x + t.w + gap);
      } else {
        // As wide as the room between the marker and its neighbours in the row.
        double room = 150;
        for (std::size_t n = 0; n < at.size(); ++n)
          if (n != i) room = std::min(room, std::fabs(at[n][0] - cx) - gap);
        b = {cx - room / 2, 0, room, height};
        b.y = away < 0 ? cy - 15 - gap - height : cy + 15 + gap;
      }
      // Kept on the picture.
      const double k = page->placedScale > 0 ? page->placedScale : 1;
      const double left = page->placedX + 4, right = page->placedX + page->width * k - 4;
      if (b.x < left) {
        b.w -= left - b.x;
        b.x = left;
      }
      b.w = std::min(b.w, right - b.x);
      if (b.w < 20) continue;
      printWord(*page, words[i], b);
      taken.push_back(b);
    }
  };
  const double towardEnds = columns ? dx : dy;
  place(starts, startWord, towardEnds > 0 ? -1 : 1);
  place(ends, endWord, towardEnds > 0 ? 1 : -1);
}
// Follow-the-order: each area carries its place in the order, counted over the areas a
// player taps (a point-sized first area is taken from the start).
void showFollow(const ItemRecord& item, const ExerciseBase& e, std::size_t first, AssetDeclarations& out) {
  DeclaredPicture* page = pagePicture(out, first, e);
  const json& order = setting(item, "setCorrectOrder");
  if (!page || !order.is_array()) return;
  const double ox = number(setting(item, "x"), 0), oy = number(setting(item, "y"), 0);
  const auto corners = pointsOf(setting(item, "setClickMCsXY"), 0, 0);
  const json& sizes = setting(item, "setClickMCsDimensions");
  const std::vector<std::string> words = demoWords(item);
  int place = 0;
  for (const auto& step : order) {
    const int area = step.is_number_integer() ? step.get<int>() : 0;
    if (area < 1 || area > static_cast<int>(corners.size()) || !sizes.is_array() ||
        static_cast<std::size_t>(area) > sizes.size() || !sizes[static_cast<std::size_t>(area - 1)].is_array())
      continue;
    const auto i = static_cast<std::size_t>(area - 1);
    const double w = number(sizes[i][0], 0), h = number(sizes[i].size() > 1 ? sizes[i][1] : json(), 0);
    if (w < 20 || h < 20) continue;
    ++place;
    std::string text = std::to_string(place);
    if (i < words.size()) text += " " + words[i];
    const double side = std::min(h * 0.6, 48.0);
    printWord(*page, text, {ox + corners[i][0], oy + corners[i][1] + (h - side) / 2, w, side});
  }
}

// A box in page points on the page picture, in its own points.
std::array<int, 4> onPicture(const DeclaredPicture& picture, const Box& b) {
  const double k = picture.placedScale > 0 ? picture.placedScale : 1;
  return {static_cast<int>(std::lround((b.x - picture.placedX) / k)), static_cast<int>(std::lround((b.y - picture.placedY) / k)),
          static_cast<int>(std::lround(b.w / k)), static_cast<int>(std::lround(b.h / k))};
}

// Find-the-differences: the page picture holds two framed pictures side by side, each
// round its own column of areas. Both show the same things in the same places, away
// from every area, and each area to find shows one thing more, of a colour no other
// thing has, where the other picture shows nothing; the areas not to find show nothing.
void showDifferences(const json& areas, double ox, double oy, DeclaredPicture& page) {
  struct Area {
    Box box;
    bool find = false;
  };
  std::vector<Area> list;
  for (const auto& a : areas) {
    if (!a.is_object()) continue;
    list.push_back({{ox + number(a.value("x", json()), 0), oy + number(a.value("y", json()), 0),
                     number(a.value("width", json()), 0), number(a.value("height", json()), 0)},
                    a.value("answer", false)});
  }
  if (list.size() < 2) return;
  // The two columns part at the widest gap between the areas' middles.
  std::vector<double> middles;
  for (const auto& a : list) middles.push_back(a.box.x + a.box.w / 2);
  std::sort(middles.begin(), middles.end());
  double split = 0, widest = -1;
  for (std::size_t i = 1; i < middles.size(); ++i)
    if (middles[i] - middles[i - 1] > widest) {
      widest = middles[i] - middles[i - 1];
      split = (middles[i] + middles[i - 1]) / 2;
    }
  auto leftSide = [&](const Box& b) { return b.x + b.w / 2 < split; };
  Box bounds[2];
  bool any[2] = {false, false};
  for (const auto& a : list) {
    const int side = leftSide(a.box) ? 0 : 1;
    Box& b = bounds[side];
    if (!any[side]) {
      b = a.box;
      any[side] = true;
      continue;
    }
    const double right = std::max(b.x + b.w, a.box.x + a.box.w), bottom = std::max(b.y + b.h, a.box.y + a.box.h);
    b.x = std::min(b.x, a.box.x);
    b.y = std::min(b.y, a.box.y);
    b.w = right - b.x;
    b.h = bottom - b.y;
  }
  if (!any[0] || !any[1]) return;
  // Room round the areas for things both pictures show, within the page picture.
  const double k = page.placedScale > 0 ? page.placedScale : 1;
  const Box picture{page.placedX, page.placedY, page.width * k, page.height * k};
  const double width = std::max(bounds[0].w, bounds[1].w) + 60;
  const double top = std::max(std::min(bounds[0].y, bounds[1].y) - 16, picture.y + 8);
  const double bottom = std::min(std::max(bounds[0].y + bounds[0].h, bounds[1].y + bounds[1].h) + 16,
                                 picture.y + picture.h - 8);
  const double height = bottom - top;
  const Box panels[2] = {{bounds[0].x + bounds[0].w / 2 - width / 2, top, width, height},
                         {bounds[1].x + bounds[1].w / 2 - width / 2, top, width, height}};
  if (panels[0].x + width + 4 > panels[1].x || panels[0].x < picture.x + 8 ||
      panels[1].x + width > picture.x + picture.w - 8 || top > std::min(bounds[0].y, bounds[1].y) ||
      bottom < std::max(bounds[0].y + bounds[0].h, bounds[1].y + bounds[1].h))
    return;
  const double shift = panels[1].x - panels[0].x;
  for (const Box& p : panels) page.outlines.push_back(onPicture(page, p));
  auto spot = [&](const Box& b, std::uint32_t colour) {
    const auto r = onPicture(page, b);
    page.spots.push_back({r[0], r[1], r[2], r[3], colour});
  };
  // The same things in both, wherever they keep clear of the areas of both pictures and
  // of each other.
  static const std::uint32_t kAlike[] = {0x9D9D9C, 0x6DB31A, 0xC8A27A};
  const double side = 20, apartBy = 14, inset = 6;
  std::vector<Box> placed;
  for (double y = top + inset; y + side <= bottom - inset; y += 4)
    for (double x = panels[0].x + inset; x + side <= panels[0].x + width - inset; x += 4) {
      const Box here{x - 5, y - 5, side + 10, side + 10}, there{x + shift - 5, y - 5, side + 10, side + 10};
      bool clear = true;
      for (const auto& a : list) clear = clear && !a.box.overlaps(here) && !a.box.overlaps(there);
      for (const Box& p : placed)
        clear = clear && !Box{p.x - apartBy, p.y - apartBy, p.w + 2 * apartBy, p.h + 2 * apartBy}.overlaps({x, y, side, side});
      if (!clear) continue;
      placed.push_back({x, y, side, side});
      const std::uint32_t colour = kAlike[(placed.size() - 1) % std::size(kAlike)];
      spot({x, y, side, side}, colour);
      spot({x + shift, y, side, side}, colour);
    }
  // One thing more in each area to find, each of its own colour.
  static const std::uint32_t kOwn[] = {0xE30613, 0x007ABA, 0xFFE500, 0xE88C96, 0x8D4A97,
                                       0xF39200, 0x21BBEF, 0x804D03, 0x1D1D1B, 0x33A700};
  std::size_t own = 0;
  for (const auto& a : list) {
    if (!a.find) continue;
    const double d = std::min(a.box.w, a.box.h) * 0.7;
    spot({a.box.x + (a.box.w - d) / 2, a.box.y + (a.box.h - d) / 2, d, d}, kOwn[own++ % std::size(kOwn)]);
  }
}

// Circling: each area shows the item it stands for, from the table's words for the demo;
// a page that prints its own rows or labels keeps them. The marks are rings, so a found
// item still shows through its mark.
void showCircling(const ItemRecord& item, const ExerciseBase& e, std::size_t first, AssetDeclarations& out) {
  for (std::size_t i = first; i < out.pictures.size(); ++i) {
    DeclaredPicture& p = out.pictures[i];
    if (p.folder == e.objectFolder() && p.atlas == e.filesPrefix() + "atlas" && p.look == "icon") p.look = "ring";
  }
  DeclaredPicture* page = pagePicture(out, first, e);
  const json& areas = setting(item, "addObject");
  if (page && areas.is_array() && item.demo.is_object() && item.demo.value("differences", false)) {
    showDifferences(areas, number(setting(item, "x"), 0), number(setting(item, "y"), 0), *page);
    return;
  }
  const std::vector<std::string> words = demoWords(item);
  const json& ownWords = setting(item, "customTexts");
  if (!page || !page->texts.empty() || !areas.is_array() || words.size() != areas.size() ||
      (ownWords.is_array() && !ownWords.empty()))
    return;
  const double ox = number(setting(item, "x"), 0), oy = number(setting(item, "y"), 0);
  for (std::size_t k = 0; k < areas.size(); ++k) {
    const json& a = areas[k];
    if (!a.is_object()) continue;
    const double w = number(a.value("width", json()), 50), h = number(a.value("height", json()), 50);
    const double side = std::min(h * 0.4, 32.0);
    printWord(*page, words[k],
              {ox + number(a.value("x", json()), 0) + w * 0.1, oy + number(a.value("y", json()), 0) + (h - side) / 2,
               w * 0.8, side});
  }
}
// Word drag-and-drop without gap frames and without sentences of its own (number
// tiles): each gap gets a line to write on, as large as the gaps printed in sentences
// and well inside the gap, so that a gap at the picture's edge stays clear of its frame.
void showGapLines(const ItemRecord& item, const ExerciseBase& e, std::size_t first, AssetDeclarations& out) {
  const json& frames = setting(item, "drBackground");
  const json& ownWords = setting(item, "customTexts");
  if (!frames.is_boolean() || frames.get<bool>() || (ownWords.is_array() && !ownWords.empty())) return;
  DeclaredPicture* page = pagePicture(out, first, e);
  if (!page) return;
  const double ox = number(setting(item, "x"), 0), oy = number(setting(item, "y"), 0);
  const auto corners = pointsOf(setting(item, "setHitMCsXY"), ox, oy);
  const json& sizes = setting(item, "setHitMCsDimensions");
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const bool sized = sizes.is_array() && i < sizes.size() && sizes[i].is_array() && sizes[i].size() >= 2;
    const double w = sized ? number(sizes[i][0], 63) : 63, h = sized ? number(sizes[i][1], 63) : 63;
    printWord(*page, "____", {corners[i][0], corners[i][1] + h * 0.25, w, h * 0.6});
  }
}
// Tap-to-show pages (the posters, the picture dictionary): each tap area is outlined on
// the page picture, and one whose word names a colour or a number shows it (an oval of
// that colour, the figures), in the largest part of the area its word, shown once
// tapped, leaves free; the word itself is the exercise's own.
void showTapAreas(const ItemRecord& item, const ExerciseBase& e, std::size_t first, AssetDeclarations& out) {
  DeclaredPicture* page = pagePicture(out, first, e);
  const json& items = setting(item, "addItem");
  if (!page || !items.is_array()) return;
  const double k = page->placedScale > 0 ? page->placedScale : 1;
  const double ox = number(setting(item, "x"), 0), oy = number(setting(item, "y"), 0);
  for (const auto& entry : items) {
    if (!entry.is_object() || !entry.contains("click") || !entry["click"].is_object()) continue;
    const json& c = entry["click"];
    auto at = [&](const char* key, double fallback) { return number(c.value(key, json()), fallback); };
    const Box area{ox + at("x", 0), oy + at("y", 0), at("width", 0), at("height", 0)};
    page->outlines.push_back({static_cast<int>(std::lround((area.x - page->placedX) / k)),
                              static_cast<int>(std::lround((area.y - page->placedY) / k)),
                              static_cast<int>(std::lround(area.w / k)), static_cast<int>(std::lround(area.h / k))});
    const json& t = entry.contains("text") && entry["text"].is_object() ? entry["text"] : json();
    const std::string word = t.is_object() ? t.value("text", std::string()) : std::string();
    const std::optional<std::uint32_t> colour = demoColourOf(word);
    const std::string figures = demoFiguresOf(word);
    if (!colour && figures.empty()) continue;
    Box free = area;
    if (t.is_object()) {
      const Box shown{ox + number(t.value("x", json()), 0), oy + number(t.value("y", json()), 0),
                      number(t.value("width", json()), 0), number(t.value("height", json()), 0)};
      if (shown.overlaps(area)) {
        // What is left above, below, left and right of the word; the roomiest wins.
        const Box parts[] = {{area.x, area.y, area.w, shown.y - area.y},
                             {area.x, shown.y + shown.h, area.w, area.y + area.h - shown.y - shown.h},
                             {area.x, area.y, shown.x - area.x, area.h},
                             {shown.x + shown.w, area.y, area.x + area.w - shown.x - shown.w, area.h}};
        free = {};
        for (const Box& part : parts)
          if (std::min(part.w, part.h) > std::min(free.w, free.h)) free = part;
      }
    }
    const double side = std::min(free.w, free.h) * 0.8;
    if (side < 16) continue;
    const Box mark{free.x + (free.w - side) / 2, free.y + (free.h - side) / 2, side, side};
    if (colour) {
      page->spots.push_back({static_cast<int>(std::lround((mark.x - page->placedX) / k)),
                             static_cast<int>(std::lround((mark.y - page->placedY) / k)),
                             static_cast<int>(std::lround(side / k)), static_cast<int>(std::lround(side / k)), *colour});
    } else {
      printWord(*page, figures, mark);
    }
  }
}
}  // namespace

void showPlay(const ItemRecord& item, const ExerciseBase& e, std::size_t first, AssetDeclarations& out) {
  if (item.kind == "DragAndDropPicturesExercise") showPictureDragAndDrop(item, e, first, out);
  if (item.kind == "ColorClickExercise") showColouring(item, e, first, out);
  if (item.kind == "MatchingExercise") showMatching(item, e, first, out);
  if (item.kind == "FollowExercise") showFollow(item, e, first, out);
  if (item.kind == "CircleExercise") showCircling(item, e, first, out);
  if (item.kind == "DragAndDropExercise") showGapLines(item, e, first, out);
  if (item.kind == "ClickShowExercise") showTapAreas(item, e, first, out);
}

}  // namespace ebook
