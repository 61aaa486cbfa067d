// What the analytics facade asks the tutorial-step filter before it reports a tutorial step:
// the step's name and the player's finished games so far.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/ReactiveEvent.h"

namespace Vornek::Quintar::Analytics {

struct TutorialAnalyticsData {
  std::string stepName;
  uint32_t gamesCount = 0;
  bool operator==(const TutorialAnalyticsData&) const = default;
};

// The filter answers through the callback: (allowed, the step name to send). A distinct
// type only because an event of several arguments compares its last entry: callbacks never
// compare equal (the event notifies every time anyway).
struct TutorialStepAnswer : std::function<void(bool allowed, const std::string& stepName)> {
  using std::function<void(bool, const std::string&)>::function;
  friend bool operator==(const TutorialStepAnswer&, const TutorialStepAnswer&) { return false; }
};
using TryTrackTutorialStepEvent = Framework::Rx::ReactiveEvent<TutorialAnalyticsData, TutorialStepAnswer>;

}  // namespace Vornek::Quintar::Analytics
