// The single tournaments end to end: the composition root with the real client against the
// backend stand-in in-process, a Blocks round played through the real host (the shipped
// scene, driven by the scripted player), everything on the virtual clock. The tournament is
// fetched and chosen, a host's entry starts a participation and its round, the round is
// played and committed, the room is ranked on the stand-in's schedule (found by the
// repository's refresh timer), and the won last round is claimed into balances that match
// the stand-in's.
#include <gtest/gtest.h>

#include <optional>

// First: the host fixture's names must not meet the app's UI namespace before it.
#include "competition/common/TournamentRunFixture.h"

#include "app/competition/single/TournamentsEntity.h"
#include "support/ReactiveMakers.h"

namespace SingleTests {
namespace {

using namespace Vornek::Quintar::Tournaments;
using Vornek::Framework::LoadingScreenType;
using Vornek::Framework::Networking::AuthenticationData;
using Vornek::Framework::Networking::AuthenticationDataPtr;
using Vornek::Framework::Rx::ReactiveEvent;
using Vornek::Framework::Rx::ReactiveTrigger;
using Vornek::Quintar::Data::RoomState;
namespace Data = Vornek::Quintar::Data;
namespace Games = Vornek::Quintar::Games;

const std::string kQuick = "quick-rounds";  // one round of four, the best two win; first place pays 3 tokens

using TestSupport::Make;
using TestSupport::New;
Data::CommonConfigurationPtr ConfigurationNaming(const std::string& tournamentId) {
  auto configuration = std::make_shared<Data::CommonConfiguration>();
  configuration->tournamentId = tournamentId;
  return configuration;
}

class SingleEndToEnd : public CompetitionTests::TournamentRunFixture {
 protected:
  void SetUp() override {
    TournamentRunFixture::SetUp();
    // The base SetUp has to come first, since player and backend are used here. The test's client
    // and the entity share this auth property, so both act as the same player.
    auth->SetValue(std::make_shared<const AuthenticationData>(player.id, player.token));
    client = std::make_shared<Networking::TournamentsApiClient>(backend->BaseUrl(), auth);
  }
  // Undone from the outside in: the host, the entity, then the subscriptions, whose lambdas write
  // to this fixture. The step runs while entity and client are still held, so work left over from
  // Dispose still finds them. The base goes last because the others were built on its members.
  // Both host and entity may be null when a test stopped early.
  void TearDown() override {
    if (host) host->Dispose();
    host.reset();
    if (entity) entity->Dispose();
    for (auto& sub : subscriptions) sub->Dispose();
    Step(2, 0);
    entity.reset();
    client.reset();
    TournamentRunFixture::TearDown();
  }

