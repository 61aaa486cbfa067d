/*
 * Plays a store in memory: a request is recorded, then given to answers_ with a callback, and the
 * outcome passed to that callback decides what the listener hears. Initialize matches the
 * configured products against the catalogue. A successful purchase gets a transaction id and a
 * receipt, enters pending_ and goes to the listener. It leaves pending_ when the listener answers
 * Complete or ConfirmPendingPurchase names its transaction.
 */
#include "sdk/store/StorePurchasing.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Sdk {

std::string ToString(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

void StorePurchasing::Initialize(std::weak_ptr<IStoreListener> listener,
                                 std::vector<StoreProductConfiguration> products, bool useFakeStoreAlways) {
  calls_.Record("Initialize", products.size(), useFakeStoreAlways);
  listener_ = std::move(listener);
  configured_ = std::move(products);
  useFakeStoreAlways_ = useFakeStoreAlways;
  // Stays false until a successful answer, so purchases are ignored in between and after a
  // failure.
  initialized_ = false;
  const uint64_t generation = ++generation_;
  answers_.Respond("Initialize", [this, generation](const Outcome& outcome) {
    if (generation != generation_) return;
    auto listener = listener_.lock();
    if (!listener) return;
    if (!outcome.succeeded)
      return listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, outcome.error);
    // Set before the callback, so a listener may start a purchase from inside OnInitialized.
    initialized_ = true;
    listener->OnInitialized(KnownProducts());
    // Purchases never confirmed are handed over again.
    for (const auto& purchase : std::vector<StoreProduct>(pending_)) Deliver(purchase);
  });
}

std::vector<StoreProduct> StorePurchasing::KnownProducts() const {
  std::vector<StoreProduct> known;
  for (const auto& listing : catalogue_) {
    for (const auto& configured : configured_) {
      // Without an entry for the current store, the app's own id serves as the SKU: "gems" with
      // only an AppleAppStore id is looked up as "gems" on GooglePlay.
      auto id = configured.storeIds.find(store_);
      const std::string& storeId = id != configured.storeIds.end() ? id->second : configured.id;
      if (storeId != listing.storeSpecificId) continue;
      known.push_back(
          {{configured.id, storeId}, StoreProductMetadata{listing.localizedPrice, listing.isoCurrencyCode}, {}, {}});
      // The first configured product that matches wins, so a listing yields at most one product.
      break;
    }
  }
  return known;
}

std::optional<StoreProduct> StorePurchasing::Product(const std::string& productId) const {
  for (const auto& product : KnownProducts())
    if (product.definition.id == productId) return product;
  return std::nullopt;
}

void StorePurchasing::InitiatePurchase(const std::string& productId) {
  calls_.Record("InitiatePurchase", productId);
  if (!initialized_) return;
  // A purchase answered after a newer Initialize is dropped: started at generation 1 and answered
  // at 2, it reaches neither pending_ nor the listener.
  const uint64_t generation = generation_;
  answers_.Respond("Purchase", [this, generation, productId](const Outcome& outcome) {
    if (generation != generation_) return;
    auto listener = listener_.lock();
    if (!listener) return;
    // Looked up when the answer arrives, so the catalogue of that moment counts. An unknown
    // product fails even if the outcome is a success.
    std::optional<StoreProduct> product = Product(productId);
    if (!product)
      return listener->OnPurchaseFailed({{productId, {}}, {}, {}, {}}, PurchaseFailureReason::ProductUnavailable);
    if (!outcome.succeeded) return listener->OnPurchaseFailed(*product, PurchaseFailureReason::PaymentDeclined);
    StoreProduct purchase = NewPurchase(*product);
    // Must precede Deliver, which can only erase a completed purchase that is already in the list.
    pending_.push_back(purchase);
    Deliver(purchase);
  });
}

StoreProduct StorePurchasing::NewPurchase(StoreProduct product) {
  // The counter is not reset by Initialize, which keeps ids distinct: the first purchase is
  // "GPA.0000-1" on Google Play, or "200000001" otherwise.
  const std::string n = std::to_string(++lastTransaction_);
  const bool google = store_ == StoreNames::GOOGLE_PLAY;
  product.transactionID = google ? "GPA.0000-" + n : "20000000" + n;
  std::string payload;
  if (nextPayload_) {
    payload = *nextPayload_;
    // The override serves one purchase; the next gets the default form again.
    nextPayload_.reset();
  } else if (google) {
    nlohmann::json inner = {{"orderId", product.transactionID},
                            {"productId", product.definition.storeSpecificId},
                            {"purchaseToken", "token-" + n}};
    // The order is dumped to text before it is wrapped, and the receipt wraps the result once
    // more, so a reader parses three times to reach purchaseToken.
    payload = nlohmann::json{{"json", inner.dump()}, {"signature", "c2lnbmF0dXJl"}}.dump();
  } else {
    payload =
        "TUlJVGF3WUpLb1pJaHZjTkFRY0NvSUlUWERDQ0UxZ0NBUUV4Q3pBSkJnVXJEZ01DR2dVQU1JSURDQVlKS29aSWh2Y04tcmVjZWlwdC0" + n;
  }
  product.receipt =
      nlohmann::json{{"Store", store_}, {"TransactionID", product.transactionID}, {"Payload", payload}}.dump();
  return product;
}

// With the listener gone, the purchase simply stays pending. Completion erases from pending_
// during the call, which is why Initialize walks a copy.
void StorePurchasing::Deliver(const StoreProduct& purchase) {
  auto listener = listener_.lock();
  if (!listener) return;
  if (listener->ProcessPurchase({purchase}) == PurchaseProcessingResult::Complete) {
    std::erase_if(pending_, [&](const StoreProduct& p) { return p.transactionID == purchase.transactionID; });
  }
}

void StorePurchasing::ConfirmPendingPurchase(const StoreProduct& product) {
  calls_.Record("ConfirmPendingPurchase", product.definition.id, product.transactionID);
  // Matching by transaction keeps two purchases of one product apart; an unknown id removes
  // nothing.
  std::erase_if(pending_, [&](const StoreProduct& p) { return p.transactionID == product.transactionID; });
}

}  // namespace Sdk
