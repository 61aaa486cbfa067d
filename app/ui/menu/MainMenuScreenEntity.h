// The main menu: builds its view under the root it is given, the top bar on the view's bar
// root, the tournament tab on its page, and selects the tournament tab (or the launch link's).
// The tabs' pages are part of the view's layout; their content is built by the tabs' own
// entities (the recent tab's RecentTabScreenEntity, with the history switch's value
// `showHistoryTournaments`, and the withdraw tab's WithdrawTabScreenEntity).
#pragma once

#include <memory>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/profile/data/ProfileData.h"
#include "app/profile/data/ShowScreenCtx.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "app/ui/menu/AppBarScreenEntity.h"
#include "app/ui/menu/MainMenuScreenView.h"
#include "app/ui/tournaments/TournamentTabScreenEntity.h"
#include "app/ui/menu/RecentTabScreenEntity.h"
#include "app/ui/menu/WithdrawTabScreenEntity.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/startup/StartupSettings.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class MainMenuScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<RemoteSpritesStorage> spritesStorage;
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Data::CommonConfigurationPtr>> commonConfiguration;
    Data::ProfileData profileData;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Data::ProfileData::TournamentPtr>> activeCombinedTournament;
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<Data::ProfileData::ParticipationPtr>> tournamentActivities;
    std::shared_ptr<::Rx::ReactiveProperty<Tournaments::PlayMultipassTournamentGameDataPtr>> lastPlayTournamentData;
    std::shared_ptr<::Rx::ReactiveCommand<Tournaments::PlayMultipassTournamentGameDataPtr>> playTournamentGameCommand;
    std::shared_ptr<::Rx::ReactiveCommand<Data::ProfileData::LeaderboardParticipationPtr>> showLeaderboardScreenCommand;
    std::shared_ptr<::Rx::ReactiveCommand<>> showNotificationsScreenCommand;
    std::shared_ptr<::Rx::ReactiveCommand<UI::ShowScreenCtx>> showShopScreenCommand;
    std::shared_ptr<::Rx::ReactiveCommand<>> showProfileSettingsScreenCommand;
    std::shared_ptr<::Rx::IReactiveCommand<TournamentTabScreenEntity::Activities>> showActivitiesResultScreenCommand;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> activitiesResultScreenActive;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> showWithdrawScreenTrigger;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> showSignUpScreenTrigger;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Framework::StartupSettings>> startupSettings;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
    // The recent tab's.
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> applicationScreensDisplayState;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> tournamentsRepositoryUpdated;
    std::shared_ptr<::Rx::IReactiveCommand<Data::ProfileData::ParticipationPtr>> showParticipationResultScreenCommand;
    std::shared_ptr<IKeyValueStorage> keyValueStorage;  // the server-synced store
  };

  static std::shared_ptr<MainMenuScreenEntity> Create(Ctx ctx);
  MainMenuScreenView* View() const { return view.Get(); }
  const std::shared_ptr<AppBarScreenEntity>& AppBar() const { return _appBar; }
  const std::shared_ptr<TournamentTabScreenEntity>& TournamentTab() const { return _tournamentTab; }
  // Null when the layout has no recent tab page or no server-synced store was given.
  const std::shared_ptr<RecentTabScreenEntity>& RecentTab() const { return _recentTab; }
  const std::shared_ptr<WithdrawTabScreenEntity>& WithdrawTab() const { return _withdrawTab; }

 private:
  explicit MainMenuScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}

  Ctx _ctx;
  Engine::ComponentHandle<MainMenuScreenView> view;
  void CreateRecentTab(MainMenuScreenView& view);

  std::shared_ptr<AppBarScreenEntity> _appBar;
  std::shared_ptr<TournamentTabScreenEntity> _tournamentTab;
  std::shared_ptr<::Rx::ReactiveProperty<bool>> showHistoryTournaments;
  std::shared_ptr<RecentTabScreenEntity> _recentTab;
  std::shared_ptr<WithdrawTabScreenEntity> _withdrawTab;
};

}  // namespace Vornek::Quintar::UI
