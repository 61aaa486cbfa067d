// The age request on the app's own template with a fixed local clock: the birthday read
// from the three wheels, the gate at 18 years of 365.2425 days, impossible dates, the two
// answers, the notification switch and the two links.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "ScreenFixture.h"
#include "app/ui/hub/ExternalUrl.h"
#include "app/ui/wallet/AgeRequestScreenEntity.h"
#include "app/ui/wallet/WalletTemplates.h"

namespace {

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
using Vornek::Framework::DateTime;
using Vornek::Framework::FromCivil;

// Opens the age screen on its real template with local time pinned to 16 June 2023 and drives it
// through its wheels, buttons, switch and links. A test calls Open first, because View and Pick
// need a view that exists; Pick then turns the wheels and lets time pass, and ConfirmShown reads
// the verdict. What the screen reports back gathers in answers, and notificationsDisabled is the
// property its switch writes to.
class AgeRequestScreenTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The last opened address is static state, so it is cleared here lest a link opened by an
    // earlier test satisfy a check in this one.
    ExternalUrl::ResetForTests();
  }
  // The single step leaves the screen opened but with its wheels still unread, which is the state
  // the first test examines. The close callback captures the fixture, so answers from several
  // screens opened in one test land in the same list.
  std::shared_ptr<AgeRequestScreenEntity> Open() {
    auto screen = AgeRequestScreenEntity::Create({
        .viewAsset = WalletTemplates::AgeRequestTemplate(),
        .uiRoot = UiRootHandle(),
        .notificationsDisabled = notificationsDisabled,
        .onCloseScreen = [this](bool confirmed) { answers.push_back(confirmed); },
        .localNow = [] { return *FromCivil({.year = 2023, .month = 6, .day = 16}); },
    });
    Step();
    return screen;
  }
  AgeRequestScreenView& View() { return *Views<AgeRequestScreenView>().at(0); }
  // Turns the wheels to the date and lets the screen read them.
  void Pick(int year, int month, int day) {
    // Wheel entries are counted from zero: with 1960 as the first year, 15 June 2005 becomes
    // indices 45, 5 and 14.
    View().yearScrollWheel->SetSelectedIndex(year - AgeRequestScreenView::FIRST_YEAR);
    View().monthScrollWheel->SetSelectedIndex(month - 1);
    // The day wheel offers 31 entries, so a date such as 30 February can really be picked and has
    // to be refused by the screen.
    View().dayScrollWheel->SetSelectedIndex(day - 1);
    // Turning a wheel does not decide anything by itself; without this wait the checks would still
    // see the verdict on the previous date.
    StepSeconds(0.25);
  }
  // Besides returning the state, this checks that exactly one of the two buttons shows and that
  // the message shows exactly when confirming is locked. It does not fit the moment before the
  // first read, when both the confirm button and the message are hidden.
  bool ConfirmShown() {
    const bool shown = View().saveAgeButton->gameObject().ActiveSelf();
    EXPECT_NE(shown, View().saveAgeLockedButton->gameObject().ActiveSelf());
    EXPECT_EQ(shown, !View().errorMessage->ActiveSelf()) << "the message and the button disagree";
    return shown;
  }

  // Starts as true, so the switch begins in its off position.
  std::shared_ptr<::Rx::ReactiveProperty<bool>> notificationsDisabled =
      std::make_shared<::Rx::ReactiveProperty<bool>>(true);
  std::vector<bool> answers;
};

TEST_F(AgeRequestScreenTest, TheWheelsOfferTheirRangesAndNothingIsDecidedBeforeTheFirstRead) {
  auto screen = Open();
  EXPECT_FALSE(View().saveAgeButton->gameObject().ActiveSelf());
  EXPECT_TRUE(View().saveAgeLockedButton->gameObject().ActiveSelf());
  EXPECT_FALSE(View().errorMessage->ActiveSelf()) << "the message shows before any date was read";
  const auto& years = View().yearScrollWheel->Options();
  // Both ends count, and the last year is the fixed clock's: 2023 - 1960 + 1 = 64.
  ASSERT_EQ(years.size(), 64u);
  EXPECT_EQ(years.front(), "1960");
  EXPECT_EQ(years.back(), "2023");
  EXPECT_EQ(View().monthScrollWheel->Options().front(), "AgeRequest.January");
  EXPECT_EQ(View().dayScrollWheel->Options().size(), 31u);
  // Each wheel starts on its first entry and wraps round.
  EXPECT_EQ(View().yearScrollWheel->SelectedOption(), "1960");
  ASSERT_TRUE(View().yearScrollWheel->Endless());
  StepSeconds(0.25);
  // Untouched wheels stand at index 0, which reads as 1 January 1960, old enough to confirm.
  EXPECT_EQ(screen->BirthdayDate()->Value(), *FromCivil({.year = 1960, .month = 1, .day = 1}));
  EXPECT_TRUE(ConfirmShown());
}

