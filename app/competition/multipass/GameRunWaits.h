// The two waits a tournament game run makes, shared by the multipass and single runs. Both
// belong to their owner: its disposal ends them, and the awaiting run never resumes.
//
//   auto ranked = WaitRealSecondsAsync(self, SERVER_RESULT_CALCULATE_DELAY_SECONDS);
//   co_await ranked;
#pragma once

#include <functional>
#include <memory>

#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/Task.h"

namespace Vornek::Quintar::Tournaments {

// Real seconds: the wait is the server's, whatever the engine's time scale.
Framework::Async::Task<> WaitRealSecondsAsync(std::shared_ptr<Framework::BaseDisposable> owner, double seconds);

// Raises the screen's event and ends when the player closes the screen (its action runs).
Framework::Async::Task<> WaitForScreenCloseAsync(
    std::shared_ptr<Framework::BaseDisposable> owner,
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::function<void()>>> screen);

}  // namespace Vornek::Quintar::Tournaments
