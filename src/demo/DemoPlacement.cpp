#include "demo/DemoPlacement.hpp"

#include <algorithm>
#include <cmath>

#include "unitTypes/records/TextMetrics.hpp"

namespace ebook {
namespace {
using json = nlohmann::json;

// Sizes the book's parts are drawn at before their scale: a drag-and-drop picture, a
// check button, a matching dot (centred on its point).
constexpr double kPictureSide = 120, kCheckSide = 40, kMatchDot = 30;
// The stage below the top bar: a picture may reach under the navigation bar, never past
// the screen.
constexpr double kContentWidth = 1024, kContentHeight = 698, kRoom = 8;

const json& setting(const ItemRecord& item, const char* key) {
  static const json none;
  if (!item.settings.is_object()) return none;
  auto it = item.settings.find(key);
  return it == item.settings.end() ? none : *it;
}

double number(const json& v, double fallback = 0) { return v.is_number() ? v.get<double>() : fallback; }

double at(const json& list, std::size_t i, double fallback) {
  return list.is_array() && i < list.size() ? number(list[i], fallback) : fallback;
}

struct Boxes {
  std::vector<PlacedBox>& out;
  double ox, oy;

  void add(const std::string& what, double x, double y, double w, double h) {
    if (w > 0 && h > 0) out.push_back({what, ox + x, oy + y, w, h});
  }
  // [[x, y], ...] top-left corners of squares of a side times their scale.
  void squares(const char* what, const json& places, const json& scales, double side) {
    if (!places.is_array()) return;
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (!places[i].is_array() || places[i].size() < 2) continue;
      const double s = side * at(scales, i, 1);
      add(std::string(what) + " " + std::to_string(i + 1), number(places[i][0]), number(places[i][1]), s, s);
    }
  }
  // [[x, y], ...] top-left corners with [[w, h], ...] sizes.
  void sized(const char* what, const json& places, const json& sizes) {
    if (!places.is_array()) return;
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (!places[i].is_array() || places[i].size() < 2) continue;
      const json& size = sizes.is_array() && i < sizes.size() ? sizes[i] : json();
      const double w = size.is_array() && size.size() >= 2 ? number(size[0]) : kPictureSide;
      const double h = size.is_array() && size.size() >= 2 ? number(size[1]) : kPictureSide;
      add(std::string(what) + " " + std::to_string(i + 1), number(places[i][0]), number(places[i][1]), w, h);
    }
  }
  // [[x, y], ...] centres of dots.
  void dots(const char* what, const json& places, const json& scales) {
    if (!places.is_array()) return;
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (!places[i].is_array() || places[i].size() < 2) continue;
      const double s = kMatchDot * at(scales, i, 1);
      add(std::string(what) + " " + std::to_string(i + 1), number(places[i][0]) - s / 2, number(places[i][1]) - s / 2, s,
          s);
    }
  }
  // [{x, y, width, height}, ...]
  void records(const char* what, const json& list) {
    if (!list.is_array()) return;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const json& r = list[i];
      if (!r.is_object()) continue;
      add(std::string(what) + " " + std::to_string(i + 1), number(r.value("x", json())), number(r.value("y", json())),
          number(r.value("width", json())), number(r.value("height", json())));
    }
  }
};

