/*
 * Provides building blocks for staged start-ups: a trigger that runs its continuation once, a
 * player id that follows the authentication data, and a closing step that signals readiness.
 */
#include "app/competition/common/StagedEntity.h"

#include "app/monetisation/analytics/StartupTiming.h"
#include "engine/Time.h"

namespace Vornek::Quintar::Competition {

StagedEntity::Trigger StagedEntity::OneShot(std::function<void()> next) {
  auto trigger = AddUnsafe(std::make_shared<Framework::Rx::ReactiveTrigger>());
  AddUnsafe(trigger->SubscribeOneShot(std::move(next)));
  return trigger;
}

std::shared_ptr<::Rx::ReactiveProperty<std::string>> StagedEntity::FollowPlayerId(
    const std::shared_ptr<Framework::Networking::AuthenticationDataProperty>& authData) {
  auto playerId = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<std::string>>());
  // Missing authentication data gives an empty id, for which RepositoryPm::PlayerCacheFile answers
  // no file. The lambda shares ownership of the property it writes.
  AddUnsafe(authData->Subscribe([playerId](const Framework::Networking::AuthenticationDataPtr& auth) {
    playerId->SetValue(auth ? auth->userId : std::string());
  }));
  return playerId;
}

void StagedEntity::FinishStartUp(const std::shared_ptr<Analytics::QuintarAnalyticsService>& analytics,
                                 const std::string& step,
                                 ::Rx::ReactiveProperty<Framework::DateTime>& lastStepFinishDateTime,
                                 Framework::DateTime startLoadingDateTime, Framework::Rx::ReactiveTrigger& ready) {
  if (analytics)
    Analytics::StartupTiming::Step(*analytics, step, Analytics::AnalyticEventType::SYSTEM, lastStepFinishDateTime,
                                   startLoadingDateTime);
  else
    lastStepFinishDateTime.SetValue(Engine::Time::UtcNow());
  // Notified last, so that without analytics, too, whatever this starts already finds the finish
  // time moved to now.
  ready.Notify();
}

}  // namespace Vornek::Quintar::Competition
