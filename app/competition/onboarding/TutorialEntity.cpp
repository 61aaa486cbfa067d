/*
 * Builds the onboarding and connects its parts through shared triggers, commands and properties.
 * Build makes a screen root, four show triggers with their handlers and the tutorial tournament,
 * and creates the step machine when the tournament signals that it is initialized. The step
 * machine then notifies a show trigger, and the handler here builds that screen from the stored
 * context. The tournament's table travels in one shared property, which the result screen reads
 * when it opens. The handlers have to be subscribed before the step machine exists, because
 * creating it already requests the first screen.
 */
#include "app/competition/onboarding/TutorialEntity.h"

#include "app/competition/onboarding/TutorialParticipationResultScreenEntity.h"
#include "app/competition/onboarding/TutorialPm.h"
#include "app/ui/onboarding/TutorialCreateProfileScreenEntity.h"
#include "app/ui/onboarding/WelcomeScreenEntity.h"
#include "app/ui/tournaments/TournamentEntryOptionsTutorialScreenEntity.h"
#include "framework/ui/extensions/RectTransformExtensions.h"
#include "rx/Disposable.h"

namespace Vornek::Quintar::Tutorial {

using Data::TutorialStep;

// The constructor is private, so make_shared cannot reach it and plain new is used. Build runs
// only after the shared_ptr owns the object.
std::shared_ptr<TutorialEntity> TutorialEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<TutorialEntity>(new TutorialEntity(std::move(ctx)));
  entity->Build();
  return entity;
}

void TutorialEntity::Build() {
  // If the UI root is already gone, _tutorialRoot stays an empty handle and the rest of the wiring
  // is still built.
  if (auto* root = _ctx.uiRoot.Get()) {
    auto& rect = Framework::Extensions::RectTransformExtensions::CreateSubRoot(Engine::UI::RectTransform::Of(*root),
                                                                               TUTORIAL_ROOT_NAME);
    AttachComponent(&rect);
    _tutorialRoot = rect.gameObject().Handle();
  }
  _showStartTutorialGameScreen = AddUnsafe(std::make_shared<Framework::Rx::ReactiveTrigger>());
  _showTutorialGameResultScreen = AddUnsafe(std::make_shared<Framework::Rx::ReactiveTrigger>());
  _showProfileSettingsScreen = AddUnsafe(std::make_shared<Framework::Rx::ReactiveTrigger>());
  _showStartRealTournamentScreen = AddUnsafe(std::make_shared<Framework::Rx::ReactiveTrigger>());
  _playTutorialGameCommand = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<Data::PlayTournamentGameData>>());
  // The property starts with a default table instead of null, so a read before the first update
  // still yields an object.
  _tutorialTournamentParticipation = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<TutorialTablePtr>>(
      std::make_shared<Data::TutorialTournamentParticipationData>()));
  // The tutorial tournament and the step machine share this one client. The host is read from the
  // settings once, here.
  _tutorialApiClient = std::make_shared<TutorialApiClient>(
      _ctx.contentStorage->Settings().NetworkSettings().ProfileApiHost(), _ctx.authData);

  // These four come before the tournament is created: its initialization signal leads to
  // CreateTutorialPm, which notifies one of these triggers straight away unless the step is
  // COMPLETED.
  AddUnsafe(_showStartTutorialGameScreen->Subscribe([this] { ShowWelcomeScreen(); }));
  AddUnsafe(_showTutorialGameResultScreen->Subscribe([this] { ShowTutorialGameResultScreen(); }));
  AddUnsafe(_showProfileSettingsScreen->Subscribe([this] { ShowProfileSettingsScreen(); }));
  AddUnsafe(_showStartRealTournamentScreen->Subscribe([this] { ShowStartRealTournamentScreen(); }));

  // The step machine, and with it the first screen, comes once the tournament has its table.
  auto initialized = AddUnsafe(std::make_shared<Framework::Rx::ReactiveTrigger>());
  // Subscribed before the trigger is handed to the tournament, so a signal raised inside its
  // Create is caught too. One-shot, because a second signal would otherwise build a second step
  // machine. In that early case a screen can open before _tutorialTournamentPm is assigned, so the
  // Show methods must not depend on that field.
  AddUnsafe(initialized->SubscribeOneShot([this] { CreateTutorialPm(); }));
  const auto& profile = _ctx.profileData;
  // _playTutorialGameCommand is the link from the welcome screen's play button to the tournament,
  // and _tutorialTournamentParticipation the link from the tournament to the result screen. The
  // tutorialStep property and the completeStep trigger are the same objects the step machine gets.
  _tutorialTournamentPm = AddUnsafe(TutorialTournamentPm::Create({
      .tutorialApiClient = _tutorialApiClient,
      .authData = _ctx.authData,
      .userAvatarImage = profile.avatarImage,
      .tokens = profile.tokens,
      .gamesCount = _ctx.gamesCount,
      .avatarsList = _ctx.avatarsList,
      .games = _ctx.games,
      .playTutorialGameCommand = _playTutorialGameCommand,
      .startGameEvent = _ctx.startGameEvent,
      .participationData = _tutorialTournamentParticipation,
      .setLoadingScreenType = _ctx.setLoadingScreenType,
      .showLoadingScreen = _ctx.showLoadingScreen,
      .hideLoadingScreen = _ctx.hideLoadingScreen,
      .showNoInternetConnectionScreenEvent = _ctx.showNoInternetConnectionScreenEvent,
      .showGameNotConnectionScreenEvent = _ctx.showGameNotConnectionScreenEvent,
      .onInitializationComplete = initialized,
      .currentStep = profile.tutorialStep,
      .completeStep = _ctx.completeStep,
      .gameFinishTrigger = _ctx.gameFinishTrigger,
      .updateLeaderboards = _ctx.updateLeaderboards,
      .analytics = _ctx.analytics,
  }));
}

