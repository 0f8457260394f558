/*
 * Totals the page's answers for the fake navigation bar, draws small texture atlases to disk and
 * sets up the scene that the interactive tests tap on. A Scene points the application directory at
 * its fixture folder, hands its page to the bar and puts that page on the stage. Both bar methods
 * sum the same checkable exercises, one to refresh the button's state and the other to carry out a
 * press. Taps are turned into stage coordinates first, so they still land when the page is moved
 * or scaled.
 */
#include "InteractiveScene.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "Application.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "exercises/ScoreBox.hpp"
#include "exercises/capabilities/ExerciseCapabilities.hpp"

namespace fs = std::filesystem;
using namespace exercise_testing;

namespace interactive_testing {

void CheckingBar::handleCheckButton(bool skipBravo, bool traceable) {
  FakeNaviBar::handleCheckButton(skipBravo, traceable);
  if (!page) return;
  int active = 0, checked = 0, correct = 0, total = 0;
  for (auto& ex : page->exercisesArray) {
    if (!ebook::ExerciseCapabilities::countsForChecking(*ex)) continue;
    active += ex->activeNum();
    checked += ex->checkedNum();
    correct += ex->correctNum();
    total += ex->totalNum();
  }
  // Equal sums mean that no answer is waiting for its check. Nothing answered gives 0 and 0, so
  // the button is disabled; 3 answered and 3 checked leave it pressed; 3 answered and 2 checked
  // enable it.
  if (active == checked) {
    states[Button::Check] = active == 0 ? "disabled" : "pressed";
    // Without the test on total, a page with no checkable items would celebrate, as 0 equals 0.
    if (correct == total && total > 0) {
      if (!skipBravo && shell) ++shell->bravos;
      states[Button::Check] = "disabled";
      states[Button::ShowAll] = "disabled";
    }
  } else {
    states[Button::Check] = "enabled";
  }
}

bool CheckingBar::pressCheck(FakeSounds& sounds) {
  states[Button::Check] = "pressed";
  int active = 0, correct = 0, total = 0;
  for (auto& ex : page->exercisesArray) {
    if (!ebook::ExerciseCapabilities::countsForChecking(*ex)) continue;
    // The check comes before the score box and the sums, so that both see the checked state;
    // checkAll does not refresh the box itself.
    ebook::ExerciseCapabilities::checkAll(ex.get());
    if (auto box = ex->scoreBox()) box->updateScore();
    active += ex->activeNum();
    correct += ex->correctNum();
    total += ex->totalNum();
  }
  // Unanswered items do not count against the press: 2 answered and right out of 5 play the
  // correct sound, but the celebration needs correct to reach total.
  bool right = active == correct;
  if (right) {
    sounds.playCorrectSound();
    if (correct == total) {
      if (shell) ++shell->bravos;
      states[Button::Check] = "disabled";
      states[Button::ShowAll] = "disabled";
    }
  } else {
    sounds.playWrongSound();
  }
  return right;
}

Services::Services() : _previousAppDir(ebook::Application::applicationDirectory) { bar.shell = &shell; }
// The application directory is static and outlives the scene, so it is put back for whatever runs
// next.
Services::~Services() { ebook::Application::applicationDirectory = _previousAppDir; }

void Services::useFolder(const FixtureFolder& folder) {
  shell.appDir = folder.appDir();
  ebook::Application::applicationDirectory = folder.appDir();
}

namespace {
// The shade darkens the three colours and leaves alpha alone; the cast drops fractions, so 255 at
// 0.5 becomes 127.
Uint32 mapRgba(SDL_Surface* s, std::uint32_t rgba, double shade = 1) {
  auto c = [&](int shift) { return static_cast<Uint8>(((rgba >> shift) & 255) * shade); };
  return SDL_MapRGBA(s->format, c(24), c(16), c(8), rgba & 255);
}

void drawRegion(SDL_Surface* s, int x0, const Region& r) {
  Uint32 fill = mapRgba(s, r.rgba), edge = mapRgba(s, r.rgba | 0xFF, 0.5);
  auto* px = static_cast<Uint32*>(s->pixels);
  // SDL gives the pitch in bytes, while px steps in whole pixels; this holds only for surfaces
  // with 4 bytes per pixel.
  int pitch = s->pitch / 4;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      bool border = x < 3 || y < 3 || x >= r.width - 3 || y >= r.height - 3;
      Uint32 colour = 0;
      if (r.shape == "disc") {
        // Distances run from pixel centres. In a 30 by 30 disc the radius is 15: the corner pixel
        // lies about 20.5 away and stays clear, and pixels beyond 12 take the edge colour.
        double dx = x + 0.5 - r.width / 2.0, dy = y + 0.5 - r.height / 2.0;
        double radius = std::min(r.width, r.height) / 2.0;
        double d = std::sqrt(dx * dx + dy * dy);
        if (d <= radius) colour = d > radius - 3 ? edge : fill;
      } else if (r.shape == "ring") {
        if (border) colour = fill;
      } else {
        colour = border ? edge : fill;
      }
      px[y * pitch + x0 + x] = colour;
    }
}
}  // namespace

