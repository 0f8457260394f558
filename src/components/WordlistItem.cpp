/*
 * Makes one row of the list and answers its buttons: each half has a recording, a number and a
 * text, and the English half also has a picture button. A press first calls the overlay's
 * leaveRow, which clears what another row left on view, and only then records this row as the
 * current one. The glow on a button doubles as state, since whether a picture is on view is read
 * from its filter. Presses do nothing once the row is unloaded or its overlay is gone.
 */
#include "components/WordlistItem.hpp"

#include "base/Guard.hpp"
#include "components/Wordlist.hpp"
#include "components/WordSearchAssets.hpp"
#include "components/WordlistAssets.hpp"
#include "engine/core/Trace.hpp"
#include "engine/display/Filter.hpp"
#include "engine/host/Host.hpp"
#include "utilities/Dispose.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

namespace {
using A = WordlistAssets;

engine::TextFormat textFormat(bool bold, std::uint32_t colour) {
  engine::TextFormat f;
  f.font = "Arial";
  f.size = 18;
  f.bold = bold;
  f.color = colour;
  f.hAlign = engine::HAlign::Left;
  f.vAlign = engine::VAlign::Top;
  return f;
}

// Reads the overlay's shared atlas, so rows have to be made after Wordlist has set it.
engine::TexturePtr atlasTexture(const char* name) {
  return Wordlist::frameAtlas ? Wordlist::frameAtlas->getTexture(name) : nullptr;
}

// Off has to mean no filter at all, because imageGlows and soundGlows only test whether one is
// there.
void glow(engine::DisplayObject& o, bool on) {
  if (on) o.setFilter(std::make_shared<engine::GlowFilter>(WordlistItem::GLOW_COLOUR, 1, 15));
  else o.setFilter(nullptr);
}
}  // namespace

// The data is moved into the member, so the body must read _data and no longer the parameter.
WordlistItem::WordlistItem(int number, WordlistItemData data, const std::shared_ptr<Wordlist>& overlay,
                           engine::TexturePtr transparent)
    : _number(number), _data(std::move(data)), _overlay(overlay), _transparent(std::move(transparent)) {
  setName("components.Wordlist.WordlistItem_" + std::to_string(number));
  auto texts = [&](const std::string& text, double x, bool bold, std::uint32_t colour) {
    // Starts 20 high and grows downwards when a long text wraps at 180 points, which makes the row
    // taller in the pane.
    auto t = engine::TextField::create(A::ROW_TEXT_WIDTH, 20, text, textFormat(bold, colour));
    t->setWordWrap(true);
    t->setAutoSize(engine::AutoSize::Vertical);
    t->setTouchable(false);
    // A single line stands level with the buttons beside it.
    t->setPosition(x, 7);
    addChild(t);
    return t;
  };
  auto button = [&](const char* texture, double x) {
    auto b = engine::Button::create(atlasTexture(texture));
    b->setPosition(x, 0);
    b->setUseHandCursor(true);
    addChild(b);
    return b;
  };

  _sound = button("audio", A::ROW_SOUND_X);
  _sound->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { soundPressed(1); });
  _number1 = makeNumberButton(A::ROW_NUMBER_X);
  _number1->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { numberPressed(true); });
  _english = texts(_data.word, A::ROW_TEXT_X, true, SHOWN_COLOUR);
  _image = button("show_image", A::ROW_IMAGE_X);
  _image->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { imagePressed(); });
  // A word without a picture keeps its button, merely hidden, so the other code need not treat
  // such rows differently.
  _image->setVisible(!_data.image.empty());
  _sound2 = button("audio", A::ROW_SOUND2_X);
  _sound2->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { soundPressed(2); });
  _number2 = makeNumberButton(A::ROW_NUMBER2_X);
  _number2->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { numberPressed(false); });
  _greek = texts(_data.translation, A::ROW_TEXT2_X, false, 0x000000);
  // Matches the first looks of the overlay's show and hide buttons. It calls setSide directly
  // because showEnglish and showGreek would also make this row the current one.
  setSide(true, true);
  setSide(false, false);
}

// The label scales down so that longer numbers fit the 36 point square, and it ignores touches so
// that they reach the button. setSide later finds it through the button to recolour it.
std::shared_ptr<engine::Button> WordlistItem::makeNumberButton(double x) {
  auto b = engine::Button::create(atlasTexture("button_active"));
  engine::TextFormat f;
  f.font = "Arial Black";
  f.size = 18;
  f.color = SHOWN_COLOUR;
  auto label = engine::TextField::create(A::BUTTON_SIZE, A::BUTTON_SIZE, std::to_string(_number), f);
  label->setAutoScale(true);
  label->setTouchable(false);
  b->setLabel(label);
  b->setPosition(x, 0);
  b->setUseHandCursor(true);
  addChild(b);
  return b;
}

