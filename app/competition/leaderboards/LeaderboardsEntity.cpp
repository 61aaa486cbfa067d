/*
 * Starts the feature as a chain of callbacks, each stage creating the trigger that leads to the
 * next: Start, then OnRepositoryInitialized, then OnClaimsStarted. The parts do not know each
 * other; they meet in the participation dictionary from the context, which the repository, the
 * claims and the active-league choice all receive. Each part is handed to AddUnsafe, which ties it
 * to the entity.
 */
#include "app/competition/leaderboards/LeaderboardsEntity.h"

#include "app/competition/leaderboards/ActiveLeaderboardsPm.h"
#include "app/competition/leaderboards/LeaderboardsClaimPm.h"

namespace Vornek::Quintar::Leaderboards {

std::shared_ptr<LeaderboardsEntity> LeaderboardsEntity::Create(Ctx ctx) {
  std::shared_ptr<LeaderboardsEntity> entity(new LeaderboardsEntity(std::move(ctx)));
  entity->Start();
  return entity;
}

void LeaderboardsEntity::Start() {
  // One client serves both the repository and the claims; the trigger's callback carries it to the
  // second stage, so it needs no field.
  auto client = std::make_shared<Networking::LeaderboardsApiClient>(_ctx.apiHost, _ctx.authData);

  auto playerId = FollowPlayerId(_ctx.authData);
  auto loaded = OneShot([this, client] { OnRepositoryInitialized(client); });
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
  // Loading is asynchronous, so the signal may arrive after disposal, when no further part should
  // be built.
  if (IsDisposed()) return;
  auto claimsStarted = OneShot([this] { OnClaimsStarted(); });
  // With an empty store the start-up pass has nothing to await, so OnClaimsStarted can run before
  // this Create returns.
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
  // Comes last because the active leagues are chosen inside the Create above, so a listener to the
  // ready signal already finds them set.
  FinishStartUp(_ctx.analytics, STARTUP_STEP, *_ctx.lastStepFinishDateTime, _ctx.startLoadingDateTime,
                *_ctx.repositoryInitialized);
}

}  // namespace Vornek::Quintar::Leaderboards