// Runs from the initialization signal, not directly from Build. TutorialPm::Create throws
// ArgumentNullException if the step property or the completeStep trigger is null, so both must be
// set in the context. No field keeps the machine; it is only handed to AddUnsafe.
void TutorialEntity::CreateTutorialPm() {
  AddUnsafe(TutorialPm::Create({
      .tutorialApiClient = _tutorialApiClient,
      .showStartTutorialGameScreen = _showStartTutorialGameScreen,
      .showTutorialGameResultScreen = _showTutorialGameResultScreen,
      .showProfileSettingsScreen = _showProfileSettingsScreen,
      .showStartRealTournamentScreen = _showStartRealTournamentScreen,
      .currentStep = _ctx.profileData.tutorialStep,
      .completeStep = _ctx.completeStep,
  }));
}

void TutorialEntity::ShowWelcomeScreen() {
  AddUnsafe(UI::WelcomeScreenEntity::Create({
      .viewAsset = _ctx.contentStorage->UIViews().welcomeScreenView,
      .uiRoot = _tutorialRoot,
      .playTournamentGameCommand = _playTutorialGameCommand,
      .remoteKeyValueStorage = _ctx.remoteKeyValueStorage,
      .analytics = _ctx.analytics,
  }));
}

// The table is taken from the property at this moment, so a table put into the property later does
// not reach an open result screen. The screen also receives _showStartRealTournamentScreen, and
// closing it therefore runs ShowStartRealTournamentScreen without any change of step.
void TutorialEntity::ShowTutorialGameResultScreen() {
  const auto& views = _ctx.contentStorage->UIViews();
  const auto& profile = _ctx.profileData;
  AddUnsafe(TutorialParticipationResultScreenEntity::Create({
      .spritesStorage = _ctx.spritesStorage,
      .resultScreenView = views.tutorialParticipationResultScreenView,
      .winScreenView = views.participationWinScreenView,
      .uiRoot = _tutorialRoot,
      .combinedTournament = _ctx.activeTournament,
      .data = _tutorialTournamentParticipation->Value(),
      .authData = _ctx.authData,
      .playerName = profile.name,
      .playerAvatarImage = profile.avatarImage,
      .playNewParticipationCommand = _ctx.playTournamentGameCommand,
      .showStartRealTournamentScreen = _showStartRealTournamentScreen,
      .analytics = _ctx.analytics,
  }));
}

// The screen and its close trigger are a group of their own: a saved nickname closes both.
void TutorialEntity::ShowProfileSettingsScreen() {
  auto group = AddUnsafe(std::make_shared<::Rx::CompositeDisposable>());
  if (!group) return;
  auto close = std::make_shared<Framework::Rx::ReactiveTrigger>();
  // The trigger joins the group before the screen does, so disposing the group ends both together.
  group->Add(close);
  const auto& profile = _ctx.profileData;
  group->Add(UI::TutorialCreateProfileScreenEntity::Create({
      .spritesStorage = _ctx.spritesStorage,
      .viewAsset = _ctx.contentStorage->UIViews().tutorialCreateProfileScreenView,
      .uiRoot = _tutorialRoot,
      .currentNickname = profile.name,
      .currentAvatarImage = profile.avatarImage,
      .avatarUrlsList = _ctx.avatarsList,
      .changeNicknameEvent = _ctx.changeNameEvent,
      .changeAvatarEvent = _ctx.changeAvatarEvent,
      .closeSubscreenTrigger = close,
      .analytics = _ctx.analytics,
      .externalLinksSettings = _ctx.contentStorage->Settings().ExternalLinksSettings(),
  }));
  // The subscription is stored in the group itself. A strong capture would form a cycle from group
  // to subscription to lambda and back, and the group could not be freed by its reference count.
  std::weak_ptr<::Rx::CompositeDisposable> weak = group;
  group->Add(close->Subscribe([weak] {
    // The locked pointer keeps the group alive while it disposes the very subscription this lambda
    // runs from.
    if (auto g = weak.lock()) g->Dispose();
  }));
}

// Reached in two ways: from the step machine when onboarding starts at the real-game step, and
// from the close button of the tutorial result.
void TutorialEntity::ShowStartRealTournamentScreen() {
  // A missing property and a property holding null are treated alike: both count as no tournament.
  const auto tournament = _ctx.activeTournament ? _ctx.activeTournament->Value() : nullptr;
  if (!tournament) {
    // Nothing to enter: the onboarding ends here.
    _ctx.completeStep->Notify();
    return;
  }
  // The flag keeps this to one subscription even if the method runs again; with two, a single game
  // start would be reported twice.
  if (!_reportsSecondGame && _ctx.playTournamentGameCommand) {
    _reportsSecondGame = true;
    AddUnsafe(_ctx.playTournamentGameCommand->Subscribe([this](const Tournaments::PlayMultipassTournamentGameDataPtr&) {
      if (_ctx.analytics) _ctx.analytics->TutorialStep("meta_play_second_game");
    }));
  }
  // This screen sits directly under the UI root, unlike the other three, which are placed under
  // TutorialRoot.
  AddUnsafe(UI::TournamentEntryOptionsTutorialScreenEntity::Create({
      .viewTemplate = _ctx.contentStorage->UIViews().tournamentEntryOptionsTutorialScreenView,
      .uiRoot = _ctx.uiRoot,
      .contextSource = REAL_GAME_SOURCE,
      .activeTournament = _ctx.activeTournament,
      .playTournamentGameCommand = _ctx.playTournamentGameCommand,
  }));
}

}  // namespace Vornek::Quintar::Tutorial
