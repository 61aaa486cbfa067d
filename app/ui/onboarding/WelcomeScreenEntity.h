// The paged welcome screen of a new player. Its last page starts the tutorial game through
// the given command and remembers, in the server-synced store, that the pages were seen: a
// player who saw them before goes straight to the game, without the screen.
//
//   AddUnsafe(WelcomeScreenEntity::Create({views.welcomeScreenView, tutorialRoot, playTutorialGame, remote,
//   analytics}));
#pragma once

#include <cstdint>
#include <memory>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/data/PlayTournamentGameData.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "app/ui/onboarding/WelcomeScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class WelcomeScreenPm;

class WelcomeScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::IReactiveCommand<Data::PlayTournamentGameData>> playTournamentGameCommand;
    std::shared_ptr<IKeyValueStorage> remoteKeyValueStorage;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static constexpr const char* WELCOME_SCREEN_SAVE = "WELCOME_SCREEN_SAVE";
  static constexpr const char* TUTORIAL_SOURCE = "tutorial";

  static std::shared_ptr<WelcomeScreenEntity> Create(Ctx ctx);
  Games::UI::WelcomeScreenView* View() const { return _view.Get(); }

 private:
  explicit WelcomeScreenEntity(Ctx ctx);
  void Build();
  void OnClose();

  Ctx _ctx;
  const Data::PlayTournamentGameData playTournamentGameData;
  std::shared_ptr<::Rx::ReactiveCommand<uint32_t>> showContentPage;
  std::shared_ptr<::Rx::ReactiveCommand<uint32_t>> unlockContentPage;
  std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> currentContentPageIndex;
  std::shared_ptr<::Rx::ReactiveProperty<uint32_t>> unlockedContentPages;
  Engine::ComponentHandle<Games::UI::WelcomeScreenView> _view;
};

}  // namespace Vornek::Quintar::UI
