#pragma once
// An overlay layer: one above everything (Main.onTopSprite) for hint banners and the
// exit screen, and one per page for its text and grammar panels. One slot per kind of
// thing it carries, and it knows how to release each.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Image.hpp"

namespace ebook {

class Notification;
class Wordlist;
class Loader;
class ShowText;
class GrammarReference;
class LoadingScreen;

class OnTopSprite : public engine::Sprite {
 public:
  explicit OnTopSprite(double x = 0, double y = 0);
  static std::shared_ptr<OnTopSprite> create(double x = 0, double y = 0) { return std::make_shared<OnTopSprite>(x, y); }

  const std::shared_ptr<Notification>& notification() const { return _notification; }
  const std::shared_ptr<Wordlist>& wordlist() const { return _wordlist; }
  const std::shared_ptr<Loader>& loader() const { return _loader; }
  const std::shared_ptr<ShowText>& showText() const { return _showText; }
  const std::shared_ptr<GrammarReference>& grammarRef() const { return _grammarRef; }
  const std::shared_ptr<engine::Image>& tapescript() const { return _tapescript; }
  const std::shared_ptr<LoadingScreen>& loadingScreen() const { return _loadingScreen; }

  // Hidden; on the global layer (child of Main) the banner goes down by the top bar's
  // height.
  std::shared_ptr<Notification> addNotification(const nlohmann::json& kinds, const std::string& text = "", double x = 300,
                                                double y = 270, double width = 421, double height = 130,
                                                const std::string& font = "Myriad", double fontSize = 23,
                                                std::uint32_t colour = 0x1188BB, bool bold = false,
                                                const std::string& hAlign = "center", const std::string& vAlign = "center");
  std::shared_ptr<Wordlist> addWordlist();
  std::shared_ptr<Loader> addLoader(std::function<void()> onComplete);
  std::shared_ptr<LoadingScreen> addLoadingScreen(const std::string& text = "Loading, please wait...");
  void addShowText(std::shared_ptr<ShowText> panel);
  void addGrammarRef(std::shared_ptr<GrammarReference> panel);
  void addTapescript(std::shared_ptr<engine::Image> image);

  // Releases what the slots hold (the loading screen excepted) and stays in place.
  void exUnload();
  // exUnload, then the layer with all its children.
  void unload();
  std::string className() const override { return "OnTopSprite"; }

 private:
  std::shared_ptr<Notification> _notification;
  std::shared_ptr<Wordlist> _wordlist;
  std::shared_ptr<Loader> _loader;
  std::shared_ptr<ShowText> _showText;
  std::shared_ptr<GrammarReference> _grammarRef;
  std::shared_ptr<engine::Image> _tapescript;
  std::shared_ptr<LoadingScreen> _loadingScreen;
};

}  // namespace ebook
