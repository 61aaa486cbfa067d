// The events-tab hint, once per player: when the main screens show, the onboarding is over,
// the waiting-result hint was seen and the player has a league participation, three steps
// point at the leagues; the last opens the pro league's leaderboard. Nothing opens it yet.
#pragma once

#include <memory>
#include <string>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/data/DataEnums.h"
#include "app/profile/data/LeaderboardData.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "app/ui/onboarding/MenuEventsTabTutorialScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveDictionary.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class MenuEventsTabTutorialScreenEntity : public Framework::BaseDisposable {
 public:
  using Participation = std::shared_ptr<Data::LeaderboardParticipationData>;
  template <class T>
  using ReadOnly = std::shared_ptr<::Rx::IReadOnlyReactiveProperty<T>>;
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::IReadOnlyReactiveDictionary<std::string, Participation>> leaderboardParticipations;
    ReadOnly<Participation> activeGameScoreLeaderboard;
    ReadOnly<Participation> activeMedalsLeaderboard;
    std::shared_ptr<::Rx::IReactiveCommand<Participation>> showLeaderboardScreenCommand;
    ReadOnly<bool> applicationScreensDisplayState;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> menuEventsTabTutorialCompleted;
    ReadOnly<Data::TutorialStep> mainTutorialStep;
    ReadOnly<bool> tournamentParticipationResultScreenActive;
    ReadOnly<bool> waitingScreenTutorialSave;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
    std::shared_ptr<IKeyValueStorage> keyValueStorage;
  };

  static constexpr const char* EVENTS_TAB_TUTORIAL_SAVE = "EVENTS_TAB_TUTORIAL_SAVE";
  static constexpr double STEP_3_DELAY_SECONDS = 1;

  static std::shared_ptr<MenuEventsTabTutorialScreenEntity> Create(Ctx ctx);
  MenuEventsTabTutorialScreenView* View() const { return view.Get(); }

 protected:
  void OnDispose() override;

 private:
  explicit MenuEventsTabTutorialScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Build();
  void TryShow();
  void CreateView();
  void OnStep1();
  void OnShowLeaderboard(const Participation& participation);
  void MarkCompleted();
  void Report(const char* step);

  Ctx _ctx;
  Participation proLeaderboard;  // taken when the hint shows, for its whole run
  Engine::ComponentHandle<MenuEventsTabTutorialScreenView> view;
};

}  // namespace Vornek::Quintar::UI
