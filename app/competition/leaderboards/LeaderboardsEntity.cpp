#include "app/competition/leaderboards/LeaderboardsEntity.h"

#include "app/competition/leaderboards/ActiveLeaderboardsPm.h"
#include "app/competition/leaderboards/LeaderboardsClaimPm.h"
#include "app/monetisation/analytics/StartupTiming.h"

namespace Vornek::Quintar::Leaderboards {

std::shared_ptr<LeaderboardsEntity> LeaderboardsEntity::Create(Ctx ctx) {
  std::shared_ptr<LeaderboardsEntity> entity(new LeaderboardsEntity(std::move(ctx)));
  entity->Start();
  return entity;
}

void LeaderboardsEntity::Start() {
  auto client = std::make_shared<Networking::LeaderboardsApiClient>(_ctx.apiHost, _ctx.authData);

  auto playerId = std::make_shared<::Rx::ReactiveProperty<std::string>>();
  AddUnsafe(playerId);
  AddUnsafe(_ctx.authData->Subscribe([playerId](const Framework::Networking::AuthenticationDataPtr& auth) {
    playerId->SetValue(auth ? auth->userId : std::string());
  }));

  auto loaded = std::make_shared<Framework::Rx::ReactiveTrigger>();
  AddUnsafe(loaded);
  AddUnsafe(loaded->SubscribeOneShot([this, client] { OnRepositoryInitialized(client); }));
  AddUnsafe(LeaderboardsPm::Create({
      .playerId = playerId,
      .playerName = _ctx.playerName,
      .playerAvatarImage = _ctx.playerAvatarImage,
      .participations = _ctx.leaderboards,
      .apiClient = client,
      .repositoryInitialized = loaded,
      .updateRepository = _ctx.updateRepository,
      .updateOverTime = _ctx.updateOverTime,
      .repositoryUpdated = _ctx.repositoryUpdated,
      .updateLeaderboardPlacementsCommand = _ctx.updateLeaderboardPlacementsCommand,
      .updateGameScoreParticipationsAfterGame = _ctx.updateGameScoreParticipationsAfterGame,
      .updateMedalsParticipationsAfterGame = _ctx.updateMedalsParticipationsAfterGame,
      .showNoInternetConnectionScreenEvent = _ctx.showNoInternetConnectionScreenEvent,
  }));
}

void LeaderboardsEntity::OnRepositoryInitialized(const std::shared_ptr<Networking::LeaderboardsApiClient>& client) {
  if (IsDisposed()) return;
  auto claimsStarted = std::make_shared<Framework::Rx::ReactiveTrigger>();
  AddUnsafe(claimsStarted);
  AddUnsafe(claimsStarted->SubscribeOneShot([this] { OnClaimsStarted(); }));
  AddUnsafe(LeaderboardsClaimPm::Create({
      .tickets = _ctx.tickets,
      .tokens = _ctx.tokens,
      .apiClient = client,
      .participations = _ctx.leaderboards,
      .repositoryInitialized = claimsStarted,
      .analytics = _ctx.analytics,
  }));
}

void LeaderboardsEntity::OnClaimsStarted() {
  if (IsDisposed()) return;
  AddUnsafe(ActiveLeaderboardsPm::Create({
      .activeGameScoreLeadeboard = _ctx.activeGameScoreLeaderboard,
      .activeMedalsLeadeboard = _ctx.activeMedalsLeaderboard,
      .participations = _ctx.leaderboards,
      .activities = _ctx.leaderboardActivities,
      .leaderboardsUpdated = _ctx.repositoryUpdated,
  }));
  Analytics::StartupTiming::Step(*_ctx.analytics, STARTUP_STEP, Analytics::AnalyticEventType::SYSTEM,
                                 *_ctx.lastStepFinishDateTime, _ctx.startLoadingDateTime);
  _ctx.repositoryInitialized->Notify();
}

}  // namespace Vornek::Quintar::Leaderboards
