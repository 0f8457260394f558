/*
 * Makes the shell's panels, switches the application folder and writes the files that exercise
 * tests load. A FixtureFolder first empties its own directory, then adds pictures, tones, text
 * files or the score box atlas below it, creating subfolders as needed. AppFolderScope points both
 * the shell and the program at that directory and restores the program's earlier one at the end.
 * The panels are recorded when made and when unloaded, so that tests can count them.
 */
#include "ExerciseFakes.hpp"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "Application.hpp"
#include "engine/display/Image.hpp"
#include "exercises/ScoreBoxAssets.hpp"
#include "exercises/ScoreBoxType.hpp"
#include "support/HeadlessApp.hpp"

namespace fs = std::filesystem;

namespace exercise_testing {

engine::DisplayObjectPtr FakeShell::makeShowText(engine::TexturePtr picture) {
  auto panel = std::make_shared<engine::Sprite>();
  panel->setName("showTextPanel");
  panel->addChild(engine::Image::create(picture));
  panelsMade.push_back(panel);
  return panel;
}

engine::DisplayObjectPtr FakeShell::makeGrammarRef(engine::TexturePtr picture) {
  auto panel = std::make_shared<engine::Sprite>();
  panel->setName("grammarPanel");
  panel->addChild(engine::Image::create(picture));
  panelsMade.push_back(panel);
  return panel;
}

// A panel already pushed off the page by a later one also comes through here, and it still has to
// be counted.
void FakeShell::unloadPanel(const engine::DisplayObjectPtr& panel) {
  panelsUnloaded.push_back(panel);
  panel->removeFromParent(true);
}

void FakeShell::addShowTextToPage(const engine::DisplayObjectPtr& panel) {
  // Only detached, since the exercise that owns the earlier panel still holds it and unloads it
  // later.
  if (pageShowText) pageShowText->removeFromParent(false);
  pageShowText = panel;
  panel->setVisible(false);
  pageOverlay->addChild(panel);
}

void FakeShell::addGrammarRefToPage(const engine::DisplayObjectPtr& panel) {
  // Grammar has its own slot, so a grammar panel never displaces a show-text panel.
  if (pageGrammarRef) pageGrammarRef->removeFromParent(false);
  pageGrammarRef = panel;
  panel->setVisible(false);
  pageOverlay->addChild(panel);
}

AppFolderScope::AppFolderScope() : _previous(ebook::Application::applicationDirectory) {}
// Runs also when a failed assertion leaves the test early, so the static folder does not leak into
// the next test.
AppFolderScope::~AppFolderScope() { ebook::Application::applicationDirectory = _previous; }

void AppFolderScope::use(const FixtureFolder& folder, std::string& shellAppDir) {
  shellAppDir = folder.appDir();
  ebook::Application::applicationDirectory = folder.appDir();
}

FixtureFolder::FixtureFolder(const std::string& name) {
  // Tests run in parallel processes: each test writes its own folder.
  std::string test;
  // The pointer is null outside a running test; the folder then gets no test name in its path.
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
    test = std::string(info->test_suite_name()) + "." + info->name();
  fs::path dir = fs::path(testing_support::HeadlessApp::outputDir()) / "fixtures" / test / name;
  // Removes what an earlier run left, so a file counts as missing unless this test writes it. A
  // second fixture of the same name in one test would wipe the first.
  fs::remove_all(dir);
  fs::create_directories(dir);
  _appDir = dir.string();
}

void FixtureFolder::picture(const std::string& folder, const std::string& name, int w, int h, std::uint32_t rgba) {
  fs::path dir = fs::path(_appDir) / folder;
  fs::create_directories(dir);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // The colour is read as red, green, blue, alpha from the top byte down: 0xF6C453FF has red F6
  // and alpha FF.
  Uint32 fill = SDL_MapRGBA(s->format, (rgba >> 24) & 255, (rgba >> 16) & 255, (rgba >> 8) & 255, rgba & 255);
  // Halves each colour channel, so 0x2E86DEFF gets the border 17436F, and the border is opaque
  // whatever the alpha of the fill.
  Uint32 edge = SDL_MapRGBA(s->format, ((rgba >> 24) & 255) / 2, ((rgba >> 16) & 255) / 2, ((rgba >> 8) & 255) / 2, 255);
  SDL_FillRect(s, nullptr, edge);
  // The border is 3 pixels wide on each side. A side of 6 or less has no inside, so a 4 by 4
  // picture is all border.
  SDL_Rect inner{3, 3, w - 6, h - 6};
  SDL_FillRect(s, &inner, fill);
  IMG_SavePNG(s, (dir / (name + ".png")).string().c_str());
  SDL_FreeSurface(s);
}

void FixtureFolder::sound(const std::string& folder, const std::string& name, double ms) {
  fs::path dir = fs::path(_appDir) / folder;
  fs::create_directories(dir);
  const int rate = 22050;
  // At the default 300 ms this gives 22050 * 300 / 1000 = 6615 samples.
  const auto samples = static_cast<std::uint32_t>(std::lround(rate * ms / 1000));
  std::ofstream f(dir / (name + ".wav"), std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
  // data header, then two per sample. For 6615 samples that is 36 + 13230 = 13266.
  u32(36 + samples * 2);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(samples * 2);
  // The value passes through a signed type first, because converting a negative floating-point
  // number straight to an unsigned one is undefined.
  for (std::uint32_t i = 0; i < samples; ++i)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(3000 * std::sin(i * 2 * 3.14159265 * 440 / rate))));
}

void FixtureFolder::text(const std::string& folder, const std::string& fileName, const std::string& contents) {
  fs::path dir = fs::path(_appDir) / folder;
  fs::create_directories(dir);
  // The temporary stream closes at the end of the statement, so the file is complete before an
  // exercise can load it.
  std::ofstream(dir / fileName) << contents;
}

void FixtureFolder::scoreBoxArt() {
  using ebook::ScoreBoxAssets;
  const std::uint32_t colours[] = {0x999999FF, 0xFF9933FF, 0x3366CCFF, 0x22BBBBFF};
  const int w = ScoreBoxAssets::BOX_WIDTH, h = ScoreBoxAssets::BOX_HEIGHT;
  fs::path dir = fs::path(_appDir) / ScoreBoxAssets::FOLDER;
  fs::create_directories(dir);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h * 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, 0);
  std::string xml = std::string("<TextureAtlas imagePath=\"") + ScoreBoxAssets::ATLAS + ".png\">";
  for (int i = 0; i < 4; ++i) {
    std::uint32_t c = colours[i];
    // Box i starts at y = i * h, and the same i picks its colour, its region in the XML and its
    // type name, so the three lists have to stay in the same order.
    SDL_Rect r{0, i * h, w, h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, (c >> 24) & 255, (c >> 16) & 255, (c >> 8) & 255, 255));
    xml += std::string("<SubTexture name=\"") + ScoreBoxAssets::TEXTURE_PREFIX + ebook::ScoreBoxType::ALL[i] +
           "\" x=\"0\" y=\"" + std::to_string(i * h) + "\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\"/>";
  }
  xml += "</TextureAtlas>";
  IMG_SavePNG(s, (dir / (std::string(ScoreBoxAssets::ATLAS) + ".png")).string().c_str());
  SDL_FreeSurface(s);
  std::ofstream(dir / (std::string(ScoreBoxAssets::ATLAS) + ".xml")) << xml;
}

}  // namespace exercise_testing
