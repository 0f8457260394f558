// A few declarations of every kind, so the generator and the default run have a
// complete folder to work on before the screens declare their own files.
#include "demo/DemoDeclarers.hpp"
#include "demo/VideoDescriptionXml.hpp"

namespace ebook {

// Adds to the declarations it is given and returns nothing. A path is spelled out wherever one
// declaration refers to another, so the matching strings have to change together.
void declareDemoSelfTest(AssetDeclarations& d) {
  d.sound({"assets/books", "correct", 700, "Well done!"});
  d.sound({"assets/books", "wrong", 700, "Try again."});
  d.sound({"assets/books", "button", 150, ""});

  // The description names its video by path, so folder and file name here must keep matching the
  // "assets/videos" and "intro.flv" of the next declaration.
  d.file({"assets/books", "intro.xml",
          VideoDescriptionXml::toXml({VideoDescriptionXml::intro("../assets/videos/intro.flv")})});
  d.video({"assets/videos", "intro.flv", 3, 1024, 768, false, "Bright Steps 1", {}});

  const std::string folder = "assets/selftest";
  // The background leaves the atlas field empty, while the other pictures here name the atlas
  // "selftest".
  d.picture({folder, "selftestBG", 1024, 582, "", "", "background"});
  d.picture({folder, "selftest_ok", 120, 50, "selftest", "OK", "button"});
  d.picture({folder, "selftest_next", 160, 60, "selftest", "Next", "button"});
  d.picture({folder, "selftest_playAudio", 200, 64, "selftest", "", "button"});
  d.picture({folder, "selftest_star", 64, 64, "selftest", "star", "icon"});
  d.picture({folder, "selftest_photo", 240, 180, "selftest", "a red apple", "photo"});
  d.frames({folder, "selftest", "selftest_bird_", 4, 1, 2, 120, 90, "bird", {}});
  d.sound({folder, "selftest_hello", 1200, "Hello! How are you?"});
  d.file({folder, "video.xml",
          VideoDescriptionXml::toXml({VideoDescriptionXml::page("../assets/videos/book1/selftest/song.flv", true)})});
  // Folder plus name must spell the path written into video.xml above:
  // "assets/videos/book1/selftest" and "song.flv".
  d.video({"assets/videos/book1/selftest", "song.flv", 4, 640, 360, true, "Our song",
           {"Hello, hello!", "How are you?", "I am fine, thank you."}});
}

}  // namespace ebook
