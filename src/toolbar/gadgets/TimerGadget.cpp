/*
 * Runs a countdown from the minutes and seconds shown on its face and rings when the time is up.
 * start() reads the two counters into totalSeconds and makes a fresh one-second timer; tick()
 * takes a second off and writes the rest back into the counters, and end() plays the ring. The
 * counters therefore hold the state between runs: pause() merely stops the timer, and the next
 * start() goes on from what they show. setButtons() keeps the buttons and arrows in step with
 * whether a countdown is running.
 */
#include "toolbar/gadgets/TimerGadget.hpp"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/display/Image.hpp"
#include "toolbar/ToolbarMain.hpp"
#include "toolbar/core/ButtonConfig.hpp"
#include "toolbar/core/ToolbarArt.hpp"

namespace ebook::toolbar {

namespace {

// A missing or null configuration entry gives the plain title "Timer".
std::string timerTitle() {
  auto& map = ToolbarMain::configuration();
  auto it = map.find(ButtonConfig::TOOL_TIMER);
  return it != map.end() && it->second ? it->second->tooltipCaption : "Timer";
}

// Low byte first, the order a WAV file needs: 0x1234 is stored as 34 12. put32 builds on this by
// writing its low half first.
void put16(std::vector<std::uint8_t>& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<std::uint8_t>& b, unsigned v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// The ring: three short bell strokes, made here as a small WAV, since the toolbar's
// sounds belong to the program and not to the book's folder.
std::vector<std::uint8_t> ringWav() {
  const unsigned rate = 22050;
  const double strokeSeconds = 0.35;
  const int strokes = 3;
  // The product 23152.5 is cut down to 23152 samples.
  const unsigned frames = static_cast<unsigned>(rate * strokeSeconds * strokes);
  std::vector<std::uint8_t> b;
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts what follows this field: 36 bytes of headers and two bytes a sample, here
  // 36 + 46304 = 46340.
  put32(b, 36 + frames * 2);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  // The format block is 16 bytes long and describes uncompressed mono sound with 16 bits a sample.
  // The byte rate and the 2-byte block size below follow from that, so a change of channels or
  // sample width must change them and the data sizes too.
  put32(b, 16);
  put16(b, 1);
  put16(b, 1);
  put32(b, rate);
  put32(b, rate * 2);
  put16(b, 2);
  put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put32(b, frames * 2);
  for (unsigned i = 0; i < frames; ++i) {
    // The remainder starts again from 0 at each stroke, which brings the envelope back to 1 and
    // makes the next stroke sound.
    double t = std::fmod(static_cast<double>(i) / rate, strokeSeconds);
    double envelope = std::exp(-t * 9);
    double v = envelope * (0.6 * std::sin(2 * engine::kPi * 1320 * t) + 0.3 * std::sin(2 * engine::kPi * 2640 * t));
    // The two sine parts add up to at most 0.9, so a sample stays within 18000 either way and fits
    // 16 signed bits.
    int s = static_cast<int>(std::lround(v * 20000));
    // Going through the signed and then the unsigned 16-bit type keeps the two's complement bits:
    // -1 is written as FF FF.
    put16(b, static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(s))));
  }
  return b;
}

}  // namespace

TimerGadget::TimerGadget(const engine::Rect& rect) : ABaseGadget(rect, timerTitle(), 0x00FF00, 30, true, false, false) {
  setName("Toolbar Timer Gadget");
  gadgetType = "";
  _background = _createSelectedWindowBorder(0x00AA00, false);
  _background->setName("background");
  _border = _createSelectedWindowBorder(0x000000, true);
  _border->setName("border");
  selectedContent()->addChild(_background);
  selectedContent()->addChild(_border);

  const ToolbarArt* art = ToolbarMain::instance().art();
  _face = std::make_shared<engine::Sprite>();
  _face->setName("face");
  auto facePicture = engine::Image::create(art ? art->picture(ToolbarArt::TIMER_FACE) : nullptr);
  _face->addChild(facePicture);
  minutesDisplay = std::make_shared<TimerCounter>(false);
  minutesDisplay->maxValue = 59;
  minutesDisplay->setName("minutes");
  _face->addChild(minutesDisplay);
  engine::TextFormat f;
  f.font = "Arial";
  f.size = 60;
  f.color = 0x000000;
  f.bold = true;
  auto colon = engine::TextField::create(50, 80, ":", f);
  colon->setName("colon");
  colon->setPosition(83, -8);
  colon->setTouchable(false);
  _face->addChild(colon);
  secondsDisplay = std::make_shared<TimerCounter>(true);
  secondsDisplay->maxValue = 59;
  secondsDisplay->setName("seconds");
  secondsDisplay->setX(112);
  _face->addChild(secondsDisplay);
  auto makeButton = [&](const char* name, const char* picture, double x) {
    auto b = engine::Button::create(art ? art->picture(picture) : nullptr);
    b->setName(name);
    b->setScale(0.8);
    b->setPosition(x, 80);
    _face->addChild(b);
    return b;
  };
  _start = makeButton("start", ToolbarArt::TIMER_START, 10);
  _pause = makeButton("pause", ToolbarArt::TIMER_PAUSE, 78);
  _reset = makeButton("reset", ToolbarArt::TIMER_RESET, 146);
  _start->addEventListener(engine::Event::TRIGGERED, "TimerGadget", [this](engine::Event& e) {
    e.stopPropagation();
    start();
  });
  _pause->addEventListener(engine::Event::TRIGGERED, "TimerGadget", [this](engine::Event& e) {
    e.stopPropagation();
    pause();
  });
  _reset->addEventListener(engine::Event::TRIGGERED, "TimerGadget", [this](engine::Event& e) {
    e.stopPropagation();
    reset();
  });
  addChild(_face);
  _start->setEnabled(true);
  _pause->setEnabled(false);
  _reset->setEnabled(true);
  _soundClass = engine::Sound::fromMemory(ringWav(), "timer ring");
}