  void StartStack() {
    const auto [tokensNow, ticketsNow] = StandInBalances();
    tokens->SetValue(tokensNow);
    tickets->SetValue(ticketsNow);
    // Subscribed before the entity is created, so a trigger fired during creation is counted too.
    subscriptions.push_back(ready->Subscribe([this] { ++readyCount; }));
    subscriptions.push_back(updated->Subscribe([this] { ++updatedCount; }));
    // This flag is handed over as updateRepositoryOverTime: the game start below sets it to false
    // and the end of the game back to true, which keeps timed refreshes out of a running round.
    subscriptions.push_back(gameFinished->Subscribe([this] { applicationUpdateState->SetValue(true); }));
    subscriptions.push_back(resultScreen->Subscribe([this](const auto& p) { results.push_back(p); }));
    // Plays the application's part when a round starts. A host from an earlier round is disposed
    // before the next one takes the shared uiRoot and commands. The request is kept in a member
    // because the test reads its scene and balance afterwards.
    subscriptions.push_back(startGame->Subscribe([this](const TournamentGamePm::GameRequestPtr& game) {
      if (host) host->Dispose();
      applicationUpdateState->SetValue(false);
      request = game;
      host = Games::GameEntity::Create({content, uiRoot, request, showLoading, hideLoading, callHaptic, playSound,
                                        stopSound, stopAllSounds, soundsDisabled, hapticsDisabled, tutorialStep,
                                        analytics});
    }));
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // new one goes in its own place and not simply at the end.
    entity = TournamentsEntity::Create({
        .commonConfiguration = configuration,
        .tournamentApiHost = backend->BaseUrl(),
        .authData = auth,
        .tickets = tickets,
        .tokens = tokens,
        .gamesCount = gamesCount,
        .adsViewed = Make<uint32_t>(0),
        .lifetimeAdsRevenue = Make<double>(0),
        .combinedTournament = combined,
        .games = games,
        .tournaments = tournaments,
        .tournamentsParticipations = participations,
        .repositoryInitialized = ready,
        .updateRepository = updateRepository,
        .updateRepositoryOverTime = applicationUpdateState,
        .repositoryUpdated = updated,
        .tournamentGameCompleteWithResultEvent = scoreEvent,
        .tournamentGameCompleteWithMedalsRewardEvent = medalsEvent,
        .closeLoadingScreenCommand = New<::Rx::ReactiveCommand<::Rx::Unit>>(),
        .changeLoadingScreenCloseButtonState = New<::Rx::ReactiveCommand<bool>>(),
        .startNewTournamentParticipationCommand = New<::Rx::ReactiveCommand<TournamentGamePm::PlayRequestPtr>>(),
        .continueTournamentParticipationEvent = New<ReactiveEvent<TournamentParticipationDataPtr>>(),
        .startGameEvent = startGame,
        .showTournamentParticipationResultScreenCommand = resultScreen,
        .tryToShowActivitiesResult = New<ReactiveTrigger>(),
        .showShopScreenCommand = New<::Rx::ReactiveCommand<Vornek::Quintar::UI::ShowScreenCtx>>(),
        .showNoAdsScreenCommand = New<::Rx::ReactiveCommand<::Rx::Unit>>(),
        .showGameNotConnectionScreenEvent = New<ReactiveEvent<std::function<void()>>>(),
        .showNoInternetConnectionScreenEvent = New<ReactiveEvent<std::function<void()>>>(),
        .setLoadingScreenType = New<ReactiveEvent<LoadingScreenType>>(),
        .showLoadingScreen = showLoading,
        .hideLoadingScreen = hideLoading,
        .tutorialStep = tutorialStep,
        .completeTutorialStep = New<ReactiveTrigger>(),
        .gameFinishTrigger = gameFinished,
        .advertisementService = nullptr,
        .analytics = analytics,
        .gameParticipation = gameParticipation,
        .lastStepFinishDateTime = Make<Vornek::Framework::DateTime>(),
        .startLoadingDateTime = {},
        .advertisementSettings = {},
    });
    ASSERT_TRUE(PumpUntil([this] { return readyCount > 0; })) << "the stack did not get ready";
  }

  // Pumps until the task is done, then hands back its result. Returning a void expression is
  // allowed, so the same body serves calls without a result.
  template <class T>
  T Await(Vornek::Framework::Async::Task<T> task) {
    EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    return task.GetResult();
  }
  void Refresh() {
    // Read before Notify, because the update may be reported during that very call. With a count
    // of 1 the wait is for 2, so an earlier update cannot end it.
    const int before = updatedCount;
    updateRepository->Notify();
    ASSERT_TRUE(PumpUntil([&] { return updatedCount > before; }));
  }
  // Gives null for an unknown id, so callers check it first. Otherwise it is the very object the
  // dictionary holds, not a copy, and later changes show through it.
  TournamentParticipationDataPtr Participation(const std::string& id) {
    TournamentParticipationDataPtr found;
    participations->TryGetValue(id, found);
    return found;
  }

  std::shared_ptr<::Rx::ReactiveProperty<AuthenticationDataPtr>> auth = Make<AuthenticationDataPtr>();
  std::shared_ptr<Networking::TournamentsApiClient> client;

  std::shared_ptr<::Rx::ReactiveProperty<Data::CommonConfigurationPtr>> configuration =
      Make<Data::CommonConfigurationPtr>(ConfigurationNaming(kQuick));
  std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> tickets = Make<uint32_t>(0);
  std::shared_ptr<::Rx::ReactiveProperty<double>> tokens = Make<double>(0);
  std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> gamesCount = Make<uint32_t>(0);
  std::shared_ptr<::Rx::ReactiveProperty<TournamentDataPtr>> combined = Make<TournamentDataPtr>();
  std::shared_ptr<::Rx::ReactiveCollection<Data::GameDataPtr>> games =
      New<::Rx::ReactiveCollection<Data::GameDataPtr>>();
  std::shared_ptr<TournamentsDictionary> tournaments = New<TournamentsDictionary>();
  std::shared_ptr<TournamentParticipationsDictionary> participations = New<TournamentParticipationsDictionary>();
  std::shared_ptr<ReactiveTrigger> ready = New<ReactiveTrigger>();
  std::shared_ptr<ReactiveTrigger> updateRepository = New<ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveProperty<bool>> applicationUpdateState = Make<bool>(true);
  std::shared_ptr<ReactiveTrigger> updated = New<ReactiveTrigger>();
  TournamentGamePm::GameCompleteEvent scoreEvent = New<ReactiveEvent<Data::GameDataPtr, uint32_t>>();
  TournamentGamePm::GameCompleteEvent medalsEvent = New<ReactiveEvent<Data::GameDataPtr, uint32_t>>();
  std::shared_ptr<ReactiveEvent<TournamentGamePm::GameRequestPtr>> startGame =
      New<ReactiveEvent<TournamentGamePm::GameRequestPtr>>();
  std::shared_ptr<::Rx::ReactiveCommand<TournamentParticipationDataPtr>> resultScreen =
      New<::Rx::ReactiveCommand<TournamentParticipationDataPtr>>();
  std::shared_ptr<ReactiveTrigger> gameFinished = New<ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveProperty<TournamentParticipationDataPtr>> gameParticipation =
      Make<TournamentParticipationDataPtr>();

