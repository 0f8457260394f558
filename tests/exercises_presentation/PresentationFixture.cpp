/*
 * Puts the fakes and the fixture folder behind the exercise scenes to work. Scene hangs a TestPage
 * on the stage and hands it to Shell and Bar as a weak pointer, so both answer from the same
 * exercise list and do nothing once the page is gone. The calls have an order: declarations are
 * filled first, generate() writes the folder and points the services at it, then exercises are
 * made and open() adds them and runs the clock. Bar sums the exercises' own counts afresh on each
 * evaluation and keeps only button states and tallies.
 */
#include "PresentationFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "Application.hpp"
#include "demo/DemoAssetGenerator.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "declarations/PresentationExerciseAssets.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "exercises/ScoreBox.hpp"
#include "exercises/capabilities/ExerciseCapabilities.hpp"
#include "exercises/capabilities/FreeWritingCapable.hpp"
#include "utilities/CarriedAssets.hpp"

namespace fs = std::filesystem;
using ebook::ExerciseBase;
using ebook::ExerciseCapabilities;

namespace presentation_testing {

int Shell::pageExerciseCount() const {
  auto p = page.lock();
  return p ? p->childrenEx : 0;
}

// Null until finish() has picked the last exercise, and after unload().
engine::DisplayObjectPtr Shell::pageLastExercise() const {
  auto p = page.lock();
  return p ? std::static_pointer_cast<engine::DisplayObject>(p->exercise) : nullptr;
}

// The raw pointers are borrowed from the page's array, so use them at once and don't keep them
// across an unload.
std::vector<ExerciseBase*> Bar::selected() const {
  std::vector<ExerciseBase*> out;
  if (auto p = page.lock())
    for (auto& e : p->exercisesArray)
      if (ExerciseCapabilities::countsForChecking(*e)) out.push_back(e.get());
  return out;
}

// Starts from "disabled", which therefore stands when the page has no exercise with show-all.
void Bar::initShowAllButton() {
  states[Button::ShowAll] = "disabled";
  auto p = page.lock();
  if (!p) return;
  for (auto& e : p->exercisesArray)
    if (e->hasShowAll()) {
      // The cast gives null for an exercise that isn't a free writing one, which then counts as
      // "enabled".
      auto* w = dynamic_cast<ebook::FreeWritingCapable*>(e.get());
      states[Button::ShowAll] = w && w->isFree() ? "disabled" : "enabled";
      return;
    }
}

// With 3 active and 2 checked the button is "enabled". With 3 checked, 2 correct and a total of 3
// it is "pressed". With all 3 correct both buttons end "disabled", and a celebration is counted
// unless skipBravo is set.
void Bar::handleCheckButton(bool skipBravo, bool) {
  ++evaluations;
  skipBravoArgs.push_back(skipBravo);
  int active = 0, checked = 0, correct = 0, total = 0;
  for (ExerciseBase* e : selected()) {
    active += e->activeNum();
    checked += e->checkedNum();
    correct += e->correctNum();
    total += e->totalNum();
  }
  if (active == checked) {
    states[Button::Check] = active == 0 ? "disabled" : "pressed";
    if (correct == total) {
      if (!skipBravo) ++bravoRequests;
      states[Button::Check] = "disabled";
      states[Button::ShowAll] = "disabled";
    }
  } else {
    states[Button::Check] = "enabled";
  }
}

void Bar::touchCheckButton() {
  auto p = page.lock();
  if (!p) return;
  if (check() == "enabled") {
    states[Button::Check] = "pressed";
    // Summed after checkAll, so the counts reflect the check just made.
    int active = 0, correct = 0, total = 0;
    for (ExerciseBase* e : selected()) {
      ExerciseCapabilities::checkAll(e);
      if (auto box = e->scoreBox()) box->updateScore();
      active += e->activeNum();
      correct += e->correctNum();
      total += e->totalNum();
    }
    // Every active answer right isn't yet a finished page: 2 active, 2 correct and a total of 5
    // gives the correct sound, but no celebration, and the button stays "pressed".
    if (active == correct) {
      ++correctSounds;
      if (correct == total) {
        ++bravoRequests;
        states[Button::Check] = "disabled";
        states[Button::ShowAll] = "disabled";
      }
    } else {
      ++wrongSounds;
    }
  } else if (check() == "pressed") {
    states[Button::Check] = "enabled";
    // Take-back goes through the whole page, not just selected(), and relies on the count finish()
    // set.
    for (int i = 0; i < p->childrenEx; ++i) ExerciseCapabilities::uncheckAll(p->exercisesArray[static_cast<std::size_t>(i)].get());
  }
}

void Bar::touchShowAllButton() {
  auto p = page.lock();
  if (!p) return;
  if (showAll() == "enabled") {
    // Saved before the next line overwrites it; hiding puts the same state back.
    _savedCheckState = check();
    states[Button::Check] = "disabled";
    for (int i = 0; i < p->childrenEx; ++i) ExerciseCapabilities::showAll(p->exercisesArray[static_cast<std::size_t>(i)].get());
    states[Button::ShowAll] = "pressed";
  } else if (showAll() == "pressed") {
    for (int i = 0; i < p->childrenEx; ++i) ExerciseCapabilities::hideAll(p->exercisesArray[static_cast<std::size_t>(i)].get());
    states[Button::ShowAll] = "enabled";
    states[Button::Check] = _savedCheckState;
  }
}

engine::DisplayObjectPtr TestPage::add(engine::DisplayObjectPtr child) {
  // The cast must come before the move below, which empties child.
  if (auto ex = std::dynamic_pointer_cast<ExerciseBase>(child)) exercisesArray.push_back(ex);
  return addChild(std::move(child));
}

void TestPage::finish() {
  childrenEx = static_cast<int>(exercisesArray.size());
  exercise = exercisesArray.empty() ? nullptr : exercisesArray.back();
}

void TestPage::unload() {
  // Exercises unload while they are still on the page; only then are the references dropped and
  // the remaining children removed.
  for (auto& e : exercisesArray) e->unload();
  exercisesArray.clear();
  exercise.reset();
  removeChildren(0, -1, true);
}

Fixture::Fixture(ebook::ExercisePosition position) : _position(std::move(position)) {
  // The suite and test name give each test its own folder; the plain name serves when no test is
  // running.
  std::string test = "fixture";
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
    test = std::string(info->test_suite_name()) + "." + info->name();
  _appDir = (fs::path(testing_support::HeadlessApp::outputDir()) / "fixtures" / test / "app").string();
}

std::string Fixture::objectFolder() const { return ExerciseBase::objectFolder(_position); }

Services::Services() : previousAppDir(ebook::Application::applicationDirectory) {}
Services::~Services() { ebook::Application::applicationDirectory = previousAppDir; }

void Fixture::generate(Services& services) {
  // Works on a copy, so the shared art never ends up in the test's own declarations.
  ebook::AssetDeclarations all = declarations;
  // The progress frames of the loaders, which the program carries.
  ebook::DeclaredFrames progress;
  progress.folder = ebook::CarriedAssets::FOLDER;
  progress.atlas = ebook::CarriedAssets::PROGRESS_ATLAS;
  progress.prefix = ebook::CarriedAssets::PROGRESS_PREFIX;
  progress.count = ebook::CarriedAssets::PROGRESS_FRAMES;
  progress.digits = 2;
  progress.width = 120;
  progress.height = 120;
  all.frames(progress);
  ebook::files::declareExerciseFrameworkAssets(all);
  ebook::declarePresentationExerciseAssets(all);
  ebook::DemoAssetOptions options;
  options.outDir = _appDir;
  options.quiet = true;
  options.jobs = 4;
  ebook::DemoAssetResult result = ebook::DemoAssetGenerator::run(all, options);
  // Non-fatal, so every generator error is reported and the scene still goes on.
  for (auto& e : result.errors) ADD_FAILURE() << e;
  EXPECT_TRUE(result.ok) << result.summary();
  services.shell.appDir = _appDir;
  services.shell.pos = _position;
  ebook::Application::applicationDirectory = _appDir;
}

Scene::Scene(ebook::ExercisePosition position) : fixture(std::move(position)) {
  services.shell.page = page;
  services.bar.page = page;
  page->setY(70);
  page->addChild(engine::Quad::create(1024, 582, 0xFFFFFF));
  app.stage().setColor(0x404040);
  app.stage().addChild(page);
}

void Scene::open(const std::vector<std::shared_ptr<ExerciseBase>>& exercises) {
  for (auto& e : exercises) page->add(e);
  // Before the first frame, so exercises that ask for the page's count or last exercise while
  // building get the final answer.
  page->finish();
  // Gives up after 200 steps of 20, 4000 in all; the expectation below then names whichever
  // exercise didn't build.
  for (int i = 0; i < 200; ++i) {
    bool all = true;
    for (auto& e : exercises) all = all && e->isBuilt();
    if (all) break;
    app.advance(20);
  }
  for (auto& e : exercises) EXPECT_TRUE(e->isBuilt()) << e->name() << " did not build";
  app.advance(50);
}

engine::Point centreOf(const engine::DisplayObject& object) {
  engine::Rect b = object.getBounds(nullptr);
  return {b.x + b.width / 2, b.y + b.height / 2};
}

// The centre is already in stage points, so the page's offset of 70 isn't added here as it is in
// tapPage.
void Scene::tapOn(const engine::DisplayObject& object) {
  engine::Point c = centreOf(object);
  app.tap(c.x, c.y);
}

}  // namespace presentation_testing
