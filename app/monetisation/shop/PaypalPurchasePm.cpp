/*
 * Carries a PayPal order from creation through the checkout page to the backend's verdict, and
 * picks it up again after a restart. StartPurchaseAsync creates the order, saves its ids remotely
 * and opens the page; then a return link or a manual close, whichever comes first, clears the
 * waiting flag and settles or validates the order. CheckNotFinishedOrder enters the same
 * validation from the saved ids. Verdicts end in OnPurchaseSuccess or OnPurchaseFailed, while
 * transient failures go round through ScheduleRetry. The processing mode separates purchases the
 * player is watching from silent background checks.
 */
#include "app/monetisation/shop/PaypalPurchasePm.h"

#include "engine/Timers.h"
#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/http/SecretMasking.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::Shoping {

namespace {

using Framework::Async::Task;
using Framework::Networking::BaseApiClient;

// Failure texts are masked before they reach the log, as an exception's text may quote parts of a
// request.
std::string FailureText(std::exception_ptr failure) {
  return Framework::Networking::SecretMasking::MaskText(::Debug::ExceptionText(failure));
}

}  // namespace

std::shared_ptr<PaypalPurchasePm> PaypalPurchasePm::Create(Ctx ctx) {
  if (!ctx.apiClient) throw Framework::ArgumentNullException("apiClient");
  if (!ctx.products) throw Framework::ArgumentNullException("products");
  if (!ctx.purchaseState) throw Framework::ArgumentNullException("purchaseState");
  if (!ctx.purchaseSource) throw Framework::ArgumentNullException("purchaseSource");
  if (!ctx.tokens) throw Framework::ArgumentNullException("tokens");
  if (!ctx.remoteKeyValueStorage) throw Framework::ArgumentNullException("remoteKeyValueStorage");
  std::shared_ptr<PaypalPurchasePm> pm(new PaypalPurchasePm(std::move(ctx)));
  // Start may begin a validation immediately, and that takes SharedSelf(), so a shared_ptr must
  // own the object first.
  pm->Start();
  return pm;
}

// The subscriptions are this Pm's own, so they may bind `this`.
void PaypalPurchasePm::Start() {
  if (_ctx.tryStartPurchaseCommand)
    AddUnsafe(_ctx.tryStartPurchaseCommand->Subscribe(
        [this](const PurchaseData& data) { StartPurchaseAsync(SharedSelf(), data); }));
  if (_ctx.startupSettings)
    AddUnsafe(_ctx.startupSettings->Subscribe(
        [this](const Framework::StartupSettings& settings) { ProceedDeepLinkActivation(settings); }));
  if (_ctx.onWebViewManuallyClosedTrigger)
    AddUnsafe(_ctx.onWebViewManuallyClosedTrigger->Subscribe([this] { OnWebViewManuallyClosedListener(); }));
  CheckNotFinishedOrder();
}

Task<void> PaypalPurchasePm::StartPurchaseAsync(Self self, PurchaseData data) {
  auto& ctx = self->_ctx;
  if (!data.product) co_return;
  self->_productId = data.product->id;
  // The order carries the number of tokens, not a price.
  std::optional<Framework::Decimal> tokens;
  // Item amounts are stored as text. A missing item and an unreadable amount both leave `tokens`
  // empty and share the failure below.
  if (auto item = data.product->items.find(QuintarShopConstants::ITEM_TOKENS); item != data.product->items.end())
    tokens = Framework::Decimal::TryParse(item->second);
  if (!tokens) {
    ::Debug::LogError("Try start Paypal purchase without product items by id \"tokens\"!");
    self->Notify(ctx.onPurchaseFailed, ProcessingMode::DEFAULT);
    co_return;
  }

  PaypalCreateOrderResponseData order;
  try {
    auto request = self->KeepOperation(ctx.apiClient->CreateOrderAsync(static_cast<float>(tokens->ToDouble())));
    order = co_await request;
  } catch (...) {
    ::Debug::LogError("PaypalPurchasePm: the order was not created: " + FailureText(std::current_exception()));
    // Nothing needs undoing here: the ids are saved and the state is changed only once the order
    // exists.
    self->Notify(ctx.onPurchaseFailed, ProcessingMode::DEFAULT);
    co_return;
  }
  self->_orderResponseData = order;
  // Both ids are saved before the page opens, so an app closed during checkout can still validate
  // the order at its next start. CheckNotFinishedOrder needs the pair; with one missing it gives
  // the order up.
  ctx.remoteKeyValueStorage->Save(NOT_FINISHED_TRANSACTION_ID_KEY, order.order_id);
  ctx.remoteKeyValueStorage->Save(NOT_FINISHED_PRODUCT_ID_KEY, self->_productId);
  ctx.purchaseState->SetValue(PurchaseState::Processing);
  ctx.purchaseSource->SetValue(data.source);
  if (ctx.trackAnalyticsEventsOnPurchaseStart)
    ctx.trackAnalyticsEventsOnPurchaseStart->Execute(
        {"paypal", self->_productId, {}, LocalPrice(*data.product), data.product->currency});
  // Raised before the page opens, because a return link or a close that finds the flag down is
  // ignored.
  self->_isWaitingForDeepLinkActivation = true;
  if (ctx.openWebView) ctx.openWebView->Execute({order.checkout_url});
}

