// The age gate: the exact 18-year boundary by the local clock, and the value the screen
// starts with is not a choice.
#include <gtest/gtest.h>

#include <chrono>

#include "app/profile/withdraw/AgeRequestScreenPm.h"
#include "support/EngineFixture.h"

namespace WithdrawTests {
namespace {

using namespace std::chrono;
using Vornek::Framework::DateTime;
using Vornek::Quintar::Withdraw::AgeRequestScreenPm;

class AgeRequestScreenPmTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The screen model and the test share these objects: the test writes the birthday, the model
    // writes the two flags. The clock lambda reads the fixture's fixed time, so the age limit does
    // not move while a test runs.
    pm = AgeRequestScreenPm::Create({.nextButtonActive = next,
                                     .errorMessageActive = error,
                                     .birthdayDate = birthday,
                                     .localNow = [this] { return now; }});
  }
  void TearDown() override {
    // The model is disposed while the engine fixture is still up, because the base teardown comes
    // last.
    pm->Dispose();
    EngineFixture::TearDown();
  }

  // 2024-03-01 15:30 local time.
  DateTime now = DateTime(sys_days(2024y / March / 1)) + 15h + 30min;
  std::shared_ptr<::Rx::ReactiveProperty<bool>> next = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<::Rx::ReactiveProperty<bool>> error = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  // The pickers start at the earliest date, which is old enough but was never chosen.
  std::shared_ptr<::Rx::ReactiveProperty<DateTime>> birthday =
      std::make_shared<::Rx::ReactiveProperty<DateTime>>(DateTime::min());
  std::shared_ptr<AgeRequestScreenPm> pm;
};

TEST_F(AgeRequestScreenPmTest, OpensExactlyEighteenMeanYearsAfterTheBirthday) {
  EXPECT_FALSE(next->Value()) << "the starting value is skipped";
  EXPECT_FALSE(error->Value());

  // The fraction 0.365 of a day is 0.365 x 86400 = 31536 seconds, so the limit falls between whole
  // days and a one-second step can cross it.
  const auto eighteenYears = days(6574) + seconds(31536);  // 18 x 365.2425 = 6574.365 days
  struct Case {
    const char* name;
    DateTime birthday;
    bool oldEnough;
  } cases[] = {
      {"exactly 18 x 365.2425 days ago", now - eighteenYears, true},
      {"one second later", now - eighteenYears + 1s, false},
      {"one day later", now - eighteenYears + days(1), false},
      {"one day earlier", now - eighteenYears - days(1), true},
      {"born today", now - 15h, false},
      {"the earliest date", DateTime::min(), true},
  };
  // All cases go through one model, so each also checks that the flags left by the previous case
  // are replaced. The last one sends the same earliest date as the start, but now as a change from
  // another date, and it counts as a choice.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    birthday->SetValue(c.birthday);
    EXPECT_EQ(next->Value(), c.oldEnough);
    EXPECT_EQ(error->Value(), !c.oldEnough);
  }
}

TEST(AgeRequestScreenPm, NeedsItsMembers) {
  EXPECT_THROW(AgeRequestScreenPm::Create({}), Vornek::Framework::ArgumentNullException);
}

}  // namespace
}  // namespace WithdrawTests
