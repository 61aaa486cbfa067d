// Buys a token product through a PayPal order the backend creates: the checkout opens in the
// in-app browser, PayPal returns to the app by a deep link ("paypal-success" /
// "paypal-cancel" with the order's "token"), or the player closes the browser, and then the
// backend validates the order; only a validated order credits the tokens. A return link is
// outside input: it is heeded only while an order waits for it and only when its "token" is
// that order's id, and it can at most ask the backend. An order left unfinished by an earlier
// run (the state persisted as Processing or Pending) is validated once, silently, at the next
// start. A validation that fails on the way keeps the state Pending and is asked again later
// (every RETRY_SECONDS while this lives, and at the next start); only the backend's answer
// books a decline.
//
//   auto pm = PaypalPurchasePm::Create({.apiClient = client, .products = products, ...});
//   tryStartPurchaseCommand->Execute({product, "bank"});
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/monetisation/shop/PaypalApiClient.h"
#include "app/monetisation/shop/ShopData.h"
#include "app/profile/deeplinks/WebViewContext.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "framework/startup/StartupSettings.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Shoping {

class PaypalPurchasePm : public Framework::BaseDisposable {
 public:
  static constexpr const char* STARTUP_TOKEN_KEY = "token";
  static constexpr const char* STARTUP_PAYER_ID_KEY = "PayerID";
  static constexpr const char* STARTUP_SUCCESS_PATH = "paypal-success";
  static constexpr const char* STARTUP_CANCEL_PATH = "paypal-cancel";
  static constexpr const char* NOT_FINISHED_TRANSACTION_ID_KEY = "NOT_FINISHED_TRANSACTION_ID_KEY";
  static constexpr const char* NOT_FINISHED_PRODUCT_ID_KEY = "NOT_FINISHED_PRODUCT_ID_KEY";
  static constexpr double RETRY_SECONDS = 15;

  struct Ctx {
    std::shared_ptr<PaypalApiClient> apiClient;
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<ProductDataPtr>> products;
    std::shared_ptr<::Rx::IReactiveCommand<PurchaseData>> tryStartPurchaseCommand;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Framework::StartupSettings>> startupSettings;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> onPurchaseSuccessful;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> onPurchaseFailed;
    std::shared_ptr<::Rx::ReactiveProperty<PurchaseState>> purchaseState;
    std::shared_ptr<::Rx::ReactiveProperty<std::string>> purchaseSource;
    std::shared_ptr<::Rx::ReactiveProperty<double>> tokens;
    std::shared_ptr<::Rx::ReactiveCommand<WebViewContext>> openWebView;
    std::shared_ptr<::Rx::ReactiveCommand<::Rx::Unit>> closeWebView;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> onWebViewManuallyClosedTrigger;
    std::shared_ptr<::Rx::ReactiveCommand<std::string>> predictTokensCommand;
    std::shared_ptr<::Rx::ReactiveCommand<PurchaseStartAnalyticsData>> trackAnalyticsEventsOnPurchaseStart;
    std::shared_ptr<::Rx::ReactiveCommand<PurchaseSuccessAnalyticsData>> trackAnalyticsEventsOnPurchaseSuccess;
    std::shared_ptr<::Rx::ReactiveCommand<PurchaseFailAnalyticsData>> trackAnalyticsEventsOnPurchaseFail;
    std::shared_ptr<IKeyValueStorage> remoteKeyValueStorage;
  };

  // Required: apiClient, products, purchaseState, purchaseSource, tokens and
  // remoteKeyValueStorage (ArgumentNullException otherwise).
  static std::shared_ptr<PaypalPurchasePm> Create(Ctx ctx);

  Framework::Async::Task<void> ValidatePurchaseAsync(std::string transactionId, std::string productId,
                                                     ProcessingMode processingMode = ProcessingMode::DEFAULT);

  bool IsWaitingForDeepLinkActivation() const { return _isWaitingForDeepLinkActivation; }

 private:
  using Self = std::shared_ptr<PaypalPurchasePm>;

  explicit PaypalPurchasePm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  Self SharedSelf() { return std::static_pointer_cast<PaypalPurchasePm>(shared_from_this()); }

  static Framework::Async::Task<void> StartPurchaseAsync(Self self, PurchaseData data);
  static Framework::Async::Task<void> ValidateAsync(Self self, std::string transactionId, std::string productId,
                                                    ProcessingMode processingMode);
  void ProceedDeepLinkActivation(const Framework::StartupSettings& settings);
  void OnWebViewManuallyClosedListener();
  void CheckNotFinishedOrder();
  void OnPurchaseSuccess(const std::string& transactionId, const std::string& productId, ProcessingMode mode);
  void OnPurchaseFailed(const std::string& transactionId, const std::string& productId, ProcessingMode mode);
  void ScheduleRetry(std::string transactionId, std::string productId);
  void Notify(const std::shared_ptr<Framework::Rx::ReactiveTrigger>& trigger, ProcessingMode mode);

  Ctx _ctx;
  std::optional<PaypalCreateOrderResponseData> _orderResponseData;
  std::string _productId;
  bool _isWaitingForDeepLinkActivation = false;
  // The next retry of a validation lost on the way; it does nothing once this is disposed.
  ::Rx::DisposablePtr _retry;
};

}  // namespace Vornek::Quintar::Shoping
