/*
 * Sets the shop up in two stages. The synchronous stage restores the saved purchase state and
 * source, makes the events and commands that the purchase parts share, and starts the analytics. A
 * coroutine then fetches the product list and builds one purchase flow, PayPal or store, for the
 * session's method. The flows report back through those shared events and the purchase state,
 * whose changes are saved and also switch the buy button's availability. The order matters:
 * subscribers are in place before a flow exists that could raise anything.
 */
#include "app/monetisation/shop/ShopEntity.h"

#include "app/monetisation/shop/IapPurchasePm.h"
#include "app/monetisation/shop/PaypalApiClient.h"
#include "app/monetisation/shop/PaypalPurchasePm.h"
#include "app/monetisation/shop/ShopAnalyticsPm.h"
#include "app/profile/storage/PreferencesToKeyValueStorageTransferTool.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/http/SecretMasking.h"
#include "framework/purchasing/StoreIapController.h"

namespace Vornek::Quintar::Shoping {

namespace {

using Framework::Async::Task;
namespace FRx = Framework::Rx;

template <class T>
std::shared_ptr<T> Made() {
  return std::make_shared<T>();
}

}  // namespace

std::shared_ptr<ShopEntity> ShopEntity::Create(Ctx ctx) {
  // These are checked up front because the code below dereferences them or hands them to a flow
  // unchecked. Members not listed here may be null, so their uses in this class are guarded or the
  // pointer is just passed on.
  if (!ctx.authData) throw Framework::ArgumentNullException("authData");
  if (!ctx.products) throw Framework::ArgumentNullException("products");
  if (!ctx.tokens) throw Framework::ArgumentNullException("tokens");
  if (!ctx.purchaseState) throw Framework::ArgumentNullException("purchaseState");
  if (!ctx.purchaseSource) throw Framework::ArgumentNullException("purchaseSource");
  if (!ctx.localKeyValueStorage) throw Framework::ArgumentNullException("localKeyValueStorage");
  if (!ctx.remoteKeyValueStorage) throw Framework::ArgumentNullException("remoteKeyValueStorage");
  std::shared_ptr<ShopEntity> shop(new ShopEntity(std::move(ctx)));
  // Start needs shared_from_this, which works only once a shared_ptr owns the object, so it cannot
  // move into the constructor.
  shop->Start();
  return shop;
}

// The subscriptions are this entity's own, so they may bind `this`.
void ShopEntity::Start() {
  auto& local = *_ctx.localKeyValueStorage;
  // Saves of older versions, device-wide, move into the player's store once.
  PreferencesToKeyValueStorageTransferTool::TryTransferStringSave(PURCHASE_SOURCE, local);
  // The old save holds the state as a plain integer. Its key is deleted after the copy; otherwise
  // the next start would put this old value over a newer state.
  if (Engine::Preferences::HasKey(PURCHASE_STATE)) {
    local.Save(PURCHASE_STATE, static_cast<PurchaseState>(Engine::Preferences::GetInt(PURCHASE_STATE)));
    Engine::Preferences::DeleteKey(PURCHASE_STATE);
    Engine::Preferences::Save();
  }
  // Loaded before the saving subscriptions below exist, so whatever the properties held on entry
  // cannot be written over the saved values. A player without a save starts as Available with the
  // source "unknown".
  _ctx.purchaseState->SetValue(local.Load<PurchaseState>(PURCHASE_STATE, PurchaseState::Available));
  _ctx.purchaseSource->SetValue(local.Load<std::string>(PURCHASE_SOURCE, "unknown"));
  // Every later change of state is saved here, so an interrupted purchase is still known at the
  // next start.
  AddUnsafe(_ctx.purchaseState->Subscribe([this](const PurchaseState& state) {
    _ctx.localKeyValueStorage->Save(PURCHASE_STATE, state);
    if (_ctx.buyProductAvailable) _ctx.buyProductAvailable->SetValue(state == PurchaseState::Available);
  }));
  AddUnsafe(_ctx.purchaseSource->Subscribe(
      [this](const std::string& source) { _ctx.localKeyValueStorage->Save(PURCHASE_SOURCE, source); }));

  // The starting point of the shop's own loading time, measured in ReportInitialized.
  _startInitDateTime = Engine::Time::UtcNow();
  // All of these must exist before InitializeAsync is called, since it passes them to the purchase
  // flow by shared pointer.
  _startProductPurchaseEvent = AddUnsafe(Made<FRx::ReactiveEvent<std::string>>());
  _purchaseSucceededEvent = AddUnsafe(Made<FRx::ReactiveEvent<Sdk::PurchaseEventArgs>>());
  _purchaseFailedEvent = AddUnsafe(Made<FRx::ReactiveEvent<Sdk::StoreProduct>>());
  _confirmPendingPurchaseEvent = AddUnsafe(Made<FRx::ReactiveEvent<Sdk::StoreProduct>>());
  _predictTokensCommand = AddUnsafe(Made<::Rx::ReactiveCommand<std::string>>());
  _trackAnalyticsEventsOnPurchaseStart = AddUnsafe(Made<::Rx::ReactiveCommand<PurchaseStartAnalyticsData>>());
  _trackAnalyticsEventsOnPurchaseSuccess = AddUnsafe(Made<::Rx::ReactiveCommand<PurchaseSuccessAnalyticsData>>());
  _trackAnalyticsEventsOnPurchaseFailed = AddUnsafe(Made<::Rx::ReactiveCommand<PurchaseFailAnalyticsData>>());
  _storeVerificationFailed = AddUnsafe(Made<FRx::ReactiveTrigger>());
  _shopingApiClient = AddUnsafe(std::make_shared<ShopingApiClient>(_ctx.apiHost, _ctx.authData));

  AddUnsafe(_predictTokensCommand->Subscribe([this](const std::string& id) { TryPredictTokens(id); }));
  // A store purchase is reported to the screens once the backend accepted it (the
  // confirmation follows only then), not when the store hands it over.
  AddUnsafe(_confirmPendingPurchaseEvent->Subscribe([this](const Sdk::StoreProduct&) {
    if (_ctx.onPurchaseSuccessful) _ctx.onPurchaseSuccessful->Notify();
  }));
  AddUnsafe(_purchaseFailedEvent->Subscribe([this](const Sdk::StoreProduct&) {
    if (_ctx.onPurchaseFailed) _ctx.onPurchaseFailed->Notify();
  }));
  AddUnsafe(_storeVerificationFailed->Subscribe([this] {
    if (_ctx.onPurchaseFailed) _ctx.onPurchaseFailed->Notify();
  }));

  // Created ahead of the purchase flows, so it is already listening when a flow reports an order
  // left from an earlier run. The context is filled by position: this list must keep the order of
  // the members in ShopAnalyticsPm::Ctx.
  AddUnsafe(ShopAnalyticsPm::Create({_ctx.purchaseSource, _ctx.tokens, _ctx.payer, _ctx.paymentsSum,
                                     _trackAnalyticsEventsOnPurchaseStart, _trackAnalyticsEventsOnPurchaseSuccess,
                                     _trackAnalyticsEventsOnPurchaseFailed, _ctx.analytics}));

  // With no saved method the current one is the default, so a first run never counts as a switch.
  // Only a change from PayPal to the store resets the state; a change the other way keeps it.
  const auto lastMethod = local.Load<ShoppingMethod>(LAST_SESSION_METHOD, _ctx.shoppingMethod);
  if (lastMethod != _ctx.shoppingMethod && _ctx.shoppingMethod == ShoppingMethod::IAP) {
    // A PayPal order of the last session means nothing to the store.
    _ctx.purchaseState->SetValue(PurchaseState::Available);
    // Both resets pass through the subscriptions above and so are saved as well.
    _ctx.purchaseSource->SetValue("unknown");
  }
  // Written after the comparison; written earlier, it would make the two methods always look
  // equal.
  local.Save(LAST_SESSION_METHOD, _ctx.shoppingMethod);

  // The coroutine holds this shared pointer, which keeps the entity alive while the product
  // request is pending.
  InitializeAsync(std::static_pointer_cast<ShopEntity>(shared_from_this()));
}

Task<void> ShopEntity::InitializeAsync(Self self) {
  auto& ctx = self->_ctx;
  std::vector<ProductDataPtr> products;
  try {
    auto request = self->KeepOperation(self->_shopingApiClient->GetProductsAsync());
    products = co_await request;
  } catch (...) {
    ::Debug::LogError("ShopEntity: the products are not known, the shop stays empty until the next start: " +
                      Framework::Networking::SecretMasking::MaskText(::Debug::ExceptionText(std::current_exception())));
    // Leaves before ReportInitialized, so IsInitialized stays false and no loading time is sent.
    co_return;
  }
  // Null entries are dropped here once, before either flow receives the list.
  std::erase(products, nullptr);
  if (ctx.shoppingMethod == ShoppingMethod::PAYPAL) {
    // The products are published before the PayPal flow is created, so the flow finds them there
    // from its first step.
    for (const auto& product : products) ctx.products->Add(product);
    self->AddUnsafe(PaypalPurchasePm::Create({
        .apiClient = self->AddUnsafe(std::make_shared<PaypalApiClient>(ctx.apiHost, ctx.authData)),
        .products = ctx.products,
        .tryStartPurchaseCommand = ctx.tryBuyProductCommand,
        .startupSettings = ctx.startupSettings,
        .onPurchaseSuccessful = ctx.onPurchaseSuccessful,
        .onPurchaseFailed = ctx.onPurchaseFailed,
        .purchaseState = ctx.purchaseState,
        .purchaseSource = ctx.purchaseSource,
        .tokens = ctx.tokens,
        .openWebView = ctx.openWebView,
        .closeWebView = ctx.closeWebView,
        .onWebViewManuallyClosedTrigger = ctx.onWebViewManuallyClosedTrigger,
        .predictTokensCommand = self->_predictTokensCommand,
        .trackAnalyticsEventsOnPurchaseStart = self->_trackAnalyticsEventsOnPurchaseStart,
        .trackAnalyticsEventsOnPurchaseSuccess = self->_trackAnalyticsEventsOnPurchaseSuccess,
        .trackAnalyticsEventsOnPurchaseFail = self->_trackAnalyticsEventsOnPurchaseFailed,
        .remoteKeyValueStorage = ctx.remoteKeyValueStorage,
    }));
    // PayPal has no store to wait for, so the shop counts as ready at once; the store path reports
    // from OnStoreInitialized instead.
    self->ReportInitialized();
    co_return;
  }
  // The entity keeps the controller, so a strong pointer in the controller's callback would make
  // the two keep each other alive.
  std::weak_ptr<ShopEntity> weak = self;
  self->AddUnsafe(Framework::Purchasing::StoreIapController::Create({
      .productsConfiguration = products,
      .storeInitialized =
          [weak](const std::vector<ProductDataPtr>& known) {
            // The lock can succeed on an entity that is already disposed but still referenced
            // elsewhere, hence the second check.
            if (auto shop = weak.lock(); shop && !shop->IsDisposed()) shop->OnStoreInitialized(known);
          },
      .startPurchaseEvent = self->_startProductPurchaseEvent,
      .purchaseSucceededEvent = self->_purchaseSucceededEvent,
      .purchaseFailedEvent = self->_purchaseFailedEvent,
      .confirmPendingPurchaseEvent = self->_confirmPendingPurchaseEvent,
      .restorePurchases = ctx.restorePurchases,
      .useFakePurchases = USE_FAKE_PURCHASES,
  }));
  // Shares four events with the store controller above: start, success, failure and confirmation.
  // Both sides must get the same objects, or a purchase would stall between them.
  self->AddUnsafe(IapPurchasePm::Create({
      .useFakePurchases = USE_FAKE_PURCHASES,
      .products = ctx.products,
      .shopingApiClient = self->_shopingApiClient,
      .tryStartPurchaseCommand = ctx.tryBuyProductCommand,
      .startProductPurchaseEvent = self->_startProductPurchaseEvent,
      .productPurchasedEvent = self->_purchaseSucceededEvent,
      .productPurchaseFailedEvent = self->_purchaseFailedEvent,
      .confirmPendingPurchaseEvent = self->_confirmPendingPurchaseEvent,
      .tokens = ctx.tokens,
      .payer = ctx.payer,
      .paymentsSum = ctx.paymentsSum,
      .purchaseState = ctx.purchaseState,
      .purchaseSource = ctx.purchaseSource,
      .predictTokensCommand = self->_predictTokensCommand,
      .trackAnalyticsEventsOnPurchaseStart = self->_trackAnalyticsEventsOnPurchaseStart,
      .trackAnalyticsEventsOnPurchaseSuccess = self->_trackAnalyticsEventsOnPurchaseSuccess,
      .trackAnalyticsEventsOnPurchaseFail = self->_trackAnalyticsEventsOnPurchaseFailed,
      .onVerificationFailed = self->_storeVerificationFailed,
  }));
}

void ShopEntity::OnStoreInitialized(const std::vector<ProductDataPtr>& products) {
  // On the store path the visible list is filled here from the products the store reported, not
  // straight from the backend's answer.
  for (const auto& product : products) _ctx.products->Add(product);
  ReportInitialized();
}

void ShopEntity::ReportInitialized() {
  // Set before the analytics check, so the shop also becomes ready without the service.
  _initialized = true;
  if (!_ctx.analytics) return;
  const Framework::DateTime now = Engine::Time::UtcNow();
  // Sends two durations: since this entity's Start and since the app began loading. With loading
  // begun at 0 s, Start at 4 s and now at 6.5 s, they are 2.5 and 6.5.
  _ctx.analytics->FirstLoadingTime("startup_shop_initialized", Framework::TotalSeconds(now - _startInitDateTime),
                                   Framework::TotalSeconds(now - _ctx.startLoadingDateTime),
                                   Analytics::AnalyticEventType::SYSTEM);
}

void ShopEntity::TryPredictTokens(const std::string& productId) {
  auto product = FindProduct(*_ctx.products, productId);
  if (!product) {
    ::Debug::LogError("ShopEntity: no product " + productId + " to predict the tokens of");
    return;
  }
  auto item = product->items.find(QuintarShopConstants::ITEM_TOKENS);
  // A product without a token item is valid and leaves the balance alone, without a log entry; an
  // unreadable amount is logged.
  if (item == product->items.end()) return;
  auto amount = Framework::Decimal::TryParse(item->second);
  if (!amount) {
    ::Debug::LogError("ShopEntity: the product " + productId + " gives no readable number of tokens");
    return;
  }
  // In decimal, so 0.1 + 0.2 tokens is 0.3.
  const double tokens = _ctx.tokens->Value();
  try {
    _ctx.tokens->SetValue((Framework::Decimal::FromDouble(tokens) + *amount).ToDouble());
  } catch (const std::exception&) {
    // Used when the decimal conversion or sum throws; the tokens are still added, with ordinary
    // floating-point rounding.
    _ctx.tokens->SetValue(tokens + amount->ToDouble());
  }
}

}  // namespace Vornek::Quintar::Shoping