void PaypalPurchasePm::ProceedDeepLinkActivation(const Framework::StartupSettings& settings) {
  if (!_isWaitingForDeepLinkActivation) return;
  auto token = settings.arguments.find(STARTUP_TOKEN_KEY);
  // A link without the token leaves the flag up, so the order's own return is still accepted
  // later.
  if (token == settings.arguments.end()) return;
  // Anyone can open a link into the app: only the waiting order's own return counts.
  if (!_orderResponseData || token->second != _orderResponseData->order_id) {
    ::Debug::LogError("PaypalPurchasePm: a return link for another order is ignored (path \"" + settings.targetPath +
                      "\")");
    return;
  }
  if (_ctx.closeWebView) _ctx.closeWebView->Execute();
  _isWaitingForDeepLinkActivation = false;
  const std::string orderId = token->second;
  if (settings.targetPath == STARTUP_CANCEL_PATH) {
    OnPurchaseFailed(orderId, _productId, ProcessingMode::DEFAULT);
    // OnPurchaseFailed returns early when the product is unknown, without touching the state; this
    // line frees it in that case too.
    _ctx.purchaseState->SetValue(PurchaseState::Available);
  } else if (settings.targetPath == STARTUP_SUCCESS_PATH || settings.arguments.contains(STARTUP_PAYER_ID_KEY)) {
    // The link only prompts the question, and the backend's answer decides whether the order was
    // paid. That is why a payer id is enough to ask, even under another path.
    ValidatePurchaseAsync(orderId, _productId, ProcessingMode::DEFAULT);
  } else {
    // Left Processing: the next start validates the order silently.
    Notify(_ctx.onPurchaseFailed, ProcessingMode::DEFAULT);
  }
}

void PaypalPurchasePm::OnWebViewManuallyClosedListener() {
  // Only the order the browser was opened for; and once: a return link after this finds
  // nothing waiting, so the order is not validated twice.
  if (!_isWaitingForDeepLinkActivation || !_orderResponseData) return;
  _isWaitingForDeepLinkActivation = false;
  // Closing the page does not tell whether the player had already paid, so the backend is asked
  // and the order is not simply treated as cancelled.
  ValidatePurchaseAsync(_orderResponseData->order_id, _productId, ProcessingMode::DEFAULT);
}

// Relies on purchaseState already holding its restored value when the Pm is created: anything but
// Available means a purchase was left unfinished.
void PaypalPurchasePm::CheckNotFinishedOrder() {
  if (_ctx.purchaseState->Value() == PurchaseState::Available) return;
  const auto orderId = _ctx.remoteKeyValueStorage->Load<std::string>(NOT_FINISHED_TRANSACTION_ID_KEY, "");
  _productId = _ctx.remoteKeyValueStorage->Load<std::string>(NOT_FINISHED_PRODUCT_ID_KEY, "");
  if (orderId.empty() || _productId.empty()) {
    // Without both ids there is nothing to validate, and keeping the old state would leave the
    // purchase marked as unfinished.
    _ctx.purchaseState->SetValue(PurchaseState::Available);
    return;
  }
  // The checkout address is not saved and stays empty; later steps need only the order id.
  _orderResponseData = PaypalCreateOrderResponseData{orderId, {}};
  ValidatePurchaseAsync(orderId, _productId, ProcessingMode::SILENTLY);
}

Task<void> PaypalPurchasePm::ValidatePurchaseAsync(std::string transactionId, std::string productId,
                                                   ProcessingMode processingMode) {
  // Hands a shared owner and its own copies of the ids to the static coroutine, so neither the Pm
  // nor the strings can vanish during the await.
  return ValidateAsync(SharedSelf(), std::move(transactionId), std::move(productId), processingMode);
}

