// The first-run onboarding of a player whose tutorial is not complete: its own screen root
// ("TutorialRoot" under the UI root), the onboarding client, the tutorial tournament and,
// once that has its data, the step machine, which opens each step's screen: the welcome
// pages, the create-profile screen, the tutorial tournament's result and the first real
// tournament's entry screen.
//
//   AddUnsafe(Tutorial::TutorialEntity::Create({.spritesStorage = ..., .analytics = analytics}));
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/competition/multipass/MultipassGameRunData.h"
#include "app/competition/onboarding/TutorialTournamentPm.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/api/TutorialApiClient.h"
#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/profile/data/OperationState.h"
#include "app/profile/data/PlayTournamentGameData.h"
#include "app/profile/data/ProfileData.h"
#include "app/profile/settings/ContentStorage.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/http/AuthenticationData.h"
#include "framework/startup/LoadingScreenType.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Tutorial {

// Owns the onboarding from Create until disposal. Its callbacks capture a raw this, so each
// subscription is passed to AddUnsafe, or to a group that was, and must not be left to outlive the
// entity.
class TutorialEntity : public Framework::BaseDisposable {
 public:
  using Trigger = std::shared_ptr<Framework::Rx::ReactiveTrigger>;
  using StateCallback = std::function<void(OperationState)>;
  using ChangeEvent = std::shared_ptr<Framework::Rx::ReactiveEvent<std::string, StateCallback>>;
  using RetryEvent = std::shared_ptr<Framework::Rx::ReactiveEvent<std::function<void()>>>;
  using PlayCommand = std::shared_ptr<::Rx::ReactiveCommand<Tournaments::PlayMultipassTournamentGameDataPtr>>;
  using ActiveTournament = std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Tournaments::MultipassTournamentDataPtr>>;

  struct Ctx {
    std::shared_ptr<RemoteSpritesStorage> spritesStorage;
    // Required: the settings and the view templates are read through it without a null check.
    std::shared_ptr<const ContentStorage> contentStorage;
    // A handle, not a pointer, because the object may be destroyed elsewhere; Build tests it
    // before use.
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<std::string>> avatarsList;
    // Stored by value, but the members used here are shared properties. When the step machine
    // advances tutorialStep, other holders of that property see the new step.
    Data::ProfileData profileData;
    std::shared_ptr<Framework::Networking::AuthenticationDataProperty> authData;
    ChangeEvent changeNameEvent;
    ChangeEvent changeAvatarEvent;
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<Data::GameDataPtr>> games;
    // May be null or hold null; the real tournament's entry screen is then not built.
    ActiveTournament activeTournament;
    // Starts games of the real tournament. The tutorial game has its own command,
    // _playTutorialGameCommand, with a different payload type.
    PlayCommand playTournamentGameCommand;
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::shared_ptr<Games::GameExecutionContext>>> startGameEvent;
    std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> gamesCount;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Framework::LoadingScreenType>> setLoadingScreenType;
    Trigger showLoadingScreen;
    Trigger hideLoadingScreen;
    RetryEvent showNoInternetConnectionScreenEvent;
    RetryEvent showGameNotConnectionScreenEvent;
    // Required: the step machine refuses to be created without it.
    Trigger completeStep;
    Trigger gameFinishTrigger;
    Trigger updateLeaderboards;
    std::shared_ptr<IKeyValueStorage> remoteKeyValueStorage;
    // May be null as far as this class's own reporting goes, which checks it before use.
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static constexpr const char* TUTORIAL_ROOT_NAME = "TutorialRoot";
  static constexpr const char* REAL_GAME_SOURCE = "combined_tour_onboarding";

  static std::shared_ptr<TutorialEntity> Create(Ctx ctx);

  const std::shared_ptr<TutorialTournamentPm>& TournamentPm() const { return _tutorialTournamentPm; }
  // Null when there was no UI root at build time.
  Engine::GameObject* TutorialRoot() const { return _tutorialRoot.Get(); }

 private:
  explicit TutorialEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Build();
  void CreateTutorialPm();
  void ShowWelcomeScreen();
  void ShowTutorialGameResultScreen();
  void ShowProfileSettingsScreen();
  void ShowStartRealTournamentScreen();

  // Kept for the entity's whole life, since screens are built from it long after Create has
  // returned.
  Ctx _ctx;
  std::shared_ptr<TutorialApiClient> _tutorialApiClient;
  Engine::GameObjectHandle _tutorialRoot;
  // The step machine notifies these four triggers and the entity answers by building a screen. The
  // last one is also notified by the result screen when it closes.
  Trigger _showStartTutorialGameScreen;
  Trigger _showTutorialGameResultScreen;
  Trigger _showProfileSettingsScreen;
  Trigger _showStartRealTournamentScreen;
  std::shared_ptr<::Rx::ReactiveCommand<Data::PlayTournamentGameData>> _playTutorialGameCommand;
  // Holds a pointer to the table, so a whole new table can be put in place while the holders keep
  // the same property.
  std::shared_ptr<::Rx::ReactiveProperty<TutorialTablePtr>> _tutorialTournamentParticipation;
  std::shared_ptr<TutorialTournamentPm> _tutorialTournamentPm;
  // Set at the first subscription to the real play command and not cleared afterwards.
  bool _reportsSecondGame = false;
};

}  // namespace Vornek::Quintar::Tutorial
