// The last-activities (notifications) screen: the whole activity history, newest finish
// first, each row opening its participation's result screen or its league's leaderboard;
// the push switch above. The list is built once, when the screen opens. The hub keeps it in
// a slot; its close button disposes it.
#pragma once

#include <memory>

#include "app/profile/data/ProfileData.h"
#include "app/ui/recent/LastActivityScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class ActivityElementView;

class LastActivitiesScreenEntity : public Framework::BaseDisposable {
 public:
  using Participation = Data::ProfileData::ParticipationPtr;
  using LeaderboardParticipation = Data::ProfileData::LeaderboardParticipationPtr;

  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> notificationsDisabled;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> notificationsSystemPromptShown;
    std::shared_ptr<LastActivityScreenView::PromptEvent> promptUserForPushNotifications;
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<Data::ProfileData::ActivityPtr>> historyActivities;
    std::shared_ptr<::Rx::IReactiveCommand<Participation>> showTournamentResultScreen;
    std::shared_ptr<::Rx::IReactiveCommand<LeaderboardParticipation>> showLeaderboardScreen;
  };

  static std::shared_ptr<LastActivitiesScreenEntity> Create(Ctx ctx);
  LastActivityScreenView* View() const { return view.Get(); }

 private:
  explicit LastActivitiesScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Construct();
  void AddRow(LastActivityScreenView& opened, const Data::ProfileData::ActivityPtr& activity);

  Ctx _ctx;
  Engine::ComponentHandle<LastActivityScreenView> view;
};

}  // namespace Vornek::Quintar::UI
