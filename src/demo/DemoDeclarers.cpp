/*
 * Gathers the declarations of the whole demo book by running a list of declarer functions over one
 * shared AssetDeclarations. Afterwards any application.xml declared for the root folder is taken
 * out and the demo book's own descriptor is added.
 */
#include "demo/DemoDeclarers.hpp"

#include <algorithm>

#include "demo/DemoAssetPlan.hpp"
#include "declarations/ExerciseAssets.hpp"
#include "demo/InteractiveExerciseAssets.hpp"
#include "demo/MediaAssets.hpp"
#include "demo/NaviBarAssets.hpp"
#include "demo/ScreenAssets.hpp"
#include "demo/PageAssets.hpp"
#include "declarations/PresentationExerciseAssets.hpp"
#include "demo/ShellAssets.hpp"
#include "demo/UpdaterAssets.hpp"
#include "demo/WordToolAssets.hpp"
#include "engine/core/Trace.hpp"

namespace ebook {

// The order matters: where two declarers disagree about one asset, DemoAssetPlan keeps the first
// declaration.
const std::vector<NamedDeclarer>& demoDeclarers() {
  static const std::vector<NamedDeclarer> list{
      {"shell", &declareShellAssets},
      {"screens", &declareScreenAssets},
      {"navigation bar", &declareNaviBarAssets},
      {"exercise-framework", &files::declareExerciseFrameworkAssets},
      {"presentation exercises", &declarePresentationExerciseAssets},
      {"interactive exercises", &declareInteractiveExerciseAssets},
      // Every case of every table, the game section's games among them.
      {"pages", &declarePageAssets},
      {"updater", &declareUpdaterAssets},
      {"word tools", &declareWordToolAssets},
      {"media", &declareMediaAssets},
  };
  return list;
}

AssetDeclarations collectDemoDeclarations(const std::vector<NamedDeclarer>& declarers) {
  AssetDeclarations d;
  for (const auto& entry : declarers) entry.declare(d);
  // The descriptor carries the demo book's own titles, whatever a screen wrote for
  // its tests.
  auto& files = d.files;
  files.erase(std::remove_if(files.begin(), files.end(),
                             [](const DeclaredFile& f) {
                               std::string folder, error;
                               // The folder is compared after cleaning, so "." or "./" counts as
                               // the root just like an empty one. An application.xml in a
                               // subfolder is kept.
                               bool root = DemoAssetPlan::cleanFolder(f.folder, folder, error) && folder.empty();
                               if (root && f.fileName == "application.xml") {
                                 engine::trace("DemoDeclarers, application.xml is the demo book's own; one declared elsewhere is left out");
                                 return true;
                               }
                               return false;
                             }),
              files.end());
  // Has to come after the removal above, which would otherwise take this descriptor out as well.
  declareDemoDescriptor(d);
  return d;
}

}  // namespace ebook