void writeAtlas(const FixtureFolder& folder, const std::string& dir, const std::string& name,
                const std::vector<Region>& regions) {
  fs::path path = fs::path(folder.appDir()) / dir;
  fs::create_directories(path);
  int width = 0, height = 1;
  for (const auto& r : regions) {
    // Two clear columns follow each region, so two regions 30 wide start at 0 and 32 in an image
    // 64 wide. The loop below must step x by the same amount.
    width += r.width + 2;
    height = std::max(height, r.height);
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, 0);
  std::string xml = "<TextureAtlas imagePath=\"" + name + ".png\">\n";
  int x = 0;
  for (const auto& r : regions) {
    drawRegion(s, x, r);
    xml += "  <SubTexture name=\"" + r.name + "\" x=\"" + std::to_string(x) + "\" y=\"0\" width=\"" +
           std::to_string(r.width) + "\" height=\"" + std::to_string(r.height) + "\"/>\n";
    x += r.width + 2;
  }
  xml += "</TextureAtlas>\n";
  IMG_SavePNG(s, (path / (name + ".png")).string().c_str());
  SDL_FreeSurface(s);
  std::ofstream(path / (name + ".xml")) << xml;
}

std::vector<Region> checkButtonFrames(const std::string& prefix, int size) {
  const std::uint32_t colours[] = {0xBBBBBBFF, 0x3377DDFF, 0x33AA33FF, 0xDD3333FF};
  std::vector<Region> frames;
  for (int i = 0; i < 4; ++i) frames.push_back({prefix + std::to_string(i), size, size, colours[i], "disc"});
  return frames;
}

Scene::Scene(const std::string& name) : folder(name) {
  // The folder member is constructed after services, so it can be handed over only here in the
  // body.
  services.useFolder(folder);
  services.shell.pos = {1, "unit", 4, 2, 3};
  services.bar.page = page;
  app.stage().setColor(0x404040);
  page->setY(70);
  // Added first, so the white sheet stays behind the exercises that tests add later.
  page->addChild(engine::Quad::create(1024, 582, 0xFFFFFF));
  app.stage().addChild(page);
}

std::string Scene::objectFolder() const { return ebook::ExerciseBase::objectFolder(services.shell.pos); }

void Scene::tapPage(double x, double y) {
  engine::Point p = page->localToGlobal({x, y});
  app.tap(p.x, p.y);
}

void Scene::tapCentre(const engine::DisplayObject& object) {
  engine::Rect b = object.getBounds(nullptr);
  app.tap(b.x + b.width / 2, b.y + b.height / 2);
}

}  // namespace interactive_testing
