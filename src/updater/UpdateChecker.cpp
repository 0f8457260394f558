#include "updater/UpdateChecker.hpp"

#include "engine/core/Trace.hpp"
#include "net/ServerSettings.hpp"

namespace ebook::updater {

std::string UpdateChecker::HTTP_TYPE_ACTIVE = UpdateChecker::HTTP_SECURE;

UpdateChecker::UpdateChecker(const BookID& bookId, const UpdaterGuiParams& guiParams) : _book(bookId), _gui(guiParams) {}

std::string UpdateChecker::feedUrl() { return HTTP_TYPE_ACTIVE + net::ServerSettings::updateFeedAddress(); }

std::shared_ptr<UpdateChecker> UpdateChecker::start(const BookID& bookId, std::function<void()> onComplete,
                                                    const UpdaterGuiParams& guiParams, const std::string& /*applicationFolder*/,
                                                    bool traceSwitch) {
  std::shared_ptr<UpdateChecker> checker(new UpdateChecker(bookId, guiParams));
  if (traceSwitch) engine::trace("UpdateChecker, no update check yet: ", feedUrl());
  if (onComplete) onComplete();
  return checker;
}

}  // namespace ebook::updater