void collect(const ItemRecord& item, std::vector<PlacedBox>& out) {
  Boxes b{out, number(setting(item, "x")), number(setting(item, "y"))};
  const std::string& k = item.kind;
  if (k == "DragAndDropPicturesExercise") {
    b.squares("source", setting(item, "setDropMCsXY"), setting(item, "setDropMCsPercent"), kPictureSide);
    b.squares("target", setting(item, "setHitMCsXY"), setting(item, "setHitMCsPercent"), kPictureSide);
    b.squares("check button", setting(item, "setHitMCsCheckButtonsXY"), setting(item, "setHitMCsCheckButtonsPercent"),
              kCheckSide);
  } else if (k == "DragAndDropExercise") {
    b.sized("source", setting(item, "setDropMCsXY"), setting(item, "setDropMCsDimensions"));
    b.sized("target", setting(item, "setHitMCsXY"), setting(item, "setHitMCsDimensions"));
    b.squares("check button", setting(item, "setHitButtonsXY"), setting(item, "setHitButtonsScale"), kCheckSide);
  } else if (k == "MatchingExercise") {
    b.dots("start", setting(item, "setStartsXY"), setting(item, "setStartsScale"));
    b.dots("end", setting(item, "setEndsXY"), setting(item, "setEndsScale"));
    b.squares("check button", setting(item, "setEndsCheckButtonsXY"), setting(item, "setEndsCheckButtonsScale"),
              kCheckSide);
  } else if (k == "WriteExercise") {
    const json& sentences = setting(item, "addSentence");
    if (sentences.is_array())
      for (std::size_t i = 0; i < sentences.size(); ++i) {
        const json& s = sentences[i];
        if (!s.is_object()) continue;
        const std::string n = std::to_string(i + 1);
        if (s.contains("button") && s["button"].is_object()) {
          const json& p = s["button"];
          const double side = kCheckSide * number(p.value("percent", json()), 1);
          b.add("check button " + n, number(p.value("x", json())), number(p.value("y", json())), side, side);
        }
        if (s.contains("texts")) b.records(("box of sentence " + n).c_str(), s["texts"]);
      }
  } else if (k == "ShowAnswerPicturesExercise") {
    b.squares("answer button", setting(item, "setSolutionButtonMCsXY"), setting(item, "setSolutionButtonMCsPercent"),
              kCheckSide);
  } else if (k == "CircleExercise") {
    b.records("area", setting(item, "addObject"));
  } else if (k == "KaraokeExercise" || k == "KaraokeScrollExercise") {
    // [text, x, y, width, height, ...]
    const json& lines = setting(item, "setKaraokeTexts");
    if (lines.is_array())
      for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].is_array() && lines[i].size() >= 5)
          b.add("line " + std::to_string(i + 1), number(lines[i][1]), number(lines[i][2]), number(lines[i][3]),
                number(lines[i][4]));
  }
  // A static text takes only the width its words take in a box wider than they are.
  const json& texts = setting(item, "customTexts");
  if (texts.is_array())
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const json& t = texts[i];
      if (!t.is_object()) continue;
      double w = number(t.value("width", json()));
      const std::string align = t.value("hAlign", std::string("left"));
      double x = number(t.value("x", json()));
      if (t.contains("text") && t["text"].is_string()) {
        const double words = tables::textWidth(t["text"].get<std::string>(), t.value("font", std::string("VAG Rounded Std Light")),
                                               number(t.value("size", json()), 20), t.value("bold", false));
        if (words < w) {
          if (align == "center") x += (w - words) / 2;
          if (align == "right") x += w - words;
          w = words;
        }
      }
      b.add("line " + std::to_string(i + 1), x, number(t.value("y", json())), w, number(t.value("height", json())));
    }
  for (const auto& inner : item.content) collect(inner, out);
}

