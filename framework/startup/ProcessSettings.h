// Process-wide settings the root fixes at boot that the headless engine has no place for
// yet: the requested frame rate, the screen's sleep time-out and the URL the app was
// launched with (set by the app's shell before boot). The engine's runner already runs
// at 60 frames per second; these values are what a platform layer would read.
#pragma once

#include <string>

namespace Vornek::Framework::ProcessSettings {

// The engine's "never sleep" time-out.
inline constexpr int SLEEP_TIMEOUT_NEVER = -1;

void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

void SetScreenNeverSleeps();
int ScreenSleepTimeout();

// Empty when the app was started without a link.
void SetLaunchUrl(std::string url);
std::string LaunchUrl();

}  // namespace Vornek::Framework::ProcessSettings
