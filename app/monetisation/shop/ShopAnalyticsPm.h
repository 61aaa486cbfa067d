// The purchase analytics: "purchase_start" for a started purchase, "purchase_bank" for its
// outcome and, after a success, the payer flag, the payments sum (by the tokens the purchase
// added) and "currency_earn" (source "bank_" + the purchase source, or "unknown").
#pragma once

#include <memory>
#include <string>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/monetisation/shop/ShopData.h"
#include "framework/core/BaseDisposable.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Shoping {

class ShopAnalyticsPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<std::string>> purchaseSource;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<double>> tokens;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> payer;
    std::shared_ptr<::Rx::ReactiveProperty<double>> paymentsSum;
    std::shared_ptr<::Rx::IReactiveCommand<PurchaseStartAnalyticsData>> trackAnalyticsEventsOnPurchaseStart;
    std::shared_ptr<::Rx::IReactiveCommand<PurchaseSuccessAnalyticsData>> trackAnalyticsEventsOnPurchaseSuccess;
    std::shared_ptr<::Rx::IReactiveCommand<PurchaseFailAnalyticsData>> trackAnalyticsEventsOnPurchaseFail;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static std::shared_ptr<ShopAnalyticsPm> Create(Ctx ctx);

 private:
  explicit ShopAnalyticsPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  void TrackOutcome(const PurchaseFailAnalyticsData& data);
  void OnSuccess(const PurchaseSuccessAnalyticsData& data);

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Shoping
