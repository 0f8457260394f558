#pragma once
// Steps whose failure must not leave their caller. Every guard names the step it
// guards, and the call says what a failure leaves behind:
//  - guarded(what, step): nothing else says how the step ends, so a failure is traced
//    as "<what> failed: <reason>" and the caller carries on.
//  - guarded(what, step, onFailure): the step has its own ending for a failure (its
//    trace line, a fallback); onFailure runs in place of the trace above. An onFailure
//    that takes a `const std::exception*` is handed the failure (null when the step
//    threw something else), for a trace line that carries the reason.
//  - guarded(what, step, silently): the failure is the step's intended end (a touch
//    handler or a show-all that gives up quietly) and leaves no trace.
// Each returns whether the step ran to its end. This header knows no package of the
// book, so every package, the network one included, may use it.
#include <concepts>
#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/Trace.hpp"

namespace ebook {

struct Silently {};
inline constexpr Silently silently{};

template <class Step>
bool guarded(std::string_view what, Step&& step) {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (const std::exception& e) {
    engine::trace(what, " failed: ", e.what());
  } catch (...) {
    engine::trace(what, " failed");
  }
  return false;
}

template <class Step, class OnFailure>
  requires std::invocable<OnFailure&>
bool guarded(std::string_view /*what*/, Step&& step, OnFailure&& onFailure) {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (...) {
    std::forward<OnFailure>(onFailure)();
  }
  return false;
}

template <class Step, class OnFailure>
  requires std::invocable<OnFailure&, const std::exception*>
bool guarded(std::string_view /*what*/, Step&& step, OnFailure&& onFailure) {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (const std::exception& e) {
    std::forward<OnFailure>(onFailure)(&e);
  } catch (...) {
    std::forward<OnFailure>(onFailure)(nullptr);
  }
  return false;
}

template <class Step>
bool guarded(std::string_view /*what*/, Step&& step, Silently) {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace ebook
