#pragma once
// The start-up sequence between the root and the book's layers: reads the invoke
// arguments, probes the maker's server (HTTPS, then HTTP) behind a small loading
// screen, lets the update check offer a newer book on desktop systems, then starts the
// book. "offline" skips probe and check, "skipUpdate" the check.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TextureAtlas.hpp"
#include "engine/display/DisplayObject.hpp"

namespace ebook {

namespace net {
class InternetAccess;
class LoadingScreen;
}  // namespace net
namespace updater {
class UpdateChecker;
class BookID;
}  // namespace updater

class NewEbook : public std::enable_shared_from_this<NewEbook> {
 public:
  static constexpr const char* VERSION = "1.2";
  static constexpr int PROBE_TICK_MS = 200;
  static constexpr int PROBE_TICKS = 50;

  // Registers for the host's invocation, which arrives on the next frame; the sequence
  // starts then.
  static std::shared_ptr<NewEbook> create(std::weak_ptr<engine::DisplayObjectContainer> container,
                                          std::function<void()> onComplete, std::string uuid, std::string isbn,
                                          std::string updaterFont);
  ~NewEbook();

  // The host's invocation with its arguments. Only the first one runs the sequence.
  void onInvoke(const std::vector<std::string>& arguments);

  bool offline() const { return _offline; }
  bool skipUpdate() const { return _skipUpdate; }
  bool invoked() const { return _invoked; }
  bool finished() const { return _finished; }
  const std::string& loadingText() const { return _loadingText; }
  const std::shared_ptr<net::LoadingScreen>& loadingScreen() const { return _loadingScreen; }
  const std::shared_ptr<net::InternetAccess>& probe() const { return _probe; }
  // Windows, macOS and Linux get the update check.
  static bool isDesktop();

 private:
  NewEbook() = default;
  void connect(const std::string& scheme);
  void checkUpdate();
  void startBook();
  void loadAtlases();

  std::weak_ptr<engine::DisplayObjectContainer> _container;
  std::function<void()> _onComplete;
  std::string _uuid, _isbn, _font;
  bool _offline = false;
  bool _skipUpdate = false;
  bool _invoked = false;
  bool _finished = false;
  std::string _loadingText = "Trying to connect to server...";
  engine::TextureAtlasPtr _loadingAtlas, _alertAtlas;
  bool _loadingAtlasTried = false, _alertAtlasTried = false;
  std::shared_ptr<net::LoadingScreen> _loadingScreen;
  std::shared_ptr<net::InternetAccess> _probe;
  std::shared_ptr<updater::BookID> _book;
  std::shared_ptr<updater::UpdateChecker> _checker;
  unsigned long long _invokeStepper = 0;
};

}  // namespace ebook
