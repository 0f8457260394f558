#pragma once
// Frame sequences picked out of an atlas by name: the frames of "eyes_" are the regions
// named "eyes_" followed by a frame index and nothing else ("eyes_0", "eyes_12"), in
// the order of their index. A region "eyes_left3" is not a frame of "eyes_", so two
// sequences whose names share a beginning never mix.
#include <string>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "engine/assets/TextureAtlas.hpp"

namespace engine {

struct IndexedFrame {
  int index = 0;
  std::string name;
};

// The names of the list that are prefix + index, sorted by index (a name repeated with
// leading zeros, "a01" beside "a1", keeps its name order after the index).
std::vector<IndexedFrame> indexedFrameNames(const std::vector<std::string>& names, const std::string& prefix);

// The textures of the atlas's indexed frames of prefix, in index order.
std::vector<TexturePtr> indexedFrames(const TextureAtlas& atlas, const std::string& prefix);

}  // namespace engine
