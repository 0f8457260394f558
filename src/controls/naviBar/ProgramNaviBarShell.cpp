/*
 * Carries out the bar's steps on the running program. The methods look up the open screen or page
 * through ScreenContext at the time of the call and keep nothing between calls, so they follow
 * whatever is open now. Loads, unloads and the exercise operations run inside guarded(), which
 * turns an exception into the answer false. Optional exercise operations are found by casting to a
 * capability class, while position and state are read from and written to the home container's
 * fields.
 */
#include "controls/naviBar/ProgramNaviBarShell.hpp"

#include <exception>
#include <set>

#include "Main.hpp"
#include "base/Guard.hpp"
#include "components/BravoBase.hpp"
#include "components/MyVideoPlayer.hpp"
#include "components/ShowText.hpp"
#include "components/GrammarReference.hpp"
#include "components/Wordlist.hpp"
#include "controls/OnTopSprite.hpp"
#include "controls/TopBar.hpp"
#include "controls/naviBar/NaviBar.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/ScoreBox.hpp"
#include "exercises/capabilities/AudioButtonsCapable.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/FreeWritingCapable.hpp"
#include "exercises/capabilities/PartsCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"
#include "screens/BookContainer.hpp"
#include "screens/HomeContainer.hpp"
#include "screens/PartContainer.hpp"
#include "screens/ScreenContext.hpp"
#include "screens/SectionContainer.hpp"
#include "screens/UnitContainer.hpp"
#include "unitTypes/UnitTypeBase.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

namespace {
// These pointers own nothing and are null when there is no such screen. Test them before use and
// fetch them again rather than storing them, since a load or unload can change what is open.
HomeContainer* home() { return ScreenContext::home(); }
BookContainer* book() { return ScreenContext::openBook().get(); }
SectionContainer* section() { return ScreenContext::openSection().get(); }
UnitContainer* unit() { return ScreenContext::openUnit().get(); }
PartContainer* part() { return ScreenContext::openPart().get(); }
UnitTypeBase* page() { return ScreenContext::openPage().get(); }

// Runs a step of a screen; a screen that throws counts as a step not done. The bar
// swallows what its screens throw; an exception's own text is still traced.
template <class Fn>
bool guarded(Fn&& fn) {
  // The qualified name is needed: plain guarded would find this one-argument template first. The
  // exception pointer can be null, and then nothing is traced here.
  return ebook::guarded("NaviBar step", std::forward<Fn>(fn), [](const std::exception* e) {
    if (e) engine::trace("NaviBar, step failed: ", e->what());
  });
}

// Lets the bar close a player through NaviBarVideo without knowing its class. unload() keeps the
// pointer, so the player object lives at least as long as this handle.
class PlayerHandle : public NaviBarVideo {
 public:
  explicit PlayerHandle(std::shared_ptr<MyVideoPlayer> player) : _player(std::move(player)) {}
  void unload() override {
    if (_player) _player->unload();
  }

 private:
  std::shared_ptr<MyVideoPlayer> _player;
};

// The listening exercises, whose audio buttons go back to idle when the page sound
// starts or a panel opens.
const std::set<std::string>& listeningKinds() {
  // Compared with className() letter for letter, so a renamed or additional listening exercise
  // needs its entry changed here too.
  static const std::set<std::string> kinds{"AudioButtonExercise", "AudioTextBalloonExercise", "AudioTextExercise",
                                           "ComicStripExercise",  "KaraokeExercise",          "KaraokeScrollExercise"};
  return kinds;
}
}  // namespace

std::shared_ptr<NaviBar> ProgramNaviBarShell::naviBar() const {
  auto* h = home();
  return h ? h->naviBar : nullptr;
}

NaviBarPosition ProgramNaviBarShell::position() const {
  // A copy of the moment: after setPartNo() or setObjNo() a caller must ask again to see the new
  // number. Without a home container the numbers are 0.
  NaviBarPosition p;
  if (auto* h = home()) {
    p.state = h->state;
    p.sectionNo = h->sectionNo;
    p.unitType = h->unitType;
    p.unitNo = h->unitNo;
    p.partNo = h->partNo;
    p.partsNo = h->partsNo;
    p.objNo = h->objNo;
    p.objsNo = h->objsNo;
  }
  return p;
}

// This setter and the two below write one field and load no screen; without a home container the
// value is dropped silently.
void ProgramNaviBarShell::setState(ScreenState state) {
  if (auto* h = home()) h->state = state;
}
void ProgramNaviBarShell::setPartNo(int partNo) {
  if (auto* h = home()) h->partNo = partNo;
}
void ProgramNaviBarShell::setObjNo(int objNo) {
  if (auto* h = home()) h->objNo = objNo;
}

