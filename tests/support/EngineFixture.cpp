/*
 * Gives each test a new temporary folder and a runtime that keeps its data there; teardown stops
 * the runtime before deleting the folder.
 */
#include "EngineFixture.h"

#include <cstdlib>
#include <string>

void EngineFixture::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quintar-test-XXXXXX").string();
  // mkdtemp fills in the X's in place, so pattern then holds the real path.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot create a temporary folder";
  dataPath_ = pattern;
  Engine::RuntimeOptions options;
  options.persistentDataPath = dataPath_;
  ConfigureRuntime(options);
  runtime_ = std::make_unique<Engine::Runtime>(std::move(options));
}

void EngineFixture::TearDown() {
  ShutDown();
  std::error_code ec;
  if (!dataPath_.empty()) std::filesystem::remove_all(dataPath_, ec);
}

void EngineFixture::Step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) runtime_->StepFrame(dt);
}

void EngineFixture::StepSeconds(double seconds, double dt) {
  // With seconds 0.25 and dt 0.1 the frames are 0.1, 0.1 and about 0.05; the threshold ignores
  // rounding leftovers.
  while (seconds > 1e-12) {
    double step = seconds < dt ? seconds : dt;
    runtime_->StepFrame(step);
    seconds -= step;
  }
}

void EngineFixture::ShutDown() { runtime_.reset(); }
