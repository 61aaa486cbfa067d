// The age gate of the first withdrawal: on every birthday the player picks (the value it is
// built with is not a choice and is skipped), `nextButtonActive` says whether the player is
// at least PLAYER_MIN_AGE years old by the device's local time, `errorMessageActive` the
// opposite. A year is DAYS_IN_YEAR days, so the gate opens exactly 18 x 365.2425 days after
// the birthday.
//
//   auto pm = AgeRequestScreenPm::Create({.nextButtonActive = next, .errorMessageActive = error,
//                                         .birthdayDate = birthday});
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "framework/core/BaseDisposable.h"
#include "framework/text/DateTime.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::Withdraw {

class AgeRequestScreenPm : public Framework::BaseDisposable {
 public:
  // Required: all but localNow (ArgumentNullException otherwise).
  struct Ctx {
    std::shared_ptr<::Rx::ReactiveProperty<bool>> nextButtonActive;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> errorMessageActive;
    // A date in local civil time, as the date pickers give it.
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Framework::DateTime>> birthdayDate;
    // The device's local time now; tests pass a fixed clock.
    std::function<Framework::DateTime()> localNow = Framework::LocalNow;
  };

  static constexpr int PLAYER_MIN_AGE = 18;
  static constexpr double DAYS_IN_YEAR = 365.2425;

  static std::shared_ptr<AgeRequestScreenPm> Create(Ctx ctx);

  // Whether someone born at `birthday` is of age at `now`, compared exactly (whole
  // nanoseconds, no floating point), so the boundary day neither passes early nor fails late.
  static bool IsOldEnough(Framework::DateTime birthday, Framework::DateTime now);

 private:
  explicit AgeRequestScreenPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::Withdraw
