// A gtest fixture with a running engine: a Runtime on a virtual clock and a fresh
// persistent data folder (removed afterwards). Step(n, dt) runs frames.
//   class MyTest : public EngineFixture {};
//   TEST_F(MyTest, X) { ...; Step(); Step(30, 0.1); }
// Override ConfigureRuntime to change options before the runtime is made.
#pragma once

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/Runtime.h"

class EngineFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override;
  void TearDown() override;
  virtual void ConfigureRuntime(Engine::RuntimeOptions& /*options*/) {}

  // Runs `frames` frames of `dt` seconds each.
  void Step(int frames = 1, double dt = kFrame);
  // Runs frames of dt until `seconds` have passed (the last frame may be shorter).
  void StepSeconds(double seconds, double dt = kFrame);
  // Shuts the runtime down early (to test what happens at shutdown).
  void ShutDown();

  Engine::Runtime& runtime() { return *runtime_; }
  const std::filesystem::path& dataPath() const { return dataPath_; }

 private:
  std::filesystem::path dataPath_;
  std::unique_ptr<Engine::Runtime> runtime_;
};
