/*
 * Routes what exercises ask of the program to the home container, the open page, the navigation
 * bar and Tools. The four adapter classes keep no pointer to their targets but look them up during
 * the call, so a bar or page that has been replaced is picked up by the next call. Where the
 * container, page, bar or button is missing, a command does nothing and a query gives a neutral
 * value. The accessors at the end hand out an installed replacement if there is one, otherwise the
 * adapter.
 */
#include "exercises/ExerciseBaseServices.hpp"

#include "Application.hpp"
#include "Main.hpp"
#include "components/GrammarReference.hpp"
#include "components/MyVideoPlayer.hpp"
#include "components/Notification.hpp"
#include "components/ShowText.hpp"
#include "controls/OnTopSprite.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "exercises/ExerciseBase.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/ScreenContext.hpp"
#include "unitTypes/UnitTypeBase.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

namespace {
std::shared_ptr<UnitTypeBase> openPage() { return ScreenContext::openPage(); }

// Null without a home container or without a bar in it. The pointer is not owned, so callers fetch
// it again in every call and do not store it.
NaviBar* naviBarOfBook() { return Main::homeContainer ? Main::homeContainer->naviBar.get() : nullptr; }

// The program's own implementation over the shell's classes.
class ShellServices : public ExerciseShell {
 public:
  ExercisePosition position() const override {
    ExercisePosition p;
    // Without a home container the defaults of ExercisePosition stand: book 1, UNIT, unit 1, part
    // 1, object 1.
    if (auto home = Main::homeContainer) {
      p.bookNo = home->bookNo;
      p.unitType = home->unitType;
      p.unitNo = home->unitNo;
      p.partNo = home->partNo;
      p.objNo = home->objNo;
    }
    return p;
  }
  std::string applicationDirectory() const override { return Application::applicationDirectory; }

  void addNotification(const NotificationRequest& r) override {
    if (!Main::onTopSprite) return;
    Main::onTopSprite->addNotification(r.kinds, r.text, r.x, r.y, r.width, r.height, r.font, r.fontSize, r.color, r.bold,
                                       r.hAlign, r.vAlign);
  }
  bool hasNotification() const override { return Main::onTopSprite && Main::onTopSprite->notification(); }
  void showNotification() override {
    // hasNotification() has tested both the layer and its banner, so neither pointer in this chain
    // is null.
    if (hasNotification()) Main::onTopSprite->notification()->showNotification();
  }
  void clearGlobalOverlay() override {
    if (Main::onTopSprite) Main::onTopSprite->exUnload();
  }

