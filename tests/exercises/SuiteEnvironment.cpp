// SDL stays up for the whole suite, so the fonts that text fields keep open stay valid
// from one test's runtime to the next.
#include <gtest/gtest.h>

#include "engine/backend/SdlSystem.hpp"

namespace {
class KeepSdl : public ::testing::Environment {
 public:
  void SetUp() override { engine::SdlSystem::acquire(true); }
  void TearDown() override { engine::SdlSystem::release(); }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new KeepSdl);
}  // namespace
