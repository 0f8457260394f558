/*
 * Runs guarded() on steps that succeed, throw a std::exception or throw something else, and
 * compares the return value with what reaches the traces. With no handler the failure is traced
 * under the step's name; a handler takes the place of that trace, and silently leaves nothing at
 * all.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/Guard.hpp"
#include "support/HeadlessApp.hpp"

using ebook::guarded;
using ebook::silently;

// How each form of the guard ends a step: whether it ran through, what is traced, and
// what a handler of its own is told of the failure.
TEST(Guard, EachFormEndsAFailingStepTheWayItSays) {
  testing_support::HeadlessApp app;
  auto throwsError = [] { throw std::runtime_error("boom"); };
  // An int does not derive from std::exception, so it has no what() text. The trace of such a step
  // is therefore checked by its name alone.
  auto throwsOther = [] { throw 7; };

  EXPECT_TRUE(guarded("quiet step", [] {}));
  EXPECT_FALSE(guarded("first step", throwsError));
  EXPECT_FALSE(guarded("second step", throwsOther));
  EXPECT_TRUE(app.traces().contains("first step failed: boom"));
  EXPECT_TRUE(app.traces().contains("second step failed"));
  EXPECT_FALSE(app.traces().contains("quiet step"));

  int ran = 0;
  EXPECT_FALSE(guarded("own ending", throwsOther, [&] { ++ran; }));
  EXPECT_TRUE(guarded("own ending", [] {}, [&] { ++ran; }));
  EXPECT_EQ(ran, 1) << "the handler runs for a failure only";

  std::string told = "untouched";
  EXPECT_FALSE(guarded("with reason", throwsError, [&](const std::exception* e) { told = e ? e->what() : "other"; }));
  EXPECT_EQ(told, "boom");
  EXPECT_FALSE(guarded("with reason", throwsOther, [&](const std::exception* e) { told = e ? e->what() : "other"; }));
  EXPECT_EQ(told, "other") << "something that is no std::exception arrives as null";

  // Earlier steps have already left lines, so the silent guard is measured by growth, not by an
  // empty list.
  const auto before = app.traces().lines().size();
  EXPECT_FALSE(guarded("silent step", throwsError, silently));
  EXPECT_FALSE(guarded("silent step", throwsOther, silently));
  EXPECT_EQ(app.traces().lines().size(), before) << "a silent guard leaves no trace";
  EXPECT_FALSE(app.traces().contains("silent step"));
  EXPECT_FALSE(app.traces().contains("own ending"));
  EXPECT_FALSE(app.traces().contains("with reason"));
}
