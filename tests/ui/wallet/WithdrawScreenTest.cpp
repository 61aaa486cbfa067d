// The withdraw screen on the app's own templates, with the withdraw operations played by the
// test: the age step and its stored answer, the form's formats and the one gate of its
// withdraw button, the PayPal e-mail sub-screen, a payout's progress, and its result.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ScreenFixture.h"
#include "app/ui/wallet/AgeRequestScreenView.h"
#include "app/ui/wallet/WalletTemplates.h"
#include "app/ui/wallet/WithdrawScreenEntity.h"
#include "app/ui/wallet/WithdrawSubscreenViews.h"
#include "engine/Preferences.h"
#include "support/MemoryKeyValueStorage.h"

namespace {

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
using Vornek::Quintar::OperationState;

// Plays the backend for the withdraw screen. Opening the screen sends a request for the allowed
// amount, whose callback is kept in answers until Allow replies; clicking the withdraw button
// sends a payout, kept in payouts with its callback in progresses. Because the callbacks are
// stored, a test chooses when each reply comes, even after the screen has closed. Open must run
// before the helpers that read the form.
class WithdrawScreenTest : public ScreenFixture {
 protected:
  WithdrawScreenTest() {
    WalletTemplates::AddTo(views);
    // Subscribed before any screen is opened, since the request for the allowed amount goes out
    // during Open and would otherwise be missed.
    available->Subscribe(
        [this](const WithdrawScreenView::AvailableItemsCallback& answer) { answers.push_back(answer); });
    // Both lists grow together, so progresses[i] is the callback of payouts[i].
    withdraw->Subscribe([this](const Data::WithdrawData& data, const WithdrawScreenView::StateCallback& progress) {
      payouts.push_back(data);
      progresses.push_back(progress);
    });
  }

  // True stores a confirmed age before the screen is created, so the form is reached directly.
  // False leaves the store as it is and does not clear it, so an answer saved earlier in the same
  // test still counts.
  std::shared_ptr<WithdrawScreenEntity> Open(bool ageConfirmedBefore = true) {
    if (ageConfirmedBefore) store->Save(WithdrawScreenEntity::AGE_CONFIRMED_SAVE, true);
    auto screen = WithdrawScreenEntity::Create({
        .viewAsset = views.withdrawScreenView,
        .uiRoot = UiRootHandle(),
        .playerTokens = tokens,
        .notificationsDisabled = notificationsDisabled,
        .getWithdrawalAvailableItems = available,
        .withdrawEvent = withdraw,
        .ageConfirmed = ageConfirmed,
        .keyValueStorage = store,
    });
    Step();
    return screen;
  }
  // The backend's answer to the available-amount request.
  void Allow(double amount) {
    // Ends this helper only, not the calling test, but still marks the test as failed and avoids
    // back() on an empty list.
    ASSERT_FALSE(answers.empty());
    // Replies to the newest request, which belongs to the screen opened last.
    answers.back()({amount, 0});
  }
  WithdrawScreenView& Form() { return *Views<WithdrawScreenView>().at(0); }
  void SetAmount(const std::string& text) { Form().withdrawAmountInputField->SetText(text); }
  // Also checks that exactly one of the two buttons shows, so each reading tests that rule as
  // well.
  bool Unlocked() {
    const bool shown = Form().withdrawButton->gameObject().ActiveSelf();
    EXPECT_NE(shown, Form().withdrawButtonLocked->gameObject().ActiveSelf()) << "both or neither withdraw button";
    return shown;
  }
  static std::string Text(const Engine::ComponentHandle<Engine::UI::Text>& label) { return label->GetText(); }

