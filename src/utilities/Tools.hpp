#pragma once
// Static helpers every screen, page and exercise uses: the shared feedback sounds, the
// celebration of the open page, random numbers and shuffles, deep copies, queued custom
// texts, paths in the application folder, the application descriptor, JSON and the code
// of the running system.
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Tween.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextField.hpp"

namespace ebook {

class Tools {
 public:
  // The shared sounds, as paths in the application folder.
  static constexpr const char* CORRECT_SOUND = "assets/books/correct.mp3";
  static constexpr const char* WRONG_SOUND = "assets/books/wrong.mp3";
  static constexpr const char* BUTTON_SOUND = "assets/books/button.mp3";

  // Each call starts a playback of its own; a missing file plays silently.
  static engine::SoundChannelPtr playCorrectSound();
  static engine::SoundChannelPtr playWrongSound();
  static engine::SoundChannelPtr playButtonSound();
  // Drops the three sounds (the application is ending).
  static void releaseSounds();

  // Starts the celebration of the open page (defined with the screen context, which
  // knows the open page).
  static void playBravo();

  // lo + floor(r * (hi - lo + 1)) with r uniform in [0, 1); the bounds in either order.
  static double randomNumberBetween(double a, double b);
  static bool randomBoolean();
  static std::vector<int> generateArray(int low, int high);
  static bool string2boolean(const std::string& text);
  static std::string capitalizeFirstLetter(const std::string& text);
  static std::string replace(const std::string& text, const std::string& find, const std::string& with);
  struct UnitTypeAndNumber {
    std::string type;
    int number = 0;
  };
  // "unit12" gives "unit" and 12.
  static UnitTypeAndNumber getUnitTypeAndNumber(const std::string& text);
  // A deep copy: nested lists and records are copied, not shared.
  static nlohmann::json clone(const nlohmann::json& value) { return value; }

  // Shuffles in place: each pass swaps every index with a random one (itself included).
  template <class T>
  static void shuffleArray(std::vector<T>& list, int passes = 100) {
    const int n = static_cast<int>(list.size());
    if (n < 2) return;
    for (int p = 0; p < passes; ++p)
      for (int i = 0; i < n; ++i) {
        int j = static_cast<int>(randomNumberBetween(0, n - 1));
        std::swap(list[i], list[j]);
      }
  }

  // Moves the items into a new list in random order; the given list ends empty.
  template <class T>
  static std::vector<T> randomiseArray(std::vector<T>& list) {
    std::vector<T> out;
    out.reserve(list.size());
    while (!list.empty()) {
      std::size_t k = static_cast<std::size_t>(std::floor(random01() * list.size()));
      if (k >= list.size()) k = list.size() - 1;
      out.push_back(std::move(list[k]));
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return out;
  }

  // A text field for the container's `customTxts` queue: HTML text in the given format,
  // at x and y rounded to whole points (halves up), its box rounded up. vAlign is
  // accepted and the text starts at the top of its box.
  static engine::TextFieldPtr makeCustomText(const std::string& text, double x, double y, double width, double height,
                                             const std::string& font = "Arial", double size = 14, std::uint32_t colour = 0,
                                             bool bold = false, const std::string& hAlign = "center",
                                             const std::string& vAlign = "center");
  // The horizontal scale a static text is drawn at in a box `room` points wide: its
  // stand-in face's width fit, less where the text would not fit its box otherwise
  // (never below 0.85 for that); 1 for a publisher's own face.
  static double customTextSqueeze(const std::string& text, double room, const engine::TextFormat& format);
  template <class Container>
  static void addCustomText(Container& container, const std::string& text, double x, double y, double width, double height,
                            const std::string& font = "Arial", double size = 14, std::uint32_t colour = 0, bool bold = false,
                            const std::string& hAlign = "center", const std::string& vAlign = "center") {
    container.customTxts.push_back(makeCustomText(text, x, y, width, height, font, size, colour, bold, hAlign, vAlign));
  }

  // A file of the application folder: only the part behind the last "../" counts.
  static std::string append2AppURL(const std::string& path, bool traceIt = false);
  // Application.publisherName and bookName from the application descriptor.
  static void setPublisherAndAppName();
  // JSON text carried by the program; a null value (and a trace) if it is not JSON.
  static nlohmann::json getObjectFromJSON(const std::string& text);
  // "WIN", "MAC", "LIN", "IOS" or "N/A".
  static std::string getOS();
  // The platform code the runtime's version text begins with ("AND" on Android).
  static std::string getRuntimeOS();

  // Hides, detaches and disposes; an image lets go of its texture, a frame clip of its
  // current frame's texture. The kind text is accepted and not used.
  static void unload(const engine::DisplayObjectPtr& object, const std::string& kind = "");

  // One tween of one property on the animation clock.
  static engine::TweenPtr tween(const engine::DisplayObjectPtr& object, engine::Tween::Prop property, double endValue,
                                double duration = 0.3, const std::string& transition = "linear");
  // Adds an animated object to the animation clock (once).
  static void addToSystemJuggler(const std::shared_ptr<engine::Animatable>& object);

  static double random01();
  // Restarts the random source from a seed, so a run of shuffles and draws repeats
  // exactly (tests); the program itself never calls it.
  static void seedRandom(std::uint32_t seed);

 private:
  static engine::SoundChannelPtr play(engine::SoundPtr& slot, const char* path);
  static engine::SoundPtr _correct;
  static engine::SoundPtr _wrong;
  static engine::SoundPtr _button;
};

}  // namespace ebook
