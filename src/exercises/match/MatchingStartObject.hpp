#pragma once
// A start point of the matching exercise: a two-frame marker centred on its position,
// frame 1 while selected.
#include <memory>
#include <vector>

#include "engine/display/FrameClip.hpp"

namespace ebook {

class MatchingStartObject : public engine::FrameClip {
 public:
  MatchingStartObject(std::vector<engine::TexturePtr> frames, int i, double x, double y, double scale);

  int i;  // from 0
  bool clicked() const { return _clicked; }
  void setClicked(bool on);
  std::string className() const override { return "MatchingStartObject"; }

 private:
  bool _clicked = false;
};

using MatchingStartObjectPtr = std::shared_ptr<MatchingStartObject>;

}  // namespace ebook