Task<void> PaypalPurchasePm::ValidateAsync(Self self, std::string transactionId, std::string productId,
                                           ProcessingMode processingMode) {
  // Set before the request, because the retry timer acts only while the state is Pending.
  self->_ctx.purchaseState->SetValue(PurchaseState::Pending);
  // After the try exactly one of the two is set; the failure branch returns on every path, so
  // `answer` holds a value when it is read below.
  std::optional<PaypalValidateOrderResponseData> answer;
  std::exception_ptr failure;
  try {
    auto request = self->KeepOperation(self->_ctx.apiClient->ValidateOrderAsync(transactionId));
    answer = co_await request;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    ::Debug::LogError("PaypalPurchasePm: the order could not be validated: " + FailureText(failure));
    if (BaseApiClient::IsTransientFailure(failure)) {
      // Not an answer: the order may well be paid. It stays Pending and is asked again.
      self->Notify(self->_ctx.onPurchaseFailed, processingMode);
      self->ScheduleRetry(transactionId, productId);
      co_return;
    }
    // A failure that is not transient counts as a final refusal: the purchase is reported as
    // declined and not asked again by the timer.
    self->OnPurchaseFailed(transactionId, productId, processingMode);
    co_return;
  }
  if (answer->validated) {
    self->OnPurchaseSuccess(transactionId, productId, processingMode);
  } else {
    self->OnPurchaseFailed(transactionId, productId, processingMode);
  }
}

void PaypalPurchasePm::ScheduleRetry(std::string transactionId, std::string productId) {
  // The timer holds only a weak pointer, so a waiting retry does not keep the Pm alive.
  std::weak_ptr<PaypalPurchasePm> weak = SharedSelf();
  // Drops the earlier timer, so at most one retry is waiting.
  if (_retry) _retry->Dispose();
  _retry = ::Rx::Observable::Timer(Engine::TimeKind::Real, RETRY_SECONDS)
               ->Subscribe([weak, transactionId, productId](const ::Rx::Unit&) {
                 auto self = weak.lock();
                 // Things may have changed while the timer ran: a state other than Pending means
                 // there is no longer an open validation to repeat.
                 if (!self || self->IsDisposed() || self->_ctx.purchaseState->Value() != PurchaseState::Pending) return;
                 // Silent, so the player is told of a transient failure once and not after every
                 // attempt. Another transient failure schedules the next round.
                 self->ValidatePurchaseAsync(transactionId, productId, ProcessingMode::SILENTLY);
               });
}

void PaypalPurchasePm::OnPurchaseSuccess(const std::string& transactionId, const std::string& productId,
                                         ProcessingMode mode) {
  auto product = FindProduct(*_ctx.products, productId);
  if (!product) {
    ::Debug::LogError("Try to finish purchase on success without product data with id:" + productId +
                      " and transaction:" + transactionId + "!");
    // Raised directly and not through Notify, so a silent validation reports a missing product as
    // well.
    if (_ctx.onPurchaseFailed) _ctx.onPurchaseFailed->Notify();
    return;
  }
  // Also retires the saved ids: they are not erased, but CheckNotFinishedOrder leaves them unread
  // when it finds the state Available.
  _ctx.purchaseState->SetValue(PurchaseState::Available);
  // Taken before the prediction, which may change the balance, so analytics gets the amount held
  // before this purchase.
  const double tokensBefore = _ctx.tokens->Value();
  if (_ctx.predictTokensCommand) _ctx.predictTokensCommand->Execute(product->id);
  if (_ctx.trackAnalyticsEventsOnPurchaseSuccess)
    _ctx.trackAnalyticsEventsOnPurchaseSuccess->Execute(
        {{"paypal", transactionId, product->id, {}, LocalPrice(*product), product->currency, "success"}, tokensBefore});
  Notify(_ctx.onPurchaseSuccessful, mode);
}

// Serves both a cancelled checkout and a refused validation. Unlike the success path it runs no
// token prediction, and analytics records "decline".
void PaypalPurchasePm::OnPurchaseFailed(const std::string& transactionId, const std::string& productId,
                                        ProcessingMode mode) {
  auto product = FindProduct(*_ctx.products, productId);
  if (!product) {
    ::Debug::LogError("Try to finish purchase on fail without product data with id:" + productId +
                      " and transaction:" + transactionId + "!");
    if (_ctx.onPurchaseFailed) _ctx.onPurchaseFailed->Notify();
    return;
  }
  _ctx.purchaseState->SetValue(PurchaseState::Available);
  if (_ctx.trackAnalyticsEventsOnPurchaseFail)
    _ctx.trackAnalyticsEventsOnPurchaseFail->Execute(
        {"paypal", transactionId, product->id, {}, LocalPrice(*product), product->currency, "decline"});
  Notify(_ctx.onPurchaseFailed, mode);
}

void PaypalPurchasePm::Notify(const std::shared_ptr<Framework::Rx::ReactiveTrigger>& trigger, ProcessingMode mode) {
  // Silent mode and an absent trigger both do nothing, so callers can pass optional triggers
  // unchecked.
  if (mode == ProcessingMode::DEFAULT && trigger) trigger->Notify();
}

}  // namespace Vornek::Quintar::Shoping