  engine::DisplayObjectPtr makeShowText(engine::TexturePtr picture) override {
    return std::make_shared<ShowText>(std::move(picture));
  }
  engine::DisplayObjectPtr makeGrammarRef(engine::TexturePtr picture) override {
    return std::make_shared<GrammarReference>(std::move(picture));
  }
  // The two panel types are released through their own unload(); another display object is just
  // taken off its parent. A null panel fails both casts and the last test, so nothing happens.
  void unloadPanel(const engine::DisplayObjectPtr& panel) override {
    if (auto s = std::dynamic_pointer_cast<ShowText>(panel))
      s->unload();
    else if (auto g = std::dynamic_pointer_cast<GrammarReference>(panel))
      g->unload();
    else if (panel)
      panel->removeFromParent(true);
  }
  // The cast gives null for a panel of another type, so pass what makeShowText() returned. Without
  // an open page, or without its overlay layer, the panel is not handed on and stays with the
  // caller.
  void addShowTextToPage(const engine::DisplayObjectPtr& panel) override {
    auto page = openPage();
    if (page && page->onTopSprite) page->onTopSprite->addShowText(std::dynamic_pointer_cast<ShowText>(panel));
  }
  void addGrammarRefToPage(const engine::DisplayObjectPtr& panel) override {
    auto page = openPage();
    if (page && page->onTopSprite) page->onTopSprite->addGrammarRef(std::dynamic_pointer_cast<GrammarReference>(panel));
  }
  int pageExerciseCount() const override {
    auto page = openPage();
    return page ? page->childrenEx : 0;
  }
  engine::DisplayObjectPtr pageLastExercise() const override {
    auto page = openPage();
    return page ? std::static_pointer_cast<engine::DisplayObject>(page->exercise) : nullptr;
  }
  std::string currentScreenID() const override {
    return Main::homeContainer ? Main::homeContainer->currentScreenID : std::string();
  }
};

// The book's navigation bar: its buttons, its video slot and its check and show-all
// buttons.
class ShellNaviBar : public ExerciseNaviBar {
 public:
  // Maps a button to its slot in the bar; the slot may be empty, so callers test the result. A new
  // Button value needs a case here: without one it ends at the final return, and the four button
  // methods below treat it as missing.
  static std::shared_ptr<NaviBarButton> buttonOf(NaviBar& bar, Button button) {
    switch (button) {
      case Button::ShowText:
        return bar.naviBar_showText;
      case Button::Grammar:
        return bar.naviBar_grammar;
      case Button::Video:
        return bar.naviBar_video;
      case Button::Check:
        return bar.naviBar_check;
      case Button::ShowAll:
        return bar.naviBar_showAll;
      case Button::Wordlist:
        return bar.naviBar_wordlist;
      case Button::PrevInternal:
        return bar.naviBar_prevInt;
      case Button::NextInternal:
        return bar.naviBar_nextInt;
    }
    return nullptr;
  }
  void setButtonState(Button button, ButtonState state) override {
    NaviBar* bar = naviBarOfBook();
    if (auto b = bar ? buttonOf(*bar, button) : nullptr) b->setState(state);
  }
  std::optional<ButtonState> buttonState(Button button) const override {
    NaviBar* bar = naviBarOfBook();
    auto b = bar ? buttonOf(*bar, button) : nullptr;
    // None can also come from the button itself, since stateValue() is optional too.
    return b ? b->stateValue() : std::nullopt;
  }
  void setButtonVisible(Button button, bool shown) override {
    NaviBar* bar = naviBarOfBook();
    if (auto b = bar ? buttonOf(*bar, button) : nullptr) b->setClipVisible(shown);
  }
  bool buttonVisible(Button button) const override {
    NaviBar* bar = naviBarOfBook();
    auto b = bar ? buttonOf(*bar, button) : nullptr;
    // False stands for a hidden button as well as for a missing one.
    return b && b->clipVisible();
  }
  void setVideoXML(std::shared_ptr<pugi::xml_document> description) override {
    if (NaviBar* bar = naviBarOfBook()) bar->videoXML = std::move(description);
  }
  bool hasVideoPlayer() const override {
    NaviBar* bar = naviBarOfBook();
    return bar && bar->videoPlayer;
  }
  void unloadVideoPlayer() override {
    NaviBar* bar = naviBarOfBook();
    if (!bar || !bar->videoPlayer) return;
    // unload() has to run while the bar still holds the player. The reset then empties the slot,
    // which makes hasVideoPlayer() false and lets a second call return at the test above.
    bar->videoPlayer->unload();
    bar->videoPlayer.reset();
  }
  void initShowAllButton() override {
    NaviBar* bar = naviBarOfBook();
    if (bar && bar->naviBar_showAll) bar->naviBar_showAll->initButton();
  }
  // The default arguments stand only in the interface, so a call through ExerciseNaviBar may leave
  // them out, while one on this class must give both.
  void handleCheckButton(bool skipBravo, bool traceable) override {
    NaviBar* bar = naviBarOfBook();
    if (bar && bar->naviBar_check) bar->naviBar_check->handleCheckButton(skipBravo, traceable);
  }
};

// The page audio player of the book's navigation bar.
class ShellAudioPlayer : public ExerciseAudioPlayer {
 public:
  // Null when either the bar or its player is missing; the methods below test for it before each
  // use.
  static AudioPlayer* player() {
    NaviBar* bar = naviBarOfBook();
    return bar ? bar->audioPlayer.get() : nullptr;
  }
  void enableAudio(engine::SoundPtr sound) override {
    if (auto* p = player()) p->enableAudio(std::move(sound));
  }
  void disableAudio() override {
    if (auto* p = player()) p->disableAudio();
  }
  void stopAudio() override {
    if (auto* p = player()) p->stopAudio();
  }
  // Changes visibility only. A caller that also wants playback ended calls stopAudio() as well.
  void hide() override {
    if (auto* p = player()) p->setVisible(false);
  }
  std::string state() const override {
    auto* p = player();
    // The same values as the interface's defaults: a missing player reads as a stopped one at
    // position 0.
    return p ? p->state() : std::string("isStopped");
  }
  double audioPosition() const override {
    auto* p = player();
    return p ? p->audioPosition() : 0;
  }
};

class ShellSounds : public ExerciseSounds {
 public:
  void playCorrectSound() override { Tools::playCorrectSound(); }
  void playWrongSound() override { Tools::playWrongSound(); }
};

ShellServices gShellServices;
ShellNaviBar gShellNaviBar;
ShellAudioPlayer gShellAudio;
ShellSounds gShellSounds;
// Replacements are borrowed, not owned: nothing here deletes them, so each must live until another
// install() takes its place.
ExerciseShell* gShell = nullptr;
ExerciseNaviBar* gNaviBar = nullptr;
ExerciseAudioPlayer* gAudio = nullptr;
ExerciseSounds* gSounds = nullptr;
}  // namespace

// A replacement shell that does not override this still reaches Tools::playBravo().
void ExerciseShell::playBravo() { Tools::playBravo(); }

// The choice is made on each call and for each service separately. With only a shell installed,
// shell() returns the replacement while the other three accessors still return the adapters. A
// reference kept from before an install() goes on naming the earlier object.
ExerciseShell& ExerciseBaseServices::shell() { return gShell ? *gShell : gShellServices; }
ExerciseNaviBar& ExerciseBaseServices::naviBar() { return gNaviBar ? *gNaviBar : gShellNaviBar; }
ExerciseAudioPlayer& ExerciseBaseServices::audioPlayer() { return gAudio ? *gAudio : gShellAudio; }
ExerciseSounds& ExerciseBaseServices::sounds() { return gSounds ? *gSounds : gShellSounds; }

// Sets all four together, and null means the program's own, not "leave as it is". After install(a,
// b, null, null), a call install(c, null, null, null) leaves c as the shell and puts the bar back
// to gShellNaviBar. To change one, read the set with installed() and pass the other three back.
void ExerciseBaseServices::install(ExerciseShell* shell, ExerciseNaviBar* naviBar, ExerciseAudioPlayer* audio,
                                   ExerciseSounds* sounds) {
  gShell = shell;
  gNaviBar = naviBar;
  gAudio = audio;
  gSounds = sounds;
}

// Gives the raw pointers, null where an adapter serves, so handing them to install() later
// restores exactly this set.
void ExerciseBaseServices::installed(ExerciseShell*& shell, ExerciseNaviBar*& naviBar, ExerciseAudioPlayer*& audio,
                                     ExerciseSounds*& sounds) {
  shell = gShell;
  naviBar = gNaviBar;
  audio = gAudio;
  sounds = gSounds;
}

}  // namespace ebook
