// The game side of the single tournaments: at start-up it settles every room a closed app left
// in play (score 0), takes the entry commands of the screens, offers the entry-price steps,
// and runs one round: the game through the host, the score commit (again after each close of
// the game-not-connected screen, until it goes through), the wait for the server to rank
// the room, the participation refresh through the repository, and then the result screen,
// the activities and the leaderboards.
//
//   auto game = TournamentGamePm::Create({.tickets = profile.tickets, ...});
//   AddUnsafe(game);                                    // `repositoryInitialized` once settled
//   game->StartGameAndCommitResult(participation, {});  // a host's entry flow, once the round started
//
// The entry commands stop after their guard: how a host chains them to the entry steps, the
// client's start calls and a run is its own. One run at a time; a run that fails leaves no
// loading screen up and lets the next one start. Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/competition/common/RunLoadingScreens.h"
#include "app/competition/multipass/MultipassGameRunData.h"
#include "app/competition/single/TournamentGameRunData.h"
#include "app/competition/single/TournamentOperations.h"
#include "app/competition/single/TournamentsApiClient.h"
#include "app/competition/single/TournamentsPm.h"
#include "app/games/host/GameExecutionContext.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/data/DataEnums.h"
#include "app/profile/data/ShowScreenCtx.h"
#include "app/profile/settings/AdvertisementSettings.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/startup/LoadingScreenType.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Tournaments {

class TournamentGamePm : public Framework::BaseDisposable {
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
  using PlayRequestPtr = std::shared_ptr<PlayTournamentGameData>;

  struct Ctx {
    Property<uint32_t> tickets;
    Property<double> tokens;
    std::shared_ptr<Networking::TournamentsApiClient> apiClient;
    Property<uint32_t> gamesCount;
    Property<uint32_t> adsViewed;
    Property<double> lifetimeAdsRevenue;
    std::shared_ptr<TournamentParticipationsDictionary> participations;
    AdvertisementSettings advertisementSettings;
    Command<::Rx::Unit> closeLoadingScreenCommand;
    Command<bool> changeLoadingScreenCloseButtonState;
    Command<PlayRequestPtr> startNewTournamentParticipationCommand;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<TournamentParticipationDataPtr>>
        continueTournamentParticipationEvent;
    std::shared_ptr<Framework::Rx::ReactiveEvent<GameRequestPtr>> startGameEvent;
    Trigger repositoryInitialized;  // once the games left open are settled
    OperationCommandPtr<CreateOrUpdateTournamentParticipationFromResponseOperation>
        createOrUpdateTournamentParticipationFromResponseCommand;
    GameCompleteEvent tournamentGameCompleteWithResultEvent;
    GameCompleteEvent tournamentGameCompleteWithMedalsRewardEvent;
    Command<TournamentParticipationDataPtr> showTournamentParticipationResultScreenCommand;
    Trigger tryToShowActivitiesResult;
    Command<UI::ShowScreenCtx> showShopScreenCommand;
    Command<::Rx::Unit> showNoAdsScreenCommand;
    RetryEvent showNoInternetConnectionScreenEvent;
    RetryEvent showGameNotConnectionScreenEvent;  // the action runs when the screen closes
    std::shared_ptr<Framework::Rx::ReactiveEvent<Framework::LoadingScreenType>> setLoadingScreenType;
    Trigger showLoadingScreen;
    Trigger hideLoadingScreen;
    ReadOnlyProperty<Data::TutorialStep> tutorialStep;
    Trigger completeTutorialStep;
    Command<CurrencySpendAnalyticsData> onParticipationWithCurrencySpend;
    Trigger gameFinishTrigger;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
    Property<TournamentParticipationDataPtr> gameParticipation;  // the participation being played
  };

  static constexpr double SERVER_RESULT_CALCULATE_DELAY_SECONDS = 3;
  static constexpr const char* AD_ANALYTICS_TYPE_INTERSTIAL = "free_tournament_interstitial";
  static constexpr const char* AD_ANALYTICS_TYPE_REWARDED = "free_tournament_rewarded";

  // Throws ArgumentNullException for a missing member (analytics and the members no step
  // reads may be null).
  static std::shared_ptr<TournamentGamePm> Create(Ctx ctx);

  bool IsGameProcessAwait() const { return _isGameProcessAwait; }

  // Entry steps for a host's entry flow.
  // False, and nothing taken, when either balance is short; else both are taken off.
  bool PredictPayEntryCost(const PlayTournamentGameData& playData);
  // PredictPayEntryCost; when short, the shop opens and the guard is released.
  bool TryEnterByCurrencyVariant(const PlayTournamentGameData& playData);
  void RevertPayEntryCost(const PlayTournamentGameData& playData);
  // Not available: the task fails with a not-implemented error.
  Framework::Async::Task<bool> TryEnterByAdsVariant(Data::EntryCostData entryCost);
  Framework::Async::Task<> CommitAdWatch(std::string adType, uint32_t number, double revenue);
  void OnAdOpenedListener(const std::string& adType, double revenue);
  double GetAdsWaitingSeconds() const;

  // Plays the participation's current round and commits its score; the server must have
  // started the round. Dropped (false) while another run is under way.
  bool StartGameAndCommitResult(TournamentParticipationDataPtr participation, TournamentEntryPayData payData);

 private:
  template <class T = void>
  using Task = Framework::Async::Task<T>;

  explicit TournamentGamePm(Ctx ctx);
  std::shared_ptr<TournamentGamePm> Self() { return std::static_pointer_cast<TournamentGamePm>(shared_from_this()); }
  void Start();
  void OnStartNewTournamentParticipation(const PlayRequestPtr& playData);
  void OnContinueTournamentParticipation(const TournamentParticipationDataPtr& participation);
  void OnLoadingScreenCloseCommand();

  static Task<> SettleOpenGamesAsync(std::shared_ptr<TournamentGamePm> self);
  static Task<> RunAsync(std::shared_ptr<TournamentGamePm> self, TournamentParticipationDataPtr participation);
  static Task<TournamentParticipationDataPtr> StoreAsync(
      std::shared_ptr<TournamentGamePm> self, std::shared_ptr<Networking::TournamentParticipationResponseData> answer);
  static Task<> CommitUntilSentAsync(std::shared_ptr<TournamentGamePm> self, std::string tournamentId, uint32_t score);
  void SendRoomStart(const TournamentParticipationData& participation, const RoomData& room);

  Ctx _ctx;
  bool _isGameProcessAwait = false;
  bool _isWaitingForAd = false;
  Framework::DateTime _adsStartDateTime{};
  uint32_t _rewardedAdIndex = 0;
  int32_t _adRequestDelay = 0;     // milliseconds
  int32_t _adRequestInterval = 0;  // milliseconds
  float _adMandatoryWaitingTime = 0;
  // A run is under way (from its start to its result screen): another one is dropped.
  bool _isRunAwait = false;
  Competition::RunLoadingScreens _loading{_ctx.setLoadingScreenType, _ctx.showLoadingScreen, _ctx.hideLoadingScreen};
};

}  // namespace Vornek::Quintar::Tournaments
