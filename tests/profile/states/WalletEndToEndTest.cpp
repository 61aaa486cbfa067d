// The wallet's screens as the gaming state builds them, against the backend stand-in on the
// virtual clock: the withdraw tab through the age request and the location check to a
// payout the stand-in books (and one it refuses, which changes nothing); the location
// screens of a refused permission and of a place the stand-in does not allow; the bank's
// token packages and a purchase through PayPal; the ad series' pop-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileEntityFixture.h"
#include "app/monetisation/ads/QuintarAdvertisementService.h"
#include "app/profile/deeplinks/DeepLinkActivatedListener.h"
#include "app/profile/deeplinks/UrlParserPm.h"
#include "app/ui/hub/NoInternetConnectionScreenView.h"
#include "app/ui/hub/screens/ApplicationScreensEntity.h"
#include "app/ui/location/LocationScreenView.h"
#include "app/ui/menu/WithdrawTabScreenView.h"
#include "app/ui/wallet/AdsPopupScreenView.h"
#include "app/ui/wallet/AgeRequestScreenView.h"
#include "app/ui/wallet/BankScreenView.h"
#include "app/ui/wallet/MultipleAdShowScreenView.h"
#include "app/ui/wallet/NoAdsScreenView.h"
#include "app/ui/wallet/WithdrawScreenView.h"
#include "app/ui/wallet/WithdrawSubscreenViews.h"
#include "engine/ui/Button.h"
#include "framework/text/Formatter.h"
#include "sdk/location/LocationService.h"
#include "sdk/platform/Platform.h"
#include "sdk/webview/WebView.h"

namespace ProfileStatesTests {
namespace {

// The fixture starts every test from this position, which the location check accepts. The tests
// that need an open withdraw screen depend on it.
const Sdk::LocationInfo kSanFrancisco{37.77f, -122.42f, 12.0f, 30.0f, 8.0f, 1709251230.75};
// Replaces the position above in the refused-place case, so that with the permission granted the
// place alone decides the outcome.
const Sdk::LocationInfo kPhoenix{33.45f, -112.07f, 331.0f, 25.0f, 6.0f, 1709251290.0};
// Differs from the address PreparePlayer() binds, so a hit in the log search at the end of the
// payout test can only come from the payout form.
constexpr const char* kPayPalEmail = "winner.payout@example.com";

// The order of calls matters: PreparePlayer() builds the account on the backend and stores its id
// and token, then StartUp() runs the app with that pair. Tests then act through Tap() and wait
// with Until(), comparing the client's numbers in M() with the backend's in ServerNumber().
class WalletEndToEndTest : public ProfileEntityFixture {
 protected:
  WalletEndToEndTest() { location->SetLastData(kSanFrancisco); }

