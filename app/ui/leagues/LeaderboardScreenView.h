// The league screen: the league's name and start, the prize pool, the countdown to its end,
// the player's place, the ranked list or the empty state, the how-to-play buttons and the
// play-again button. GameScoreLeaderboardScreenView and MedalsLeaderboardScreenView differ
// in their list container and in small rules (the game-score countdown also follows the
// language; the medals content counts only shown rows).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/profile/data/LeaderboardData.h"
#include "app/ui/leagues/LeaderboardContainerView.h"
#include "app/ui/leagues/LeaderboardTutorialScreenView.h"
#include "app/ui/tournaments/TournamentPlayButtonView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/localization/LocalizationChange.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class LeaderboardScreenView : public Framework::BaseComponent {
 public:
  static constexpr const char* DAY_TERM = "Universal.Day";
  static constexpr const char* HOUR_TERM = "Universal.Hour";
  static constexpr const char* MINUTE_TERM = "Universal.Minute";
  static constexpr const char* YOUR_PLACE_TERM = "TournamentActivity.YourPlace";
  static constexpr double COUNTDOWN_PERIOD_SECONDS = 60;

  struct Ctx {
    std::shared_ptr<Data::LeaderboardParticipationData> data;
    std::shared_ptr<::Rx::ReactiveCommand<>> showHowToPlayScreenCommand;
    std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
  };

  // Editor-set.
  Framework::ViewTemplate howToPlayScreenViewTemplate;
  Engine::ComponentHandle<Engine::UI::Text> titleText;
  Engine::ComponentHandle<Engine::UI::Text> dateText;
  Engine::ComponentHandle<Engine::UI::RectTransform> contentContainer;
  Engine::ComponentHandle<Engine::UI::Text> placeText;
  Engine::ComponentHandle<Engine::UI::Text> prizeValueText;
  Engine::ComponentHandle<Engine::UI::Text> remainingTimeValueText;
  Engine::GameObjectHandle progressStatusContainer;
  Engine::GameObjectHandle completeStatusContainer;
  Engine::ComponentHandle<Engine::UI::RectTransform> dateContainer;
  Engine::ComponentHandle<Engine::UI::RectTransform> remainingTimeContainer;
  Engine::ComponentHandle<EmptyLeaderboardContainerView> emptyLeaderboardContainerView;
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;
  std::vector<Engine::ComponentHandle<Engine::UI::Button>> howToPlayButtons;
  Engine::ComponentHandle<TournamentPlayButtonView> playTournamentButton;
  Engine::GameObjectHandle emptyStateRoot;
  Engine::GameObjectHandle notEmptyStateRoot;

  void SetCtx(Ctx ctx);
  void UpdateRemainingTime();
  void UpdateContentContainerSize();

 protected:
  void OnDestroyed() override;
  // The ranked list's rows root.
  virtual Engine::GameObject* RowsRoot() const = 0;
  virtual bool CountsHiddenRows() const = 0;
  virtual bool CountdownFollowsLanguage() const = 0;

 private:
  Ctx _ctx;
  std::optional<Framework::Localization::LocalizationChange> languageChange;
};

class GameScoreLeaderboardScreenView : public LeaderboardScreenView {
 public:
  // Editor-set.
  Engine::ComponentHandle<LeaderboardContainerView> leaderboardContainerView;
  Engine::ComponentHandle<LeaderboardTutorialScreenView> tutorialScreenView;  // hidden until started

 protected:
  Engine::GameObject* RowsRoot() const override;
  bool CountsHiddenRows() const override { return true; }
  bool CountdownFollowsLanguage() const override { return true; }
};

class MedalsLeaderboardScreenView : public LeaderboardScreenView {
 public:
  Engine::ComponentHandle<MedalsLeaderboardContainerView> medalsLeaderboardContainerView;  // editor-set
  Engine::GameObjectHandle screenContentContainer;                                         // not used

 protected:
  Engine::GameObject* RowsRoot() const override;
  bool CountsHiddenRows() const override { return false; }
  bool CountdownFollowsLanguage() const override { return false; }
};

}  // namespace Vornek::Quintar::UI
