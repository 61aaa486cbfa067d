/*
 * Opens the menu view and, inside the opening callback, creates the entities that fill it: top
 * bar, tournament tab, then recent tab. Each one gets its share of the menu's Ctx, mostly the
 * profile's reactive values and the commands that open other screens. The callback ends by
 * returning the view's own context.
 */
#include "app/ui/menu/MainMenuScreenEntity.h"

#include "framework/core/Debug.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<MainMenuScreenEntity> MainMenuScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<MainMenuScreenEntity>(new MainMenuScreenEntity(std::move(ctx)));
  // The callback reads the stored _ctx through this reference, since the ctx parameter was moved
  // into the entity.
  auto& c = entity->_ctx;
  // Lets the callback reach the entity without sharing ownership; a captured shared_ptr would keep
  // the entity alive as long as the callback existed.
  auto* raw = entity.get();
  // The top bar and the tabs are built before the view is bound, so the launch link's tab
  // is chosen on a complete menu.
  entity->view = entity->OpenScreen<MainMenuScreenView>(c.viewAsset, c.uiRoot, [raw, &c](MainMenuScreenView& opened) {
    // Stays an empty handle when the view has no subscreens root, and is passed to the bar like
    // that.
    Engine::GameObjectHandle barRoot;
    if (auto* root = opened.subscreensRoot.Get()) barRoot = root->gameObject().Handle();
    raw->_appBar = raw->AddUnsafe(AppBarScreenEntity::Create({
        .spritesStorage = c.spritesStorage,
        .viewAsset = opened.appBarScreenViewTemplate,
        .uiRoot = barRoot,
        .newActivitiesCount = c.profileData.newActivitiesCount,
        .avatarImage = c.profileData.avatarImage,
        .tokens = c.profileData.tokens,
        .openNotificationsScreenCommand = c.showNotificationsScreenCommand,
        .openShopScreenCommand = c.showShopScreenCommand,
        .openProfileSettingsScreenCommand = c.showProfileSettingsScreenCommand,
    }));
    // Unlike the bar, which is built from a template, this tab works on a page that the opened
    // view already contains.
    raw->_tournamentTab = raw->AddUnsafe(TournamentTabScreenEntity::Create({
        .view = opened.fastTournamentTabView,
        .uiRoot = c.uiRoot,
        .commonConfiguration = c.commonConfiguration,
        .activeTournament = c.activeCombinedTournament,
        .tournamentsParticipations = c.profileData.tournamentsParticipations,
        .tournamentActivities = c.tournamentActivities,
        .activeGameScoreLeaderboard = c.profileData.activeGameScoreLeaderboard,
        .activeMedalsLeaderboard = c.profileData.activeMedalsLeaderboard,
        .activitiesResultScreenActive = c.activitiesResultScreenActive,
        .lastPlayTournamentData = c.lastPlayTournamentData,
        .playTournamentGameCommand = c.playTournamentGameCommand,
        .showActivitiesResultScreenCommand = c.showActivitiesResultScreenCommand,
        .showLeaderboardScreenCommand = c.showLeaderboardScreenCommand,
    }));
    raw->CreateRecentTab(opened);
    // The tab given here is the one a launch link opens when it names no tab or an unknown one.
    // The tutorial step goes along because the view ignores launch links until the tutorial is
    // completed.
    return MainMenuScreenView::Ctx{MainMenuTabType::Tournament, c.profileData.tutorialStep, c.startupSettings,
                                   c.analytics};
  });
  return entity;
}

void MainMenuScreenEntity::CreateRecentTab(MainMenuScreenView& view) {
  auto* page = view.recentTabView.Get();
  auto* recentView = page ? page->GetComponent<RecentTabScreenView>() : nullptr;
  // Returns before anything is created, so showHistoryTournaments and _recentTab both stay null
  // while the rest of the menu is still built.
  if (!recentView || !_ctx.keyValueStorage) {
    ::Debug::LogError("MainMenuScreenEntity: no recent tab page or no server-synced store, the recent tab stays empty");
    return;
  }
  // Created before the tab, which receives this same property, so a change made on either side is
  // seen by both. It starts as false with each new menu.
  showHistoryTournaments = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<bool>>(false));
  _recentTab = AddUnsafe(RecentTabScreenEntity::Create({
      .view = recentView,
      .showHistoryTournaments = showHistoryTournaments,
      .applicationScreensDisplayState = _ctx.applicationScreensDisplayState,
      .tournamentActivities = _ctx.profileData.tournamentParticipationActivities,
      .historyActivities = _ctx.profileData.historyActivities,
      .tournamentsRepositoryUpdated = _ctx.tournamentsRepositoryUpdated,
      .showParticipationResultScreenCommand = _ctx.showParticipationResultScreenCommand,
      .keyValueStorage = _ctx.keyValueStorage,
  }));
}

}  // namespace Vornek::Quintar::UI
