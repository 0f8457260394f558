#include "demo/DemoPlay.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
}  // namespace

void showPlay(const ItemRecord& item, const ExerciseBase& e, std::size_t first, AssetDeclarations& out) {
  if (item.kind == "DragAndDropPicturesExercise") showPictureDragAndDrop(item, e, first, out);
  if (item.kind == "ColorClickExercise") showColouring(item, e, first, out);
}

}  // namespace ebook
