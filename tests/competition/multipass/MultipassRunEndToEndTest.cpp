// The multipass feature end to end: the composition root with the real client against the
// backend stand-in in-process, a Blocks game played through the real host (the shipped
// scene, driven by the scripted player), everything on the virtual clock. A free entry is
// played, committed and ranked; the room fills and closes on the stand-in's schedule, and
// the next start-up claims the prize into balances that match the stand-in's. The same by
// tokens with the stand-in failing the commit: nothing is lost or paid twice.
#include <gtest/gtest.h>

#include <optional>

// First: the host fixture's names must not meet the app's UI namespace before it.
#include "competition/common/TournamentRunFixture.h"

#include "MultipassRepoHarness.h"
#include "app/competition/multipass/MultipassTournamentsEntity.h"
#include "backend/store/Accounts.h"
#include "backend/store/Multipass.h"

namespace MultipassTests {
namespace {

using Vornek::Framework::LoadingScreenType;
using Vornek::Framework::Rx::ReactiveEvent;
using Vornek::Framework::Rx::ReactiveTrigger;
using Vornek::Quintar::AbTests::AdsGroupConfig;
using Vornek::Quintar::AbTests::TournamentGroupConfig;
using Vornek::Quintar::Data::TutorialStep;
namespace Data = Vornek::Quintar::Data;
namespace Games = Vornek::Quintar::Games;

const std::string kShort = "combined-short";  // Blocks, 5 places, 1 pass, rooms of 10 minutes

// What one signed-in session of the app holds for the feature: the profile's members, the
// app's commands and screens' events, and the entity built on them.
struct Session {
  template <class T>
  using Property = std::shared_ptr<::Rx::ReactiveProperty<T>>;
  template <class T>
  static Property<T> Make(T value = {}) {
    return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(value));
  }

  Property<Vornek::Framework::Networking::AuthenticationDataPtr> auth =
      Make<Vornek::Framework::Networking::AuthenticationDataPtr>();
  Property<Data::CommonConfigurationPtr> configuration =
      Make<Data::CommonConfigurationPtr>(std::make_shared<const Data::CommonConfiguration>());
  Property<uint32_t> tickets = Make<uint32_t>(0);
  Property<double> tokens = Make<double>(0);
  Property<uint32_t> gamesCount = Make<uint32_t>(0);
  std::shared_ptr<::Rx::ReactiveCollection<Data::GameDataPtr>> games =
      std::make_shared<::Rx::ReactiveCollection<Data::GameDataPtr>>();
  Property<Data::TournamentPassDataPtr> pass = Make<Data::TournamentPassDataPtr>();
  std::shared_ptr<MultipassTournamentsDictionary> tournaments = std::make_shared<MultipassTournamentsDictionary>();
  std::shared_ptr<MultipassParticipationsDictionary> participations =
      std::make_shared<MultipassParticipationsDictionary>();
  std::shared_ptr<ReactiveTrigger> ready = std::make_shared<ReactiveTrigger>();
  std::shared_ptr<ReactiveTrigger> updateRepository = std::make_shared<ReactiveTrigger>();
  Property<bool> applicationUpdateState = Make<bool>(true);
  std::shared_ptr<ReactiveTrigger> updated = std::make_shared<ReactiveTrigger>();
  MultipassTournamentGamePm::GameCompleteEvent scoreEvent =
      std::make_shared<ReactiveEvent<Data::GameDataPtr, uint32_t>>();
  MultipassTournamentGamePm::GameCompleteEvent medalsEvent =
      std::make_shared<ReactiveEvent<Data::GameDataPtr, uint32_t>>();
  std::shared_ptr<::Rx::ReactiveCommand<PlayMultipassTournamentGameDataPtr>> play =
      std::make_shared<::Rx::ReactiveCommand<PlayMultipassTournamentGameDataPtr>>();
  std::shared_ptr<ReactiveEvent<MultipassTournamentGamePm::GameRequestPtr>> startGame =
      std::make_shared<ReactiveEvent<MultipassTournamentGamePm::GameRequestPtr>>();
  std::shared_ptr<::Rx::ReactiveCommand<MultipassTournamentParticipationDataPtr>> resultScreen =
      std::make_shared<::Rx::ReactiveCommand<MultipassTournamentParticipationDataPtr>>();
  std::shared_ptr<ReactiveTrigger> activities = std::make_shared<ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveCommand<Vornek::Quintar::UI::ShowScreenCtx>> shop =
      std::make_shared<::Rx::ReactiveCommand<Vornek::Quintar::UI::ShowScreenCtx>>();
  std::shared_ptr<ReactiveEvent<std::function<void()>>> gameNotConnected =
      std::make_shared<ReactiveEvent<std::function<void()>>>();
  std::shared_ptr<ReactiveEvent<std::function<void()>>> noInternet =
      std::make_shared<ReactiveEvent<std::function<void()>>>();
  std::shared_ptr<ReactiveEvent<LoadingScreenType>> loadingType = std::make_shared<ReactiveEvent<LoadingScreenType>>();
  std::shared_ptr<ReactiveTrigger> completeTutorialStep = std::make_shared<ReactiveTrigger>();
  Property<Vornek::Framework::DateTime> lastStep = Make<Vornek::Framework::DateTime>();
  Property<MultipassTournamentDataPtr> combined = Make<MultipassTournamentDataPtr>();
  std::shared_ptr<ReactiveTrigger> gameFinished = std::make_shared<ReactiveTrigger>();
  Property<TournamentGroupConfig> tournamentGroup = Make<TournamentGroupConfig>({kShort});
  Property<AdsGroupConfig> adsGroup = Make<AdsGroupConfig>();

