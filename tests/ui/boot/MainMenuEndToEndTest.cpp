// The app from its boot scene against the backend stand-in, on the virtual clock, up to the
// main menu the gaming state's chain builds: the top bar shows the player's balance as the
// stand-in keeps it, a launch link selects its tab, and a swipe moves between tabs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BootEndToEndFixture.h"
#include "app/ui/menu/AppBarScreenView.h"
#include "app/ui/menu/MainMenuScreenView.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "framework/startup/LoadingScreenView.h"
#include "framework/startup/ProcessSettings.h"
#include "framework/text/Formatter.h"

namespace {

using namespace Vornek::Quintar;
namespace ProcessSettings = Vornek::Framework::ProcessSettings;

class MainMenuEndToEndTest : public BootEndToEndFixture {
 protected:
  template <class T>
  static T* Find() {
    return Engine::GameObject::FindObjectOfType<T>(false);
  }
};

TEST_F(MainMenuEndToEndTest, AfterStartUpTheMenuShowsTheStandInsBalanceAndTheLinksTab) {
  auto player = backend.NewAccount();
  auto bought =
      Call(player, "shop/iap/debug-purchase",
           {{"transaction_id", "t-1"}, {"sku_id", "tokens_5"}, {"currency_code", "USD"}, {"localized_price", 499}});
  ASSERT_TRUE(bought.value("success", false)) << bought.dump();
  // Through the tutorial, so the launch link may choose the tab.
  for (const auto& [path, body] : {std::pair<const char*, Backend::Json>{"onboarding/commit-score", {{"score", 10}}},
                                   {"onboarding/profile-setup", {}},
                                   {"onboarding/complete", {}}}) {
    auto answer = Call(player, path, body);
    ASSERT_TRUE(answer.value("success", false)) << path << ": " << answer.dump();
  }
  // What the stand-in holds: the purchase and the tutorial's prize.
  const double tokens = Call(player, "profile/info")["result"]["items"].value("token", -1.0);
  ASSERT_GT(tokens, 5.0);
  const std::string shown = "$" + Vornek::Framework::Text::Formatter::ToString(tokens, "0.00");
  StorePlayer(player);
  ProcessSettings::SetLaunchUrl("quintar://open?screen=main&tab=wallet");
  Boot(nullptr);  // the app's own gaming state

  ASSERT_TRUE(env.PumpUntil([&] {
    auto* bar = Find<UI::AppBarScreenView>();
    return bar && bar->tokensText && bar->tokensText->GetText() == shown;
  })) << (Find<UI::AppBarScreenView>() ? Find<UI::AppBarScreenView>()->tokensText->GetText() : "no top bar");
  env.Settle(2);
  auto* menu = Find<UI::MainMenuScreenView>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->selectedWithdrawTabButtonGroup->ActiveSelf());
  EXPECT_FALSE(menu->selectedFreeTournamentTabButtonGroup->ActiveSelf());
  auto* loading =
      Engine::GameObject::Find("UndestructableUiRoot")->FindComponent<Vornek::Framework::LoadingScreenView>();
  ASSERT_NE(loading, nullptr);
  EXPECT_FALSE(loading->DisplayState());
  EXPECT_EQ(env.log.Count(Engine::LogLevel::Error), 0u) << env.AllText();

  // A swipe to the right goes back one tab.
  auto& carousel = menu->tabsCarouselView->gameObject();
  float width = menu->tabsCarouselView->Width() * Engine::UI::Canvas::ScaleFactorOf(carousel);
  EXPECT_TRUE(Engine::UI::EventSystem::DragBy(carousel, {width * 0.6f, 0}, 6));
  EXPECT_TRUE(menu->selectedRecentTabButtonGroup->ActiveSelf());
}

}  // namespace
