/*
 * Fills the caller's AssetDeclarations with the home screen, the loading and progress art, the
 * intro and the feedback sounds. Folder and file names are taken from constants of HomeContainer,
 * CarriedAssets, Main and Tools, so a name changed there carries over; the intro clip's path is
 * written out here. The small helpers cut full paths into the folder and name that the records
 * hold.
 */
#include "demo/ShellAssets.hpp"

#include <string>

#include "Main.hpp"
#include "screens/HomeContainer.hpp"
#include "utilities/CarriedAssets.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

namespace {
// "assets/books/correct.mp3" gives folder "assets/books" and stem "correct".
DeclaredSound soundAt(const std::string& path, double minMs, const std::string& words) {
  DeclaredSound s;
  auto slash = path.rfind('/');
  auto dot = path.rfind('.');
  s.folder = path.substr(0, slash);
  // The length leaves out both the slash and the dot: in the path above they stand at 12 and 20,
  // so 20 - 12 - 1 = 7 letters, "correct". The path must contain a slash, or the folder would
  // become the whole path.
  s.name = path.substr(slash + 1, dot - slash - 1);
  s.minMs = minMs;
  s.words = words;
  return s;
}

// Unlike soundAt, this pair keeps the extension: "assets/videos/intro.mp4" gives "assets/videos"
// and "intro.mp4".
std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }
std::string fileOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }
}  // namespace

void declareShellAssets(AssetDeclarations& out) {
  // The home screen: one book button and the background.
  const std::string home = HomeContainer::HOME_FOLDER;
  out.picture({home, HomeContainer::HOME_BG, 1024, 582, "", "Home", "background"});
  out.picture({home, std::string(HomeContainer::HOME_BOOK_PREFIX) + "1", 260, 340, HomeContainer::HOME_ATLAS, "Book 1",
               "button"});

  // What the program carries: the start-up animation, the loaders' progress frames and
  // the loading picture (the update dialog's art is the updater's own declaration).
  const std::string res = CarriedAssets::FOLDER;
  DeclaredFrames loading;
  loading.folder = res;
  loading.atlas = CarriedAssets::LOADING_ATLAS;
  loading.prefix = CarriedAssets::LOADING_PREFIX;
  loading.count = CarriedAssets::LOADING_FRAMES;
  loading.digits = 2;
  loading.width = 64;
  loading.height = 64;
  loading.label = "";
  out.frames(loading);

  DeclaredFrames progress;
  progress.folder = res;
  progress.atlas = CarriedAssets::PROGRESS_ATLAS;
  progress.prefix = CarriedAssets::PROGRESS_PREFIX;
  progress.count = CarriedAssets::PROGRESS_FRAMES;
  progress.digits = 2;
  progress.width = 120;
  progress.height = 120;
  // Frame 0 reads "0%" and frame 3 "30%". The loop runs to the same constant as count, so there is
  // one label per frame.
  for (int i = 0; i < CarriedAssets::PROGRESS_FRAMES; ++i) progress.frameLabels.push_back(std::to_string(i * 10) + "%");
  out.frames(progress);

  out.picture({res, CarriedAssets::LOADING_SCREEN_BG, 1024, 768, "", "Loading", "background"});

  // The intro: its description and its clip.
  const std::string intro = Main::INTRO_DESCRIPTION;
  // Used for both the description's text and the clip's record, so the two name the same file. The
  // description puts "../" before it; the clip is declared without.
  const std::string introVideo = "assets/videos/intro.mp4";
  out.file({folderOf(intro), fileOf(intro),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<videos>\n"
            "  <video hasCaption=\"false\" hasSkin=\"false\" skinName=\"\" skinColor=\"0x000000\" skinAutohide=\"false\"\n"
            "         autoRewind=\"false\" videoWidth=\"1024\" videoHeight=\"768\" videoX=\"0\" videoY=\"0\"\n"
            "         addShapeBG=\"false\" addExitButton=\"false\" autoPlay=\"true\">../" +
                introVideo +
                "</video>\n"
                "</videos>\n"});
  DeclaredVideo clip;
  clip.folder = folderOf(introVideo);
  clip.fileName = fileOf(introVideo);
  clip.seconds = 3;
  // The same 1024 by 768 stands in the description's videoWidth and videoHeight; change them
  // together.
  clip.width = 1024;
  clip.height = 768;
  clip.label = "Welcome!";
  out.video(clip);

  // The shared feedback sounds.
  out.sound(soundAt(Tools::CORRECT_SOUND, 800, "Well done!"));
  out.sound(soundAt(Tools::WRONG_SOUND, 800, "Try again."));
  out.sound(soundAt(Tools::BUTTON_SOUND, 150, ""));
}

}  // namespace ebook
