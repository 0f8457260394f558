/*
 * Checks that a red quad colours a pixel inside its bounds and leaves one outside them white.
 */
#include <gtest/gtest.h>

#include "engine/display/Quad.hpp"
#include "support/HeadlessApp.hpp"

TEST(Smoke, QuadDrawsOnStage) {
  testing_support::HeadlessApp app;
  auto q = engine::Quad::create(100, 100, 0xFF0000);
  q->setPosition(10, 10);
  app.stage().addChild(q);
  EXPECT_EQ(app.backend().pixelAt(50, 50) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(app.backend().pixelAt(200, 200) & 0xFFFFFF, 0xFFFFFFu);
}
