// Buys a token product through the platform store and has the backend check the receipt
// before the purchase is confirmed to the store: Available -> (start) Processing -> (the store
// reports the purchase) Pending -> (backend accepted) Available. A purchase whose check fails
// stays pending at the store, which hands it over again at a later start, so the check is
// repeated then; nothing is confirmed or credited before the backend accepted it. The price
// goes in hundredths, computed in decimal and cut, not rounded (4.99 -> 499, 0.999 -> 99).
//
//   auto pm = IapPurchasePm::Create({.products = products, .shopingApiClient = client, ...});
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/monetisation/shop/ShopData.h"
#include "app/monetisation/shop/ShopingApiClient.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/core/Task.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"
#include "sdk/store/StorePurchasing.h"

namespace Vornek::Quintar::Shoping {

class IapPurchasePm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    bool useFakePurchases = false;
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<ProductDataPtr>> products;
    std::shared_ptr<ShopingApiClient> shopingApiClient;
    std::shared_ptr<::Rx::IReactiveCommand<PurchaseData>> tryStartPurchaseCommand;
    std::shared_ptr<Framework::Rx::ReactiveEvent<std::string>> startProductPurchaseEvent;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<Sdk::PurchaseEventArgs>> productPurchasedEvent;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<Sdk::StoreProduct>> productPurchaseFailedEvent;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Sdk::StoreProduct>> confirmPendingPurchaseEvent;
    std::shared_ptr<::Rx::ReactiveProperty<double>> tokens;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> payer;
    std::shared_ptr<::Rx::ReactiveProperty<double>> paymentsSum;
    std::shared_ptr<::Rx::ReactiveProperty<PurchaseState>> purchaseState;
    std::shared_ptr<::Rx::ReactiveProperty<std::string>> purchaseSource;
    std::shared_ptr<::Rx::ReactiveCommand<std::string>> predictTokensCommand;
    std::shared_ptr<::Rx::ReactiveCommand<PurchaseStartAnalyticsData>> trackAnalyticsEventsOnPurchaseStart;
    std::shared_ptr<::Rx::ReactiveCommand<PurchaseSuccessAnalyticsData>> trackAnalyticsEventsOnPurchaseSuccess;
    std::shared_ptr<::Rx::ReactiveCommand<PurchaseFailAnalyticsData>> trackAnalyticsEventsOnPurchaseFail;
    // Raised when the backend did not accept a purchase, so the bank screen stops waiting.
    std::shared_ptr<Framework::Rx::ReactiveTrigger> onVerificationFailed;
  };

  // Required: products, shopingApiClient, tokens, purchaseState and purchaseSource.
  static std::shared_ptr<IapPurchasePm> Create(Ctx ctx);

  // The receipt's "Payload" -> "json" -> "purchaseToken" (Google Play); "failed" when unreadable.
  static std::string GetPurchaseTokenFromReceipt(const std::string& receipt);
  // The receipt's "Payload" text (App Store); "failed" when unreadable.
  static std::string GetPayloadFromReceipt(const std::string& receipt);
  // The price in hundredths, the fraction beyond them dropped; 0 for text that is not a price.
  static uint32_t Hundredths(const std::string& localizedPrice);

 private:
  using Self = std::shared_ptr<IapPurchasePm>;

  explicit IapPurchasePm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  void InitiatePurchase(const PurchaseData& data);
  static Framework::Async::Task<void> OnProductPurchasedAsync(Self self, Sdk::PurchaseEventArgs args);
  void OnPurchaseFailed(const Sdk::StoreProduct& product);

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Shoping
