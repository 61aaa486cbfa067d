/*
 * Connects the app's events to the store package. Start registers the configured products with
 * this object as the listener, and OnInitialized writes the store's answers into those same shared
 * product objects and sets `_storeReady`, which both StartPurchase and Confirm check. A purchase
 * leaves through `purchaseSucceededEvent` and comes back through `confirmPendingPurchaseEvent` to
 * be completed. After disposal the listener calls from the store no longer raise events.
 */
#include "framework/purchasing/StoreIapController.h"

#include <cstdlib>

#include "framework/core/Debug.h"
#include "framework/text/Decimal.h"

namespace Vornek::Framework::Purchasing {

namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

std::shared_ptr<StoreIapController> StoreIapController::Create(Ctx ctx) {
  std::shared_ptr<StoreIapController> controller(new StoreIapController(std::move(ctx)));
  controller->Start();
  return controller;
}

// The subscriptions are this controller's own, so they may bind `this`.
void StoreIapController::Start() {
  std::vector<Sdk::StoreProductConfiguration> configuration;
  for (const auto& product : _ctx.productsConfiguration) {
    if (!product) continue;
    Sdk::StoreProductConfiguration entry{product->id, Sdk::StoreProductType::Consumable, {}};
    // A blank id gets no entry at all, so the package is not given an empty store id for that
    // store.
    if (!IsBlank(product->iap.app_store_product_id))
      entry.storeIds[Sdk::StoreNames::APPLE_APP_STORE] = product->iap.app_store_product_id;
    if (!IsBlank(product->iap.google_play_product_id))
      entry.storeIds[Sdk::StoreNames::GOOGLE_PLAY] = product->iap.google_play_product_id;
    configuration.push_back(std::move(entry));
  }
  // shared_from_this needs an owning shared_ptr, which is why Create calls Start after
  // construction and the constructor does not do this work.
  std::shared_ptr<Sdk::IStoreListener> listener = std::static_pointer_cast<StoreIapController>(shared_from_this());
  Sdk::StorePurchasing::Current().Initialize(listener, std::move(configuration), _ctx.useFakePurchases);
  if (_ctx.startPurchaseEvent)
    AddUnsafe(_ctx.startPurchaseEvent->Subscribe([this](const std::string& id) { StartPurchase(id); }));
  if (_ctx.restorePurchases) AddUnsafe(_ctx.restorePurchases->Subscribe([] {}));
  if (_ctx.confirmPendingPurchaseEvent)
    AddUnsafe(_ctx.confirmPendingPurchaseEvent->Subscribe([this](const Sdk::StoreProduct& p) { Confirm(p); }));
}

// Works on whole cents, so the output does not depend on locale. The sign is written separately
// because the whole part can be zero: -5 cents gives whole 0 and fraction 5, hence "-0.05". The
// extra "0" keeps two digits for fractions below 10.
std::string StoreIapController::FormatPrice(const std::string& localizedPrice) {
  auto price = Decimal::TryParse(localizedPrice);
  if (!price) return {};
  const int64_t cents = price->ToCents();
  const int64_t whole = std::llabs(cents) / 100, fraction = std::llabs(cents) % 100;
  return std::string(cents < 0 ? "-" : "") + std::to_string(whole) + "." + (fraction < 10 ? "0" : "") +
         std::to_string(fraction);
}

void StoreIapController::OnInitialized(const std::vector<Sdk::StoreProduct>& products) {
  if (IsDisposed()) return;
  // Set before `storeInitialized` runs, so a purchase started from inside that callback is already
  // accepted.
  _storeReady = true;
  std::vector<ProductDataPtr> known;
  known.reserve(_ctx.productsConfiguration.size());
  for (const auto& product : products) {
    if (product.definition.id.empty() || !product.metadata) continue;
    for (const auto& configured : _ctx.productsConfiguration) {
      if (!configured || configured->id != product.definition.id) continue;
      configured->storeId = product.definition.storeSpecificId;
      configured->local_price = FormatPrice(product.metadata->localizedPrice);
      configured->currency = product.metadata->isoCurrencyCode;
      known.push_back(configured);
      // The first configured product with the id takes the store's data; a later duplicate of the
      // same id stays unchanged and is not reported.
      break;
    }
  }
  if (_ctx.storeInitialized) _ctx.storeInitialized(known);
}

// A failure leaves `_storeReady` as it was and does not call `storeInitialized`, so the log is the
// only sign of it here.
void StoreIapController::OnInitializeFailed(Sdk::InitializationFailureReason reason, const std::string& message) {
  if (message.empty()) {
    ::Debug::LogError("InApp controller initialize failed. Details: " + Sdk::ToString(reason));
  } else {
    ::Debug::LogError("InApp controller initialize failed. Message: " + message + " Details: " + Sdk::ToString(reason));
  }
}

Sdk::PurchaseProcessingResult StoreIapController::ProcessPurchase(const Sdk::PurchaseEventArgs& args) {
  if (!IsDisposed() && _ctx.purchaseSucceededEvent) _ctx.purchaseSucceededEvent->Notify(args);
  // Pending is returned even when disposed or without an event to raise, so a purchase nobody
  // handled is not marked complete.
  return Sdk::PurchaseProcessingResult::Pending;
}

void StoreIapController::OnPurchaseFailed(const Sdk::StoreProduct& product, Sdk::PurchaseFailureReason) {
  if (!IsDisposed() && _ctx.purchaseFailedEvent) _ctx.purchaseFailedEvent->Notify(product);
}

void StoreIapController::StartPurchase(const std::string& productId) {
  if (_storeReady) Sdk::StorePurchasing::Current().InitiatePurchase(productId);
}

void StoreIapController::Confirm(const Sdk::StoreProduct& product) {
  if (!_storeReady) {
    ::Debug::LogError("Confirm pending purchase called on uninitialized controller");
    return;
  }
  Sdk::StorePurchasing::Current().ConfirmPendingPurchase(product);
}

}  // namespace Vornek::Framework::Purchasing
