/*
 * Turns a few small tables into entries of the caller's AssetDeclarations: pictures, numbered
 * frame sets, one XML file and sounds. Names and folders come mostly from the constants of the
 * classes they belong to, so both sides stay in step. The celebration's clips live in one table
 * that is read twice, once for the frames to declare and once for the XML that places them, so the
 * two agree on prefixes.
 */
#include "demo/MediaAssets.hpp"

#include <sstream>
#include <string>
#include <vector>

#include "components/BravoBase.hpp"
#include "components/MyVideoPlayer.hpp"
#include "components/Notification.hpp"
#include "components/VideoSkin.hpp"
#include "demo/VideoDescriptionXml.hpp"
#include "utilities/CarriedAssets.hpp"

namespace ebook {

namespace {
// Drops one trailing slash, so "a/b/" is declared as "a/b". The empty test comes first because
// back() on an empty string is undefined.
std::string skinFolder() {
  std::string f = MyVideoPlayer::SKIN_FOLDER;
  if (!f.empty() && f.back() == '/') f.pop_back();
  return f;
}

// The celebration: a banner that changes its words and four stars that spin in, all
// played once.
struct BravoClip {
  const char* name;
  const char* frames;  // prefix; frames numbered from 1
  int count;
  int width, height;
  int x, y;
  double fps;
};

// Built on the first call and kept, so the reference stays valid. The places are mirrored across a
// width of 1024: the left star starts at 100 and the right one ends at 814 + 110 = 924, again 100
// from the edge. All four stars share one prefix and so one set of frame names.
const std::vector<BravoClip>& bravoClips() {
  static const std::vector<BravoClip> clips{
      {"banner", "bravo_banner_", 3, 520, 160, 252, 210, 3},
      {"starLeft", "bravo_star_", 4, 110, 110, 100, 90, 8},
      {"starRight", "bravo_star_", 4, 110, 110, 814, 90, 8},
      {"starBottomLeft", "bravo_star_", 4, 110, 110, 160, 400, 8},
      {"starBottomRight", "bravo_star_", 4, 110, 110, 754, 400, 8},
  };
  return clips;
}

// Values go into the XML unescaped, so a name or prefix in the table must not hold quotes, "&" or
// "<". Each clip carries its own rate: the banner's 3 frames at 3 fps take one second, a star's 4
// frames at 8 fps half a second.
std::string bravoDescription() {
  std::ostringstream x;
  x << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<clipAnimation name=\"bravo\" fps=\"12\">\n";
  for (const auto& c : bravoClips())
    x << "  <clip name=\"" << c.name << "\" frames=\"" << c.frames << "\" fps=\"" << c.fps
      << "\" loop=\"false\" playing=\"false\" x=\"" << c.x << "\" y=\"" << c.y << "\"/>\n";
  x << "</clipAnimation>\n";
  return x.str();
}
}  // namespace

void declareMediaAssets(AssetDeclarations& out) {
  const std::string res = CarriedAssets::FOLDER;

  // The video player's own buttons: exit, and previous and next in four looks each.
  out.picture({.folder = res, .name = MyVideoPlayer::EXIT_PICTURE, .width = 44, .height = 44,
               .atlas = MyVideoPlayer::BUTTONS_ATLAS, .label = "X", .look = "button"});
  const std::pair<const char*, const char*> steps[] = {{MyVideoPlayer::PREVIOUS_PREFIX, "<"},
                                                       {MyVideoPlayer::NEXT_PREFIX, ">"}};
  for (const auto& [prefix, label] : steps) {
    DeclaredFrames f;
    f.folder = res;
    f.atlas = MyVideoPlayer::BUTTONS_ATLAS;
    f.prefix = prefix;
    f.count = 4;
    f.first = 1;
    f.width = 46;
    f.height = 46;
    f.frameLabels = {label, label, label, " "};
    out.frames(f);
  }

  // The skin the video descriptions name: controls under the video.
  struct SkinPart {
    const char* name;
    int w, h;
    const char* label;
    const char* look;
  };
  const SkinPart parts[] = {{VideoSkin::PLAY, 34, 28, "Play", "button"},
                            {VideoSkin::PAUSE, 34, 28, "Pause", "button"},
                            {VideoSkin::STOP, 34, 28, "Stop", "button"},
                            {VideoSkin::SEEK_TRACK, 200, 8, " ", ""},
                            {VideoSkin::SEEK_HANDLE, 14, 24, " ", "button"},
                            {VideoSkin::CAPTIONS_ON, 36, 28, "CC", "button"},
                            {VideoSkin::CAPTIONS_OFF, 36, 28, "cc", "frame"},
                            {VideoSkin::VOLUME, 34, 28, "Vol", "button"},
                            {VideoSkin::MUTE, 34, 28, "Off", "frame"},
                            {VideoSkin::VOLUME_TRACK, 80, 8, " ", ""}};
  // Read from a page description instead of being spelled again, so the atlas of these parts and
  // the skin a description names cannot drift apart.
  const std::string skin = VideoDescriptionXml::page("", false).skinName;
  for (const auto& p : parts)
    out.picture({.folder = skinFolder(), .name = p.name, .width = p.w, .height = p.h, .atlas = skin, .label = p.label,
                 .look = p.look});

  // The hint banner: a bubble over the content area and the icons of its kinds.
  out.picture({.folder = res, .name = Notification::BACKGROUND, .width = 1024, .height = 582, .label = " ",
               .look = "bubble"});
  const std::pair<const char*, const char*> icons[] = {{Notification::ICON_SHOW_TEXT, "Text"},
                                                       {Notification::ICON_GRAMMAR_VIDEO, "Video"},
                                                       {Notification::ICON_AUDIO_PLAYER, "Audio"}};
  for (const auto& [name, label] : icons)
    out.picture({.folder = res, .name = name, .width = 72, .height = 72, .label = label, .look = "icon"});

  // The celebration: its animation and the six praise sounds.
  const std::vector<std::string> bannerWords{"Bravo!", "Well done!", "Hooray!"};
  for (const auto& c : bravoClips()) {
    DeclaredFrames f;
    f.folder = res;
    f.atlas = BravoBase::ATLAS;
    f.prefix = c.frames;
    f.count = c.count;
    f.first = 1;
    f.width = c.width;
    f.height = c.height;
    // Compared as a std::string because == on two char pointers compares addresses. A new banner
    // prefix in the table must be changed here too, or the banner gets the stars' labels.
    if (std::string(c.frames) == "bravo_banner_") {
      f.label = "Bravo";
      f.frameLabels = bannerWords;
    } else {
      f.label = "Star";
      f.frameLabels = {"*", "**", "***", "****"};
    }
    out.frames(f);
  }
  out.file({.folder = res, .fileName = std::string(BravoBase::DESCRIPTION) + ".xml", .contents = bravoDescription()});
  const std::vector<std::string> praise{"Bravo!", "Well done!", "Great job!", "Excellent!", "Super!", "Fantastic!"};
  const auto& sounds = BravoBase::soundNames();
  // The words start over when there are more sounds than phrases: index 6 takes phrase 6 % 6 = 0,
  // "Bravo!" again.
  for (std::size_t i = 0; i < sounds.size(); ++i)
    out.sound({.folder = BravoBase::SOUND_FOLDER, .name = sounds[i], .minMs = 1500, .words = praise[i % praise.size()]});
}

}  // namespace ebook
