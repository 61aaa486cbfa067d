// The recent-tab hint, once per player: when the main screens show and the onboarding is
// over, it points at the recent tab and then at the first open participation's row; the row
// opens that participation's result and ends the hint for good ("RECENT_TAB_TUTORIAL_SAVE").
// Nothing opens it yet.
//
//   auto hint = MenuRecentTabTutorialScreenEntity::Create({.viewAsset = ..., .uiRoot = root, ...});
#pragma once

#include <memory>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/data/DataEnums.h"
#include "app/profile/data/ProfileData.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "app/ui/onboarding/MenuRecentTabTutorialScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class MenuRecentTabTutorialScreenEntity : public Framework::BaseDisposable {
 public:
  using Participation = Data::ProfileData::ParticipationPtr;
  template <class T>
  using ReadOnly = std::shared_ptr<::Rx::IReadOnlyReactiveProperty<T>>;
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    ReadOnly<bool> applicationScreensDisplayState;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> recentTabTutorialCompleted;
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<Participation>> tournamentParticipations;
    std::shared_ptr<::Rx::IReactiveCommand<Participation>> showParticipationResultScreenCommand;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> mainMenuShowRecentTabTrigger;
    ReadOnly<Data::TutorialStep> mainTutorialStep;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
    std::shared_ptr<IKeyValueStorage> keyValueStorage;
  };

  static constexpr const char* RECENT_TAB_TUTORIAL_SAVE = "RECENT_TAB_TUTORIAL_SAVE";
  static constexpr const char* RECENT_SHOW_STEP = "meta_recent_show";

  // Throws ArgumentNullException naming the first missing reactive member. A player who has
  // seen the hint gets an entity that is disposed at once.
  static std::shared_ptr<MenuRecentTabTutorialScreenEntity> Create(Ctx ctx);
  MenuRecentTabTutorialScreenView* View() const { return view.Get(); }

 protected:
  void OnDispose() override;

 private:
  explicit MenuRecentTabTutorialScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Build();
  void TryShow();
  void CreateView(const Participation& participation);
  void OnShowResult(const Participation& participation);
  void DestroyView();

  Ctx _ctx;
  std::shared_ptr<Framework::Rx::ReactiveTrigger> activityUpdateTrigger;  // never fired: the row is a still copy
  std::shared_ptr<::Rx::ReactiveCommand<Participation>> showResultCommand;
  bool subscribed = false;
  Engine::ComponentHandle<MenuRecentTabTutorialScreenView> view;
};

}  // namespace Vornek::Quintar::UI