bool overlaps(const PlacedBox& a, const PlacedBox& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

std::vector<PlacedBox> placedBoxes(const ItemRecord& item) {
  std::vector<PlacedBox> out;
  collect(item, out);
  return out;
}

PlacedBox pictureBox(const DeclaredPicture& p) {
  const double k = p.placedScale > 0 ? p.placedScale : 1;
  return {p.name, p.placedX, p.placedY, p.width * k, p.height * k};
}

std::vector<DeclaredPicture*> pagePictures(AssetDeclarations& out, std::size_t first, const std::string& folder) {
  std::vector<DeclaredPicture*> list;
  for (std::size_t i = first; i < out.pictures.size(); ++i) {
    DeclaredPicture& p = out.pictures[i];
    const std::string& n = p.name;
    if (p.folder == folder && p.atlas.empty() && p.look == "background" && n.size() >= 2 &&
        n.compare(n.size() - 2, 2, "BG") == 0)
      list.push_back(&p);
  }
  return list;
}

std::string sizeLabelOf(const DeclaredPicture& p) {
  return (p.label.empty() ? p.name : p.label) + "  " + std::to_string(p.width) + " x " + std::to_string(p.height);
}

namespace {
// Widens the picture by whole picture points to the left and up, keeping its art where
// it was: what is already printed on it moves along, and the corner the page puts the
// picture at lies that much further inside it.
void reachFurther(DeclaredPicture& p, int left, int up) {
  if (left <= 0 && up <= 0) return;
  left = std::max(left, 0);
  up = std::max(up, 0);
  const double k = p.placedScale > 0 ? p.placedScale : 1;
  p.width += left;
  p.height += up;
  p.reachLeft += left;
  p.reachUp += up;
  p.placedX -= left * k;
  p.placedY -= up * k;
  for (DeclaredText& t : p.texts) t.x += left, t.y += up;
  for (auto& [x, y] : p.path) x += left, y += up;
  for (auto& box : p.outlines) box[0] += left, box[1] += up;
}
}  // namespace

void fitPagePictures(const std::vector<PlacedBox>& boxes, std::size_t first, const std::string& folder,
                     AssetDeclarations& out) {
  for (DeclaredPicture* p : pagePictures(out, first, folder)) {
    const double k = p->placedScale > 0 ? p->placedScale : 1;
    // Growing can bring further boxes onto the picture, so until nothing changes.
    for (bool grown = true; grown;) {
      grown = false;
      const PlacedBox frame = pictureBox(*p);
      for (const PlacedBox& b : boxes) {
        if (!overlaps(frame, b)) continue;
        if (b.x >= frame.x && b.y >= frame.y && b.x + b.width <= frame.x + frame.width &&
            b.y + b.height <= frame.y + frame.height)
          continue;
        // A little room beyond the item, so it does not sit on the picture's rim, but
        // never past the screen's edges.
        const double left = std::max(b.x - kRoom, std::min(0.0, p->placedX));
        const double top = std::max(b.y - kRoom, std::min(0.0, p->placedY));
        const int reachLeft = b.x < p->placedX && left < p->placedX ? static_cast<int>(std::ceil((p->placedX - left) / k)) : 0;
        const int reachUp = b.y < p->placedY && top < p->placedY ? static_cast<int>(std::ceil((p->placedY - top) / k)) : 0;
        if (reachLeft > 0 || reachUp > 0) reachFurther(*p, reachLeft, reachUp), grown = true;
        const double right = std::min(b.x + b.width + kRoom, std::max(kContentWidth, frame.x + frame.width));
        const double bottom = std::min(b.y + b.height + kRoom, std::max(kContentHeight, frame.y + frame.height));
        const int w = static_cast<int>(std::ceil((right - p->placedX) / k));
        const int h = static_cast<int>(std::ceil((bottom - p->placedY) / k));
        if (w > p->width) p->width = w, grown = true;
        if (h > p->height) p->height = h, grown = true;
      }
    }
    // A picture that carries the page's words shows those instead of its size.
    if (!p->texts.empty()) continue;
    const PlacedBox frame = pictureBox(*p);
    std::vector<PlacedBox> on;
    for (const PlacedBox& b : boxes)
      if (overlaps(frame, b)) on.push_back(b);
    if (on.empty()) continue;  // the painter's own label along the bottom is clear
    // The painter's band: a tenth of the height (60 points on a page read from its top),
    // inside a rim that follows the shorter side.
    const double border = std::clamp(std::round(std::min(p->width, p->height) / 24.0), 1.0, 6.0);
    const int pad = static_cast<int>(border * 2 + 2);
    const int band = p->height > 1200 ? 60 : std::max(8, p->height / 10);
    const int bandWidth = p->width - 2 * pad;
    bool placed = false;
    for (int y : {p->height - pad - band, pad}) {
      const PlacedBox where{"", p->placedX + pad * k, p->placedY + y * k, bandWidth * k, band * k};
      if (std::any_of(on.begin(), on.end(), [&](const PlacedBox& b) { return overlaps(where, b); })) continue;
      p->texts.push_back({.text = sizeLabelOf(*p), .x = pad, .y = y, .width = bandWidth, .height = band, .size = 32});
      placed = true;
      break;
    }
    // No free band: a blank line of words keeps the painter's label off the items.
    if (!placed) p->texts.push_back({.text = " ", .x = pad, .y = pad, .width = 1, .height = 1, .size = 6});
  }
}

}  // namespace ebook