  // Adds the current player's credentials to the body, overwriting any id or token already in it.
  // It needs `player` to be filled, and it picks up a changed token by itself on the next call.
  Backend::Json Call(const std::string& path, Backend::Json body = Backend::Json::object()) {
    body["id"] = player.id;
    body["token"] = player.token;
    return backend.Call(path, body);
  }
  // A returning player with 25 tokens bought, the tutorial done and a validated e-mail.
  void PreparePlayer() {
    player = backend.NewAccount();
    auto bought =
        Call("shop/iap/debug-purchase",
             {{"transaction_id", "t-1"}, {"sku_id", "tokens_25"}, {"currency_code", "USD"}, {"localized_price", 2299}});
    // A missing success flag counts as a failure here, and the whole answer is printed to show
    // why.
    ASSERT_TRUE(bought.value("success", false)) << bought.dump();
    // Only the score step carries data; the other two send just the credentials that Call() adds.
    for (const char* step : {"onboarding/commit-score", "onboarding/profile-setup", "onboarding/complete"}) {
      auto answer = Call(step, std::string(step) == "onboarding/commit-score" ? Backend::Json{{"score", 10}}
                                                                              : Backend::Json::object());
      ASSERT_TRUE(answer.value("success", false)) << step << ": " << answer.dump();
    }
    ASSERT_TRUE(Call("profile/bind-email", {{"email", "player@example.com"}}).value("success", false));
    // The code exists only once bind-email has been answered, so the mail is read between the two
    // calls.
    auto code = backend->Mail().LastCodeFor("player@example.com");
    ASSERT_TRUE(code.has_value());
    auto bound = Call("profile/confirm-email-bind", {{"code", *code}, {"pwd", "secret-words"}});
    ASSERT_TRUE(bound.value("success", false)) << bound.dump();
    // The confirmation hands out a new token. It has to replace the one from NewAccount() before
    // StorePair(), so that the app starts with the same token that later calls use.
    player.token = bound["result"].value("token", "");
    StorePair(player.id, player.token);
  }
  void StartUp() {
    ProfileEntityFixture::StartUp();
    // A fatal failure only leaves the function it happens in, so it is checked here before the
    // menu is touched. This also catches an assertion that already failed in PreparePlayer().
    if (::testing::Test::HasFatalFailure()) return;
    // The player turns to the wallet tab.
    Gaming()->ApplicationScreens()->MainMenu()->View()->ShowTab(UI::MainMenuTabType::Withdraw, false);
    // A frame of zero length lets the tab change take effect without moving the virtual clock.
    env.runtime.StepFrame(0);
  }
  // Frames of `dt` virtual seconds, exchanges settled before each, until `done` (false after `seconds`).
  bool Until(const std::function<bool()>& done, double seconds = 30, double dt = 0.1) {
    // The condition is tested before the first frame, so one that already holds costs no virtual
    // time, and once more after the last frame. The defaults give about 300 frames of 0.1 s.
    for (double t = 0; t < seconds; t += dt) {
      if (done()) return true;
      // Settling first means an answer that has arrived is seen by the very next frame.
      env.Settle();
      env.runtime.StepFrame(dt);
    }
    return done();
  }
  template <class T>
  std::vector<T*> Open() const {
    std::vector<T*> open;
    // A view can hang below either root, so both are searched, and the views of uiRoot come first
    // in the result.
    for (auto* root : {uiRoot, undestructableUiRoot})
      for (auto* view : root->template GetComponentsInChildren<T>(false)) open.push_back(view);
    return open;
  }
  // The player taps the active button of that name (below `within` when given), once it can
  // be operated (a fading overlay lets taps through only when it has gone).
  bool Tap(const std::string& name, Engine::Component* within = nullptr) {
    Engine::UI::Button* found = nullptr;
    // The result of the wait is not used: `found` keeps the last lookup. A button that never
    // appears gives false, while one that stays blocked for the 5 seconds is still clicked and
    // Click() decides the result.
    Until(
        [&] {
          found = FindButton(name, within);
          return found && found->CanBeOperated();
        },
        5);
    if (!found) return false;
    const bool clicked = found->Click();
    env.runtime.StepFrame(0);
    return clicked;
  }
  Engine::UI::Button* FindButton(const std::string& name, Engine::Component* within) {
    std::vector<Engine::UI::Button*> buttons;
    // Limiting the search matters for names that several screens share, such as "CloseButton";
    // without `within` the first match under the roots would be taken.
    if (within) {
      buttons = within->gameObject().GetComponentsInChildren<Engine::UI::Button>(false);
    } else {
      for (auto* root : {uiRoot, undestructableUiRoot})
        for (auto* b : root->GetComponentsInChildren<Engine::UI::Button>(false)) buttons.push_back(b);
    }
    for (auto* button : buttons)
      if (button->gameObject().Name() == name && button->gameObject().ActiveInHierarchy()) return button;
    return nullptr;
  }
  // The column holds hundredths, so a stored 2500 reads as 25.0. If the account has no row the
  // result is -1, which no balance checked here equals. The column name goes into the SQL text as
  // it is, so pass literals only.
  double ServerNumber(const char* column) {
    double value = -1;
    backend->Routes().Locked([&](Backend::Database& db) {
      auto row = db.Query(std::string("SELECT ") + column + " FROM accounts WHERE id = ?", player.id);
      if (row.Next()) value = static_cast<double>(row.Int(0)) / 100;
    });
    return value;
  }
  const ProfileGamingState::Members& M() const { return Gaming()->GetMembers(); }
  UI::WithdrawTabScreenView* Tab() {
    auto tabs = Open<UI::WithdrawTabScreenView>();
    return tabs.empty() ? nullptr : tabs.front();
  }
  // The tab's withdraw button through the hub's gate to the open withdraw screen.
  UI::WithdrawScreenView* OpenWithdrawScreen() {
    // These are EXPECTs because the ASSERT macros need a function returning void. A failure
    // therefore ends in a null result or a recorded error, and callers assert on the pointer.
    EXPECT_TRUE(Tap("ShowWithdrawScreenButton"));
    EXPECT_TRUE(Until([&] { return !Open<UI::WithdrawScreenView>().empty(); })) << env.AllText();
    auto screens = Open<UI::WithdrawScreenView>();
    return screens.empty() ? nullptr : screens.front();
  }