std::string ProgramNaviBarShell::storeScreenID() {
  auto* h = home();
  if (!h) return "";
  // A screen without an identifier stores "", which replaces the former one instead of leaving it
  // in place.
  h->currentScreenID = h->getScreenID().value_or("");
  return h->currentScreenID;
}

void ProgramNaviBarShell::handleTopBar() {
  if (Main::topBar) Main::topBar->handleTopBar();
}

// In the unload steps false means either that no such screen is open or that its unload() threw.
// Whatever the screen had already done before throwing is not undone.
bool ProgramNaviBarShell::unloadSection() {
  auto* s = section();
  return s && guarded([&] { s->unload(); });
}
bool ProgramNaviBarShell::unloadUnit() {
  auto* u = unit();
  return u && guarded([&] { u->unload(); });
}
bool ProgramNaviBarShell::unloadPart() {
  auto* p = part();
  return p && guarded([&] { p->unload(); });
}
bool ProgramNaviBarShell::unloadPage() {
  auto* p = page();
  // A page unloads once; asking again is the failure the bar traces.
  if (!p || p->unloaded()) return false;
  return guarded([&] { p->unload(); });
}

// The cover setters answer whether the cover was there to set, not whether it now shows: hiding an
// existing cover gives true.
bool ProgramNaviBarShell::setBookCoverVisible(bool visible) {
  auto* b = book();
  if (!b || !b->bgShape) return false;
  b->bgShape->setVisible(visible);
  return true;
}
bool ProgramNaviBarShell::setUnitCoverVisible(bool visible) {
  auto* u = unit();
  if (!u || !u->bgShape) return false;
  u->bgShape->setVisible(visible);
  return true;
}
bool ProgramNaviBarShell::setSectionCoverVisible(bool visible) {
  auto* s = section();
  if (!s || !s->bgShape) return false;
  s->bgShape->setVisible(visible);
  return true;
}

// A load is asked of the screen one level up: the book loads a section, the section a unit, the
// unit a part and the part its exercise page. The parent must therefore be open first, or the step
// gives false.
bool ProgramNaviBarShell::loadSection(int number, bool coverVisible) {
  auto* b = book();
  return b && guarded([&] { b->loadSection(number, coverVisible); });
}
bool ProgramNaviBarShell::loadUnit(const UnitType& unitType, int unitNo) {
  auto* s = section();
  return s && guarded([&] { s->loadUnit(unitType, unitNo); });
}
bool ProgramNaviBarShell::loadPart(int partNo) {
  auto* u = unit();
  return u && guarded([&] { u->loadPart(partNo); });
}
bool ProgramNaviBarShell::loadExercise() {
  auto* p = part();
  return p && guarded([&] { p->loadExercise(); });
}

// An unloaded page counts as no page even while ScreenContext still gives it. The page readers
// below rely on this test before they dereference page().
bool ProgramNaviBarShell::hasPage() const {
  auto* p = page();
  return p && !p->unloaded();
}

std::vector<engine::DisplayObjectPtr> ProgramNaviBarShell::pageExercises() const {
  // The caller gets a list of its own, so a change to the page's array during its loop does not
  // disturb it.
  std::vector<engine::DisplayObjectPtr> out;
  if (!hasPage()) return out;
  for (const auto& e : page()->exercisesArray) out.push_back(e);
  return out;
}

int ProgramNaviBarShell::pageChildrenEx() const { return hasPage() ? page()->childrenEx : 0; }

engine::DisplayObjectPtr ProgramNaviBarShell::pageExercise() const { return hasPage() ? page()->exercise : nullptr; }

// Show text and grammar hang on the page's onTopSprite, the word list on the page itself. Null
// covers no page, no onTopSprite and a panel the page does not have, so callers need a single
// test.
engine::DisplayObjectPtr ProgramNaviBarShell::pagePanel(PagePanel panel) const {
  if (!hasPage()) return nullptr;
  auto* p = page();
  switch (panel) {
    case PagePanel::ShowText:
      return p->onTopSprite ? p->onTopSprite->showText() : nullptr;
    case PagePanel::Grammar:
      return p->onTopSprite ? p->onTopSprite->grammarRef() : nullptr;
    case PagePanel::Wordlist:
      return p->wordlist;
  }
  return nullptr;
}

