/*
 * Turns purchase commands into analytics events and, on a success, also updates the payer flag and
 * the payments sum. A success first goes through the same outcome report as a failure, then the
 * earned amount is worked out as the current balance minus the balance before the purchase. The
 * tokens must therefore be credited before the success command runs.
 */
#include "app/monetisation/shop/ShopAnalyticsPm.h"

#include <cmath>

namespace Vornek::Quintar::Shoping {

namespace {

// a - b in decimal where both are money-sized numbers, so 10.3 - 0.1 is 10.2.
double Difference(double a, double b) {
  if (std::isfinite(a) && std::isfinite(b)) {
    try {
      return (Framework::Decimal::FromDouble(a) - Framework::Decimal::FromDouble(b)).ToDouble();
    } catch (const std::exception&) {
      // Beyond the decimal's range: plain arithmetic.
    }
  }
  // Reached for an infinity or NaN, and after a conversion that threw.
  return a - b;
}

}  // namespace

std::shared_ptr<ShopAnalyticsPm> ShopAnalyticsPm::Create(Ctx ctx) {
  std::shared_ptr<ShopAnalyticsPm> pm(new ShopAnalyticsPm(std::move(ctx)));
  pm->Start();
  return pm;
}

// The subscriptions are this Pm's own, so they may bind `this`.
void ShopAnalyticsPm::Start() {
  // Without the service nothing is subscribed, so the handlers can use it unchecked; the payer
  // flag and payments sum then stay untouched too.
  if (!_ctx.analytics) return;
  if (_ctx.trackAnalyticsEventsOnPurchaseStart)
    AddUnsafe(_ctx.trackAnalyticsEventsOnPurchaseStart->Subscribe([this](const PurchaseStartAnalyticsData& d) {
      _ctx.analytics->PurchaseStart(d.type, d.productId, _ctx.purchaseSource ? _ctx.purchaseSource->Value() : "",
                                    d.localPrice, d.localCurrencyCode, d.skuId);
    }));
  if (_ctx.trackAnalyticsEventsOnPurchaseSuccess)
    AddUnsafe(_ctx.trackAnalyticsEventsOnPurchaseSuccess->Subscribe(
        [this](const PurchaseSuccessAnalyticsData& d) { OnSuccess(d); }));
  if (_ctx.trackAnalyticsEventsOnPurchaseFail)
    AddUnsafe(_ctx.trackAnalyticsEventsOnPurchaseFail->Subscribe(
        [this](const PurchaseFailAnalyticsData& d) { TrackOutcome(d); }));
}

void ShopAnalyticsPm::TrackOutcome(const PurchaseFailAnalyticsData& d) {
  _ctx.analytics->PurchaseBank(d.type, d.productId, d.localPrice, d.localCurrencyCode, d.status, d.transactionId,
                               d.skuId);
}

void ShopAnalyticsPm::OnSuccess(const PurchaseSuccessAnalyticsData& d) {
  TrackOutcome(d);
  if (_ctx.payer && !_ctx.payer->Value()) _ctx.payer->SetValue(true);
  // Without a tokens property the balance counts as unchanged and the amount comes out as 0.
  const double tokens = _ctx.tokens ? _ctx.tokens->Value() : d.tokensBefore;
  const double amount = Difference(tokens, d.tokensBefore);
  // Subtracting the negated amount adds it in decimal: 10.3 - (-0.1) gives 10.4.
  if (_ctx.paymentsSum) _ctx.paymentsSum->SetValue(Difference(_ctx.paymentsSum->Value(), -amount));
  const std::string source = _ctx.purchaseSource ? _ctx.purchaseSource->Value() : "unknown";
  _ctx.analytics->CurrencyEarn(source == "unknown" ? source : "bank_" + source, amount, "tokens", d.tokensBefore,
                               tokens, {}, {}, {}, {}, d.productId);
}

}  // namespace Vornek::Quintar::Shoping
