// Before the player's third game: once the onboarding is complete, shows the entry-options
// tutorial screen (one free row) a single time. Players who already played three games never
// see it; starting any game after it was shown ends it for good (a stored flag in the
// server-synced store). The screen hub builds it once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/data/DataEnums.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "app/ui/tournaments/TournamentEntryOptionsTutorialScreenEntity.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class TournamentThirdGameTutorialEntity : public Framework::BaseDisposable {
 public:
  static constexpr const char* THIRD_GAME_SCREEN_TUTORIAL_SAVE = "THIRD_GAME_SCREEN_TUTORIAL_SAVE";
  static constexpr const char* CONTEXT_SOURCE = "combined_tour_onboarding_third_game";
  static constexpr const char* PLAY_THIRD_GAME_STEP = "meta_play_third_game";
  static constexpr uint32_t GAMES_BEFORE_THIRD = 3;

  struct Ctx {
    Framework::ViewTemplate viewTemplate;
    Engine::GameObjectHandle uiRoot;
    std::string contextSource;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<uint32_t>> gamesCount;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Data::TutorialStep>> tutorialStep;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Tournaments::MultipassTournamentDataPtr>> activeTournament;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> tryShowStartThirdRealTournamentScreen;
    std::shared_ptr<::Rx::ReactiveCommand<Tournaments::PlayMultipassTournamentGameDataPtr>> playTournamentGameCommand;
    std::shared_ptr<IKeyValueStorage> keyValueStorage;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static std::shared_ptr<TournamentThirdGameTutorialEntity> Create(Ctx ctx);

  bool ThirdGameScreenShown() const { return thirdGameScreenShown; }
  // The open tutorial screen, or null.
  std::shared_ptr<TournamentEntryOptionsTutorialScreenEntity> Screen() const;

 private:
  explicit TournamentThirdGameTutorialEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  void TryCreateThirdGameTutorialScreen();
  void SetShown();

  Ctx _ctx;
  bool thirdGameScreenShown = false;
  bool watchingGameStarts = false;
  std::weak_ptr<TournamentEntryOptionsTutorialScreenEntity> screen;
};

}  // namespace Vornek::Quintar::UI
