/*
 * Maps easing names to curves that turn the elapsed share of time into the share of the change to
 * apply. The curves start at 0 and end at 1, though the back and elastic ones leave that range on
 * the way. Two-part curves join two simple ones.
 */
#include "engine/anim/Transitions.hpp"

#include <cmath>
#include <map>

#include "engine/core/Geometry.hpp"

namespace engine {
namespace {
double easeIn(double r) { return r * r * r; }
double easeOut(double r) {
  double i = r - 1;
  return i * i * i + 1;
}
// Dips to about -0.1 near r = 0.42, so the value first moves away from its target.
double easeInBack(double r) {
  const double s = 1.70158;
  return r * r * ((s + 1) * r - s);
}
double easeOutBack(double r) {
  const double s = 1.70158;
  double i = r - 1;
  return i * i * ((s + 1) * i + s) + 1;
}
double easeOutElastic(double r) {
  // The formula alone would give about 1.0005 at r = 1, so both ends are returned exactly.
  if (r == 0 || r == 1) return r;
  const double p = 0.3, s = p / 4;
  return std::pow(2, -10 * r) * std::sin((r - s) * (2 * kPi) / p) + 1;
}
double easeInElastic(double r) {
  if (r == 0 || r == 1) return r;
  const double p = 0.3, s = p / 4;
  double i = r - 1;
  return -1 * std::pow(2, 10 * i) * std::sin((i - s) * (2 * kPi) / p);
}
double easeOutBounce(double r) {
  const double s = 7.5625, p = 2.75;
  if (r < 1 / p) return s * r * r;
  if (r < 2 / p) {
    // The later arcs are the first parabola moved along and raised, reaching 1 at both edges. At r
    // = 0.5 this one gives about 0.766.
    r -= 1.5 / p;
    return s * r * r + 0.75;
  }
  if (r < 2.5 / p) {
    r -= 2.25 / p;
    return s * r * r + 0.9375;
  }
  r -= 2.625 / p;
  return s * r * r + 0.984375;
}
double easeInBounce(double r) { return 1 - easeOutBounce(1 - r); }

TransitionFn combine(double (*a)(double), double (*b)(double)) {
  // Each half runs a whole curve at half height: easeInOut gives 0.0625 at 0.25 and 0.9375 at
  // 0.75.
  return [a, b](double r) { return r < 0.5 ? 0.5 * a(r * 2) : 0.5 * b((r - 0.5) * 2) + 0.5; };
}

const std::map<std::string, TransitionFn>& table() {
  static const std::map<std::string, TransitionFn> t = {
      {"linear", [](double r) { return r; }},
      {"easeIn", easeIn},
      {"easeOut", easeOut},
      {"easeInOut", combine(easeIn, easeOut)},
      {"easeOutIn", combine(easeOut, easeIn)},
      {"easeInBack", easeInBack},
      {"easeOutBack", easeOutBack},
      {"easeInOutBack", combine(easeInBack, easeOutBack)},
      {"easeOutInBack", combine(easeOutBack, easeInBack)},
      {"easeInElastic", easeInElastic},
      {"easeOutElastic", easeOutElastic},
      {"easeInOutElastic", combine(easeInElastic, easeOutElastic)},
      {"easeOutInElastic", combine(easeOutElastic, easeInElastic)},
      {"easeInBounce", easeInBounce},
      {"easeOutBounce", easeOutBounce},
      {"easeInOutBounce", combine(easeInBounce, easeOutBounce)},
      {"easeOutInBounce", combine(easeOutBounce, easeInBounce)},
  };
  return t;
}
}  // namespace

TransitionFn Transitions::get(const std::string& name) {
  auto it = table().find(name);
  // The lookup with at throws on a missing key, so the linear entry has to stay in the table.
  if (it == table().end()) return table().at("linear");
  return it->second;
}

bool Transitions::exists(const std::string& name) { return table().count(name) > 0; }

}  // namespace engine
