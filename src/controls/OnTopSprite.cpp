/*
 * Carries overlay panels for the layer it belongs to, one slot per kind. The add functions fill a
 * slot and make the same object a child, so each panel is held both by its slot and by the display
 * list. Most panels start hidden and are made visible by other code through the accessors.
 * exUnload() empties the slots for reuse, and unload() goes on to release the layer itself.
 */
#include "controls/OnTopSprite.hpp"

#include "Main.hpp"
#include "base/Guard.hpp"
#include "components/GrammarReference.hpp"
#include "components/Notification.hpp"
#include "components/ShowText.hpp"
#include "components/Wordlist.hpp"
#include "controls/loader/Loader.hpp"
#include "controls/loadingScreen/LoadingScreen.hpp"
#include "engine/core/Trace.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

OnTopSprite::OnTopSprite(double x, double y) {
  setName("OnTopSprite");
  setPosition(x, y);
}

// The parent is tested at the time of the call, so the layer must already be a child of Main for
// the banner to move down; attaching it later does not shift a banner that exists.
std::shared_ptr<Notification> OnTopSprite::addNotification(const nlohmann::json& kinds, const std::string& text, double x,
                                                           double y, double width, double height, const std::string& font,
                                                           double fontSize, std::uint32_t colour, bool bold,
                                                           const std::string& hAlign, const std::string& vAlign) {
  _notification = std::make_shared<Notification>(kinds, text, x, y, width, height, font, fontSize, colour, bold, hAlign, vAlign);
  _notification->setVisible(false);
  addChild(_notification);
  if (dynamic_cast<Main*>(parent())) _notification->setY(_notification->y() + Main::TopBarHeight);
  return _notification;
}

std::shared_ptr<Wordlist> OnTopSprite::addWordlist() {
  _wordlist = std::make_shared<Wordlist>();
  _wordlist->setVisible(false);
  addChild(_wordlist);
  return _wordlist;
}

// Unlike the other panels made here, the loader is not hidden when it is added.
std::shared_ptr<Loader> OnTopSprite::addLoader(std::function<void()> onComplete) {
  _loader = Loader::create(std::move(onComplete));
  addChild(_loader);
  return _loader;
}

std::shared_ptr<LoadingScreen> OnTopSprite::addLoadingScreen(const std::string& text) {
  _loadingScreen = LoadingScreen::create(text);
  _loadingScreen->setVisible(false);
  _loadingScreen->setAlpha(0.96);
  addChild(_loadingScreen);
  return _loadingScreen;
}

// A null panel is ignored and leaves the slot as it was.
void OnTopSprite::addShowText(std::shared_ptr<ShowText> panel) {
  if (!panel) return;
  _showText = std::move(panel);
  _showText->setVisible(false);
  addChild(_showText);
}

void OnTopSprite::addGrammarRef(std::shared_ptr<GrammarReference> panel) {
  if (!panel) return;
  _grammarRef = std::move(panel);
  _grammarRef->setVisible(false);
  addChild(_grammarRef);
}

// Goes in at index 0, beneath the children already on the layer, and its visibility is left as the
// caller set it.
void OnTopSprite::addTapescript(std::shared_ptr<engine::Image> image) {
  if (!image) return;
  _tapescript = std::move(image);
  addChildAt(_tapescript, 0);
}

// Each panel is unloaded before its slot is cleared, since the slot is what the call goes through;
// empty panel slots are skipped.
void OnTopSprite::exUnload() {
  if (_notification) _notification->unload();
  _notification.reset();
  if (_wordlist) _wordlist->unload();
  _wordlist.reset();
  if (_loader) _loader->unload();
  _loader.reset();
  if (_showText) _showText->unload();
  _showText.reset();
  if (_grammarRef) _grammarRef->unload();
  _grammarRef.reset();
  Dispose::image(_tapescript, true);
  _tapescript.reset();
}

void OnTopSprite::unload() {
  // Holds the layer until this function returns, even if the disposal below drops its other
  // owners; the error trace still reads name(). If no shared pointer owns the layer, keep is null
  // and the sprite disposal is skipped.
  auto keep = weak_from_this().lock();
  guarded("OnTopSprite unload", [&] {
    exUnload();
    if (_loadingScreen) _loadingScreen->unload();
    _loadingScreen.reset();
    if (keep) Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(keep));
  }, [&] {
    engine::trace(name(), ", unload error.");
  });
}

}  // namespace ebook
