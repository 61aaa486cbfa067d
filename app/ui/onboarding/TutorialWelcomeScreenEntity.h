// A one-button welcome screen with the terms links: its button starts the tutorial game
// through the given command and closes the screen. Nothing opens it (the onboarding opens the
// paged welcome).
#pragma once

#include <memory>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/data/PlayTournamentGameData.h"
#include "app/profile/settings/ExternalLinksSettings.h"
#include "app/ui/onboarding/TutorialWelcomeScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class TutorialWelcomeScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::IReactiveCommand<Data::PlayTournamentGameData>> playTournamentGameCommand;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
    ExternalLinksSettings externalLinksSettings;
  };

  static constexpr const char* SHOW_STEP = "welcome_screen_show";
  static constexpr const char* CONTINUE_STEP = "welcome_screen_continue";

  static std::shared_ptr<TutorialWelcomeScreenEntity> Create(Ctx ctx);
  TutorialWelcomeScreenView* View() const { return _view.Get(); }

 protected:
  void OnDispose() override { _alive.reset(); }

 private:
  explicit TutorialWelcomeScreenEntity(Ctx ctx);
  void Build();
  void OnClose();
  void Report(const char* step);

  Ctx _ctx;
  const Data::PlayTournamentGameData playTournamentGameData;
  Engine::ComponentHandle<TutorialWelcomeScreenView> _view;
  std::shared_ptr<const int> _alive = std::make_shared<const int>(0);  // the links work while the screen is open
};

}  // namespace Vornek::Quintar::UI