  std::shared_ptr<TournamentsEntity> entity;
  int readyCount = 0;
  int updatedCount = 0;
  std::vector<TournamentParticipationDataPtr> results;
  std::vector<::Rx::DisposablePtr> subscriptions;
};

TEST_F(SingleEndToEnd, RoundPlayedThroughTheHostIsRankedAndTheWonTournamentClaimedIntoTheBalances) {
  StartStack();
  ASSERT_NE(combined->Value(), nullptr);
  EXPECT_EQ(combined->Value()->id, kQuick);
  ASSERT_EQ(combined->Value()->rounds.size(), 1u);
  EXPECT_EQ(combined->Value()->rounds[0]->game->scene, "Blocks");

  // A host's entry: the participation and its round start on the server, then the repository learns of them.
  auto started = Await(client->StartNewParticipationAsync(kQuick, true));
  ASSERT_TRUE(started);
  const std::string id = started->_id;
  Await(client->StartRoundAsync(kQuick, id));
  Refresh();
  auto participation = Participation(id);
  ASSERT_TRUE(participation);
  // A comparison of pointers: the current room is the object in rooms, so a change of its state
  // shows through either.
  ASSERT_EQ(participation->currentRoom->Value(), participation->rooms[0]);
  EXPECT_EQ(participation->rooms[0]->state->Value(), RoomState::GAMING);

  showLoading->Notify();  // the entry's loading screen, which the run hides once the game is up
  // The start event has to reach its handler within this call, since the next lines already read
  // request.
  ASSERT_TRUE(entity->GamePm()->StartGameAndCommitResult(participation, {}));
  EXPECT_EQ(request->SceneName(), "Blocks") << "the round's own game";
  EXPECT_EQ(request->Balance().text, (*games)[0]->gameplay.text) << "with its tuning";
  const uint32_t score = PlayBlocksGame();
  // Beating the opponents is what earns first place, and with it the 3 tokens checked below,
  // whatever the exact score.
  ASSERT_GT(score, 40u) << "above every simulated opponent";
  // The clock is virtual, so the step inside the condition is what brings the ranking nearer: at
  // 0.25 a step, three seconds take twelve steps.
  ASSERT_TRUE(PumpUntil([&] {
    Step(1, 0.25);  // the server's three seconds to rank the room
    return !results.empty();
  }));
  // The same object as before the round, so the refresh updated it in place and its room can still
  // be watched below.
  EXPECT_EQ(results[0], participation);
  const auto room = participation->rooms[0];
  EXPECT_EQ(room->state->Value(), RoomState::WAITING_PLAYERS);
  EXPECT_EQ(room->ownScore, score);
  EXPECT_EQ(gamesCount->Value(), 1u);
  EXPECT_EQ(shown, hidden) << "no loading screen left up";
  EXPECT_EQ(scope->Field("game_end", "score"), std::to_string(score));

  // The room closes after five minutes; the two-minute refreshes find it won, and the claim pays.
  const double before = tokens->Value();
  // The room needs 300 of these seconds to close. Three refresh periods of 120 make 360, which
  // leaves 10 for the claim to go through.
  Advance(370);
  EXPECT_EQ(room->ownPlace, 1u);
  EXPECT_EQ(room->participantCount, 4);
  EXPECT_EQ(room->state->Value(), RoomState::CLAIMED);
  EXPECT_EQ(tokens->Value(), before + 3);
  EXPECT_EQ(StandInBalances(), std::make_pair(tokens->Value(), tickets->Value()));
  EXPECT_EQ(scope->Field("currency_earn", "type"), "tokens");
  EXPECT_EQ(scope->Field("room_end", "final_place"), "1");

  // Nothing waits any more: no refresh comes by itself.
  const int refreshes = updatedCount;
  // Longer than two refresh periods (240 seconds), so a timer still running would have changed the
  // count.
  Advance(250);
  EXPECT_EQ(updatedCount, refreshes);
}

}  // namespace
}  // namespace SingleTests
