#pragma once
// Sdk::StorePurchasing: stand-in for the platform's in-app purchasing package (Google Play or
// the App Store behind one interface). The app initialises it with its consumable products
// and a listener; once ready, the listener gets the products the store knows (with store id,
// local price and currency), purchases it started (ProcessPurchase) and failures. A purchase
// the listener answers Pending stays pending at the store until ConfirmPendingPurchase, and a
// later Initialize hands it over again, as a real store does. Answers go through Answers():
//   "Initialize"   success: OnInitialized (then the pending purchases); failure: OnInitializeFailed
//   "Purchase"     success: ProcessPurchase with a new transaction; failure: OnPurchaseFailed
// A test sets the store's catalogue (SetCatalogue), which store it is (SetStore) and can
// replace the next receipt's payload. The listener is held weakly. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/CallRecorder.h"
#include "sdk/core/Installed.h"
#include "sdk/core/ScriptedAnswer.h"

namespace Sdk {

namespace StoreNames {
inline constexpr const char* GOOGLE_PLAY = "GooglePlay";
inline constexpr const char* APPLE_APP_STORE = "AppleAppStore";
}  // namespace StoreNames

enum class StoreProductType { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
std::string ToString(InitializationFailureReason reason);

enum class PurchaseFailureReason { PurchasingUnavailable, UserCancelled, PaymentDeclined, ProductUnavailable, Unknown };

enum class PurchaseProcessingResult { Complete, Pending };

// What the app registers: its own id and the id in each store by store name.
struct StoreProductConfiguration {
  std::string id;
  StoreProductType type = StoreProductType::Consumable;
  std::map<std::string, std::string> storeIds;
};

struct StoreProductDefinition {
  std::string id;               // the app's product id
  std::string storeSpecificId;  // the store's SKU
};

struct StoreProductMetadata {
  // The package's decimal price, in invariant text ("4.99").
  std::string localizedPrice;
  std::string isoCurrencyCode;
};

struct StoreProduct {
  StoreProductDefinition definition;
  std::optional<StoreProductMetadata> metadata;
  std::string transactionID;
  std::string receipt;
};

struct PurchaseEventArgs {
  StoreProduct purchasedProduct;
};

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  // The products the store knows, in the store's order.
  virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class StorePurchasing {
 public:
  static StorePurchasing& Current() { return Installed<StorePurchasing>::Get(); }

  // A product the store sells: its store-specific id and metadata.
  struct Listing {
    std::string storeSpecificId;
    std::string localizedPrice;
    std::string isoCurrencyCode;
  };

  void Initialize(std::weak_ptr<IStoreListener> listener, std::vector<StoreProductConfiguration> products,
                  bool useFakeStoreAlways);
  // Only after OnInitialized; otherwise ignored (recorded).
  void InitiatePurchase(const std::string& productId);
  void ConfirmPendingPurchase(const StoreProduct& product);

  // Test side.
  void SetStore(std::string storeName) { store_ = std::move(storeName); }
  const std::string& Store() const { return store_; }
  void SetCatalogue(std::vector<Listing> listings) { catalogue_ = std::move(listings); }
  // The next purchase's receipt "Payload" as given (default: the store's own form).
  void SetNextPayload(std::string payload) { nextPayload_ = std::move(payload); }
  const std::vector<StoreProduct>& Pending() const { return pending_; }
  bool Initialized() const { return initialized_; }
  std::optional<bool> UseFakeStoreAlways() const { return useFakeStoreAlways_; }
  const std::vector<StoreProductConfiguration>& Configured() const { return configured_; }

  const CallRecorder& Calls() const { return calls_; }
  ScriptedAnswer& Answers() { return answers_; }

 private:
  std::vector<StoreProduct> KnownProducts() const;
  std::optional<StoreProduct> Product(const std::string& productId) const;
  StoreProduct NewPurchase(StoreProduct product);
  void Deliver(const StoreProduct& purchase);

  CallRecorder calls_;
  ScriptedAnswer answers_;
  std::string store_ = StoreNames::GOOGLE_PLAY;
  std::vector<Listing> catalogue_;
  std::optional<std::string> nextPayload_;
  std::weak_ptr<IStoreListener> listener_;
  std::vector<StoreProductConfiguration> configured_;
  std::optional<bool> useFakeStoreAlways_;
  bool initialized_ = false;
  std::vector<StoreProduct> pending_;
  uint64_t lastTransaction_ = 0;
  // Bumped by every Initialize, so an answer to an older one is dropped.
  uint64_t generation_ = 0;
};

}  // namespace Sdk
