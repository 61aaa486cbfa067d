#include "app/profile/withdraw/AgeRequestScreenPm.h"

#include <utility>

#include "framework/core/Exceptions.h"
#include "rx/Operators.h"

namespace Vornek::Quintar::Withdraw {

namespace {

// std::chrono::years is the mean Gregorian year: 365.2425 days, exactly as the gate counts.
constexpr auto MIN_AGE = std::chrono::years(AgeRequestScreenPm::PLAYER_MIN_AGE);
static_assert(std::chrono::years::period::num == static_cast<long long>(AgeRequestScreenPm::DAYS_IN_YEAR * 86400));

}  // namespace

std::shared_ptr<AgeRequestScreenPm> AgeRequestScreenPm::Create(Ctx ctx) {
  if (!ctx.nextButtonActive) throw Framework::ArgumentNullException("nextButtonActive");
  if (!ctx.errorMessageActive) throw Framework::ArgumentNullException("errorMessageActive");
  if (!ctx.birthdayDate) throw Framework::ArgumentNullException("birthdayDate");
  if (!ctx.localNow) ctx.localNow = Framework::LocalNow;
  std::shared_ptr<AgeRequestScreenPm> pm(new AgeRequestScreenPm(std::move(ctx)));
  pm->Start();
  return pm;
}

bool AgeRequestScreenPm::IsOldEnough(Framework::DateTime birthday, Framework::DateTime now) {
  // Moved on `now`, not subtracted from it: a far-off birthday (the pickers' minimum date)
  // would overflow the difference.
  return birthday <= now - MIN_AGE;
}

// The subscription is this Pm's own, so it may bind `this`.
void AgeRequestScreenPm::Start() {
  AddUnsafe(_ctx.birthdayDate->Skip(1)->Subscribe([this](const Framework::DateTime& birthday) {
    const bool oldEnough = IsOldEnough(birthday, _ctx.localNow());
    _ctx.nextButtonActive->SetValue(oldEnough);
    _ctx.errorMessageActive->SetValue(!oldEnough);
  }));
}

}  // namespace Vornek::Quintar::Withdraw