  std::shared_ptr<MultipassTournamentsEntity> entity;
  int readyCount = 0;
  std::vector<MultipassTournamentParticipationDataPtr> results;
  std::vector<std::function<void()>> gameNotConnectedScreens;
  std::vector<::Rx::DisposablePtr> subscriptions;
};

// No ads are shown here: the ads group has none.
struct NoAds : Vornek::Quintar::Advertisements::IMultipleAdsService {
  Vornek::Framework::Async::Task<uint32_t> ShowMultipleAdsAsync(Vornek::Quintar::Advertisements::MultipleAdsWatchData,
                                                                std::string) override {
    ADD_FAILURE() << "no ads expected";
    return Vornek::Framework::Async::Task<uint32_t>::FromResult(0);
  }
};

class MultipassRunEndToEnd : public CompetitionTests::TournamentRunFixture {
 protected:
  void SetUp() override {
    TournamentRunFixture::SetUp();
    // Every place of the short rooms pays, so each claim moves the balance.
    (*backend)->Routes().Locked([&](Backend::Database& db) {
      for (auto tournament : (*backend)->Data().multipassTournaments) {
        if (tournament.wire["id"] != kShort) continue;
        tournament.wire["rewards"].push_back({{"low_place", 4}, {"ticket", 0}, {"token", 0.25}, {"lb_medals_ad", 1}});
        Backend::Multipass::PutTournament(db, tournament);
      }
    });
  }
  void TearDown() override {
    EndSession();
    TournamentRunFixture::TearDown();
  }

