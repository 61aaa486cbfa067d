// The league screen the hub opens for a league participation: a game-score or a medals
// league's ranked list (the player's row kept in view), prize-only rows up to ten places
// while it runs, the empty state with the first three prizes, the countdown, how-to-play
// pop-ups and the play-again button. Built once from the placements present at
// construction; a game start from anywhere closes it. A league of another type is refused:
// Create throws InvalidOperationException and shows nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/competition/multipass/MultipassGameRunData.h"
#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "app/profile/data/LeaderboardData.h"
#include "app/ui/leagues/LeaderboardScreenView.h"
#include "app/ui/tournaments/StartTournamentGameContext.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class LeaderboardScreenEntity : public Framework::BaseDisposable {
 public:
  static constexpr size_t FILL_WITH_EMPTY_VIEWS_COUNT = 10;
  static constexpr size_t EMPTY_STATE_PRIZES = 3;
  static constexpr const char* PLAY_SOURCE = "combined_league";
  static constexpr const char* UNKNOWN_TYPE_MESSAGE = "Can not display unknown type leaderboard";
  static constexpr const char* TUTORIAL_STEP_1 = "meta_highscore_riles_popup1";
  static constexpr const char* TUTORIAL_STEP_2 = "meta_highscore_riles_popup2";
  static constexpr double TUTORIAL_STEP_DELAY_SECONDS = 1;

  template <class T>
  using ReadOnly = std::shared_ptr<::Rx::IReadOnlyReactiveProperty<T>>;

  struct Ctx {
    std::shared_ptr<RemoteSpritesStorage> spritesStorage;
    Framework::ViewTemplate gameScoreLeaderboardViewAsset;
    Framework::ViewTemplate medalsLeaderboardViewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<Data::LeaderboardParticipationData> data;
    std::shared_ptr<::Rx::ReactiveCommand<std::vector<Data::PlacementsRewardData>>> showRewardsScreenCommand;
    std::shared_ptr<::Rx::ReactiveProperty<std::string>> playerName;
    ReadOnly<std::string> playerAvatarImage;
    ReadOnly<Tournaments::MultipassTournamentDataPtr> tournamentData;
    ReadOnly<Tournaments::PlayMultipassTournamentGameDataPtr> lastPlayTournamentGameData;
    std::shared_ptr<::Rx::ReactiveCommand<StartTournamentGameContext>> playLastTournamentGameCommand;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static std::shared_ptr<LeaderboardScreenEntity> Create(Ctx ctx);

  LeaderboardScreenView* View() const { return view.Get(); }

  // The game-score league's hint over its list: step 1, a second later step 2; its button
  // goes to step 3 and a second later to step 4, whose button hides the hint. False, and
  // nothing shown, for a league screen without the hint (a medals league) or once started.
  bool ShowTutorial();

 private:
  explicit LeaderboardScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}

  template <class TView, class TContainer>
  void Build(const Framework::ViewTemplate& asset, Engine::ComponentHandle<TContainer> TView::*container,
             bool rowsKnowTheirList);
  void CreateEmptyStateRows(LeaderboardScreenView& screen) const;
  void FillWithPrizeRows(Engine::GameObject& rows, const Framework::ViewTemplate& emptyRow) const;
  void CreateCommands();
  void ShowTutorialStepLater(int step);

  Ctx _ctx;
  std::vector<Data::PlacementsRewardData> placementsRewards;
  std::shared_ptr<::Rx::ReactiveCommand<>> showHowToPlayScreenCommand;
  std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
  Engine::ComponentHandle<LeaderboardScreenView> view;
  Engine::ComponentHandle<LeaderboardTutorialScreenView> tutorial;  // set while the hint runs
};

}  // namespace Vornek::Quintar::UI
