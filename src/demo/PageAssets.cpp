#include "demo/PageAssets.hpp"

#include <algorithm>
#include <set>

#include "UnitType.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "demo/DemoDirectives.hpp"
#include "demo/VideoDescriptionXml.hpp"
#include "exercises/ExerciseBase.hpp"
#include "screens/parameters/PartContainerParams.hpp"
#include "screens/parameters/UnitContainerParams.hpp"
#include "unitTypes/PageRegistry.hpp"
#include "unitTypes/records/PageTables.hpp"

namespace ebook {
namespace {
// Page types with one class whatever the unit: their objects hang off unit 1, part 1.
bool isFixed(const std::string& type) { return UnitType(type).isFixed(); }

std::string folderOf(const std::string& type, int unit, int part, int obj) {
  ExercisePosition p;
  p.bookNo = 1;
  p.unitType = type;
  p.unitNo = unit;
  p.partNo = part;
  p.objNo = obj;
  return ExerciseBase::objectFolder(p);
}

// The objects that also get panels and a video, so those buttons can be tried.
struct Extra {
  const char* type;
  int unit, part, obj;
  bool showText, grammar, video;
};
const Extra kExtras[] = {
    {"unit", 1, 1, 1, true, true, false},
    {"unit", 1, 1, 2, false, false, true},
    {"unit", 1, 1, 3, true, true, true},
    {"unit", 2, 1, 1, true, false, false},
};
}  // namespace

const PageTable* tableFor(const std::string& type, int unit) {
  for (const auto& family : PageRegistry::families())
    if (type == family.key) return PageTables::find(family.stem, isFixed(type) ? 1 : unit);
  return nullptr;
}

void forEachObjectFolder(const std::function<void(const std::string&, int, int, int)>& fn) {
  for (const auto& family : PageRegistry::families()) {
    std::string type = family.key;
    if (isFixed(type)) {
      int objs = PartContainerParams::getParameters(type, 1, 1).objsNo();
      for (int o = 1; o <= objs; ++o) fn(type, 1, 1, o);
      continue;
    }
    for (int unit = 1; unit <= family.count; ++unit) {
      // A unit of one part has no part buttons, so no row in the unit table.
      int parts = std::max(1, UnitContainerParams::getParameters(type, unit).partsNo());
      for (int part = 1; part <= parts; ++part) {
        int objs = PartContainerParams::getParameters(type, unit, part).objsNo();
        for (int o = 1; o <= objs; ++o) fn(type, unit, part, o);
      }
    }
  }
}

namespace {
// The panels and the video a few objects also get, so those buttons can be tried.
void declareExtras(AssetDeclarations& out, const std::string& type, int unit, int part, int obj, const std::string& folder,
                   files::ObjectExtras& extras) {
  for (const Extra& e : kExtras) {
    if (type != e.type || unit != e.unit || part != e.part || obj != e.obj) continue;
    extras.showText = e.showText;
    extras.grammar = e.grammar;
    if (e.video) {
      std::string stem = type + std::to_string(unit) + "_part" + std::to_string(part) + "_obj" + std::to_string(obj);
      DeclaredVideo v;
      v.folder = "assets/videos";
      v.fileName = stem + ".mp4";
      v.seconds = 4;
      v.captions = true;
      v.pageVideo = true;
      v.label = type + " " + std::to_string(unit) + " / part " + std::to_string(part) + " / object " + std::to_string(obj);
      v.captionLines = {"Look at the picture.", "What can you see?", "Say it with me!"};
      out.video(v);
      out.file({folder, "video.xml", VideoDescriptionXml::toXml({VideoDescriptionXml::page("../assets/videos/" + v.fileName, true)})});
    }
  }
}

files::ObjectExtras pageSoundOf(int part, int obj) {
  // Every object has its page sound; an exercise that needs a longer one declares it
  // again with its own length (the longest wins).
  files::ObjectExtras extras;
  extras.pageSound = true;
  extras.pageSoundWords = "Part " + std::to_string(part) + ". Number " + std::to_string(obj) + ". Listen and point.";
  extras.pageSoundMs = 4000;
  return extras;
}
}  // namespace

std::vector<TableCase> tableCases() {
  std::vector<TableCase> out;
  for (const PageTable* table : PageTables::all()) {
    const bool fixed = isFixed(table->unitType);
    const int unit = fixed ? 1 : table->number;
    if (table->anyObject) {
      // One case for every object the part screen offers.
      int objs = PartContainerParams::getParameters(table->unitType, unit, 1).objsNo();
      for (int o = 1; o <= objs; ++o) out.push_back({table, &*table->anyObject, table->unitType, unit, 1, o});
    }
    for (const auto& record : table->objects)
      out.push_back({table, &record, table->unitType, unit, table->switchOnPart ? record.part : 1, record.obj});
  }
  return out;
}

ExercisePosition TableCase::position() const {
  ExercisePosition at;
  at.bookNo = 1;
  at.unitType = unitType;
  at.unitNo = unitNo;
  at.partNo = partNo;
  at.objNo = objNo;
  return at;
}

void declarePageAssets(AssetDeclarations& out) {
  std::set<std::string> declared;

  // Every case of every table, whether a menu leads there or not: its items name what
  // they need.
  for (const TableCase& c : tableCases()) {
    const ExercisePosition position = c.position();
    std::string folder = ExerciseBase::objectFolder(position);
    declareDemoObject(*c.table, *c.record, position, out);
    files::ObjectExtras extras = pageSoundOf(c.partNo, c.objNo);
    // An exercise that says what its page sound speaks (and how long it lasts) wins.
    const std::string pageSound = "obj" + std::to_string(c.objNo);
    for (const auto& sound : out.sounds)
      if (sound.folder == folder && sound.name == pageSound) extras.pageSound = false;
    declareExtras(out, c.unitType, c.unitNo, c.partNo, c.objNo, folder, extras);
    files::declareObjectExtras(out, folder, c.objNo, extras);
    declared.insert(folder);
  }

  // A row of a part screen that no table case builds gets its page sound only; a page
  // number without a table has no class, so its folder is never opened.
  forEachObjectFolder([&](const std::string& type, int unit, int part, int obj) {
    std::string folder = folderOf(type, unit, part, obj);
    if (declared.count(folder) || !tableFor(type, unit)) return;
    files::declareObjectExtras(out, folder, obj, pageSoundOf(part, obj));
  });
}

}  // namespace ebook
