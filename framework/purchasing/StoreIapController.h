// The framework's listener over the platform's in-app purchasing package: registers the
// shop's products as consumables, fills in their store id, local price ("0.00", invariant)
// and currency once the store is ready, starts purchases on request and reports purchases and
// failures as events. It never completes a purchase itself: each stays pending at the store
// until the app, having had it verified by its backend, raises `confirmPendingPurchaseEvent`.
// Requests to buy before the store is ready are dropped silently.
//
//   auto controller = StoreIapController::Create({.productsConfiguration = products, ...});
//   startPurchaseEvent->Notify("tokens_5");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/purchasing/ProductData.h"
#include "sdk/store/StorePurchasing.h"

namespace Vornek::Framework::Purchasing {

class StoreIapController : public BaseDisposable, public Sdk::IStoreListener {
 public:
  struct Ctx {
    std::vector<ProductDataPtr> productsConfiguration;
    // Called once with the configured products the store knows, updated in place.
    std::function<void(const std::vector<ProductDataPtr>&)> storeInitialized;
    std::shared_ptr<Rx::IReadOnlyReactiveEvent<std::string>> startPurchaseEvent;
    std::shared_ptr<Rx::ReactiveEvent<Sdk::PurchaseEventArgs>> purchaseSucceededEvent;
    std::shared_ptr<Rx::ReactiveEvent<Sdk::StoreProduct>> purchaseFailedEvent;
    std::shared_ptr<Rx::IReadOnlyReactiveEvent<Sdk::StoreProduct>> confirmPendingPurchaseEvent;
    std::shared_ptr<Rx::IReadOnlyReactiveTrigger> restorePurchases;  // accepted; restoring is not done
    bool useFakePurchases = false;
  };

  static std::shared_ptr<StoreIapController> Create(Ctx ctx);

  bool IsReady() const { return _storeReady; }

  // "4.99" -> "4.99", "5" -> "5.00", "1234.5" -> "1234.50"; empty for text that is not a number.
  static std::string FormatPrice(const std::string& localizedPrice);

  // The package's listener calls.
  void OnInitialized(const std::vector<Sdk::StoreProduct>& products) override;
  void OnInitializeFailed(Sdk::InitializationFailureReason reason, const std::string& message) override;
  Sdk::PurchaseProcessingResult ProcessPurchase(const Sdk::PurchaseEventArgs& args) override;
  void OnPurchaseFailed(const Sdk::StoreProduct& product, Sdk::PurchaseFailureReason reason) override;

 private:
  explicit StoreIapController(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  void StartPurchase(const std::string& productId);
  void Confirm(const Sdk::StoreProduct& product);

  Ctx _ctx;
  bool _storeReady = false;
};

}  // namespace Vornek::Framework::Purchasing