std::optional<ExerciseCounters> ProgramNaviBarShell::counters(const engine::DisplayObject& exercise) const {
  const auto* e = dynamic_cast<const ExerciseBase*>(&exercise);
  // An object that is no ExerciseBase gives no counters at all, which differs from an exercise
  // whose counters are all 0.
  if (!e) return std::nullopt;
  ExerciseCounters c;
  c.isCheckable = e->isCheckable();
  // Free writing is an optional capability; an exercise without it simply counts as not free.
  const auto* writing = dynamic_cast<const FreeWritingCapable*>(e);
  c.isFreeWriting = writing && writing->isFree();
  c.hasShowAll = e->hasShowAll();
  c.activeNum = e->activeNum();
  c.checkedNum = e->checkedNum();
  c.correctNum = e->correctNum();
  c.totalNum = e->totalNum();
  return c;
}

namespace {
// An optional operation of an exercise: false when the exercise lacks it or it fails.
template <class Capability, class Fn>
bool capability(engine::DisplayObject& exercise, Fn&& fn) {
  // The cast goes sideways from the display object to a capability class the exercise also
  // inherits. An exercise thus gains an operation by inheriting that class, with no change here.
  auto* c = dynamic_cast<Capability*>(&exercise);
  return c && guarded([&] { fn(*c); });
}
}  // namespace

bool ProgramNaviBarShell::checkAll(engine::DisplayObject& e) {
  return capability<CheckAllCapable>(e, [](CheckAllCapable& c) { c.checkAll(); });
}
bool ProgramNaviBarShell::uncheckAll(engine::DisplayObject& e) {
  return capability<CheckAllCapable>(e, [](CheckAllCapable& c) { c.uncheckAll(); });
}
bool ProgramNaviBarShell::showAll(engine::DisplayObject& e) {
  return capability<ShowAllCapable>(e, [](ShowAllCapable& c) { c.showAll(); });
}
bool ProgramNaviBarShell::hideAll(engine::DisplayObject& e) {
  return capability<ShowAllCapable>(e, [](ShowAllCapable& c) { c.hideAll(); });
}
bool ProgramNaviBarShell::updateScore(engine::DisplayObject& e) {
  auto* ex = dynamic_cast<ExerciseBase*>(&e);
  // An object that is no exercise and an exercise without a score box both end as an empty box,
  // and so as false.
  auto box = ex ? ex->scoreBox() : nullptr;
  return box && guarded([&] { box->updateScore(); });
}

bool ProgramNaviBarShell::isListeningExercise(const engine::DisplayObject& exercise) const {
  // Both tests must hold: the exact class name and the capability. A subclass that reports a name
  // of its own is not counted, even if it can reset its buttons.
  return listeningKinds().count(exercise.className()) > 0 && dynamic_cast<const AudioButtonsCapable*>(&exercise);
}
bool ProgramNaviBarShell::resetAudioButtons(engine::DisplayObject& e) {
  return capability<AudioButtonsCapable>(e, [](AudioButtonsCapable& c) { c.resetAudioButtons(); });
}
bool ProgramNaviBarShell::changePart(engine::DisplayObject& e, int step, int& part) {
  // The part is assigned only after changePart() has returned. If the exercise lacks parts or
  // throws, the caller's variable keeps its value, for example 2 stays 2, so test the answer
  // before using it.
  return capability<PartsCapable>(e, [&](PartsCapable& c) { part = c.changePart(step); });
}
bool ProgramNaviBarShell::presentPart(engine::DisplayObject& e, int number) {
  return capability<PartsCapable>(e, [&](PartsCapable& c) { c.presentPart(number); });
}

bool ProgramNaviBarShell::isVideoExercise(const engine::DisplayObject& exercise) const {
  return exercise.className() == "VideoExercise";
}

std::string ProgramNaviBarShell::describe(const engine::DisplayObject& exercise) const {
  // An exercise named "ex1" is traced as "[object ex1]".
  return "[object " + exercise.name() + "]";
}

std::shared_ptr<NaviBarVideo> ProgramNaviBarShell::openVideo(std::shared_ptr<pugi::xml_document> description,
                                                             const engine::Rect& area) {
  auto player = MyVideoPlayer::create(std::move(description), area);
  // Can be null when no player was created, so the caller must test the handle before keeping or
  // closing it.
  return player ? std::make_shared<PlayerHandle>(player) : nullptr;
}

void ProgramNaviBarShell::playCorrectSound() { Tools::playCorrectSound(); }
void ProgramNaviBarShell::playWrongSound() { Tools::playWrongSound(); }

bool ProgramNaviBarShell::playBravo() {
  // hasPage() has to come first, as page() may be null. False therefore means no page, no
  // celebration on it, or one that is still visible.
  if (!hasPage() || !page()->bravo) return false;
  // A celebration on show is not started again over itself.
  if (page()->bravo->visible()) {
    engine::trace("NaviBar, celebration already showing");
    return false;
  }
  Tools::playBravo();
  return true;
}

std::string ProgramNaviBarShell::runtimeOS() const { return Tools::getRuntimeOS(); }

}  // namespace ebook