  ScreenViewsContent views;
  // The limits in the cases below are built around this balance of 12.5.
  std::shared_ptr<::Rx::ReactiveProperty<double>> tokens = std::make_shared<::Rx::ReactiveProperty<double>>(12.5);
  std::shared_ptr<::Rx::ReactiveProperty<bool>> notificationsDisabled =
      std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<::Rx::ReactiveProperty<bool>> ageConfirmed = std::make_shared<::Rx::ReactiveProperty<bool>>(false);
  std::shared_ptr<WithdrawScreenView::AvailableItemsEvent> available =
      std::make_shared<WithdrawScreenView::AvailableItemsEvent>();
  std::shared_ptr<WithdrawScreenView::WithdrawEvent> withdraw = std::make_shared<WithdrawScreenView::WithdrawEvent>();
  // Lives as long as the fixture, so a screen opened later in a test finds what an earlier one
  // saved.
  std::shared_ptr<TestSupport::MemoryKeyValueStorage> store = std::make_shared<TestSupport::MemoryKeyValueStorage>();
  std::vector<WithdrawScreenView::AvailableItemsCallback> answers;
  std::vector<Data::WithdrawData> payouts;
  std::vector<WithdrawScreenView::StateCallback> progresses;
};

TEST_F(WithdrawScreenTest, TheFormShowsTheBalanceMinimumAndAllowedAmountInDollars) {
  auto screen = Open();
  EXPECT_EQ(Text(Form().balance), "$ 12.50");
  EXPECT_EQ(Text(Form().minimumAmount), "$ 1.00");
  ASSERT_EQ(answers.size(), 1u) << "the allowed amount is asked for once";
  Allow(10);
  EXPECT_EQ(Text(Form().availableAmount), "$ 10.00");
  // The form follows the property itself, with no step needed.
  tokens->SetValue(3);
  EXPECT_EQ(Text(Form().balance), "$ 3.00");
}

TEST_F(WithdrawScreenTest, TheTotalFollowsTheAmountAndLeavingTheFieldRewritesIt) {
  auto screen = Open();
  // The total keeps what was typed and pads the cents, so ".5" gives "$ .50"; the leading zero
  // comes only when the field is left, as "0.50". Text that is no number yields a bare "0.00"
  // without the dollar sign.
  struct Case {
    const char* typed;
    const char* total;
    const char* afterEdit;
  } cases[] = {
      {"7.5", "$ 7.50", "7.50"},
      {".5", "$ .50", "0.50"},
      {"12", "$ 12.00", "12.00"},
      {"1.2.3", "0.00", "1.2.3"},  // not a number: no total, left as typed
  };
  // One screen serves all the cases, so the last one also shows that "$ 12.00" does not linger
  // once the text stops being a number.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    SetAmount(c.typed);
    EXPECT_EQ(Text(Form().totalAmount), c.total);
    // The player leaves the field.
    Form().withdrawAmountInputField->OnEndEdit().Notify(Form().withdrawAmountInputField->GetText());
    EXPECT_EQ(Form().withdrawAmountInputField->GetText(), c.afterEdit);
  }
}

