// Keeps SDL started for the whole test program: the screens draw texts in many short
// runtimes one after another, and the text renderer's fonts are opened once.
#include <gtest/gtest.h>

#include "engine/backend/SdlSystem.hpp"

namespace {
class KeepSdl : public ::testing::Environment {
 public:
  void SetUp() override { engine::SdlSystem::acquire(true); }
  void TearDown() override { engine::SdlSystem::release(); }
};
const auto* const kKeepSdl = ::testing::AddGlobalTestEnvironment(new KeepSdl);
}  // namespace
