#pragma once
#include <functional>
#include <string>

namespace engine {

// Easing functions by name: linear, easeIn, easeOut, easeInOut, easeOutIn, easeInBack,
// easeOutBack, easeInOutBack, easeOutInBack, easeInElastic, easeOutElastic,
// easeInOutElastic, easeOutInElastic, easeInBounce, easeOutBounce, easeInOutBounce,
// easeOutInBounce. An unknown name is linear.
using TransitionFn = std::function<double(double)>;

struct Transitions {
  static constexpr const char* LINEAR = "linear";
  static constexpr const char* EASE_IN = "easeIn";
  static constexpr const char* EASE_OUT = "easeOut";
  static constexpr const char* EASE_IN_OUT = "easeInOut";
  static constexpr const char* EASE_OUT_IN = "easeOutIn";
  static constexpr const char* EASE_IN_BACK = "easeInBack";
  static constexpr const char* EASE_OUT_BACK = "easeOutBack";
  static constexpr const char* EASE_IN_OUT_BACK = "easeInOutBack";
  static constexpr const char* EASE_IN_ELASTIC = "easeInElastic";
  static constexpr const char* EASE_OUT_ELASTIC = "easeOutElastic";
  static constexpr const char* EASE_IN_OUT_ELASTIC = "easeInOutElastic";
  static constexpr const char* EASE_IN_BOUNCE = "easeInBounce";
  static constexpr const char* EASE_OUT_BOUNCE = "easeOutBounce";
  static constexpr const char* EASE_IN_OUT_BOUNCE = "easeInOutBounce";

  static TransitionFn get(const std::string& name);
  static bool exists(const std::string& name);
};

}  // namespace engine
