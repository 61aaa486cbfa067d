/*
 * Holds the settings in process-wide variables that may be used from several threads. The numbers
 * are atomics; the URL is a string, so a mutex keeps readers from seeing it half replaced.
 */
#include "framework/startup/ProcessSettings.h"

#include <atomic>
#include <mutex>

namespace Vornek::Framework::ProcessSettings {
namespace {
std::atomic<int> targetFrameRate{60};
std::atomic<int> sleepTimeout{0};
std::mutex urlMutex;
std::string launchUrl;
}  // namespace

void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
int TargetFrameRate() { return targetFrameRate; }

void SetScreenNeverSleeps() { sleepTimeout = SLEEP_TIMEOUT_NEVER; }
int ScreenSleepTimeout() { return sleepTimeout; }

void SetLaunchUrl(std::string url) {
  std::lock_guard lock(urlMutex);
  launchUrl = std::move(url);
}
// Returns a copy taken under the lock, so a later SetLaunchUrl does not change it.
std::string LaunchUrl() {
  std::lock_guard lock(urlMutex);
  return launchUrl;
}

}  // namespace Vornek::Framework::ProcessSettings