  // A start-up of the signed-in player: the balances as the profile answer brings them,
  // then the feature, and a game host per game request as the gaming state makes it.
  Session& StartSession() {
    session.emplace();
    Session& s = *session;
    s.auth->SetValue(std::make_shared<const AuthenticationData>(player.id, player.token));
    const auto [tokens, tickets] = StandInBalances();
    s.tokens->SetValue(tokens);
    s.tickets->SetValue(tickets);
    s.subscriptions.push_back(s.ready->Subscribe([&s] { ++s.readyCount; }));
    // The run signals the game's end as soon as the host has the result.
    s.subscriptions.push_back(s.gameFinished->Subscribe([&s] { s.applicationUpdateState->SetValue(true); }));
    s.subscriptions.push_back(s.resultScreen->Subscribe([&s](const auto& p) { s.results.push_back(p); }));
    s.subscriptions.push_back(s.gameNotConnected->Subscribe(
        [&s](const std::function<void()>& close) { s.gameNotConnectedScreens.push_back(close); }));
    s.subscriptions.push_back(s.startGame->Subscribe([this, &s](const MultipassTournamentGamePm::GameRequestPtr& game) {
      if (host) host->Dispose();
      s.applicationUpdateState->SetValue(false);
      request = game;
      host = Games::GameEntity::Create({content, uiRoot, request, showLoading, hideLoading, callHaptic, playSound,
                                        stopSound, stopAllSounds, soundsDisabled, hapticsDisabled, tutorialStep,
                                        analytics});
    }));
    s.entity = MultipassTournamentsEntity::Create({
        .commonConfiguration = s.configuration,
        .tournamentApiHost = backend->BaseUrl(),
        .authData = s.auth,
        .tickets = s.tickets,
        .tokens = s.tokens,
        .gamesCount = s.gamesCount,
        .games = s.games,
        .tournamentPass = s.pass,
        .tournaments = s.tournaments,
        .tournamentsParticipations = s.participations,
        .repositoryInitialized = s.ready,
        .updateRepository = s.updateRepository,
        .updateRepositoryOverTime = s.applicationUpdateState,
        .repositoryUpdated = s.updated,
        .tournamentGameCompleteWithScoreEvent = s.scoreEvent,
        .tournamentGameCompleteWithMedalsRewardEvent = s.medalsEvent,
        .startNewTournamentParticipationCommand = s.play,
        .startGameEvent = s.startGame,
        .showTournamentParticipationResultScreenCommand = s.resultScreen,
        .tryToShowActivitiesResult = s.activities,
        .showShopScreenCommand = s.shop,
        .showGameNotConnectionScreenEvent = s.gameNotConnected,
        .showNoInternetConnectionScreenEvent = s.noInternet,
        .setLoadingScreenType = s.loadingType,
        .showLoadingScreen = showLoading,
        .hideLoadingScreen = hideLoading,
        .tutorialStep = tutorialStep,
        .completeTutorialStep = s.completeTutorialStep,
        .lastStepFinishDateTime = s.lastStep,
        .startLoadingDateTime = {},
        .combinedTournament = s.combined,
        .gameFinishTrigger = s.gameFinished,
        .tournamentAbGroupConfig = s.tournamentGroup,
        .adsAbGroupConfig = s.adsGroup,
        .advertisement = std::make_shared<NoAds>(),
        .analytics = analytics,
    });
    EXPECT_TRUE(PumpUntil([&s] { return s.readyCount > 0; })) << "the feature did not get ready";
    return s;
  }
  void EndSession() {
    if (host) host->Dispose();
    host.reset();
    if (!session) return;
    session->entity->Dispose();
    for (auto& sub : session->subscriptions) sub->Dispose();
    Step(2, 0);
    session.reset();
  }

