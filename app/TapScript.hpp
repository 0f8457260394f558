#pragma once
// A tap script for measurements (scripts/measure-idle): it walks the book to a screen
// through the runtime's own pointer input, as a finger would. One step a line:
//   wait MS     lets MS milliseconds of the program's time pass
//   tap NAME    taps the centre of the first shown, touchable object of that name, once
//               it has been shown for a settling while (menus take touches once their
//               buttons have come in)
//   say TEXT    writes TEXT on standard output at once
// Blank lines and lines starting with "#" are skipped.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Runtime.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Stage.hpp"

namespace ebook_app {

class TapScript {
 public:
  struct Step {
    std::string verb, argument;
    double ms = 0;  // for wait
  };

  // How long a tap waits after its object shows.
  static constexpr double SETTLE_MS = 4000;

  // Reads a script; false with a message naming the file and line for a file that
  // cannot be read or a line that is not a step.
  bool load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
      error = "cannot read the tap script " + path;
      return false;
    }
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      Step step;
      if (!parseLine(line, step, error)) {
        error = path + " line " + std::to_string(n) + ": " + error;
        return false;
      }
      if (!step.verb.empty()) _steps.push_back(step);
    }
    return true;
  }

  // One line: false with the reason when it is not a step; an empty verb for a line
  // that holds none.
  static bool parseLine(const std::string& line, Step& step, std::string& error) {
    std::istringstream words(line);
    std::string verb;
    if (!(words >> verb) || verb[0] == '#') return true;
    std::string argument;
    std::getline(words >> std::ws, argument);
    while (!argument.empty() && (argument.back() == ' ' || argument.back() == '\t' || argument.back() == '\r'))
      argument.pop_back();
    if (verb == "wait") {
      char* end = nullptr;
      const double ms = std::strtod(argument.c_str(), &end);
      if (argument.empty() || !end || *end != 0 || !(ms >= 0 && ms <= 3600000)) {
        error = "wait takes milliseconds from 0 to 3600000 (got \"" + argument + "\")";
        return false;
      }
      step.ms = ms;
    } else if (verb == "tap" || verb == "say") {
      if (argument.empty()) {
        error = verb + " needs " + (verb == "tap" ? "an object name" : "a text");
        return false;
      }
      if (verb == "tap" && argument.find_first_of(" \t") != std::string::npos) {
        error = "an object name has no spaces (got \"" + argument + "\")";
        return false;
      }
    } else {
      error = "not a step (wait MS, tap NAME, say TEXT): " + line;
      return false;
    }
    step.verb = verb;
    step.argument = argument;
    return true;
  }

  bool empty() const { return _steps.empty(); }

  // Runs on every frame with the frame's time.
  void step(engine::Runtime& rt, double elapsedMs) {
    if (_releasePending) {
      rt.pointerUp(0, _tapX, _tapY, true);
      _releasePending = false;
      return;
    }
    while (_next < _steps.size()) {
      const Step& s = _steps[_next];
      if (s.verb == "wait") {
        _waited += elapsedMs;
        elapsedMs = 0;
        if (_waited < s.ms) return;
      } else if (s.verb == "say") {
        std::printf("%s\n", s.argument.c_str());
        std::fflush(stdout);
      } else {
        const engine::DisplayObject* o = find(rt.stage(), s.argument);
        if (!o || !o->isShown()) {
          _waited = 0;  // not there yet, or gone again: the screen is still coming
          return;
        }
        _waited += elapsedMs;
        if (_waited < SETTLE_MS) return;
        const engine::Rect b = o->getBounds(nullptr);
        _tapX = b.x + b.width / 2;
        _tapY = b.y + b.height / 2;
        rt.pointerDown(0, _tapX, _tapY, true);
        _releasePending = true;
        ++_next;
        _waited = 0;
        return;
      }
      ++_next;
      _waited = 0;
    }
  }

 private:
  static const engine::DisplayObject* find(const engine::DisplayObject& o, const std::string& name) {
    if (!o.visible()) return nullptr;
    if (o.name() == name && o.touchable()) return &o;
    if (auto* c = dynamic_cast<const engine::DisplayObjectContainer*>(&o))
      for (const auto& k : c->children())
        if (const engine::DisplayObject* hit = find(*k, name)) return hit;
    return nullptr;
  }

  std::vector<Step> _steps;
  std::size_t _next = 0;
  double _waited = 0;
  bool _releasePending = false;
  double _tapX = 0, _tapY = 0;
};

}  // namespace ebook_app
