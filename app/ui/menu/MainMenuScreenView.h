// The main menu's layout: the top bar's root and template, the tab carousel, and per tab
// its select button, its selected and deselected button looks and the tab's page. A launch
// link "open?screen=main[&tab=main|recent|wallet][&push_id=...]" selects a tab once the
// tutorial is complete.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/data/DataEnums.h"
#include "app/ui/menu/TabsCarouselView.h"
#include "app/ui/tournaments/TournamentTabScreenView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/BaseComponent.h"
#include "framework/startup/StartupSettings.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

// The values are also the tab indexes below and the order in which the menu's template adds the
// pages and the bar's buttons, so a new or moved tab has to change in all of these places
// together.
enum class MainMenuTabType : uint8_t { Tournament = 0, Recent = 1, Withdraw = 2 };

// The handles below are filled by the menu's template while it builds the layout.
class MainMenuScreenView : public Framework::BaseComponent {
 public:
  // Kept equal to the MainMenuTabType values: index 1 is Recent in both, and the template puts
  // that button in the middle third of the tab bar.
  static constexpr uint32_t MAIN_TAB_INDEX = 0;
  static constexpr uint32_t RECENT_TAB_INDEX = 1;
  static constexpr uint32_t WITHDRAW_TAB_INDEX = 2;
  static constexpr const char* STARTUP_SCREEN_KEY = "screen";
  static constexpr const char* STARTUP_TAB_KEY = "tab";
  static constexpr const char* STARTUP_PUSH_ID_KEY = "push_id";
  static constexpr const char* STARTUP_SCREEN_MAIN = "main";
  static constexpr const char* STARTUP_TAB_MAIN = "main";
  static constexpr const char* STARTUP_TAB_RECENT = "recent";
  // The link and the button's label say wallet where the code says Withdraw; all of them mean the
  // tab with index 2.
  static constexpr const char* STARTUP_TAB_WALLET = "wallet";
  static constexpr const char* STARTUP_TARGET_PATH = "open";

  // The shared pointers are null until the creator sets them. The default first tab matches the
  // layout as built, where the tournament button is the one that looks selected.
  struct Ctx {
    MainMenuTabType initialTabType = MainMenuTabType::Tournament;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Data::TutorialStep>> tutorialStep;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Framework::StartupSettings>> startupSettings;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::RectTransform> subscreensRoot;  // the top bar goes here
  Framework::ViewTemplate appBarScreenViewTemplate;
  // Held for screens the menu does not open itself.
  Framework::ViewTemplate fastHowToPlayScreenView;
  Framework::ViewTemplate eventsTabTutorialScreenViewTemplate;
  Engine::ComponentHandle<TabsCarouselView> tabsCarouselView;
  Engine::ComponentHandle<Engine::UI::Button> selectFreeTournamentTabButton;
  // The two groups of a tab lie on the same spot of its button, so exactly one of them should be
  // active at a time.
  Engine::GameObjectHandle selectedFreeTournamentTabButtonGroup;
  Engine::GameObjectHandle deselectedFreeTournamentTabButtonGroup;
  Engine::ComponentHandle<TournamentTabScreenView> fastTournamentTabView;  // on the tab's page
  Engine::ComponentHandle<Engine::UI::Button> selectRecentTabButton;
  Engine::GameObjectHandle selectedRecentTabButtonGroup;
  Engine::GameObjectHandle deselectedRecentTabButtonGroup;
  // Only the page object is kept here; its RecentTabScreenView sits on that same object. The
  // withdraw page is held the same way.
  Engine::GameObjectHandle recentTabView;
  Engine::ComponentHandle<Engine::UI::Button> selectWithdrawTabButton;
  Engine::GameObjectHandle selectedWithdrawTabButtonGroup;
  Engine::GameObjectHandle deselectedWithdrawTabButtonGroup;
  Engine::GameObjectHandle withdrawTabView;

  void SetCtx(Ctx ctx);
  void ShowTab(MainMenuTabType kind, bool isSmooth);
  void SetActiveTabButton(uint32_t index);
  void TryOpenTabByStartupSettings(const Framework::StartupSettings& settings);

 protected:
  void OnDestroyed() override;

 private:
  void ShowTabButtons(MainMenuTabType kind);

  Ctx _ctx;
  // Stays 0 until a listener's id is stored.
  Engine::ListenerId _tabChangedListener = 0;
};

}  // namespace Vornek::Quintar::UI
