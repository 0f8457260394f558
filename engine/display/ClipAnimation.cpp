/*
 * Builds a sprite of named clips from an XML description and passes time on to them. create
 * reaches textures through two lookup functions, so one routine serves an asset manager or a
 * single atlas. A clip that cannot be built makes the whole call fail with a reason, and the
 * juggler is joined only at the end, so a half-built animation gets no ticks.
 */
#include "engine/display/ClipAnimation.hpp"

#include <cstdlib>
#include <sstream>

#include "engine/core/Runtime.hpp"
#include "engine/display/ClipAnimationFrames.hpp"

namespace engine {

ClipAnimationTextures ClipAnimationTextures::fromAssets(const AssetManager& assets) {
  // The lookups hold a bare pointer, so the manager must outlive them. create calls them only
  // while it runs and does not keep them.
  const AssetManager* a = &assets;
  return {[a](const std::string& prefix) { return a->getTextureNames(prefix); },
          [a](const std::string& name) { return a->hasTexture(name) ? a->getTexture(name) : nullptr; }};
}

ClipAnimationTextures ClipAnimationTextures::fromAtlas(const TextureAtlas& atlas) {
  const TextureAtlas* a = &atlas;
  return {[a](const std::string& prefix) { return a->getNames(prefix); },
          [a](const std::string& name) { return a->getTexture(name); }};
}

namespace {
// Turns "1,2,3,2" into 0,1,2,1. The numbers count the frames found, not the digits in their names:
// with regions 5, 7 and 9, order "3" means region 9. An empty text leaves the order empty, which
// the clip takes as every frame once.
bool parseOrder(const std::string& text, int count, std::vector<int>& out, std::string& error) {
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    char* end = nullptr;
    long n = std::strtol(item.c_str(), &end, 10);
    while (end && *end == ' ') ++end;
    // An item without digits parses as 0 and fails the range test; trailing text leaves end short
    // of the terminator.
    if (item.empty() || !end || *end != '\0' || n < 1 || n > count) {
      error = "frame \"" + item + "\" is not between 1 and " + std::to_string(count);
      return false;
    }
    out.push_back(static_cast<int>(n) - 1);
  }
  return true;
}
}  // namespace

std::shared_ptr<ClipAnimation> ClipAnimation::create(const pugi::xml_node& description,
                                                     const ClipAnimationTextures& textures, std::string& error,
                                                     double frameRate, bool addToJuggler) {
  error.clear();
  if (!description || std::string(description.name()) != ROOT) {
    error = "not a clip animation";
    return nullptr;
  }
  auto anim = std::make_shared<ClipAnimation>();
  anim->_animationName = description.attribute("name").as_string();
  anim->setName(anim->_animationName);
  // The caller's rate beats the description's, but a clip's own fps attribute, read below, beats
  // both.
  anim->_fps = frameRate > 0 ? frameRate : description.attribute("fps").as_double(24);
  if (anim->_fps <= 0) anim->_fps = 24;

  for (auto node : description.children("clip")) {
    const std::string name = node.attribute("name").as_string();
    const std::string frames = node.attribute("frames").as_string();
    if (name.empty() || frames.empty()) {
      error = "a clip needs a name and frames";
      return nullptr;
    }
    std::vector<TexturePtr> list;
    for (const auto& f : indexedFrameNames(textures.names(frames), frames))
      if (auto t = textures.texture(f.name)) list.push_back(std::move(t));
    // The exact name is tried only when no numbered region gave a texture.
    if (list.empty())
      if (auto single = textures.texture(frames)) list.push_back(std::move(single));
    if (list.empty()) {
      error = "clip \"" + name + "\": no frames \"" + frames + "\"";
      return nullptr;
    }
    std::vector<int> order;
    if (auto attr = node.attribute("order")) {
      std::string why;
      if (!parseOrder(attr.as_string(), static_cast<int>(list.size()), order, why)) {
        error = "clip \"" + name + "\": " + why;
        return nullptr;
      }
    }
    auto clip = ClipAnimationClip::create(std::move(list), std::move(order), node.attribute("fps").as_double(anim->_fps));
    clip->setName(name);
    clip->setLoop(node.attribute("loop").as_bool(true));
    clip->setPosition(node.attribute("x").as_double(0), node.attribute("y").as_double(0));
    clip->setVisible(node.attribute("visible").as_bool(true));
    clip->setAlpha(node.attribute("alpha").as_double(1));
    if (node.attribute("playing").as_bool(false)) clip->play();
    // The clip is held twice: as a child for drawing, and in _clips for lookup and time. Taking it
    // off the display list therefore does not stop its clock.
    anim->_clips.push_back(clip);
    anim->addChild(clip);
  }
  if (addToJuggler)
    if (Runtime* rt = Runtime::current()) rt->juggler().add(anim);
  return anim;
}

std::shared_ptr<ClipAnimation> ClipAnimation::fromAssets(const AssetManager& assets, const std::string& descriptionName,
                                                         std::string& error, double frameRate, bool addToJuggler) {
  if (!assets.hasXml(descriptionName)) {
    error = "no description \"" + descriptionName + "\"";
    return nullptr;
  }
  auto doc = assets.getXml(descriptionName);
  // A null document becomes an empty node, which create turns down with its own error.
  return create(doc ? doc->document_element() : pugi::xml_node(), ClipAnimationTextures::fromAssets(assets), error,
                frameRate, addToJuggler);
}

ClipAnimationClipPtr ClipAnimation::getChildClip(const std::string& name) const {
  // With repeated names, the clip described first wins.
  for (const auto& c : _clips)
    if (c->name() == name) return c;
  return nullptr;
}

void ClipAnimation::advanceTime(double seconds) {
  if (isDisposed()) return;
  // A "complete" listener may drop the last reference to this animation or dispose a later clip,
  // hence the guard, the copied list and the check before each clip.
  auto guard = weak_from_this().lock();
  auto clips = _clips;
  for (auto& c : clips)
    if (!c->isDisposed()) c->advanceTime(seconds);
}

}  // namespace engine
