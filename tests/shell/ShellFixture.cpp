/*
 * Builds the throwaway book folders that the shell tests start from. prepareBook empties a folder
 * of its own, copies the fixture book into it, and then has writePng and writeAtlas add plain
 * coloured pictures and atlas descriptions at the paths the shell loads. Tests then bend the
 * result to their case with writeFile and removeFile before they start an app on it.
 */
#include "ShellFixture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "controls/TopBar.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "controls/naviBar/NaviBarButton.hpp"
#include "screens/BookContainer.hpp"
#include "screens/parameters/BookContainerParams.hpp"
#include "support/HeadlessApp.hpp"

namespace fs = std::filesystem;

namespace shell_fixture {

void writePng(const std::string& path, int width, int height, std::uint32_t rgb, int frames) {
  fs::create_directories(fs::path(path).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // Without a surface no picture is written and the caller is not told.
  if (!s) return;
  // Whole-number division: 440 pixels in 11 frames gives 40 each. A count of zero or less is drawn
  // as one full-width frame.
  int fw = frames > 0 ? width / frames : width;
  for (int i = 0; i < std::max(frames, 1); ++i) {
    std::uint32_t shade = rgb;
    if (frames > 1) {
      // Each frame a little darker than the one before, so that frames can be told apart.
      int k = 255 - i * 12;
      // Each channel is scaled by k/255 on its own. In frame 1, k is 243, so a red of 0x4C (76)
      // becomes 72; in the twelfth frame k is still 123.
      shade = ((((rgb >> 16) & 0xFF) * k / 255) << 16) | ((((rgb >> 8) & 0xFF) * k / 255) << 8) | ((rgb & 0xFF) * k / 255);
    }
    SDL_Rect r{i * fw, 0, fw, height};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, (shade >> 16) & 0xFF, (shade >> 8) & 0xFF, shade & 0xFF, 255));
  }
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
}

// Replaces a file that is already there; binary mode writes the bytes as given, line ends
// included.
void writeFile(const std::string& path, const std::string& contents) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << contents;
}

// The error code overload keeps a file that is already gone from throwing.
void removeFile(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

namespace {
// An atlas of small regions, one for each name, in a picture of one colour.
void writeAtlas(const std::string& folder, const std::string& atlas, const std::vector<std::string>& names, std::uint32_t rgb) {
  std::string xml = "<TextureAtlas imagePath=\"" + atlas + ".png\">\n";
  // Region i starts at x = i * 4, so three names sit at 0, 4 and 8 in a picture 12 wide.
  for (std::size_t i = 0; i < names.size(); ++i)
    xml += "  <SubTexture name=\"" + names[i] + "\" x=\"" + std::to_string(i * 4) + "\" y=\"0\" width=\"4\" height=\"4\"/>\n";
  xml += "</TextureAtlas>\n";
  writeFile(folder + "/" + atlas + ".xml", xml);
  // An empty name list still gets a picture one region wide, as a width of zero would leave
  // nothing to save.
  writePng(folder + "/" + atlas + ".png", static_cast<int>(std::max<std::size_t>(names.size(), 1) * 4), 4, rgb);
}

// What the book menu, the bar and the top bar cannot run without, kept small so the
// pictures the tests look at stay as they are.
void writeShellAtlases(const std::string& o) {
  std::vector<std::string> menu;
  // The names come from the book's own parameters and the bar's button table, so the atlases
  // follow when those tables change.
  ebook::BookParameters p = ebook::BookContainerParams::getParameters(1);
  for (const auto* links : {&p.unitButtonsLinks, &p.workButtonsLinks})
    for (const auto& link : *links) menu.push_back(ebook::BookContainer::BUTTON_PREFIX + link);
  writeAtlas(o + "/assets/books/book1/" + ebook::BookContainer::FOLDER_NAME, ebook::BookContainer::ATLAS, menu, 0xE3F4E1);
  std::vector<std::string> bar{ebook::NaviBar::BACKGROUND};
  for (const auto& spec : ebook::NaviBar::buttonTable())
    for (int i = 0; i < 4; ++i) bar.push_back(ebook::NaviBarButton::FRAME_PREFIX + std::string(spec.key) + std::to_string(i));
  writeAtlas(o + "/" + ebook::NaviBar::FOLDER, ebook::NaviBar::ATLAS, bar, 0x2D6CB5);
  writeAtlas(o + "/" + ebook::TopBar::FOLDER, ebook::TopBar::EXIT_ATLAS,
             {std::string(ebook::TopBar::EXIT_FRAMES) + "0", std::string(ebook::TopBar::EXIT_FRAMES) + "1"}, 0x2D6CB5);
}
}  // namespace

std::string prepareBook(const std::string& name) {
  // One folder per test process: ctest runs the tests side by side.
  fs::path out = fs::path(testing_support::HeadlessApp::outputDir()) / "shell-books" / (name + "-" + std::to_string(getpid()));
  std::error_code ec;
  // Needed even with the process id in the name: a test may prepare the same name twice, and the
  // copy below fails on files that already exist.
  fs::remove_all(out, ec);
  fs::create_directories(out);
  fs::copy(fs::path(testing_support::HeadlessApp::fixturesDir()) / "shell" / "book", out, fs::copy_options::recursive);
  const std::string o = out.string();
  writePng(o + "/assets/home/home_BG.png", 1024, 582, 0xFDF3D0);
  writePng(o + "/assets/home/home_atlas.png", 200, 260, 0x3A7BD5);
  writePng(o + "/assets/books/book1/book_menu/book_BG.png", 1024, 582, 0xE3F4E1);
  writePng(o + "/assets/topBar/topBar_BG.png", 1024, 70, 0x2D6CB5);
  writePng(o + "/resources/progress_atlas.png", 440, 40, 0x4CAF50, 11);
  writePng(o + "/resources/loading_atlas.png", 384, 32, 0xFF9800, 12);
  writePng(o + "/resources/alert_atlas.png", 300, 60, 0x9E9E9E, 1);
  writePng(o + "/resources/loadingScreen_BG.png", 1024, 768, 0xBBDEFB);
  writeShellAtlases(o);
  return o;
}

}  // namespace shell_fixture
