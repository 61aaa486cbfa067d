#include "app/profile/withdraw/WithdrawPm.h"

#include <cmath>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/http/SecretMasking.h"
#include "framework/text/Decimal.h"

namespace Vornek::Quintar::Withdraw {

using Framework::Decimal;
using Framework::Networking::BaseApiClient;
using Framework::Networking::SecretMasking::MaskText;

namespace {

// The amount as a decimal, or none when it is not a positive number (a negative payout
// would raise the balance, a NaN would poison it).
std::optional<Decimal> PayoutAmount(double amount) {
  if (!std::isfinite(amount) || amount <= 0) return std::nullopt;
  try {
    return Decimal::FromDouble(amount);
  } catch (const std::exception&) {
    return std::nullopt;  // beyond what a decimal holds
  }
}

std::string FailureText(std::exception_ptr failure) { return MaskText(::Debug::ExceptionText(failure)); }

void Report(const WithdrawPm::StateCallback& callback, OperationState state) {
  if (callback) callback(state);
}

}  // namespace

std::shared_ptr<WithdrawPm> WithdrawPm::Create(Ctx ctx) {
  if (!ctx.tokens) throw Framework::ArgumentNullException("tokens");
  if (!ctx.withdrawSum) throw Framework::ArgumentNullException("withdrawSum");
  if (!ctx.profileApiClient) throw Framework::ArgumentNullException("profileApiClient");
  std::shared_ptr<WithdrawPm> pm(new WithdrawPm(std::move(ctx)));
  pm->Start();
  return pm;
}

WithdrawPm::WithdrawPm(Ctx ctx) : _ctx(std::move(ctx)) {}

// The subscriptions are this Pm's own, so they may bind `this`.
void WithdrawPm::Start() {
  if (_ctx.getWithdrawalAvailableItems)
    AddUnsafe(_ctx.getWithdrawalAvailableItems->Subscribe(
        [this](const AvailableItemsCallback& callback) { GetAvailableItemsAsync(Self(), callback); }));
  if (_ctx.withdrawEvent)
    AddUnsafe(_ctx.withdrawEvent->Subscribe([this](const Data::WithdrawData& data, const StateCallback& callback) {
      WithdrawAsync(Self(), data, callback);
    }));
}

WithdrawPm::Task WithdrawPm::GetAvailableItemsAsync(std::shared_ptr<WithdrawPm> self, AvailableItemsCallback callback) {
  std::shared_ptr<GetWithdrawalAvailableItemsResponseData> answer;
  try {
    auto request = self->KeepOperation(self->_ctx.profileApiClient->GetWithdrawalAvailableItems());
    answer = co_await request;
    if (!answer) ::Debug::LogError("WithdrawPm: the \"withdraw/amount\" answer has no result");
  } catch (...) {
    ::Debug::LogError("WithdrawPm: the withdrawable amount is not known: " + FailureText(std::current_exception()));
  }
  if (answer && callback) callback({answer->token, answer->ticket});
}

WithdrawPm::Task WithdrawPm::WithdrawAsync(std::shared_ptr<WithdrawPm> self, Data::WithdrawData data,
                                           StateCallback callback) {
  Report(callback, OperationState::InProgress);
  const std::optional<Decimal> amount = PayoutAmount(data.amount);
  if (!amount) {
    ::Debug::LogError(fmt::format("WithdrawPm: a payout of {} tokens is refused: the amount must be a positive number",
                                  data.amount));
    Report(callback, OperationState::Failure);
    co_return;
  }
  if (self->_ctx.analytics) self->_ctx.analytics->WithdrawRequest(data.amount);

  std::exception_ptr failure;
  try {
    auto request = self->KeepOperation(self->_ctx.profileApiClient->WithdrawAsync(data));
    co_await request;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    self->OnWithdrawFailed(failure, data, callback);
    co_return;
  }
  self->_ctx.tokens->SetValue(Framework::MoveBalance(self->_ctx.tokens->Value(), -*amount));
  self->_ctx.withdrawSum->SetValue(Framework::MoveBalance(self->_ctx.withdrawSum->Value(), *amount));
  Report(callback, OperationState::Success);
}

void WithdrawPm::OnWithdrawFailed(std::exception_ptr failure, const Data::WithdrawData& data,
                                  const StateCallback& callback) {
  ::Debug::LogError("WithdrawPm: the payout failed: " + FailureText(failure));
  if (_ctx.showNoInternetConnectionScreenEvent) {
    // A payout that may have reached the server is not sent again: it could pay out twice.
    std::function<void()> retry = [] {};
    if (BaseApiClient::FailedBeforeReachingServer(failure)) {
      std::weak_ptr<WithdrawPm> weak = Self();
      retry = [weak, data, callback] {
        if (auto self = weak.lock(); self && !self->IsDisposed()) WithdrawAsync(self, data, callback);
      };
    }
    _ctx.showNoInternetConnectionScreenEvent->Notify(std::move(retry));
  }
  Report(callback, OperationState::Failure);
}

}  // namespace Vornek::Quintar::Withdraw
