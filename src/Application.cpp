#include "Application.hpp"

#include <malloc.h>

#include <cmath>

#include "Main.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Stage.hpp"
#include "engine/host/Host.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

int Application::screenWidth = 0;
int Application::screenHeight = 0;
StageResolution Application::resolution;
std::string Application::applicationDirectory;
std::string Application::publisherName;
std::string Application::bookName;
std::string Application::_runningOS;

namespace {
int makeEven(int n) { return (n % 2 != 0) ? n + 1 : n; }
double round4(double v) { return std::floor(v * 10000 + 0.5) / 10000; }
}  // namespace

StageResolution Application::computeResolution(int width, int height) {
  return computeResolution(width, height, screenWidth, screenHeight);
}

StageResolution Application::computeResolution(int W, int H, int fullW, int fullH) {
  StageResolution::Record r;
  if (W <= 0 || H <= 0) {
    r.viewportWidth = WIDTH;
    r.viewportHeight = HEIGHT;
    r.stageWidth = WIDTH;
    r.stageHeight = HEIGHT;
    return StageResolution(r, maxWidth, maxHeight);
  }
  const double ratioHW = static_cast<double>(H) / W;
  int vw = 0, vh = 0;
  double x = 0, y = 0;
  auto centre = [&] {
    x = (W - vw) / 2.0;
    y = (H - vh) / 2.0;
  };
  if (ratioHW < ratio) {
    if (H >= maxHeight) {
      vw = maxWidth;
      vh = maxHeight;
    } else {
      vh = H;
      vw = static_cast<int>(H / ratio);
    }
    vw = makeEven(vw);
    vh = makeEven(vh);
    centre();
  } else if (ratioHW == ratio) {
    if (H > maxHeight || W > maxWidth) {
      vw = maxWidth;
      vh = maxHeight;
      centre();
    } else {
      vw = W;
      vh = H;
    }
  } else {
    if (W >= maxWidth) {
      vw = maxWidth;
      vh = maxHeight;
    } else {
      vw = W;
      vh = static_cast<int>(W * ratio);
    }
    vh = makeEven(vh);
    centre();
  }

  if (fullW > maxWidth && fullH > maxHeight) {
    // The large stage: the viewport comes from the full-screen size.
    r.stageWidth = maxWidth;
    r.stageHeight = maxHeight;
    if (ratioHW < ratio) {
      vh = fullH;
      vw = static_cast<int>(fullH / ratio + 0.5);
      vw = makeEven(vw);
      vh = makeEven(vh);
      x = (fullW - vw) / 2.0;
      y = 0;
      r.scale = round4(static_cast<double>(vh) / maxHeight);
    } else if (ratioHW == ratio) {
      vw = makeEven(fullW);
      vh = makeEven(fullH);
      x = y = 0;
      r.scale = round4(static_cast<double>(vh) / maxHeight);
    } else {
      vw = fullW;
      vh = static_cast<int>(fullW * ratio + 0.5);
      vw = makeEven(vw);
      vh = makeEven(vh);
      x = 0;
      y = (fullH - vh) / 2.0;
      r.scale = round4(static_cast<double>(vw) / maxWidth);
    }
  } else {
    r.stageWidth = WIDTH;
    r.stageHeight = HEIGHT;
    r.scale = 1;
  }
  r.x = x;
  r.y = y;
  r.viewportWidth = vw;
  r.viewportHeight = vh;
  return StageResolution(r, maxWidth, maxHeight);
}

Application::Application(engine::Runtime& runtime, int screenW, int screenH) : _runtime(runtime) {
#ifdef __GLIBC__
  // Large blocks (decoded pictures, sound tracks) straight from the system and back to
  // it when freed. Left to itself the allocator raises this threshold to the largest
  // block freed so far, so later large blocks come from its heaps, where what is freed
  // after a page's trim stays resident: a long session kept about 30 MB for every
  // video page it had opened.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  engine::Host& host = engine::Host::instance();
  _runningOS = Tools::getOS();
  Tools::setPublisherAndAppName();
  // Only an Android host asks for access to the documents folder first; the hosts this
  // program runs on have it already, so the start goes straight on.
  if (Tools::getRuntimeOS() == "AND") engine::trace("Application, storage access assumed granted");

  applicationDirectory = host.applicationDirectory();
  engine::trace("applicationDirectory : ", applicationDirectory);
  host.setKeepAwake(true);
  host.setFullScreen(true);

  screenWidth = screenW;
  screenHeight = screenH;
  engine::trace("Screen Resolution : ", screenWidth, "x", screenHeight);

  resolution = computeResolution(screenWidth, screenHeight);
  engine::trace("Application Resolution : ", resolution.viewportWidth(), "x", resolution.viewportHeight());
  engine::trace(resolution.toString());

  applyResolution(resolution);
  // The book's own white shows behind the start-up screen.
  _runtime.stage().setColor(0xFFFFFF);
  _root = Main::create();
  _runtime.stage().addChild(_root);
}

Application::~Application() {
  Main::shutdown();
  if (_root) {
    _root->removeFromParent();
    _root->dispose();
  }
  _root.reset();
}

void Application::applyResolution(const StageResolution& r) {
  _runtime.setViewport(engine::Rect(r.x(), r.y(), r.viewportWidth(), r.viewportHeight()));
  _runtime.stage().setStageSize(r.stageWidth(), r.stageHeight());
}

void Application::onResize(int width, int height) { applyResolution(computeResolution(width, height)); }

}  // namespace ebook
