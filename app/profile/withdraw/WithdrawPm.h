// Turns tokens into a PayPal payout for the withdraw screens. `getWithdrawalAvailableItems`
// asks "withdraw/amount" and answers (token, ticket) to its callback, or nothing when it
// fails. `withdrawEvent` places a payout with "withdraw/create" and reports its progress
// (InProgress, then Success or Failure); only after the server accepted it do `tokens` fall
// and `withdrawSum` rise by the amount. An amount that is not a positive number is refused
// without a request. The payout is sent once (never repeated by the transport); after a
// failure the no-internet screen is shown, and its retry repeats the payout only when the
// request surely never reached the server. The payout address is never logged.
//
//   auto pm = WithdrawPm::Create({.tokens = profile.tokens, .withdrawSum = profile.withdrawSum, ...});
//   withdrawEvent->Notify({.email = "pay@example.com", .amount = 12.5}, onProgress);
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/api/ProfileApiClient.h"
#include "app/profile/data/InputData.h"
#include "app/profile/data/OperationState.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/Task.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Withdraw {

class WithdrawPm : public Framework::BaseDisposable {
 public:
  // (tokens, tickets) that may be withdrawn.
  using AvailableItemsCallback = std::function<void(std::pair<double, double>)>;
  using StateCallback = std::function<void(OperationState)>;
  using RetryEvent = Framework::Rx::ReactiveEvent<std::function<void()>>;

  // Required: tokens, withdrawSum and profileApiClient (ArgumentNullException otherwise).
  struct Ctx {
    std::shared_ptr<::Rx::ReactiveProperty<double>> tokens;       // the profile's token balance
    std::shared_ptr<::Rx::ReactiveProperty<double>> withdrawSum;  // the profile's total withdrawn
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<AvailableItemsCallback>> getWithdrawalAvailableItems;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveEvent<Data::WithdrawData, StateCallback>> withdrawEvent;
    std::shared_ptr<ProfileApiClient> profileApiClient;
    std::shared_ptr<RetryEvent> showNoInternetConnectionScreenEvent;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static std::shared_ptr<WithdrawPm> Create(Ctx ctx);

 private:
  using Task = Framework::Async::Task<void>;

  explicit WithdrawPm(Ctx ctx);
  void Start();
  std::shared_ptr<WithdrawPm> Self() { return std::static_pointer_cast<WithdrawPm>(shared_from_this()); }

  static Task GetAvailableItemsAsync(std::shared_ptr<WithdrawPm> self, AvailableItemsCallback callback);
  static Task WithdrawAsync(std::shared_ptr<WithdrawPm> self, Data::WithdrawData data, StateCallback callback);
  void OnWithdrawFailed(std::exception_ptr failure, const Data::WithdrawData& data, const StateCallback& callback);

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Withdraw
