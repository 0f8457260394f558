/*
 * Puts a full-layout message on the stage that names one broken file and offers a Quit button. The
 * static calls drive it: a caller gets a file path from blame(), show() shortens it, builds the
 * screen and adds it to the stage, and reset() takes it away. A file-level weak pointer remembers
 * the screen on display, and show() uses it to keep a second message from being stacked on the
 * first.
 */
#include "controls/AssetProblemScreen.hpp"

#include "Application.hpp"
#include "Main.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/host/Host.hpp"

namespace ebook {

namespace {
// Weak, so it does not keep the screen alive: once the last owner lets go, current() returns null
// and show() can put up a new message.
std::weak_ptr<AssetProblemScreen> gShown;

constexpr std::uint32_t kBlue = 0x2D6CB5;

engine::TextFieldPtr line(double y, double height, const std::string& text, double size, bool bold) {
  engine::TextFormat f;
  f.font = "Arial";
  f.size = size;
  f.bold = bold;
  f.color = 0x1A1A1A;
  auto t = engine::TextField::create(600, height, text, f);
  t->setWordWrap(true);
  t->setAutoScale(true);
  t->setPosition((Application::WIDTH - 600) / 2.0, y);
  t->setTouchable(false);
  return t;
}

// The file as a person finds it: inside the application folder, from there.
std::string shown(const std::string& file) {
  const std::string& app = Application::applicationDirectory;
  // The slash test keeps sibling folders apart: with the application in /opt/book,
  // /opt/book/assets/a.png becomes assets/a.png, while /opt/bookshop/a.png stays whole. The size
  // test makes sure that something is left after the slash.
  if (!app.empty() && file.size() > app.size() + 1 && file.compare(0, app.size(), app) == 0 && file[app.size()] == '/')
    return file.substr(app.size() + 1);
  return file;
}
}  // namespace

// Sets only the file text and the name; the children come from build(), which show() calls.
AssetProblemScreen::AssetProblemScreen(std::string file) : _file(std::move(file)) { setName(NAME); }

std::shared_ptr<AssetProblemScreen> AssetProblemScreen::current() { return gShown.lock(); }

void AssetProblemScreen::show(const std::string& file) {
  engine::trace("Shell, a file the book needs is missing or damaged: ", file);
  if (current()) return;
  auto screen = std::make_shared<AssetProblemScreen>(shown(file));
  screen->build();
  // Over everything the book shows, the layer of native videos (the intro) included,
  // laid out like the root.
  engine::Runtime* rt = engine::Runtime::current();
  // Without a runtime there is no stage: the new screen is dropped here and gShown stays unset, so
  // a later call tries again.
  if (!rt) return;
  // The children are placed in layout units, so the screen needs the root's scale and offset to
  // line up with the book. With no container or no parent it keeps its default placement.
  if (engine::DisplayObject* root = Main::mainContainer ? Main::mainContainer->parent() : nullptr) {
    screen->setScale(root->scaleX());
    screen->setPosition(root->x(), root->y());
  }
  rt->stage().addChild(screen);
  gShown = screen;
}

void AssetProblemScreen::reset() {
  if (auto s = current()) {
    s->removeFromParent();
    s->dispose();
  }
  gShown.reset();
}

std::string AssetProblemScreen::blame(const engine::AssetManager& assets, const std::string& folder, const std::string& name,
                                      const std::string& extension) {
  // The manager's own record wins; the fallback only composes a path, such as
  // folder/exit_button.xml for the name exit_button.
  std::string file = assets.problemFile(name);
  if (!file.empty()) return file;
  return folder + "/" + name + extension;
}

void AssetProblemScreen::build() {
  // The whole layout, so nothing under the message takes a touch.
  auto cover = engine::Quad::create(Application::WIDTH, Application::HEIGHT, 0xFFFFFF);
  cover->setName("assetProblem_cover");
  cover->setAlpha(0.92);
  addChild(cover);

  auto frame = engine::Quad::create(680, 320, kBlue);
  frame->setPosition((Application::WIDTH - 680) / 2.0, 200);
  addChild(frame);
  // The white panel is 8 points smaller each way than the blue quad and starts 4 lower, which
  // leaves a blue border 4 points wide on all sides.
  auto panel = engine::Quad::create(672, 312, 0xFFFFFF);
  panel->setPosition((Application::WIDTH - 672) / 2.0, 204);
  addChild(panel);

  auto headline = line(225, 50, HEADLINE, 26, true);
  headline->setName("assetProblem_headline");
  addChild(headline);
  auto fileLine = line(285, 80, _file, 22, false);
  fileLine->setName("assetProblem_file");
  addChild(fileLine);
  auto advice = line(370, 40, ADVICE, 22, false);
  advice->setName("assetProblem_advice");
  addChild(advice);

  // kBlue holds colour bits only, so the opaque alpha byte is added for the texture.
  _quit = engine::Button::create(engine::Texture::fromColor(180, 56, 0xFF000000u | kBlue));
  _quit->setName(QUIT_BUTTON);
  engine::TextFormat f;
  f.font = "Arial";
  f.size = 26;
  f.bold = true;
  f.color = 0xFFFFFF;
  auto label = engine::TextField::create(180, 56, "Quit", f);
  label->setTouchable(false);
  _quit->setLabel(label);
  _quit->setPosition((Application::WIDTH - 180) / 2.0, 430);
  _quit->setUseHandCursor(true);
  _quit->addEventListener(engine::Event::TRIGGERED, [](engine::Event&) {
    engine::trace("Shell, Quit pressed on the missing-file message");
    engine::Host::instance().exit(1);
  });
  addChild(_quit);
}

}  // namespace ebook
