/*
 * Adds the bar's, the audio player's and the exit screen's pictures and frame sets to the caller's
 * AssetDeclarations, in that order, and builds the XML that places the exit screen's clips. Bar
 * buttons follow NaviBar's own button table, so a button added there gets its frames here without
 * further work. The exit scene's table feeds both the declared frames and the XML, which keeps
 * frame prefixes the same in both.
 */
#include "demo/NaviBarAssets.hpp"

#include <sstream>
#include <string>
#include <vector>

#include "controls/exitScreen/ExitAnimation.hpp"
#include "controls/exitScreen/ExitScreen.hpp"
#include "controls/naviBar/AudioPlayer.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/NaviBarButton.hpp"

namespace ebook {

namespace {
// A button's frames: enabled, disabled, pressed (the switch has four, see below).
std::vector<std::string> threeLooks(const std::string& label) {
  // The list is in frame order: "Play" gives "Play", "Play (off)", "Play (on)". Callers set a
  // count of 3 to match.
  return {label, label + " (off)", label + " (on)"};
}

// One child clip of the exit scene: its frames in the atlas and its place.
struct SceneClip {
  const char* name;
  const char* frames;  // prefix; frames are numbered from 1
  // One label for each frame. The declared frame count is the length of this list, so a label
  // added here adds a frame.
  std::vector<std::string> labels;
  int width, height;
  int x, y;
  // Must point at a string, even an empty one, because sceneDescription() reads its first
  // character.
  const char* order;  // empty: each frame once
  double fps;
  bool loop;
  bool playing;
  bool visible;
};

// The four reactions share one box, 320 by 90 at 352, 130, so they start hidden; shown together
// they would cover each other. The box is centred on a width of 1024, as 352 + 320 + 352 = 1024.
// The eyes are the one clip that plays from the start: the order "1,2,1,3" at 2 fps makes a loop
// of two seconds.
const std::vector<SceneClip>& exitScene() {
  static const std::vector<SceneClip> clips{
      {"kids_eyes_mc", "exit_eyes_", {"Eyes", "Eyes look left", "Eyes look right"}, 240, 50, 392, 268, "1,2,1,3", 2, true,
       true, true},
      {"goLeft_mc", "exit_goLeft_", {"Look", "Look, over", "Look, over here!"}, 320, 90, 352, 130, "", 6, false, false,
       false},
      {"goRight_mc", "exit_goRight_", {"Look", "Look, over", "Look, over there!"}, 320, 90, 352, 130, "", 6, false,
       false, false},
      {"yesLeave_mc", "exit_yesLeave_", {"Bye", "Bye-bye!", "See you soon!"}, 320, 90, 352, 130, "", 6, false, false,
       false},
      {"noStay_mc", "exit_noStay_", {"Great!", "Great! Let's", "Great! Let's go on!"}, 320, 90, 352, 130, "", 6, false,
       false, false},
      {ExitAnimation::YES_BTN, "exit_yes_", {"Yes", "Yes!"}, 180, 80, 292, 600, "", 24, false, false, true},
      {ExitAnimation::NO_BTN, "exit_no_", {"No", "No!"}, 180, 80, 552, 600, "", 24, false, false, true},
  };
  return clips;
}

// The two still pictures are written by hand under their full names, which must match the pictures
// "exit_scene" and "exit_kids" declared below. The table's clips follow with a prefix instead.
// Nothing is escaped, so the table's strings must stay free of XML's special characters.
std::string sceneDescription() {
  std::ostringstream x;
  x << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    << "<clipAnimation name=\"exit\" fps=\"24\">\n"
    << "  <clip name=\"scene\" frames=\"exit_scene\" loop=\"false\"/>\n"
    << "  <clip name=\"kids\" frames=\"exit_kids\" loop=\"false\" x=\"232\" y=\"250\"/>\n";
  for (const auto& c : exitScene()) {
    x << "  <clip name=\"" << c.name << "\" frames=\"" << c.frames << "\"";
    // An empty order writes no attribute at all.
    if (*c.order) x << " order=\"" << c.order << "\"";
    x << " fps=\"" << c.fps << "\" loop=\"" << (c.loop ? "true" : "false") << "\" playing=\""
      << (c.playing ? "true" : "false") << "\" visible=\"" << (c.visible ? "true" : "false") << "\" x=\"" << c.x
      << "\" y=\"" << c.y << "\"/>\n";
  }
  x << "</clipAnimation>\n";
  return x.str();
}
}  // namespace

void declareNaviBarAssets(AssetDeclarations& out) {
  // The bar: its strip, every button's frames and the tooltips' background.
  const std::string bar = NaviBar::FOLDER;
  out.picture({.folder = bar, .name = NaviBar::BACKGROUND, .width = 1024, .height = 116, .atlas = NaviBar::ATLAS,
               .label = " ", .look = "background"});
  out.picture({.folder = bar, .name = NaviBarButton::TOOLTIP_TEXTURE, .width = 110, .height = 40, .atlas = NaviBar::ATLAS,
               .label = " ", .look = "frame"});
  for (const auto& spec : NaviBar::buttonTable()) {
    DeclaredFrames f;
    f.folder = bar;
    f.atlas = NaviBar::ATLAS;
    // The prefix is made a std::string first so that + joins text; the key keeps the frames of one
    // button apart from the next one's.
    f.prefix = std::string(NaviBarButton::FRAME_PREFIX) + spec.key;
    f.width = 42;
    f.height = 42;
    // A copy, so the line breaks can become blanks for the one-line frame label while the button
    // table keeps its tooltip as it is.
    std::string label = spec.toolTip;
    for (auto& ch : label)
      if (ch == '\n') ch = ' ';
    // The switch stands for two books, each enabled and disabled, hence four frames with fixed
    // labels; its tooltip is not used for them.
    if (spec.kind == NaviBar::ButtonSpec::Switch) {
      f.count = 4;
      f.frameLabels = {"Coursebook", "Coursebook (off)", "Activity Book", "Activity Book (off)"};
    } else {
      f.count = 3;
      f.frameLabels = threeLooks(label);
    }
    out.frames(f);
  }

  // The audio player: four buttons of three frames, the seek bar and its handle.
  const std::string player = AudioPlayer::FOLDER;
  const std::pair<const char*, const char*> playerButtons[] = {{AudioPlayer::PLAY_PREFIX, "Play"},
                                                               {AudioPlayer::PAUSE_PREFIX, "Pause"},
                                                               {AudioPlayer::STOP_PREFIX, "Stop"},
                                                               {AudioPlayer::TAPESCRIPT_PREFIX, "Text"}};
  // Each button differs only in prefix and label; the three looks come from threeLooks() as for
  // the bar.
  for (const auto& [prefix, label] : playerButtons) {
    DeclaredFrames f;
    f.folder = player;
    f.atlas = AudioPlayer::ATLAS;
    f.prefix = prefix;
    f.count = 3;
    f.width = 40;
    f.height = 40;
    f.frameLabels = threeLooks(label);
    out.frames(f);
  }
  out.picture({.folder = player, .name = AudioPlayer::SEEK_BAR, .width = 190, .height = 6, .label = " ", .look = "frame"});
  out.picture(
      {.folder = player, .name = AudioPlayer::SEEK_HANDLE, .width = 10, .height = 14, .label = " ", .look = "button"});

  // The exit screen: its scene and the description of its clips.
  const std::string exit = ExitScreen::FOLDER;
  // The question stands at the top of the scene, above the reactions' bubbles: the
  // bottom of the screen is the teacher toolbar's and the yes and no buttons'.
  out.picture({.folder = exit, .name = "exit_scene", .width = 1024, .height = 768, .atlas = ExitScreen::ATLAS,
               .label = "Do you want to leave the book?", .look = "background",
               .texts = {{.text = "Do you want to leave the book?", .x = 112, .y = 40, .width = 800, .height = 64, .size = 40}}});
  out.picture({.folder = exit, .name = "exit_kids", .width = 560, .height = 260, .atlas = ExitScreen::ATLAS,
               .label = "Kids", .look = "photo"});
  for (const auto& c : exitScene()) {
    DeclaredFrames f;
    f.folder = exit;
    f.atlas = ExitScreen::ATLAS;
    f.prefix = c.frames;
    // Taken from the labels, so count and frameLabels cannot disagree: the eyes get 3 frames, the
    // yes button 2.
    f.count = static_cast<int>(c.labels.size());
    f.first = 1;
    f.width = c.width;
    f.height = c.height;
    f.frameLabels = c.labels;
    out.frames(f);
  }
  out.file({.folder = exit, .fileName = std::string(ExitScreen::DESCRIPTION) + ".xml", .contents = sceneDescription()});
}

}  // namespace ebook