// Hides the text but leaves the number button in place, as that button is the way to bring the
// text back. If the atlas is gone, the button keeps its look and only the label changes colour.
void WordlistItem::setSide(bool english, bool show) {
  auto& text = english ? _english : _greek;
  auto& button = english ? _number1 : _number2;
  if (text) text->setVisible(show);
  if (!button) return;
  auto look = atlasTexture(show ? "button_active" : "button_inactive");
  if (look) {
    button->setUpState(look);
    button->setDownState(look);
  }
  if (auto label = std::dynamic_pointer_cast<engine::TextField>(button->label()))
    label->setColor(show ? SHOWN_COLOUR : HIDDEN_COLOUR);
}

bool WordlistItem::englishShown() const { return _english && _english->visible(); }
bool WordlistItem::greekShown() const { return _greek && _greek->visible(); }

// Called by the overlay's pass over the rows; unlike a press it does not call leaveRow, so the
// picture on view stays.
void WordlistItem::showEnglish(bool show) {
  setSide(true, show);
  if (auto o = overlay()) o->currentItem = _number;
}

void WordlistItem::showGreek(bool show) {
  setSide(false, show);
  if (auto o = overlay()) o->currentItem = _number;
}

void WordlistItem::numberPressed(bool english) {
  auto o = overlay();
  if (!o || _unloaded) return;
  // Must come before currentItem is written: leaveRow compares the two numbers, and would find
  // them equal and clear nothing.
  o->leaveRow(_number);
  // Flips one half only, working from what is visible now, so it also follows on from the
  // overlay's show and hide buttons.
  setSide(english, !(english ? englishShown() : greekShown()));
  o->currentItem = _number;
}

void WordlistItem::imagePressed() {
  auto o = overlay();
  if (!o || _unloaded) return;
  o->leaveRow(_number);
  // Leaving another row has already removed every glow, so a first press here shows the picture
  // and a second one empties the view. If row 3 is on view and row 5 is pressed, row 3 loses its
  // glow and row 5 takes over.
  if (!imageGlows()) {
    WordSearchAssets::setTexture(Wordlist::imgExample, _data.image, o->pageUnitType().text(), std::to_string(o->pageUnitNo()));
    glow(*_image, true);
  } else {
    o->emptyView();
    removeImageGlow();
  }
  o->currentItem = _number;
}

void WordlistItem::soundPressed(int which) {
  auto o = overlay();
  if (!o || _unloaded) return;
  o->leaveRow(_number);
  // Written before the file is looked for, so a press counts as using this row even when there is
  // no recording.
  o->currentItem = _number;
  const std::string& file = which == 1 ? _data.sound : _data.sound2;
  if (file.empty()) return;
  const std::string path = Tools::append2AppURL(o->recordingPath(file));
  if (!engine::Host::instance().fileExists(path)) {
    engine::trace("WordlistItem, no recording ", o->recordingPath(file));
    return;
  }
  // The first press adds an empty entry and loads into it, and later presses reuse the sound. A
  // failed load leaves the entry null, so the next press tries again.
  auto& sound = _recordings[path];
  if (!sound) sound = engine::Sound::fromFile(path);
  if (!sound) return;
  auto channel = sound->play();
  if (!channel) return;
  // Kept so that unload can stop the playback.
  _channel = channel;
  auto& button = which == 1 ? _sound : _sound2;
  glow(*button, true);
  // Weak references let the sound end after the row is gone without touching a dead button. The
  // channel is held weakly too, since a listener owning its own channel would keep it alive.
  std::weak_ptr<engine::Button> weakButton = button;
  std::weak_ptr<engine::SoundChannel> weakChannel = channel;
  channel->addEventListener(engine::Event::SOUND_COMPLETE, [weakButton, weakChannel](engine::Event&) {
    if (auto b = weakButton.lock()) glow(*b, false);
    if (auto c = weakChannel.lock()) c->removeEventListeners();
  });
}

void WordlistItem::removeImageGlow() {
  if (_image) glow(*_image, false);
}

bool WordlistItem::imageGlows() const { return _image && _image->filter() != nullptr; }

bool WordlistItem::soundGlows(int which) const {
  const auto& b = which == 1 ? _sound : _sound2;
  return b && b->filter() != nullptr;
}

void WordlistItem::unload() {
  if (_unloaded) return;
  _unloaded = true;
  // Removing the row from its parent may drop the last other reference, so this one holds it until
  // the end.
  auto keep = weak_from_this().lock();
  guarded("WordlistItem unload", [&] {
    if (_channel) {
      // Listeners go before the stop, so that stopping cannot run the completion handler in the
      // middle of the release.
      _channel->removeEventListeners();
      _channel->stop();
    }
    _channel.reset();
    // The recordings are closed only after the channel playing from them has been stopped.
    for (auto& [path, sound] : _recordings)
      if (sound) sound->close();
    _recordings.clear();
    for (auto* b : {&_sound, &_number1, &_image, &_sound2, &_number2}) {
      Dispose::button(*b);
      b->reset();
    }
    Dispose::displayObj(_english);
    Dispose::displayObj(_greek);
    _english.reset();
    _greek.reset();
    Dispose::texture(_transparent);
    _transparent.reset();
    removeFromParent();
    dispose();
  }, [&] {
    engine::trace(name(), ", unload error.");
  });
}

}  // namespace ebook