TEST_F(WithdrawScreenTest, TheWithdrawButtonOpensOnlyForAnAcceptableRequest) {
  // Both limits are inclusive: 1 and 12.5 pass where 0.99 and 12.51 do not. Each refused case
  // breaks a single rule; 12.51, for instance, comes with 20 allowed, so only the balance can stop
  // it, and 10.01 is within the balance but over the 10 allowed.
  struct Case {
    const char* name;
    std::string email;
    const char* amount;
    double allowed;
    bool unlocked;
  } cases[] = {
      {"all of the balance", "pay@example.com", "12.5", 12.5, true},
      {"the minimum", "pay@example.com", "1", 12.5, true},
      {"under the minimum", "pay@example.com", "0.99", 12.5, false},
      {"over the balance", "pay@example.com", "12.51", 20, false},
      {"over the allowed amount", "pay@example.com", "10.01", 10, false},
      {"no allowed amount known", "pay@example.com", "5", 0, false},
      {"no e-mail", "", "5", 12.5, false},
      {"no amount", "pay@example.com", "", 12.5, false},
      {"not a number", "pay@example.com", "5..", 12.5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new screen for each case, so nothing entered for the one before can unlock the button.
    auto screen = Open();
    EXPECT_FALSE(Unlocked()) << "open before anything is entered";
    Allow(c.allowed);
    screen->PaypalEmail()->SetValue(c.email);
    SetAmount(c.amount);
    EXPECT_EQ(Unlocked(), c.unlocked);
    // Form takes the first view it finds, so this one has to be gone before the next pass opens
    // its own.
    screen->Dispose();
    Step();
  }
}

// Mended: the button is decided again when the allowed amount arrives or the balance moves,
// not only when the player types.
TEST_F(WithdrawScreenTest, AnAmountTypedBeforeTheAllowedAmountArrivedIsDecidedAgain) {
  auto screen = Open();
  screen->PaypalEmail()->SetValue("pay@example.com");
  // Locked although the e-mail and amount are fine, because no allowed amount has arrived. The
  // reply of 12.5 then unlocks the button, and a balance of 9, less than the 10 typed, locks it
  // again.
  SetAmount("10");
  EXPECT_FALSE(Unlocked());
  Allow(12.5);
  EXPECT_TRUE(Unlocked());
  tokens->SetValue(9);
  EXPECT_FALSE(Unlocked());
}

TEST_F(WithdrawScreenTest, ThePayPalEmailIsTakenFromItsSubscreenAndShownShortened) {
  auto screen = Open();
  ASSERT_TRUE(Click("ShowPayPalEmailScreenButton"));
  Step();
  auto subscreens = Views<PayPalEmailScreenView>();
  ASSERT_EQ(subscreens.size(), 1u);
  auto& entry = *subscreens[0];
  EXPECT_EQ(entry.emailInputField->GetText(), "") << "the current e-mail is not pre-filled";
  const auto saveShown = [&] { return entry.saveButton->gameObject().ActiveSelf(); };
  EXPECT_FALSE(saveShown());
  entry.emailInputField->SetText("not an address");
  EXPECT_FALSE(saveShown());
  const std::string thirty = "a.very.long.name@example.com.x";  // 30 characters
  ASSERT_EQ(thirty.size(), 30u);
  entry.emailInputField->SetText(thirty);
  ASSERT_TRUE(saveShown());
  ASSERT_TRUE(entry.saveButton->Click());
  EXPECT_EQ(screen->PaypalEmail()->Value(), thirty);
  // Too long to show whole, so the first 22 characters and three dots remain,
  // "a.very.long.name@examp...", 25 characters in all.
  EXPECT_EQ(Text(Form().emailText), thirty.substr(0, 22) + "...");
  EXPECT_EQ(screen->ActiveSubscreen(), nullptr) << "saving closes the sub-screen";
  Step();
  // The entity drops the sub-screen at once, while its view is checked for after the step.
  EXPECT_TRUE(Views<PayPalEmailScreenView>().empty());

  const std::string twentyFive = "twenty.five@example.co.uk";
  // Exactly 25 characters is the longest address shown whole, hence the check that the sample
  // really has that length.
  ASSERT_EQ(twentyFive.size(), 25u);
  screen->PaypalEmail()->SetValue(twentyFive);
  EXPECT_EQ(Text(Form().emailText), twentyFive);
  EXPECT_FALSE(log.Contains(twentyFive)) << "the payment e-mail reached the log";
  // Looks for the part before the @ alone, so that the shortened form would be found in the log
  // too.
  EXPECT_FALSE(log.Contains("a.very.long.name")) << "the payment e-mail reached the log";
}

TEST_F(WithdrawScreenTest, APayoutLocksTheButtonAndItsOutcomeDecidesWhatFollows) {
  auto screen = Open();
  Allow(12.5);
  screen->PaypalEmail()->SetValue("pay@example.com");
  SetAmount("7.5");
  ASSERT_TRUE(Click("WithdrawButton"));
  ASSERT_EQ(payouts.size(), 1u);
  EXPECT_EQ(payouts[0].email, "pay@example.com");
  EXPECT_EQ(payouts[0].amount, 7.5);
  // The lock comes with the progress report, which the test has to send itself.
  progresses[0](OperationState::InProgress);
  EXPECT_FALSE(Unlocked());
  EXPECT_FALSE(Click("WithdrawButton")) << "a second payout while the first runs";
  progresses[0](OperationState::Failure);
  // The form keeps its e-mail and amount, so the same request can be sent again as it stands.
  EXPECT_TRUE(Unlocked()) << "a failed payout may be tried again";

  ASSERT_TRUE(Click("WithdrawButton"));
  // The retry is a new payout with its own callback, hence index 1.
  progresses[1](OperationState::InProgress);
  progresses[1](OperationState::Success);
  // After a success the button stays locked, unlike after a failure, and the result screen takes
  // over.
  EXPECT_FALSE(Unlocked());
  Step();
  ASSERT_EQ(Views<WithdrawResultScreenView>().size(), 1u);
  // Closing the result closes the whole withdraw screen.
  ASSERT_TRUE(Click("CloseButton", &Views<WithdrawResultScreenView>()[0]->gameObject()));
  EXPECT_TRUE(screen->IsDisposed());
  Step();
  EXPECT_TRUE(Views<WithdrawScreenView>().empty());
  EXPECT_TRUE(Views<WithdrawResultScreenView>().empty());
  // A late answer finds no screen and does nothing.
  progresses[0](OperationState::Success);
  // Nothing is expected after these two calls: the point is that callbacks kept past the screen's
  // end can still be run.
  answers.back()({5, 0});
}

TEST_F(WithdrawScreenTest, TheAgeRequestComesFirstUntilConfirmedAndDecliningClosesTheScreen) {
  auto declined = Open(/*ageConfirmedBefore=*/false);
  ASSERT_EQ(Views<AgeRequestScreenView>().size(), 1u);
  ASSERT_TRUE(Click("CloseScreenButton", &Views<AgeRequestScreenView>()[0]->gameObject()));
  EXPECT_TRUE(declined->IsDisposed());
  EXPECT_FALSE(ageConfirmed->Value());
  // Nothing may be saved on refusal, or the next opening would not ask again.
  EXPECT_TRUE(store->values.empty()) << "a declined age request stored something";
  Step();
  EXPECT_TRUE(Views<WithdrawScreenView>().empty());

  auto confirmed = Open(false);
  auto& age = *Views<AgeRequestScreenView>().at(0);
  age.yearScrollWheel->SetSelectedIndex(30);  // 1990
  // The wheels are not read at the moment they turn, so the confirm button has to be given time to
  // appear.
  StepSeconds(0.3);
  ASSERT_TRUE(Click("SaveAgeButton", &age.gameObject()));
  // Confirming ends the age step alone; the withdraw screen beneath stays open.
  EXPECT_FALSE(confirmed->IsDisposed());
  EXPECT_TRUE(ageConfirmed->Value());
  // The answer goes to two places: the property for the running app and the store for later
  // openings.
  EXPECT_EQ(store->Load<bool>(WithdrawScreenEntity::AGE_CONFIRMED_SAVE, false), true);
  confirmed->Dispose();
  Step();

  // The store still holds the answer from the screen before, and ageConfirmed is still true, so
  // the form opens directly.
  auto later = Open(false);
  EXPECT_TRUE(Views<AgeRequestScreenView>().empty()) << "a confirmed age is asked again";
  EXPECT_TRUE(ageConfirmed->Value());
}

TEST_F(WithdrawScreenTest, AnAgeConfirmedInTheOldPreferenceIsMovedIntoTheStore) {
  // The old preference holds the answer as the integer 1 under the same key that the store uses
  // for a bool.
  Engine::Preferences::SetInt(WithdrawScreenEntity::AGE_CONFIRMED_SAVE, 1);
  auto screen = Open(false);
  EXPECT_TRUE(Views<AgeRequestScreenView>().empty());
  EXPECT_TRUE(store->Load<bool>(WithdrawScreenEntity::AGE_CONFIRMED_SAVE, false));
  // The old entry must be gone after the move, leaving the store as the one place that holds the
  // answer.
  EXPECT_FALSE(Engine::Preferences::HasKey(WithdrawScreenEntity::AGE_CONFIRMED_SAVE));
}

}  // namespace
