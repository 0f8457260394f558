/*
 * Starts loading its assets on construction, presents the page from them in addToStage(), and
 * wraps the base class's unloading so that an error there ends in a trace line.
 */
#include "exercises/VideoExercise.hpp"

#include <exception>

#include "base/Guard.hpp"
#include "engine/core/Trace.hpp"

namespace ebook {

VideoExercise::VideoExercise(nlohmann::json notificationList, std::string notificationText)
    : ExerciseBase("exercises.VideoExercise", std::move(notificationList), std::move(notificationText)) {
  _filesPrefix = FILES_PREFIX;
  loadAssets();
}

void VideoExercise::addToStage() {
  setParameters(*assets);
  presentExercise();
}

void VideoExercise::unload() {
  guarded("VideoExercise unload", [&] {
    ExerciseBase::unload();
  }, [&] {
    engine::trace(name(), ", unload error.");
  });
}

}  // namespace ebook