  Sdk::Installed<Sdk::LocationService>::Scope location;
  Sdk::Installed<Sdk::Platform>::Scope platform;
  Sdk::Installed<Sdk::WebView>::Scope webView;
  // Filled by PreparePlayer(); Call() and ServerNumber() read it, so neither is of use before
  // that.
  TestSupport::BackendCredentials player;
};

TEST_F(WalletEndToEndTest, TheWithdrawTabLeadsThroughTheAgeAndLocationChecksToAPayoutTheServerBooks) {
  PreparePlayer();
  StartUp();
  const double tokens = M().profileData.tokens->Value();
  // The purchase accounts for 25; the check is a lower bound, and all later checks are differences
  // from the value read here.
  ASSERT_GE(tokens, 25.0);
  // Client and server must agree before the payout, otherwise the later comparisons on both sides
  // would prove nothing.
  ASSERT_EQ(ServerNumber("tokens"), tokens);
  auto* tab = Tab();
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->balanceText->GetText(), Vornek::Framework::Text::Formatter::Format("$ {0:0.00}", tokens));
  ASSERT_TRUE(tab->showWithdrawScreenButton->gameObject().ActiveSelf()) << "the e-mail is validated";

  auto* form = OpenWithdrawScreen();
  ASSERT_NE(form, nullptr);
  EXPECT_GE(Posts("geocoding/lookup"), 1u) << "the withdraw gate's location check used the device position";
  // The age request comes first.
  auto ages = Open<UI::AgeRequestScreenView>();
  ASSERT_EQ(ages.size(), 1u);
  ages[0]->yearScrollWheel->SetSelectedIndex(30);  // 1990
  // The save button is hidden until a year has been picked, so the tap has to wait for it.
  ASSERT_TRUE(Until([&] { return ages[0]->saveAgeButton->gameObject().ActiveSelf(); }, 1));
  ASSERT_TRUE(Tap("SaveAgeButton", ages[0]));
  EXPECT_TRUE(M().profileData.ageConfirmed->Value());
  // The form reads zero until the allowed amount has come in, so the wait comes before any amount
  // is typed.
  ASSERT_TRUE(Until([&] { return form->availableAmount->GetText() != "$ 0.00"; })) << "no allowed amount";

  ASSERT_TRUE(Tap("ShowPayPalEmailScreenButton", form));
  auto entries = Open<UI::PayPalEmailScreenView>();
  ASSERT_EQ(entries.size(), 1u);
  entries[0]->emailInputField->SetText(kPayPalEmail);
  ASSERT_TRUE(Tap("SaveButton", entries[0]));

