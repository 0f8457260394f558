#include "unitTypes/UnitTypeBase.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "Main.hpp"
#include "base/Guard.hpp"
#include "components/BravoBase.hpp"
#include "components/Wordlist.hpp"
#include "controls/OnTopSprite.hpp"
#include "controls/TopBar.hpp"
#include "engine/core/Trace.hpp"
#include "exercises/ExerciseBase.hpp"
#include "screens/HomeContainer.hpp"
#include "utilities/Dispose.hpp"

namespace ebook {

UnitTypeBase::UnitTypeBase(const std::string& qualifiedName) {
  setName(qualifiedName);
  _background = engine::Quad::create(1024, 582, 0xFFFFFF);
  _background->setName("pageBG");
  Sprite::addChild(_background);
}

UnitTypeBase::~UnitTypeBase() = default;

engine::DisplayObjectPtr UnitTypeBase::addChild(engine::DisplayObjectPtr child) {
  if (auto ex = std::dynamic_pointer_cast<ExerciseBase>(child)) exercisesArray.push_back(ex);
  return Sprite::addChild(std::move(child));
}

void UnitTypeBase::initUnitTypeBase(bool withWordlist, bool withBravo) {
  childrenEx = static_cast<int>(exercisesArray.size());
  exercise = exercisesArray.empty() ? nullptr : exercisesArray.back();
  onTopSprite = OnTopSprite::create(0, 0);
  Sprite::addChild(onTopSprite);
  if (withWordlist) {
    wordlist = std::make_shared<Wordlist>();
    wordlist->setVisible(false);
    Sprite::addChild(wordlist);
  }
  if (withBravo) {
    bravo = std::make_shared<BravoBase>();
    Sprite::addChild(bravo);
  }
}

void UnitTypeBase::setNavibarObjectInfoTexts(const std::string& info1, const std::string& info2, const std::string& unitDetails) {
  if (Main::topBar) Main::topBar->setObjectDetailsTexts(info1, info2, unitDetails);
}

void UnitTypeBase::unload() {
  // Unloading twice is normal (the navigation bar and the part screen both do it); the
  // second call must leave objOverride alone, which the section screen has set again.
  if (_unloaded) return;
  _unloaded = true;
  auto keep = weak_from_this().lock();
  Dispose::displayObj(_background);
  _background.reset();
  for (auto& ex : exercisesArray) {
    const std::string what = ex ? Dispose::describe(*ex) : "none";
    engine::trace("Unloading ", what);
    guarded("UnitTypeBase unload", [&] {
      if (ex) ex->unload();
    }, [&] {
      engine::trace("Unloading ", what, " error.");
    });
  }
  exercisesArray.clear();
  exercise.reset();
  if (wordlist) wordlist->unload();
  wordlist.reset();
  if (onTopSprite) onTopSprite->unload();
  onTopSprite.reset();
  if (bravo) bravo->unload();
  bravo.reset();
  if (keep) Dispose::sprite(std::static_pointer_cast<engine::DisplayObjectContainer>(keep));
  if (Main::homeContainer) Main::homeContainer->objOverride = 0;
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  // A page's pictures and sounds are large and go all at once: hand the freed memory
  // back to the system, or a long session keeps the peak of every page it opened (under
  // AddressSanitizer the allocator is the sanitizer's own).
  malloc_trim(0);
#endif
}

}  // namespace ebook
