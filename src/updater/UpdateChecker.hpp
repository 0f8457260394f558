#pragma once
// The update check. Until the update feed and its dialog land, the check finds nothing
// to offer and calls its completion at once, so the start is never held up.
#include <functional>
#include <memory>
#include <string>

#include "updater/BookID.hpp"
#include "updater/UpdaterGuiParams.hpp"

namespace ebook::updater {

class UpdateChecker {
 public:
  static constexpr const char* VERSION = "1.1";
  static constexpr const char* HTTP_NORMAL = "http://";
  static constexpr const char* HTTP_SECURE = "https://";
  // The scheme the feed is fetched with; the start-up sequence copies the probe's.
  static std::string HTTP_TYPE_ACTIVE;

  // Starts the check; onComplete runs when no update is taken (here: at once).
  static std::shared_ptr<UpdateChecker> start(const BookID& bookId, std::function<void()> onComplete,
                                              const UpdaterGuiParams& guiParams, const std::string& applicationFolder,
                                              bool traceSwitch);
  // The feed address with the active scheme.
  static std::string feedUrl();

 private:
  UpdateChecker(const BookID& bookId, const UpdaterGuiParams& guiParams);
  BookID _book;
  UpdaterGuiParams _gui;
};

}  // namespace ebook::updater