  // Under the stand-in's minimum payout of 10: refused there, nothing moves.
  form->withdrawAmountInputField->SetText("5");
  ASSERT_TRUE(Tap("WithdrawButton", form));
  // The refusal reaches the player as a no-internet screen. Waiting for it makes sure the answer
  // has been handled before the balances are compared.
  ASSERT_TRUE(Until([&] { return !NoInternetScreens().empty(); })) << env.AllText();
  EXPECT_EQ(M().profileData.tokens->Value(), tokens);
  EXPECT_EQ(ServerNumber("tokens"), tokens);
  EXPECT_EQ(ServerNumber("withdraw_sum"), 0);
  EXPECT_TRUE(form->withdrawButton->gameObject().ActiveSelf()) << "a refused payout keeps the form usable";
  ASSERT_TRUE(CloseNoInternetScreen());
  // Closing the screen could set off another send, so pending work is run out and the server's
  // balance read again.
  RunOut(0);
  EXPECT_EQ(ServerNumber("tokens"), tokens) << "the refused payout was sent again";

  // Exactly the minimum is accepted. From a balance of 25 the payout leaves 15, and the tab then
  // reads "$ 15.00".
  form->withdrawAmountInputField->SetText("10");
  ASSERT_TRUE(Tap("WithdrawButton", form));
  ASSERT_TRUE(Until([&] { return !Open<UI::WithdrawResultScreenView>().empty(); })) << env.AllText();
  EXPECT_EQ(ServerNumber("tokens"), tokens - 10);
  EXPECT_EQ(ServerNumber("withdraw_sum"), 10);
  EXPECT_EQ(M().profileData.tokens->Value(), tokens - 10);
  EXPECT_EQ(M().profileData.withdrawSum->Value(), 10);
  EXPECT_EQ(tab->balanceText->GetText(), Vornek::Framework::Text::Formatter::Format("$ {0:0.00}", tokens - 10));
  ASSERT_TRUE(Tap("CloseButton", Open<UI::WithdrawResultScreenView>().front()));
  RunOut(0);
  // Closing the result also closes the withdraw form beneath it.
  EXPECT_TRUE(Open<UI::WithdrawScreenView>().empty());
  EXPECT_EQ(env.AllText().find(kPayPalEmail), std::string::npos) << "the payment e-mail reached the log";

