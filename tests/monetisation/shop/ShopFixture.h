// A shop against the backend stand-in, on the virtual clock, with everything a session gives
// it: the player's stores (the local one on the engine's preferences, so a restart keeps it;
// the server-synced one in memory), the profile's balances, the buy command following the
// shop's can-execute switch, the deep-link listener and parser, and the in-app browser over
// the web-view stand-in. Restart() ends the session's shop and starts another.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/monetisation/shop/PaypalPurchasePm.h"
#include "app/monetisation/shop/ShopEntity.h"
#include "app/profile/deeplinks/DeepLinkActivatedListener.h"
#include "app/profile/deeplinks/UrlParserPm.h"
#include "app/profile/storage/LocalKeyValueStorage.h"
#include "app/ui/browser/InAppBrowserEntity.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "profile/api/ProfileTestEnv.h"
#include "sdk/core/Installed.h"
#include "sdk/store/StorePurchasing.h"
#include "sdk/webview/WebView.h"
#include "support/AppAnalyticsScope.h"
#include "support/BackendFixture.h"
#include "support/MemoryKeyValueStorage.h"

namespace ShopTests {

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::Shoping;
namespace FRx = Vornek::Framework::Rx;

// The server-synced store as the shop sees it.
using MemoryStorage = TestSupport::MemoryKeyValueStorage;

// Builds a shop together with the objects it talks to, and lets tests watch it through shared
// properties, triggers and counters. The constructor sets up what lasts for the whole test: the
// account, the signed-in data, the deep-link pair and the counting subscriptions. StartSession()
// then creates the per-session properties, the browser and the shop, and EndSession() disposes
// them. Tests act through Buy() or by setting properties, advance time with Run(), and compare the
// client's balance with ServerTokens().
class ShopFixture : public ::testing::Test {
 protected:
  ShopFixture() {
    player = backend.NewAccount();
    authData = ProfileTests::SignedIn(player.id, player.token);
    // The user is set before any session starts, so a test can already save values to the player's
    // store and have the next shop find them.
    local->SetUserId(player.id);
    listenerObject = Engine::GameObject::Create(DeepLinkActivatedListener::OBJECT_NAME);
    // The listener and the parser share one absoluteUrl property, which is how a link received by
    // the first reaches the second. Both outlive a Restart().
    listenerObject->AddComponent<DeepLinkActivatedListener>()->SetCtx({absoluteUrl});
    parser = UrlParserPm::Create({absoluteUrl, startupSettings});
    // Subscribed once, to triggers that are handed to every session, so the counts add up over
    // restarts. A test that restarts must compare with the running total.
    onSuccess->Subscribe([this] { ++successes; });
    onFail->Subscribe([this] { ++failures; });
    closedByPlayer->Subscribe([this] { ++browserClosedByPlayer; });
  }
  ~ShopFixture() override {
    // The shop goes first, while the parser and the listener object it may depend on still exist.
    // The last zero-length frame runs while env is alive, since members are destroyed after this
    // body.
    EndSession();
    parser->Dispose();
    Engine::Destroy(listenerObject.Get());
    env.runtime.StepFrame(0);
  }

  // Starts from Available and "unknown", which the shop may replace with the saved state during
  // creation. It does not end a running session: the pointers are simply overwritten, so call
  // EndSession() or Restart() when one is active.
  void StartSession(ShoppingMethod method = ShoppingMethod::PAYPAL) {
    purchaseState = std::make_shared<::Rx::ReactiveProperty<PurchaseState>>(PurchaseState::Available);
    purchaseSource = std::make_shared<::Rx::ReactiveProperty<std::string>>("unknown");
    products = std::make_shared<::Rx::ReactiveCollection<ProductDataPtr>>();
    buyAvailable = std::make_shared<::Rx::ReactiveProperty<bool>>(true);
    // The command takes its can-execute switch from buyAvailable, so a shop that sets the property
    // to false also makes tryBuy refuse to run.
    tryBuy = std::make_shared<::Rx::ReactiveCommand<PurchaseData>>(*buyAvailable);
    // The browser is created before the shop and given the same open, close and closed-by-player
    // objects, so it is already in place for whatever the shop opens.
    browser = UI::InAppBrowserEntity::Create({{}, {}, false, false, openWebView, closeWebView, closedByPlayer});
    shop = ShopEntity::Create({
        .apiHost = backend.BaseUrl(),
        .shoppingMethod = method,
        .authData = authData,
        .products = products,
        .tokens = tokens,
        .payer = payer,
        .paymentsSum = paymentsSum,
        .tryBuyProductCommand = tryBuy,
        .buyProductAvailable = buyAvailable,
        .restorePurchases = restore,
        .onPurchaseSuccessful = onSuccess,
        .onPurchaseFailed = onFail,
        .purchaseState = purchaseState,
        .purchaseSource = purchaseSource,
        .startupSettings = startupSettings,
        .openWebView = openWebView,
        .closeWebView = closeWebView,
        .onWebViewManuallyClosedTrigger = closedByPlayer,
        .analytics = analytics.facade,
        .startLoadingDateTime = Engine::Time::UtcNow(),
        .localKeyValueStorage = local,
        .remoteKeyValueStorage = remote,
    });
  }
  void EndSession() {
    // The null checks allow a call when no session was started. The shop is disposed before the
    // browser and the command it was given. The per-session properties are not reset, so their
    // last values stay readable until the next StartSession().
    if (shop) shop->Dispose();
    if (browser) browser->Dispose();
    if (tryBuy) tryBuy->Dispose();
    shop.reset();
    browser.reset();
    env.runtime.StepFrame(0);
  }
  // The app killed and started again: nothing of the session survives but the stores.
  void Restart(ShoppingMethod method = ShoppingMethod::PAYPAL) {
    // The method is not remembered from the previous session: a test of the platform store has to
    // pass IAP again, or it restarts with PAYPAL.
    EndSession();
    StartSession(method);
  }

