/*
 * Picks the names made of a prefix and a number and sorts them by value, so "a_2" comes before
 * "a_10", which plain text order would reverse.
 */
#include "engine/display/ClipAnimationFrames.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

std::vector<IndexedFrame> indexedFrameNames(const std::vector<std::string>& names, const std::string& prefix) {
  std::vector<IndexedFrame> out;
  for (const auto& name : names) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string rest = name.substr(prefix.size());
    // Nine digits at most always fit an int, so stoi below cannot overflow; longer numbers are
    // passed over.
    if (rest.size() > 9 || !std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c); }))
      continue;
    out.push_back({std::stoi(rest), name});
  }
  std::stable_sort(out.begin(), out.end(), [](const IndexedFrame& a, const IndexedFrame& b) {
    if (a.index != b.index) return a.index < b.index;
    return a.name < b.name;
  });
  return out;
}

std::vector<TexturePtr> indexedFrames(const TextureAtlas& atlas, const std::string& prefix) {
  std::vector<TexturePtr> out;
  // Names without a texture are skipped, so positions in the result can differ from the indices.
  for (const auto& f : indexedFrameNames(atlas.getNames(prefix), prefix))
    if (auto t = atlas.getTexture(f.name)) out.push_back(std::move(t));
  return out;
}

}  // namespace engine
