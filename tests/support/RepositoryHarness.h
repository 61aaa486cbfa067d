// What the competition repositories' test harnesses share: the members every repository
// takes (start-up and update triggers, the timer permission, the no-internet screen),
// counters of what it signals, the retries it offered, and pumps for the loopback runtime.
// A harness derives from it, adds its repository's own members and builds the repository
// into `pm` (and its client into `client`).
//
//   class LeaguesHarness : public TestSupport::RepositoryHarness<LeaderboardsPm, LeaderboardsApiClient> { ... };
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveProperty.h"
#include "support/LoopbackTestEnv.h"

namespace TestSupport {

template <class Pm, class Client>
class RepositoryHarness {
 public:
  using Trigger = Vornek::Framework::Rx::ReactiveTrigger;
  using RetryEvent = Vornek::Framework::Rx::ReactiveEvent<std::function<void()>>;

  explicit RepositoryHarness(LoopbackTestEnv& env) : _env(env) {
    _subscriptions.push_back(repositoryInitialized->Subscribe([this] { ++initializedCount; }));
    _subscriptions.push_back(repositoryUpdated->Subscribe([this] { ++updatedCount; }));
    _subscriptions.push_back(
        noInternet->Subscribe([this](const std::function<void()>& retry) { retries.push_back(retry); }));
  }
  ~RepositoryHarness() {
    Stop();
    for (auto& s : _subscriptions) s->Dispose();
    repositoryInitialized->Dispose();
    repositoryUpdated->Dispose();
    updateRepository->Dispose();
    noInternet->Dispose();
  }
  RepositoryHarness(const RepositoryHarness&) = delete;
  RepositoryHarness& operator=(const RepositoryHarness&) = delete;

  // Disposes the repository (which writes its caches) and lets the frame release it.
  void Stop() {
    if (!pm) return;
    pm->Dispose();
    pm.reset();
    client.reset();
    _env.runtime.StepFrame(0);
  }

  // Until the first load is done (true) or the no-internet screen was asked for (false).
  bool WaitInitialized() {
    const size_t failures = retries.size();
    EXPECT_TRUE(_env.PumpUntil([&] { return initializedCount > 0 || retries.size() > failures; }))
        << "the repository neither initialized nor failed";
    return initializedCount > 0;
  }
  bool WaitUpdated(int count) {
    return _env.PumpUntil([&] { return updatedCount >= count; });
  }
  // Virtual seconds in steps, letting loopback exchanges finish between them.
  void Advance(double seconds, double step = 1.0) {
    for (double done = 0; done < seconds; done += step) {
      _env.runtime.StepFrame(step);
      _env.Settle();
    }
  }

  std::shared_ptr<Trigger> repositoryInitialized = std::make_shared<Trigger>();
  std::shared_ptr<Trigger> updateRepository = std::make_shared<Trigger>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> updateOverTime = std::make_shared<::Rx::ReactiveProperty<bool>>(true);
  std::shared_ptr<Trigger> repositoryUpdated = std::make_shared<Trigger>();
  std::shared_ptr<RetryEvent> noInternet = std::make_shared<RetryEvent>();

  std::shared_ptr<Client> client;
  std::shared_ptr<Pm> pm;
  int initializedCount = 0;
  int updatedCount = 0;
  std::vector<std::function<void()>> retries;

 protected:
  LoopbackTestEnv& _env;

 private:
  std::vector<::Rx::DisposablePtr> _subscriptions;
};

}  // namespace TestSupport