  std::optional<Session> session;
};

TEST_F(MultipassRunEndToEnd, FreeEntryPlayedCommittedRankedAndClaimedAtTheNextStartUp) {
  tutorialStep->SetValue(TutorialStep::REAL_GAME);  // the onboarding's free real game
  Session& s = StartSession();
  ASSERT_TRUE(PumpUntil([&s] { return s.combined->Value() != nullptr; }));
  EXPECT_EQ(s.combined->Value()->id, kShort);
  int tutorialSteps = 0;
  s.subscriptions.push_back(s.completeTutorialStep->Subscribe([&] { ++tutorialSteps; }));

  s.play->Execute(std::make_shared<PlayMultipassTournamentGameData>(PlayMultipassTournamentGameData{
      .tournament = s.combined->Value(), .contextSource = "tournament_tab", .adPayment = true, .medalsMultiplier = 1}));
  const uint32_t score = PlayBlocksGame();
  EXPECT_GT(score, 0u);
  ASSERT_TRUE(PumpUntil([&] {
    Step(1, 0.25);  // the server's three seconds to rank the room
    return !s.results.empty();
  }));
  const auto participation = s.results[0];
  EXPECT_EQ(participation->ownBestScore, score);
  EXPECT_EQ(participation->state->Value(), State::OPEN);
  EXPECT_EQ(s.pass->Value(), nullptr);
  EXPECT_EQ(s.gamesCount->Value(), 1u);
  EXPECT_EQ(tutorialSteps, 1);
  EXPECT_EQ(shown, hidden) << "no loading screen left up";
  EXPECT_EQ(StandInBalances(), std::make_pair(0.0, 3u)) << "a free entry costs nothing";

  // The room fills with opponents; the app closes before the room's ten minutes are over
  // (a session that runs past them claims it at its next refresh).
  Advance(580);
  EXPECT_EQ(s.participations->operator[](participation->id)->participantCount, 5);
  const std::string id = participation->id;
  EndSession();
  Advance(40);

  // The next start-up finds the room over and collects the prize.
  const double before = StandInBalances().first;
  Session& next = StartSession();
  auto claimed = next.participations->operator[](id);
  EXPECT_EQ(claimed->state->Value(), State::CLAIMED);
  EXPECT_GT(claimed->ownTotalReward.tokens, 0);
  EXPECT_EQ(next.tokens->Value(), Vornek::Framework::MoveBalance(
                                      before, Vornek::Framework::Decimal::FromDouble(claimed->ownTotalReward.tokens)));
  EXPECT_EQ(StandInBalances(), std::make_pair(next.tokens->Value(), next.tickets->Value()));
  EXPECT_EQ(scope->Field("room_end", "score"), std::to_string(score));
}

TEST_F(MultipassRunEndToEnd, TokensEntryWithAFailingCommitLosesNothingAndPaysOnce) {
  (*backend)->Routes().Locked([&](Backend::Database& db) { Backend::Accounts::AddTokens(db, player.id, 300); });
  Session& s = StartSession();
  ASSERT_EQ(s.tokens->Value(), 3.0);
  ASSERT_TRUE(PumpUntil([&s] { return s.combined->Value() != nullptr; }));
  // Every attempt of the sender fails once: one failed commit.
  (*backend)->Faults().Add(Backend::Fault::Parse("multipass-tournament/commit:status=503,calls=3", backend->Now()));

  s.play->Execute(std::make_shared<PlayMultipassTournamentGameData>(PlayMultipassTournamentGameData{
      .tournament = s.combined->Value(), .contextSource = "tournament_tab", .tokens = 0.5, .medalsMultiplier = 5}));
  EXPECT_EQ(s.tokens->Value(), 2.5) << "paid in advance";
  PlayBlocksGame();
  ASSERT_TRUE(PumpUntil([&] {
    Step(1, 1.0);  // the sender's waits between attempts
    return !s.gameNotConnectedScreens.empty();
  }));
  EXPECT_EQ(shown, hidden) << "hidden while the game-not-connected screen is up";
  EXPECT_EQ(StandInBalances(), std::make_pair(2.5, 3u));
  ASSERT_NE(s.pass->Value(), nullptr) << "the pass is still held for the score";

  s.gameNotConnectedScreens[0]();  // the player closes it: the commit goes again
  ASSERT_TRUE(PumpUntil([&] {
    Step(1, 0.25);
    return !s.results.empty();
  }));
  EXPECT_EQ(s.gameNotConnectedScreens.size(), 1u);
  EXPECT_EQ(s.pass->Value(), nullptr);
  EXPECT_EQ(s.tokens->Value(), 2.5);
  EXPECT_EQ(StandInBalances(), std::make_pair(2.5, 3u));
  EXPECT_EQ(s.participations->Count(), 1u);
  EXPECT_EQ(s.results[0]->passCount, 1);
  EXPECT_EQ(scope->Field("currency_spend", "amount"), "0.5");

  const std::string id = s.results[0]->id;
  Advance(620);
  EndSession();
  Session& next = StartSession();
  EXPECT_EQ(next.participations->operator[](id)->state->Value(), State::CLAIMED);
  EXPECT_EQ(StandInBalances(), std::make_pair(next.tokens->Value(), next.tickets->Value()));
}

}  // namespace
}  // namespace MultipassTests