  // I/O settled, then `seconds` of virtual time in steps of 0.1 s (the stand-ins answer in
  // the next frames).
  void Run(double seconds = 0.3) {
    env.Settle();
    // The default 0.3 gives three steps, at t = 0, 0.1 and 0.2, because the next sum is slightly
    // above 0.3. Rounding can also add a step: ten additions of 0.1 stay just below 1.0, so
    // Run(1.0) takes eleven. Don't rely on an exact frame count.
    for (double t = 0; t < seconds; t += 0.1) {
      env.runtime.StepFrame(0.1);
      env.Settle();
    }
  }
  // Until the sender's retry waits have run out too.
  void RunOut() { Run(ProfileTests::kRetryWindowSeconds); }

  ProductDataPtr Product(const std::string& id) { return FindProduct(*products, id); }
  void Buy(const std::string& id, const std::string& source = "combined_main") {
    auto product = Product(id);
    // A fatal assertion leaves only this helper, so the calling test goes on after a missing
    // product.
    ASSERT_NE(product, nullptr) << id;
    // True means that the command was allowed to run, not that the purchase succeeded. Calling
    // Buy() while buying is blocked fails the test here.
    EXPECT_TRUE(tryBuy->Execute({product, source}));
  }
  double ServerTokens() {
    // Asks the backend directly, past the client's own balance, so a test can tell a real credit
    // from one shown only locally.
    return backend.Call("profile/info", {{"id", player.id}, {"token", player.token}})["result"]["items"]["token"];
  }

  // Declared first, so it is constructed before the other members and destroyed after them. Keep
  // it there: the members below may still need the runtime while they are being destroyed.
  ProfileTests::ProfileTestEnv env;
  TestSupport::BackendFixture backend;
  TestSupport::AppAnalyticsScope analytics;
  Sdk::Installed<Sdk::WebView>::Scope webView;
  // Belongs to the fixture and not to a session, so purchases pending at the store are still there
  // after Restart().
  Sdk::Installed<Sdk::StorePurchasing>::Scope store;
  TestSupport::BackendCredentials player;
  std::shared_ptr<ProfileTests::AuthProperty> authData;

  // From here down to parser the objects are made once per fixture. Each new shop gets the same
  // stores, balances and triggers, so their contents carry over a restart.
  std::shared_ptr<LocalKeyValueStorage> local = std::make_shared<LocalKeyValueStorage>();
  std::shared_ptr<MemoryStorage> remote = std::make_shared<MemoryStorage>();
  std::shared_ptr<::Rx::ReactiveProperty<double>> tokens = std::make_shared<::Rx::ReactiveProperty<double>>(0);
  std::shared_ptr<::Rx::ReactiveProperty<bool>> payer = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<::Rx::ReactiveProperty<double>> paymentsSum = std::make_shared<::Rx::ReactiveProperty<double>>(0);
  std::shared_ptr<FRx::ReactiveTrigger> restore = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<FRx::ReactiveTrigger> onSuccess = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<FRx::ReactiveTrigger> onFail = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<::Rx::ReactiveProperty<Vornek::Framework::AbsoluteUrlData>> absoluteUrl =
      std::make_shared<::Rx::ReactiveProperty<Vornek::Framework::AbsoluteUrlData>>();
  std::shared_ptr<::Rx::ReactiveProperty<Vornek::Framework::StartupSettings>> startupSettings =
      std::make_shared<::Rx::ReactiveProperty<Vornek::Framework::StartupSettings>>();
  std::shared_ptr<::Rx::ReactiveCommand<WebViewContext>> openWebView =
      std::make_shared<::Rx::ReactiveCommand<WebViewContext>>();
  std::shared_ptr<::Rx::ReactiveCommand<::Rx::Unit>> closeWebView =
      std::make_shared<::Rx::ReactiveCommand<::Rx::Unit>>();
  std::shared_ptr<FRx::ReactiveTrigger> closedByPlayer = std::make_shared<FRx::ReactiveTrigger>();
  Engine::GameObjectHandle listenerObject;
  std::shared_ptr<UrlParserPm> parser;

  // Null until the first StartSession(), which replaces the five properties below with new
  // objects. Read them through these members: a copy of the pointer taken before a restart keeps
  // showing the old session.
  std::shared_ptr<::Rx::ReactiveProperty<PurchaseState>> purchaseState;
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> purchaseSource;
  std::shared_ptr<::Rx::ReactiveCollection<ProductDataPtr>> products;
  std::shared_ptr<::Rx::ReactiveProperty<bool>> buyAvailable;
  std::shared_ptr<::Rx::ReactiveCommand<PurchaseData>> tryBuy;
  std::shared_ptr<UI::InAppBrowserEntity> browser;
  std::shared_ptr<ShopEntity> shop;
  int successes = 0, failures = 0, browserClosedByPlayer = 0;
};

}  // namespace ShopTests
