// The base of the competition features' composition roots (multipass, single, leagues):
// each builds its parts in stages, a stage once the one before reports ready through a
// one-shot trigger of the entity's own, and ends its start-up with a timed step before it
// signals that the whole feature is ready.
//
//   auto ready = OneShot([this] { CreateClaims(); });        // handed to a part as its trigger
//   ...
//   FinishStartUp(analytics, STEP, *lastStepFinishDateTime, startLoadingDateTime, *repositoryInitialized);
//
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/http/AuthenticationData.h"
#include "framework/text/DateTime.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Competition {

class StagedEntity : public Framework::BaseDisposable {
 protected:
  using Trigger = std::shared_ptr<Framework::Rx::ReactiveTrigger>;
  // The command a part executes to hand a repository operation to the entity.
  template <class Op>
  using CommandOf = ::Rx::ReactiveCommand<std::shared_ptr<Op>>;

  // A trigger of the entity's own that calls `next` once, on its first notification; the
  // subscription may bind `this` through `next`.
  Trigger OneShot(std::function<void()> next);

  // The signed-in player's id, following the authentication data (empty without).
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> FollowPlayerId(
      const std::shared_ptr<Framework::Networking::AuthenticationDataProperty>& authData);

  // Times the start-up step (without analytics the step's end is only recorded), then
  // notifies `ready`.
  static void FinishStartUp(const std::shared_ptr<Analytics::QuintarAnalyticsService>& analytics,
                            const std::string& step,
                            ::Rx::ReactiveProperty<Framework::DateTime>& lastStepFinishDateTime,
                            Framework::DateTime startLoadingDateTime, Framework::Rx::ReactiveTrigger& ready);
};

}  // namespace Vornek::Quintar::Competition
