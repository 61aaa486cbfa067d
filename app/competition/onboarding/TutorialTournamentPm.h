// The tutorial tournament of a new player: asks the server which game the onboarding plays,
// runs it through the game host, commits the score, fetches the ranking of the bots the
// server made up around it and credits the player's prize. The ranking is cached per player
// so a later start at the register step shows it without asking again.
//
// Failures: before the game the no-internet screen retries the start; after it the
// game-not-connected screen retries the commit (same score) or the ranking fetch.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/games/host/GameExecutionContext.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/api/TutorialApiClient.h"
#include "app/profile/data/DataEnums.h"
#include "app/profile/data/GameData.h"
#include "app/profile/data/PlayTournamentGameData.h"
#include "app/profile/data/TutorialTournamentData.h"
#include "engine/CacheFile.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "framework/http/AuthenticationData.h"
#include "framework/startup/LoadingScreenType.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Tutorial {

using TutorialTablePtr = std::shared_ptr<const Data::TutorialTournamentParticipationData>;

class TutorialTournamentPm : public Framework::BaseDisposable {
 public:
  template <class T>
  using Property = std::shared_ptr<::Rx::ReactiveProperty<T>>;
  using Trigger = std::shared_ptr<Framework::Rx::ReactiveTrigger>;
  using RetryEvent = std::shared_ptr<Framework::Rx::ReactiveEvent<std::function<void()>>>;

  struct Ctx {
    std::shared_ptr<TutorialApiClient> tutorialApiClient;
    std::shared_ptr<Framework::Networking::AuthenticationDataProperty> authData;
    Property<std::string> userAvatarImage;
    Property<double> tokens;
    Property<uint32_t> gamesCount;
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<std::string>> avatarsList;
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<Data::GameDataPtr>> games;
    std::shared_ptr<::Rx::IReactiveCommand<Data::PlayTournamentGameData>> playTutorialGameCommand;
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::shared_ptr<Games::GameExecutionContext>>> startGameEvent;
    Property<TutorialTablePtr> participationData;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Framework::LoadingScreenType>> setLoadingScreenType;
    Trigger showLoadingScreen;
    Trigger hideLoadingScreen;
    RetryEvent showNoInternetConnectionScreenEvent;
    RetryEvent showGameNotConnectionScreenEvent;
    Trigger onInitializationComplete;
    Property<Data::TutorialStep> currentStep;
    Trigger completeStep;
    Trigger gameFinishTrigger;
    Trigger updateLeaderboards;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static constexpr const char* PARTICIPATION_CACHE_FILE_NAME = "tutorial_participation_cache";
  static constexpr double SERVER_RESULT_CALCULATE_DELAY_SECONDS = 3;
  static constexpr const char* CURRENCY_SOURCE = "onboarding";

  // Throws ArgumentNullException for a missing member.
  static std::shared_ptr<TutorialTournamentPm> Create(Ctx ctx);

  void StartGame();
  void OnStartNewTournamentParticipation() { StartGame(); }

 private:
  template <class T = void>
  using Task = Framework::Async::Task<T>;
  using Rows = std::vector<std::shared_ptr<TutorialRoundPlaceRewardData>>;

  explicit TutorialTournamentPm(Ctx ctx);
  std::string UserId() const;
  void Initialize();
  static Task<> FetchTableAtStartAsync(std::shared_ptr<TutorialTournamentPm> self);
  // The server's ranking; none when the request failed (logged).
  static Task<std::optional<Rows>> FetchRowsAsync(std::shared_ptr<TutorialTournamentPm> self);
  // Raises the error screen with a retry that runs `again` while this Pm lives.
  void RetryThrough(const RetryEvent& screen, Task<> (*again)(std::shared_ptr<TutorialTournamentPm>));
  static Task<> StartGameAsync(std::shared_ptr<TutorialTournamentPm> self);
  static Task<> CompleteGameAsync(std::shared_ptr<TutorialTournamentPm> self, uint32_t score);
  static Task<> CompleteGameStepAsync(std::shared_ptr<TutorialTournamentPm> self);
  static Task<> WaitSecondsAsync(std::shared_ptr<TutorialTournamentPm> self, double seconds);
  // The game the server names, with its tuning; throws when the catalogue has none.
  Data::GameDataPtr FindGame(const std::string& gameId) const;
  // The server's rows as the table; the player's own row gets the player's avatar and, when
  // `credit`, its prize is added to the balance.
  TutorialTablePtr BuildTable(const Rows& rows, bool credit);
  void Store(const TutorialTablePtr& table);
  bool LoadCache();
  void ShowLoading(Framework::LoadingScreenType type);
  void HideLoading();
  void Report(const std::string& step);
  std::weak_ptr<TutorialTournamentPm> Weak() { return WeakSelf(this); }

  Ctx _ctx;
  std::optional<Engine::CacheFile> _profileParticipationsCacheFilePath;
};

}  // namespace Vornek::Quintar::Tutorial
