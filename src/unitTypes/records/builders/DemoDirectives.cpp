/*
 * Applies the `demo` part of a record to the assets already declared for its folder, then declares
 * the video lesson if there is one. The picture directives only change entries found in
 * out.pictures, so the exercise must have declared its pictures beforehand.
 */
#include "unitTypes/records/builders/DemoDirectives.hpp"

#include <algorithm>

#include "demo/VideoDescriptionXml.hpp"

namespace ebook {

namespace {
// Size, words, look and printed texts of a declared picture, from a directive entry.
void restyle(DeclaredPicture& d, const nlohmann::json& p) {
  // Each key left out keeps the value the exercise declared, so {"width": 200} changes the width
  // alone.
  d.width = p.value("width", d.width);
  d.height = p.value("height", d.height);
  d.label = p.value("label", d.label);
  d.look = p.value("look", d.look);
  // A list given here replaces the declared texts as a whole, and an empty one removes them.
  if (p.contains("texts")) {
    d.texts.clear();
    for (const auto& t : p["texts"])
      d.texts.push_back({t.value("text", std::string()), t.value("x", 0), t.value("y", 0), t.value("width", 100),
                         t.value("height", 30)});
  }
}
}  // namespace

void declareDemo(const ItemRecord& item, const std::string& folder, const std::string& prefix, AssetDeclarations& out) {
  if (!item.demo.is_object()) return;
  if (item.demo.contains("pictures"))
    for (auto it = item.demo["pictures"].begin(); it != item.demo["pictures"].end(); ++it)
      for (auto& d : out.pictures)
        if (d.folder == folder && d.name == it.key()) restyle(d, it.value());
  if (item.demo.contains("picture")) {
    const auto& p = item.demo["picture"];
    // This runs after "pictures", so its values win where both name the page picture. The empty
    // atlas keeps an atlas region of the same name untouched.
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
  DeclaredVideo v;
  v.folder = "assets/videos";
  v.fileName = stem + ".mp4";
  v.seconds = 4;
  v.captions = true;
  v.label = stem;
  for (const auto& line : item.demo["video"]) v.captionLines.push_back(line.get<std::string>());
  out.video(v);
  out.file({folder, "video.xml", VideoDescriptionXml::toXml({VideoDescriptionXml::page("../assets/videos/" + v.fileName, true)})});
}

}  // namespace ebook
