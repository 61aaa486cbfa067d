// The road of one multipass tournament game: takes the entry the player chose (the free
// first game of the onboarding, rewarded ads, or tickets and tokens), buys the tournament
// pass, hands the game to the game host through `startGameEvent`, shows the after-game ads
// where the ads group asks for them, commits the score (again after each close of the
// game-not-connected screen, until it goes through), waits for the server to rank the
// room, refreshes the participation through the repository and then tells the result
// screen, the leaderboards, the activities and the onboarding. At construction it gives
// back a pass an earlier run of the app left held.
//
//   auto game = MultipassTournamentGamePm::Create({.tickets = profile.tickets, ...});
//   AddUnsafe(game);              // `repositoryInitialized` once any held pass is returned
//   play->Execute(std::make_shared<PlayMultipassTournamentGameData>(...));
//
// One run at a time: a request during a run, or during the start-up return of a held
// pass, is dropped. A run that fails leaves nothing behind: a pass it bought and did not
// commit is given back, and every loading screen it showed is hidden again. Main thread.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/competition/common/RunLoadingScreens.h"
#include "app/competition/multipass/MultipassGameRunData.h"
#include "app/competition/multipass/MultipassTournamentOperations.h"
#include "app/competition/multipass/MultipassTournamentsApiClient.h"
#include "app/games/host/GameExecutionContext.h"
#include "app/monetisation/ads/IMultipleAdsService.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/data/AbGroupConfigs.h"
#include "app/profile/data/DataEnums.h"
#include "app/profile/data/ShowScreenCtx.h"
#include "app/profile/data/TournamentPassData.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/startup/LoadingScreenType.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Tournaments {

class MultipassTournamentGamePm : public Framework::BaseDisposable {
 public:
  template <class T>
  using Property = std::shared_ptr<::Rx::ReactiveProperty<T>>;
  template <class T>
  using ReadOnlyProperty = std::shared_ptr<::Rx::IReadOnlyReactiveProperty<T>>;
  template <class T>
  using Command = std::shared_ptr<::Rx::IReactiveCommand<T>>;
  using Trigger = std::shared_ptr<Framework::Rx::ReactiveTrigger>;
  using RetryEvent = std::shared_ptr<Framework::Rx::ReactiveEvent<std::function<void()>>>;
  using GameCompleteEvent = std::shared_ptr<Framework::Rx::ReactiveEvent<Data::GameDataPtr, uint32_t>>;
  using GameRequestPtr = std::shared_ptr<Games::GameExecutionContext>;

  struct Ctx {
    Property<uint32_t> tickets;
    Property<double> tokens;
    Property<uint32_t> gamesCount;
    Property<Data::TournamentPassDataPtr> tournamentPass;  // null while no pass is held
    ReadOnlyProperty<AbTests::AdsGroupConfig> adsGroupConfig;
    std::shared_ptr<Networking::MultipassTournamentsApiClient> apiClient;
    Command<PlayMultipassTournamentGameDataPtr> startNewTournamentParticipationCommand;
    std::shared_ptr<Framework::Rx::ReactiveEvent<GameRequestPtr>> startGameEvent;
    Trigger gameFinishTrigger;
    Trigger repositoryInitialized;  // once any held pass is given back
    OperationCommandPtr<CreateOrUpdateMultipassTournamentParticipationFromResponseOperation>
        createOrUpdateTournamentParticipationFromResponseCommand;
    GameCompleteEvent tournamentGameCompleteWithScoreEvent;
    GameCompleteEvent tournamentGameCompleteWithMedalsRewardEvent;
    Command<MultipassTournamentParticipationDataPtr> showTournamentParticipationResultScreenCommand;
    Trigger tryToShowActivitiesResult;
    Command<UI::ShowScreenCtx> showShopScreenCommand;
    RetryEvent showNoInternetConnectionScreenEvent;
    RetryEvent showGameNotConnectionScreenEvent;  // the action runs when the screen closes
    std::shared_ptr<Framework::Rx::ReactiveEvent<Framework::LoadingScreenType>> setLoadingScreenType;
    Trigger showLoadingScreen;
    Trigger hideLoadingScreen;
    ReadOnlyProperty<Data::TutorialStep> tutorialStep;
    Trigger completeTutorialStep;
    std::shared_ptr<Advertisements::IMultipleAdsService> advertisementService;
    std::shared_ptr<Framework::Rx::ReactiveEvent<CurrencySpendAnalyticsData>> tournamentEntryCurrencySpendEvent;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static constexpr double SERVER_RESULT_CALCULATE_DELAY_SECONDS = 3;
  static constexpr const char* BEFORE_GAME_PLACEMENT = "tournament_before_game";
  static constexpr const char* AFTER_GAME_PLACEMENT = "tournament_after_game";