  // The age stays confirmed: the next withdraw screen opens on the form.
  ASSERT_NE(OpenWithdrawScreen(), nullptr);
  EXPECT_TRUE(Open<UI::AgeRequestScreenView>().empty());
}

TEST_F(WalletEndToEndTest, OnADesktopTheWithdrawGateOpensTheScreenWithoutAPermissionDialog) {
  PreparePlayer();
  StartUp();
  // Set after StartUp(), so only the withdraw gate runs under the desktop platform.
  Engine::Application::SetPlatform("linux");  // as `quintar` runs
  ASSERT_NE(OpenWithdrawScreen(), nullptr) << "the gate waited for a dialog a desktop never shows";
  // No request at all was made, yet the lookup below still happened: the dialog is skipped, not
  // the location check.
  EXPECT_EQ(platform->Calls().CountOf("RequestUserPermission"), 0u);
  EXPECT_GE(Posts("geocoding/lookup"), 1u);
}

TEST_F(WalletEndToEndTest, ARefusedPermissionAndAPlaceTheServerRefusesShowTheirLocationScreens) {
  PreparePlayer();
  StartUp();
  // Both cases run in turn on one started app, so each must leave the tab usable for the next.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* screen;
  } cases[] = {
      {"permission refused",
       [&] { platform->SetPermissionAnswer(Sdk::Platform::ANDROID_FINE_LOCATION, Sdk::PermissionAnswer::Denied); },
       "LocationNotAllowWithSettingsScreenView"},
      {"place refused",
       [&] {
         // The denial from the first case has to be lifted, or the check would end at the
         // permission again and never look at the place.
         platform->SetPermissionAnswer(Sdk::Platform::ANDROID_FINE_LOCATION, Sdk::PermissionAnswer::Granted);
         location->SetLastData(kPhoenix);
       },
       "LocationRejectedScreenView"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    ASSERT_TRUE(Tap("ShowWithdrawScreenButton"));
    ASSERT_TRUE(Until([&] { return !Open<UI::LocationScreenView>().empty(); })) << env.AllText();
    auto* screen = Open<UI::LocationScreenView>().front();
    // Both screens share the LocationScreenView type, so only the object's name tells which one
    // was opened.
    EXPECT_EQ(screen->gameObject().Name(), c.screen);
    EXPECT_TRUE(screen->buttonsContainer->ActiveSelf()) << "a soft check's screen can be dismissed";
    EXPECT_TRUE(Open<UI::WithdrawScreenView>().empty());
    ASSERT_TRUE(Tap("CloseButton", screen));
    RunOut(0);
    EXPECT_TRUE(Open<UI::LocationScreenView>().empty());
    // The waiting overlay went with the check: the tab answers taps again.
    EXPECT_TRUE(Tab()->showWithdrawScreenButton->CanBeOperated());
  }
}

TEST_F(WalletEndToEndTest, AtStartUpAPlaceTheServerRefusesShowsTheRejectedScreenWithoutAWayOut) {
  // The place has to be refused before Create(), because the check runs during start-up. The
  // fixture's StartUp() is not used, as it goes on to the main menu, which is not reached here.
  backend->Live().SetIpPlace(Backend::Place{"US", "AZ"});
  Create();
  ASSERT_TRUE(Until([&] { return !Open<UI::LocationScreenView>().empty(); })) << env.AllText();
  auto* screen = Open<UI::LocationScreenView>().front();
  EXPECT_EQ(screen->gameObject().Name(), "LocationRejectedScreenView");
  // Unlike the check before a withdrawal, this one offers no buttons to dismiss the screen.
  EXPECT_FALSE(screen->buttonsContainer->ActiveSelf());
  RunOut(0);
  // Start-up stops at the location check, before the profile is requested.
  EXPECT_EQ(Posts("profile/info"), 0u);
}

TEST_F(WalletEndToEndTest, TheBankListsTheTokenPackagesAndAPurchaseGoesThroughPayPal) {
  // The platform's links reach the app as the root hands them over.
  auto absoluteUrl = std::make_shared<::Rx::ReactiveProperty<Vornek::Framework::AbsoluteUrlData>>();
  // The listener and the parser are given the same property, which carries the link from one to
  // the other. Both have to exist before the web view follows the success link.
  auto listener = Engine::GameObject::Create(DeepLinkActivatedListener::OBJECT_NAME);
  listener->AddComponent<DeepLinkActivatedListener>()->SetCtx({absoluteUrl});
  auto parser = UrlParserPm::Create({absoluteUrl, startupSettings});
  PreparePlayer();
  StartUp();
  const double tokens = M().profileData.tokens->Value();
  ASSERT_TRUE(Tap("OpenShopButton"));
  auto banks = Open<UI::BankScreenView>();
  ASSERT_EQ(banks.size(), 1u);
  std::vector<std::string> offered;
  // Only the buttons that are switched on count as offered, and the comparison below also fixes
  // their order.
  for (const auto& product : banks[0]->productButtons)
    if (product->gameObject().ActiveSelf()) offered.push_back(product->productId);
  EXPECT_EQ(offered, (std::vector<std::string>{"tokens_5", "tokens_10", "tokens_25", "tokens_50"}));

  ASSERT_TRUE(Tap("Product_tokens_10", banks[0]));
  ASSERT_TRUE(Until([&] { return !webView->Open().empty(); })) << env.AllText();
  const std::string url = webView->Open().front()->Url();
  // The 6 skips the text "token=", and everything after it is taken, so the token must be the last
  // parameter: "?token=ABC" gives "ABC".
  const std::string order = url.substr(url.find("token=") + 6);
  // The order is approved on the backend first; the success link then only tells the app to go and
  // finish it.
  ASSERT_EQ(backend->DecidePaypalOrder(order, true), "approved");
  webView->Open().front()->FollowLink("quintar://paypal-success?token=" + order + "&PayerID=PAYER1");
  // The result view belongs to the bank screen and is inactive until the purchase is settled, so
  // waiting for it to become active marks the end of the exchange.
  auto& result = *banks[0]->purchaseResultView.Get();
  ASSERT_TRUE(Until([&] { return result.gameObject().ActiveSelf(); })) << env.AllText();
  EXPECT_TRUE(result.successRoot->ActiveSelf());
  EXPECT_EQ(M().profileData.tokens->Value(), tokens + 10);
  EXPECT_EQ(ServerNumber("tokens"), tokens + 10);
  // The overlay must be gone, or it would keep blocking taps after the purchase.
  EXPECT_FALSE(Gaming()->ApplicationScreens()->WaitingScreen()->View()->DisplayState());
  ASSERT_TRUE(Tap("CloseButton", &result));
  RunOut(0);
  EXPECT_TRUE(Open<UI::BankScreenView>().empty());
  // The test made the parser and the listener itself, so it also ends them.
  parser->Dispose();
  Engine::Destroy(listener.Get());
}

TEST_F(WalletEndToEndTest, AnAdSeriesShowsItsProgressAndAStalledAdAsksThePlayer) {
  PreparePlayer();
  StartUp();
  auto& ads = *M().advertisement;
  // Two ads watched: the progress screen counts them and closes.
  auto series = ads.ShowMultipleAdsAsync({Vornek::Framework::Advertisements::AdvertisementType::REWARDED, 2, true},
                                         "tournament_before_game");
  // The call returns at once with a pending result, and the frames run by Until() are what move
  // the series on.
  ASSERT_TRUE(Until([&] { return !Open<UI::MultipleAdShowScreenView>().empty(); }));
  EXPECT_NE(Open<UI::MultipleAdShowScreenView>().front()->loadingAdsText->GetText(), "");
  ASSERT_TRUE(Until([&] { return series.IsCompleted(); }, 60));
  // The result is the number of ads watched.
  EXPECT_EQ(series.GetResult(), 2u);
  RunOut(0);
  EXPECT_TRUE(Open<UI::MultipleAdShowScreenView>().empty());

  // An ad that fails: the retry pop-up; trying again watches it.
  ironSource->Answers().Script("ShowRewardedVideo", Sdk::Reply::Fail("no fill"));
  auto retried = ads.ShowMultipleAdsAsync({Vornek::Framework::Advertisements::AdvertisementType::REWARDED, 1, true},
                                          "tournament_before_game");
  ASSERT_TRUE(Until([&] { return !Open<UI::AdsPopupScreenView>().empty(); }, 60)) << env.AllText();
  // The name separates the pop-up that offers a retry from the plain one.
  EXPECT_EQ(Open<UI::AdsPopupScreenView>().front()->gameObject().Name(), "NoAdsTryAgainScreenView");
  ASSERT_TRUE(Tap("TryAgainButton", Open<UI::AdsPopupScreenView>().front()));
  ASSERT_TRUE(Until([&] { return retried.IsCompleted(); }, 60));
  // One ad was asked for and the failed attempt is not counted, so the successful retry brings the
  // result to 1.
  EXPECT_EQ(retried.GetResult(), 1u);
  EXPECT_TRUE(Open<UI::AdsPopupScreenView>().empty());

  // Without a retry allowed the plain no-ads pop-up, which only closes.
  ironSource->Answers().Script("ShowRewardedVideo", Sdk::Reply::Fail("no fill"));
  auto plain = ads.ShowMultipleAdsAsync({Vornek::Framework::Advertisements::AdvertisementType::REWARDED, 1, false},
                                        "tournament_before_game");
  // The series completes with nothing watched while its pop-up is still open; it does not wait for
  // the player to close it.
  ASSERT_TRUE(Until([&] { return plain.IsCompleted(); }, 60));
  EXPECT_EQ(plain.GetResult(), 0u);
  ASSERT_EQ(Open<UI::NoAdsScreenView>().size(), 1u);
  ASSERT_TRUE(Tap("CloseButton", Open<UI::NoAdsScreenView>().front()));
  RunOut(0);
  EXPECT_TRUE(Open<UI::NoAdsScreenView>().empty());
}

}  // namespace
}  // namespace ProfileStatesTests
