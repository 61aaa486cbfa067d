// Everything about buying tokens: the product list ("shop/list"), the persisted purchase
// state and source, the purchase flow of the session's method (PayPal orders, or the platform
// store with a backend receipt check), the local prediction of the tokens a purchase adds
// and the purchase analytics. The buy command can run exactly while the state is Available,
// so one purchase runs at a time. A failed "shop/list" leaves the shop without products and
// without a purchase flow until the next start.
//
//   auto shop = ShopEntity::Create({.apiHost = host, .shoppingMethod = ShoppingMethod::PAYPAL, ...});
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/monetisation/shop/ShopData.h"
#include "app/monetisation/shop/ShopingApiClient.h"
#include "app/profile/deeplinks/WebViewContext.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "framework/startup/StartupSettings.h"
#include "framework/text/DateTime.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"
#include "sdk/store/StorePurchasing.h"

namespace Vornek::Quintar::Shoping {

class ShopEntity : public Framework::BaseDisposable {
 public:
  static constexpr bool USE_FAKE_PURCHASES = false;
  static constexpr const char* PURCHASE_STATE = "PURCHASE_STATE";
  static constexpr const char* PURCHASE_SOURCE = "PURCHASE_SOURCE";
  static constexpr const char* LAST_SESSION_METHOD = "LAST_SESSION_METHOD";

  struct Ctx {
    std::string apiHost;  // the profile API's base address
    ShoppingMethod shoppingMethod = ShoppingMethod::PAYPAL;
    std::shared_ptr<Framework::Networking::AuthenticationDataProperty> authData;
    std::shared_ptr<::Rx::ReactiveCollection<ProductDataPtr>> products;
    std::shared_ptr<::Rx::ReactiveProperty<double>> tokens;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> payer;
    std::shared_ptr<::Rx::ReactiveProperty<double>> paymentsSum;
    std::shared_ptr<::Rx::IReactiveCommand<PurchaseData>> tryBuyProductCommand;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> buyProductAvailable;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> restorePurchases;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> onPurchaseSuccessful;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> onPurchaseFailed;
    std::shared_ptr<::Rx::ReactiveProperty<PurchaseState>> purchaseState;
    std::shared_ptr<::Rx::ReactiveProperty<std::string>> purchaseSource;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Framework::StartupSettings>> startupSettings;
    std::shared_ptr<::Rx::ReactiveCommand<WebViewContext>> openWebView;
    std::shared_ptr<::Rx::ReactiveCommand<::Rx::Unit>> closeWebView;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> onWebViewManuallyClosedTrigger;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
    Framework::DateTime startLoadingDateTime;
    std::shared_ptr<IKeyValueStorage> localKeyValueStorage;
    std::shared_ptr<IKeyValueStorage> remoteKeyValueStorage;
  };

  // Required: authData, products, tokens, purchaseState, purchaseSource,
  // localKeyValueStorage and remoteKeyValueStorage (ArgumentNullException otherwise).
  static std::shared_ptr<ShopEntity> Create(Ctx ctx);

  // True once the product list arrived and the method's purchase flow exists.
  bool IsInitialized() const { return _initialized; }

 private:
  using Self = std::shared_ptr<ShopEntity>;

  explicit ShopEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  static Framework::Async::Task<void> InitializeAsync(Self self);
  void OnStoreInitialized(const std::vector<ProductDataPtr>& products);
  void ReportInitialized();
  void TryPredictTokens(const std::string& productId);

  Ctx _ctx;
  std::shared_ptr<Framework::Rx::ReactiveEvent<std::string>> _startProductPurchaseEvent;
  std::shared_ptr<Framework::Rx::ReactiveEvent<Sdk::PurchaseEventArgs>> _purchaseSucceededEvent;
  std::shared_ptr<Framework::Rx::ReactiveEvent<Sdk::StoreProduct>> _purchaseFailedEvent;
  std::shared_ptr<Framework::Rx::ReactiveEvent<Sdk::StoreProduct>> _confirmPendingPurchaseEvent;
  std::shared_ptr<ShopingApiClient> _shopingApiClient;
  Framework::DateTime _startInitDateTime;
  std::shared_ptr<::Rx::ReactiveCommand<std::string>> _predictTokensCommand;
  std::shared_ptr<::Rx::ReactiveCommand<PurchaseStartAnalyticsData>> _trackAnalyticsEventsOnPurchaseStart;
  std::shared_ptr<::Rx::ReactiveCommand<PurchaseSuccessAnalyticsData>> _trackAnalyticsEventsOnPurchaseSuccess;
  std::shared_ptr<::Rx::ReactiveCommand<PurchaseFailAnalyticsData>> _trackAnalyticsEventsOnPurchaseFailed;
  std::shared_ptr<Framework::Rx::ReactiveTrigger> _storeVerificationFailed;
  bool _initialized = false;
};

}  // namespace Vornek::Quintar::Shoping