  // Throws ArgumentNullException for a missing member (analytics may be null).
  static std::shared_ptr<MultipassTournamentGamePm> Create(Ctx ctx);

  bool IsGameProcessAwait() const { return _isGameProcessAwait; }

 private:
  template <class T = void>
  using Task = Framework::Async::Task<T>;

  explicit MultipassTournamentGamePm(Ctx ctx) : _ctx(std::move(ctx)) {}
  std::shared_ptr<MultipassTournamentGamePm> Self() {
    return std::static_pointer_cast<MultipassTournamentGamePm>(shared_from_this());
  }
  void Start();
  void OnPlayRequested(const PlayMultipassTournamentGameDataPtr& request);

  static Task<> ReturnHeldPassAtStartUpAsync(std::shared_ptr<MultipassTournamentGamePm> self);

  static Task<> RunAsync(std::shared_ptr<MultipassTournamentGamePm> self, PlayMultipassTournamentGameDataPtr request);
  static Task<bool> EnterFreeAsync(std::shared_ptr<MultipassTournamentGamePm> self,
                                   PlayMultipassTournamentGameDataPtr request);
  static Task<bool> EnterByAdsAsync(std::shared_ptr<MultipassTournamentGamePm> self,
                                    PlayMultipassTournamentGameDataPtr request);
  static Task<bool> EnterPaidAsync(std::shared_ptr<MultipassTournamentGamePm> self,
                                   PlayMultipassTournamentGameDataPtr request);
  static Task<> PlayAsync(std::shared_ptr<MultipassTournamentGamePm> self, PlayMultipassTournamentGameDataPtr request,
                          TournamentEntryPayData payData);
  static Task<> CommitAsync(std::shared_ptr<MultipassTournamentGamePm> self, MultipassTournamentDataPtr tournament,
                            Games::GameResultData result);
  // Until the server takes the pass back; each failure waits for the game-not-connected screen.
  static Task<> ReturnPassAsync(std::shared_ptr<MultipassTournamentGamePm> self);

  // Starts the tournament's game (by ads, or paid with the request's tokens) and holds the
  // pass it buys; false, logged, when the start fails.
  static Task<bool> BuyPassAsync(std::shared_ptr<MultipassTournamentGamePm> self,
                                 PlayMultipassTournamentGameDataPtr request, bool adPayment);
  // The no-internet screen, whose retry runs the same request again.
  void RequestRetry(const PlayMultipassTournamentGameDataPtr& request);
  void OnRunFailed(std::exception_ptr failure);
  void HoldPass(const std::string& passId, const std::string& tournamentId, bool adPayed);
  // None when the placement shows no ads (count 0); throws for a type that has no ad.
  static std::optional<Advertisements::MultipleAdsWatchData> AdsOf(const AbTests::AdPlacementConfig& placement,
                                                                   const char* name, bool retryAllowed);

  Ctx _ctx;
  bool _isGameProcessAwait = false;
  // The start-up return of a held pass is running: a new run would buy a pass it takes back.
  bool _isStartUpPassReturnAwait = false;
  // The current run bought a pass that is neither committed nor given back.
  bool _runHoldsPass = false;
  Competition::RunLoadingScreens _loading{_ctx.setLoadingScreenType, _ctx.showLoadingScreen, _ctx.hideLoadingScreen};
};

}  // namespace Vornek::Quintar::Tournaments