// The timer's listeners hold a bare pointer to this gadget, so it must not go on ticking once the
// gadget is gone.
TimerGadget::~TimerGadget() {
  if (_countdown) _countdown->stop();
}

// While a countdown runs, Pause is the one control enabled; the arrows are locked because tick()
// overwrites the counters.
void TimerGadget::setButtons(bool isRunning) {
  _start->setEnabled(!isRunning);
  _pause->setEnabled(isRunning);
  _reset->setEnabled(!isRunning);
  minutesDisplay->enableButtons(!isRunning);
  secondsDisplay->enableButtons(!isRunning);
}

void TimerGadget::start() {
  if (isDisposed()) return;
  setButtons(true);
  minutes = static_cast<unsigned>(std::strtoul(minutesDisplay->text().c_str(), nullptr, 10));
  seconds = static_cast<unsigned>(std::strtoul(secondsDisplay->text().c_str(), nullptr, 10));
  totalSeconds = minutes * 60 + seconds;
  // The former timer is silenced before it is replaced; otherwise a restart could leave two timers
  // counting down the same totalSeconds.
  if (_countdown) {
    _countdown->stop();
    _countdown->removeEventListeners();
  }
  // 01:30 gives 90 ticks of one second, after which the complete event leads to end().
  _countdown = engine::Timer::create(1000, static_cast<int>(totalSeconds));
  _countdown->addEventListener(engine::Event::TIMER, [this](engine::Event&) { tick(); });
  _countdown->addEventListener(engine::Event::TIMER_COMPLETE, [this](engine::Event&) { end(); });
  _countdown->start();
}

// totalSeconds is unsigned, so the check for 0 keeps the subtraction from wrapping round to a huge
// number. A tick at 60 leaves 59 and shows 00:59.
void TimerGadget::tick() {
  if (totalSeconds == 0) return;
  --totalSeconds;
  minutesDisplay->setText(TimerCounter::twoDigits(totalSeconds / 60));
  secondsDisplay->setText(TimerCounter::twoDigits(totalSeconds % 60));
}

void TimerGadget::end() {
  // The channel is kept so that dispose() can cut off a ring that is still sounding.
  if (_soundClass) _ringChannel = _soundClass->play();
  setButtons(false);
}

// The time left is already in the counters. The part of a second that had passed is not kept,
// since start() makes a timer with a full second ahead of it.
void TimerGadget::pause() {
  if (_countdown) _countdown->stop();
  setButtons(false);
}

// This changes the counters and not totalSeconds, so during a countdown the next tick would write
// the old time back; setButtons() disables the button for that time.
void TimerGadget::reset() {
  minutesDisplay->setText("00");
  secondsDisplay->setText("00");
}

// One background serves both states, so it is put into the content about to be shown, with the
// border added when selected. This is done before the base class handles the change.
void TimerGadget::selectGadget(bool selected) {
  if (isDisposed()) return;
  if (selected) {
    selectedContent()->removeChildren();
    selectedContent()->addChild(_background);
    selectedContent()->addChild(_border);
  } else {
    normalContent()->removeChildren();
    normalContent()->addChild(_background);
  }
  ABaseGadget::selectGadget(selected);
}

void TimerGadget::_onHeaderButtonTriggered(const std::string& /*buttonName*/) { ToolbarMain::instance().showTimer(false); }

// The timer and the ring are stopped before the base class takes the gadget apart, so no tick
// reaches disposed counters. Clearing _countdown leaves the destructor nothing to stop.
void TimerGadget::dispose() {
  if (_countdown) {
    _countdown->stop();
    _countdown->removeEventListeners();
    _countdown.reset();
  }
  if (_ringChannel) _ringChannel->stop();
  ABaseGadget::dispose();
}

}  // namespace ebook::toolbar