TEST_F(AgeRequestScreenTest, ThePlayerMustBeEighteenYearsOfDaysOldAndTheDateMustExist) {
  // The gate counts days, not birthdays: 18 x 365.2425 is 6574.365, so someone born on 16 June
  // 2005 is refused on the very day of the 18th birthday and accepted one day later.
  struct Case {
    int year, month, day;
    bool confirmable;
  } cases[] = {
      {2005, 6, 15, true},                         // 6575 days by the clock's day: 18.002 years
      {2005, 6, 16, false},                        // 6574 days: short of 18 x 365.2425
      {2010, 1, 1, false},  {1990, 2, 30, false},  // no such day
      {1990, 4, 31, false}, {2001, 2, 29, false},  // not a leap year
      {2000, 2, 29, true},
  };
  auto screen = Open();
  // The cases share one screen, so each verdict has to replace the last: 29 February 2000 must
  // unlock what 29 February 2001 locked.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    Pick(c.year, c.month, c.day);
    EXPECT_EQ(ConfirmShown(), c.confirmable);
  }
}

TEST_F(AgeRequestScreenTest, ConfirmingReportsTrueClosingFalseEachOnce) {
  auto closed = Open();
  ASSERT_TRUE(Click("CloseScreenButton"));
  EXPECT_FALSE(Click("CloseScreenButton"));
  EXPECT_TRUE(closed->IsDisposed());
  // Lets the closed view go before the next Open, since View takes the first one it finds.
  Step();

  auto confirmed = Open();
  Pick(1990, 7, 4);
  ASSERT_TRUE(Click("SaveAgeButton"));
  EXPECT_TRUE(confirmed->IsDisposed());
  // The list spans both screens, so a second answer from either would make it longer than two.
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

// Mended: the gate holds even when the locked look is not what stops the player.
TEST_F(AgeRequestScreenTest, ATooYoungPlayerCannotConfirmEvenThroughAReachableButton) {
  auto screen = Open();
  Pick(2010, 1, 1);
  // Brings back the hidden button and clicks it directly, so the click handler itself has to
  // refuse the date.
  View().saveAgeButton->gameObject().SetActive(true);
  View().saveAgeButton->Click();
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(screen->IsDisposed());
}

TEST_F(AgeRequestScreenTest, TheSwitchSetsTheNotificationFlagAndTheLinksOpenTheirPages) {
  auto screen = Open();
  auto& toggle = *View().notificationsSwitch.Get();
  // Switch and flag are opposites: on writes false to notificationsDisabled, off writes true.
  EXPECT_FALSE(toggle.IsActive()) << "the switch shows notifications as on while they are disabled";
  toggle.SetActive(true);
  EXPECT_FALSE(notificationsDisabled->Value());
  toggle.SetActive(false);
  EXPECT_TRUE(notificationsDisabled->Value());

  // One label carries both links, told apart by name. The address is checked after each click
  // because the second replaces the first.
  auto& label = *View().termsHyperlinks->gameObject().GetComponent<Engine::UI::Text>();
  EXPECT_TRUE(label.ClickLink("Terms"));
  EXPECT_EQ(ExternalUrl::LastOpened(), AgeRequestScreenEntity::TERMS_URL);
  EXPECT_TRUE(label.ClickLink("Privacy"));
  EXPECT_EQ(ExternalUrl::LastOpened(), AgeRequestScreenEntity::PRIVACY_POLICY_URL);
  EXPECT_TRUE(answers.empty());
}

}  // namespace
