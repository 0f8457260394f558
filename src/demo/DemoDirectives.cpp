/*
 * Applies the "demo" entry of an item record to the assets that the item's exercise declares:
 * rubric and printed texts, picture sizes and looks, and a page video with its description.
 * declareDemoObject is the way in; it runs the item builders with demoHooks, and the hooks change
 * or add declarations around each item. Once all items are declared, the page and game pictures
 * are fitted to what lies on them.
 */
#include "demo/DemoDirectives.hpp"

#include <algorithm>
#include <cmath>

#include "demo/DemoPlacement.hpp"
#include "demo/DemoPlay.hpp"
#include "demo/DemoWording.hpp"
#include "demo/VideoDescriptionXml.hpp"
#include "exercises/ExerciseBase.hpp"

namespace ebook {

namespace {
// Size, words, look and printed texts of a declared picture, from a directive entry.
void restyle(DeclaredPicture& d, const nlohmann::json& p) {
  // Each key is optional; one that is missing leaves the declared value as it is.
  d.width = p.value("width", d.width);
  d.height = p.value("height", d.height);
  d.label = p.value("label", d.label);
  d.look = p.value("look", d.look);
  if (p.contains("texts")) {
    d.texts.clear();
    for (const auto& t : p["texts"])
      d.texts.push_back({t.value("text", std::string()), t.value("x", 0), t.value("y", 0), t.value("width", 100),
                         t.value("height", 30)});
  }
}

// The number behind the folder's last "obj" (1 when there is none).
std::size_t objectNumberOf(const std::string& folder) {
  auto at = folder.rfind("/obj");
  if (at == std::string::npos) return 1;
  try {
    // std::stoi stops at the first non-digit, so "/obj12" gives 12. "/obj0" is raised to 1, and a
    // folder with no digits there throws and gives 1 too.
    return static_cast<std::size_t>(std::max(1, std::stoi(folder.substr(at + 4))));
  } catch (const std::exception&) {
    return 1;
  }
}
}  // namespace

void wordDemo(const ItemRecord& item, const std::string& folder, const std::string& prefix, std::size_t first,
              AssetDeclarations& out) {
  const nlohmann::json& demo = item.demo;
  const bool given = demo.is_object();
  const std::string rubric =
      given && demo.contains("rubric") ? demo["rubric"].get<std::string>() : demoInstructionFor(item.kind);
  // Pictures before first were declared by earlier items and must keep their texts.
  for (std::size_t i = first; i < out.pictures.size(); ++i) {
    DeclaredPicture& d = out.pictures[i];
    if (d.folder != folder || !d.atlas.empty()) continue;
    // Only an empty label is filled, so a rubric the exercise declared itself wins.
    if (d.name == prefix + "rubrik" && d.label.empty()) d.label = rubric;
    if (d.name != prefix + "BG" || d.look != "background" || !given || !demo.contains("printed")) continue;
    const double scale = d.placedScale > 0 ? d.placedScale : 1;
    // Converts stage units to the picture's own pixels. With a scale of 0.5 and the picture placed
    // at x 10, a text at x 110 lands at (110 - 10) / 0.5 = 200. Sizes are divided too but not
    // shifted.
    auto px = [&](double v) { return static_cast<int>(std::lround(v / scale)); };
    d.texts.clear();
    for (const auto& t : demo["printed"]) {
      DeclaredText p;
      p.text = t.at("text").get<std::string>();
      p.x = px(t.value("x", 0.0) - d.placedX);
      p.y = px(t.value("y", 0.0) - d.placedY);
      p.width = px(t.value("width", 100.0));
      p.height = px(t.value("height", 30.0));
      p.size = px(t.value("size", 24.0));
      d.texts.push_back(std::move(p));
    }
  }
}

const DeclarationHooks& demoHooks() {
  static const DeclarationHooks hooks{
      [](const ItemRecord& item, AssetDeclarations& out) {
        // Cleared for every item, or the words of the item before would carry over to one that has
        // none.
        out.folderWords.clear();
        if (item.demo.is_object() && item.demo.contains("words"))
          out.folderWords = item.demo["words"].get<std::vector<std::string>>();
      },
      [](const ItemRecord& item, const ExerciseBase& e, std::size_t first, AssetDeclarations& out) {
        // wordDemo goes first so that the sizes and texts given in declareDemo's picture entries
        // have the last word over its printed texts.
        wordDemo(item, e.objectFolder(), e.filesPrefix(), first, out);
        declareDemo(item, e.objectFolder(), e.filesPrefix(), out);
        showPlay(item, e, first, out);
      },
  };
  return hooks;
}

void declareDemoObject(const PageTable& table, const ObjectRecord& record, const ExercisePosition& position,
                       AssetDeclarations& out, std::vector<std::string>* errors) {
  // Taken before the item builders append anything, so the fitting below starts at this object's
  // own pictures.
  const std::size_t first = out.pictures.size();
  ItemBuilders::declareObject(table, record, position, out, errors, &demoHooks());
  // Each page picture holds whole the items the object lays on it.
  std::vector<PlacedBox> boxes;
  // Boxes are gathered over all items before any fitting, because one page picture can lie under
  // several of them.
  for (const auto& item : record.items) {
    auto more = placedBoxes(item);
    boxes.insert(boxes.end(), more.begin(), more.end());
  }
  const std::string folder = ExerciseBase::objectFolder(position);
  fitPagePictures(boxes, first, folder, out);
  for (const auto& item : record.items) fitGamePictures(item, first, folder, out);
}

void declareDemo(const ItemRecord& item, const std::string& folder, const std::string& prefix, AssetDeclarations& out) {
  if (!item.demo.is_object()) return;
  if (item.demo.contains("pictures"))
    for (auto it = item.demo["pictures"].begin(); it != item.demo["pictures"].end(); ++it)
      for (auto& d : out.pictures)
        if (d.folder == folder && d.name == it.key()) restyle(d, it.value());
  if (item.demo.contains("picture")) {
    const auto& p = item.demo["picture"];
    for (auto& d : out.pictures)
      if (d.folder == folder && d.name == prefix + "BG" && d.atlas.empty()) {
        d.width = p.value("width", d.width);
        d.height = p.value("height", d.height);
        d.label = p.value("label", d.label);
      }
  }
  if (!item.demo.contains("video")) return;
  // assets/books/book1/unit/3/part5/obj1 -> unit3_part5_obj1
  std::string stem = folder.substr(folder.find("/book") + 1);
  stem = stem.substr(stem.find('/') + 1);
  std::replace(stem.begin(), stem.end(), '/', '_');
  nlohmann::json lines = item.demo["video"];
  // A list of lists holds one set of caption lines per object: "obj2" takes lines[1]. A flat list
  // is used as it stands, whatever the object's number.
  if (!lines.empty() && lines[0].is_array()) {
    // An object past the list has no video: its folder gets no description.
    const std::size_t n = objectNumberOf(folder);
    if (n < 1 || n > lines.size()) return;
    lines = lines[n - 1];
  }
  DeclaredVideo v;
  v.folder = "assets/videos";
  v.fileName = stem + ".mp4";
  v.seconds = 4;
  // An empty list still declares the video, only without captions.
  v.captions = !lines.empty();
  // This flag is what lets the bench plan replace the 4 seconds with its own length and size.
  v.pageVideo = true;
  v.label = stem;
  for (const auto& line : lines) v.captionLines.push_back(line.get<std::string>());
  out.video(v);
  out.file({folder, "video.xml",
            VideoDescriptionXml::toXml({VideoDescriptionXml::page("../assets/videos/" + v.fileName, v.captions)})});
}

}  // namespace ebook
