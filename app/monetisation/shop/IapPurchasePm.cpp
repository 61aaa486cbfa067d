/*
 * Drives a store purchase by reacting to commands and store events, with the shared purchaseState
 * as the gate that admits one purchase at a time. InitiatePurchase closes the gate and hands the
 * product id to the store, whose answer arrives later through OnProductPurchasedAsync or
 * OnPurchaseFailed. The first builds a request to suit the platform, waits for the backend, and
 * only after its acceptance confirms to the store, reopens the gate and runs the token prediction.
 * The second reports the decline and reopens the gate at once.
 */
#include "app/monetisation/shop/IapPurchasePm.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/http/SecretMasking.h"

namespace Vornek::Quintar::Shoping {

namespace {

using Framework::Decimal;
using Framework::Async::Task;

const char* StateName(PurchaseState state) {
  switch (state) {
    case PurchaseState::Available: return "Available";
    case PurchaseState::Processing: return "Processing";
    case PurchaseState::Pending: return "Pending";
  }
  // Reached only by a value outside the enumerators, so the log line still gets a text.
  return "Unknown";
}

// The text member of a JSON object given as text.
std::string TextMember(const std::string& json, const char* key) {
  // Throws on malformed JSON, a missing key or a member that is not text. The receipt readers
  // depend on this and turn each of these cases into "failed".
  return nlohmann::json::parse(json).at(key).get<std::string>();
}

// The desktop player stands for the editor: there is no store to check a receipt with.
bool RunningInEditor() { return Engine::Application::Platform() == Engine::Application::MachinePlatform(); }

}  // namespace

std::shared_ptr<IapPurchasePm> IapPurchasePm::Create(Ctx ctx) {
  if (!ctx.products) throw Framework::ArgumentNullException("products");
  if (!ctx.shopingApiClient) throw Framework::ArgumentNullException("shopingApiClient");
  if (!ctx.tokens) throw Framework::ArgumentNullException("tokens");
  if (!ctx.purchaseState) throw Framework::ArgumentNullException("purchaseState");
  if (!ctx.purchaseSource) throw Framework::ArgumentNullException("purchaseSource");
  // Start runs after a shared_ptr owns the object, because the purchase handler calls
  // shared_from_this(), which needs an owner.
  std::shared_ptr<IapPurchasePm> pm(new IapPurchasePm(std::move(ctx)));
  pm->Start();
  return pm;
}

// The subscriptions are this Pm's own, so they may bind `this`.
void IapPurchasePm::Start() {
  if (_ctx.tryStartPurchaseCommand)
    AddUnsafe(_ctx.tryStartPurchaseCommand->Subscribe([this](const PurchaseData& data) { InitiatePurchase(data); }));
  // The coroutine receives a shared owner, not just `this`, because it goes on after the handler
  // has returned and must keep the Pm alive while the backend answers.
  if (_ctx.productPurchasedEvent)
    AddUnsafe(_ctx.productPurchasedEvent->Subscribe([this](const Sdk::PurchaseEventArgs& args) {
      OnProductPurchasedAsync(std::static_pointer_cast<IapPurchasePm>(shared_from_this()), args);
    }));
  if (_ctx.productPurchaseFailedEvent)
    AddUnsafe(_ctx.productPurchaseFailedEvent->Subscribe([this](const Sdk::StoreProduct& p) { OnPurchaseFailed(p); }));
}

void IapPurchasePm::InitiatePurchase(const PurchaseData& data) {
  if (!data.product) return;
  const PurchaseState state = _ctx.purchaseState->Value();
  if (state != PurchaseState::Available) {
    // The buy command is disabled then; a start that gets through anyway is refused here.
    ::Debug::LogError("Try to start new purchase with " + data.product->id + " when previous is not finished! " +
                      fmt::format("Current transaction state is {0}, but must be {1}", StateName(state), "Available"));
    return;
  }
  // Set before the store is notified: a second start is then refused above, and a store answer
  // arriving during Notify is not overwritten with Processing afterwards.
  _ctx.purchaseState->SetValue(PurchaseState::Processing);
  _ctx.purchaseSource->SetValue(data.source);
  if (_ctx.trackAnalyticsEventsOnPurchaseStart)
    _ctx.trackAnalyticsEventsOnPurchaseStart->Execute({"in_app", data.product->id,
                                                       data.product->iap.app_store_product_id,
                                                       LocalPrice(*data.product), data.product->currency});
  if (_ctx.startProductPurchaseEvent) _ctx.startProductPurchaseEvent->Notify(data.product->id);
}

// Reads the price as units at a scale and shifts it to scale 2: 12.5 is 125 units at scale 1,
// becomes 1250; 0.999 is 999 at scale 3, becomes 99. At most one of the loops runs. Negative
// prices give 0, and results above UINT32_MAX are capped there.
uint32_t IapPurchasePm::Hundredths(const std::string& localizedPrice) {
  auto price = Decimal::TryParse(localizedPrice);
  if (!price || price->IsNegative()) return 0;
  int64_t units = price->Units();
  int scale = price->Scale();
  for (; scale < 2; ++scale) units *= 10;
  for (; scale > 2; --scale) units /= 10;
  return units > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(units);
}

// Both parameters are taken by value so that they live in the coroutine frame; `ctx` refers into
// the Pm that `self` keeps alive across the await.
Task<void> IapPurchasePm::OnProductPurchasedAsync(Self self, Sdk::PurchaseEventArgs args) {
  auto& ctx = self->_ctx;
  const Sdk::StoreProduct product = args.purchasedProduct;
  const std::string productId = product.definition.id;
  const std::string sku = product.definition.storeSpecificId;
  const std::string transactionId = product.transactionID;
  const std::string currency = product.metadata ? product.metadata->isoCurrencyCode : "";
  const std::string priceText = product.metadata ? product.metadata->localizedPrice : "";
  // An unreadable price does not stop the purchase: analytics gets a default Decimal, and the
  // request gets 0 from Hundredths.
  const Decimal price = Decimal::TryParse(priceText).value_or(Decimal());
  // Set whatever the state was before, so a purchase the store hands over without a start in this
  // session also blocks new ones while it is checked.
  ctx.purchaseState->SetValue(PurchaseState::Pending);

  PurchaseRequestData base;
  base.transaction_id = transactionId;
  base.sku_id = sku;
  base.currency_code = currency;
  base.localized_price = Hundredths(priceText);
  const std::string platform = Engine::Application::Platform();
  Task<void> check;
  // Tested before the platform, so fake purchases take the debug request on a device as well, and
  // no receipt is read.
  if (RunningInEditor() || ctx.useFakePurchases) {
    check = ctx.shopingApiClient->SendInAppPurchaseDebugAsync(base);
  } else if (platform == "android") {
    GooglePlayPurchaseRequestData request;
    // Assigns only the base part, which leaves the platform's own field to be filled on the next
    // line.
    static_cast<PurchaseRequestData&>(request) = base;
    // An unreadable receipt does not end the flow here; the request then carries "failed" as its
    // token.
    request.purchase_token = GetPurchaseTokenFromReceipt(product.receipt);
    check = ctx.shopingApiClient->SendInappPurchaseAndroid(request);
  } else if (platform == "iphoneplayer") {
    AppStorePurchaseRequestData request;
    static_cast<PurchaseRequestData&>(request) = base;
    request.recipe = GetPayloadFromReceipt(product.receipt);
    check = ctx.shopingApiClient->SendInAppPurchaseIosAsync(request);
  } else {
    co_return;  // no store to check with: the purchase stays pending
  }
  try {
    auto request = self->KeepOperation(check);
    co_await request;
  } catch (...) {
    ::Debug::LogError("IapPurchasePm: the purchase " + productId + " was not accepted, it stays pending: " +
                      Framework::Networking::SecretMasking::MaskText(::Debug::ExceptionText(std::current_exception())));
    // The state is deliberately untouched on this path, so this trigger is the only signal
    // listeners get.
    if (ctx.onVerificationFailed) ctx.onVerificationFailed->Notify();
    co_return;
  }
  // Must stay behind the awaited check: the catch above returns, so a refused purchase never
  // reaches the confirmation.
  if (ctx.confirmPendingPurchaseEvent) ctx.confirmPendingPurchaseEvent->Notify(product);
  ctx.purchaseState->SetValue(PurchaseState::Available);
  // Read before the prediction runs, since that may change the balance and analytics needs the
  // amount held before the purchase.
  const double tokensBefore = ctx.tokens->Value();
  if (ctx.predictTokensCommand) ctx.predictTokensCommand->Execute(productId);
  if (ctx.trackAnalyticsEventsOnPurchaseSuccess)
    ctx.trackAnalyticsEventsOnPurchaseSuccess->Execute(
        {{"in_app", transactionId, productId, sku, price, currency, "success"}, tokensBefore});
}

void IapPurchasePm::OnPurchaseFailed(const Sdk::StoreProduct& product) {
  if (_ctx.trackAnalyticsEventsOnPurchaseFail) {
    const Decimal price =
        Decimal::TryParse(product.metadata ? product.metadata->localizedPrice : "").value_or(Decimal());
    _ctx.trackAnalyticsEventsOnPurchaseFail->Execute(
        {"in_app", product.transactionID, product.definition.id, product.definition.storeSpecificId, price,
         product.metadata ? product.metadata->isoCurrencyCode : "", "decline"});
  }
  // Runs with or without analytics; while the state is anything else, InitiatePurchase refuses
  // every new purchase.
  _ctx.purchaseState->SetValue(PurchaseState::Available);
}

std::string IapPurchasePm::GetPurchaseTokenFromReceipt(const std::string& receipt) {
  try {
    // "Payload" and "json" hold JSON as text, not nested objects, so each level is parsed anew,
    // innermost call first. A failure at any level ends in the same catch.
    return TextMember(TextMember(TextMember(receipt, "Payload"), "json"), "purchaseToken");
  } catch (const std::exception& e) {
    ::Debug::LogError(fmt::format("Can't get token from receipt! {0}", e.what()));
    return "failed";
  }
}

std::string IapPurchasePm::GetPayloadFromReceipt(const std::string& receipt) {
  try {
    // The payload is returned as it stands, without parsing its contents.
    return TextMember(receipt, "Payload");
  } catch (const std::exception& e) {
    ::Debug::LogError(fmt::format("Can't get payload from receipt! {0}", e.what()));
    return "failed";
  }
}

}  // namespace Vornek::Quintar::Shoping
