// The sign-up, enter-password, sign-in, forgot-password and reset-password screens built
// from their templates and driven as a player would, with the operation events answered
// by the test.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/profile/settings/ScreenViewsContent.h"
#include "app/ui/account/AccountScreens.h"
#include "app/ui/account/AccountTemplates.h"
#include "app/ui/account/ConfirmEmailScreenEntity.h"
#include "engine/ui/Text.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
namespace FRx = Vornek::Framework::Rx;
using State = OperationState;

namespace {

// Plays the receiving side of an operation event: it keeps each value a screen sends and the
// callback that came with the latest one, so the test decides when and how the operation ends. The
// subscription captures `this`, so an instance must stay at its address for as long as its event
// can be notified.
template <class T>
struct Answered {
  std::shared_ptr<FRx::ReactiveEvent<T, AccountViewParts::StateCallback>> event =
      std::make_shared<FRx::ReactiveEvent<T, AccountViewParts::StateCallback>>();
  std::vector<T> sent;
  AccountViewParts::StateCallback callback;
  std::optional<State> answerAtOnce;  // answered inside the notification

  Answered() {
    event->Subscribe([this](const T& value, const AccountViewParts::StateCallback& cb) {
      sent.push_back(value);
      callback = cb;
      // Runs after the value and callback are stored, and while the screen is still inside its own
      // notify call.
      if (answerAtOnce) cb(*answerAtOnce);
    });
  }
  // Valid only once a value has been sent, since the callback comes from the notification. It may
  // be called repeatedly for one request, for example InProgress and then Failure.
  void Answer(State state) { callback(state); }
};

class AccountFlowScreensTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    AccountTemplates::AddTo(views);
  }
  // Screens go before the base fixture is torn down, with a step in between. A test that disposed
  // its screen itself leaves it in `screens`, so Dispose has to accept a second call.
  void TearDown() override {
    for (auto& screen : screens) screen->Dispose();
    Step();
    ScreenFixture::TearDown();
  }

  // A trigger that writes its name to `fired` when it fires.
  AccountViewParts::Trigger Named(std::string name) {
    auto trigger = std::make_shared<FRx::ReactiveTrigger>();
    // All triggers append to the one list, so comparing `fired` checks the order of the calls as
    // well as which were made.
    trigger->Subscribe([this, name] { fired.push_back(name); });
    return trigger;
  }
  template <class Entity>
  Entity* Keep(std::shared_ptr<Entity> entity) {
    // `screens` holds the shared ownership, which keeps the returned raw pointer valid until the
    // fixture goes away. The step runs before a test looks for the screen's objects.
    screens.push_back(entity);
    Step();
    return entity.get();
  }
  // A button's open and locked looks are two separately named objects, so the tests read the lock
  // state by asking which of them is active.
  static bool Shown(const char* name) { return FindActive(name) != nullptr; }
  static std::string TextOf(const char* name) {
    auto* object = FindActive(name);
    auto* text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
    // An inactive object and one without a Text both give "(hidden)", so a failed comparison
    // prints something readable instead of dereferencing null.
    return text ? text->GetText() : "(hidden)";
  }
  static Switch* SwitchOf(const char* name) {
    auto* object = FindActive(name);
    return object ? object->GetComponent<Switch>() : nullptr;
  }

  ScreenViewsContent views;
  std::vector<std::shared_ptr<Vornek::Framework::BaseDisposable>> screens;
  std::vector<std::string> fired;
};

}  // namespace

TEST_F(AccountFlowScreensTest, SignUpSendsAValidAddressAndSaysWhenItIsTaken) {
  Answered<std::string> send;
  Keep(SignUpScreenEntity::Create(
      {views.signUpScreenView, UiRootHandle(), {Named("close"), Named("enterPassword"), Named("signIn"), send.event}}));
  EXPECT_TRUE(Shown("SendEmailButtonLocked"));
  ASSERT_TRUE(Type("EmailInputField", "ann@"));
  EXPECT_FALSE(Click("SendEmailButton"));
  ASSERT_TRUE(Type("EmailInputField", "example.com"));
  ASSERT_TRUE(Click("SendEmailButton"));
  EXPECT_EQ(send.sent, std::vector<std::string>{"ann@example.com"});
  EXPECT_TRUE(Shown("SendEmailButtonLocked")) << "locked while the backend answers";
  ASSERT_TRUE(Type("EmailInputField", "x"));
  EXPECT_TRUE(Shown("SendEmailButtonLocked")) << "typing does not unlock a running request";

  send.Answer(State::Failure);
  EXPECT_EQ(TextOf("ErrorMessageText"), "This email is already taken.");
  EXPECT_TRUE(Shown("SendEmailButton"));
  // The error has to vanish on the new attempt itself, before any answer to it arrives.
  ASSERT_TRUE(Click("SendEmailButton"));
  EXPECT_FALSE(Shown("ErrorMessageText"));
  send.Answer(State::Success);
  EXPECT_EQ(fired, std::vector<std::string>{"enterPassword"});
  EXPECT_TRUE(Shown("SendEmailButtonLocked")) << "stays locked below the next screen";

  // The links and the close button must keep working while the send button is locked.
  auto* links = FindActive("SignInTextHyperLinks")->GetComponent<Engine::UI::Text>();
  EXPECT_TRUE(links->ClickLink("SignIn"));
  EXPECT_TRUE(Click("CloseScreenButton"));
  EXPECT_EQ(fired, (std::vector<std::string>{"enterPassword", "signIn", "close"}));
}

// The answer arrives inside the click, before the screen's notify call returns. A screen that
// locked its button only after notifying would overwrite the unlock from that answer and stay
// locked for good, so the lock has to come first.
TEST_F(AccountFlowScreensTest, AnAnswerGivenAtOnceIsNotUndoneByTheLock) {
  Answered<std::string> send;
  send.answerAtOnce = State::Failure;
  Keep(SignUpScreenEntity::Create(
      {views.signUpScreenView, UiRootHandle(), {Named("close"), Named("enterPassword"), Named("signIn"), send.event}}));
  ASSERT_TRUE(Type("EmailInputField", "ann@example.com"));
  ASSERT_TRUE(Click("SendEmailButton"));
  EXPECT_TRUE(Shown("SendEmailButton"));
  EXPECT_EQ(TextOf("ErrorMessageText"), "This email is already taken.");
  // Both screens use the names "EmailInputField" and "SendEmailButton", so the first must be gone
  // before objects are looked up by name in the second.
  screens.back()->Dispose();
  Step();

  Answered<std::string> forgot;
  forgot.answerAtOnce = State::Failure;
  Keep(ForgotPasswordScreenEntity::Create(
      {views.forgotPasswordScreenView,
       UiRootHandle(),
       {Named("close"), Named("reset"), std::make_shared<::Rx::ReactiveProperty<std::string>>(""), forgot.event}}));
  ASSERT_TRUE(Type("EmailInputField", "ann@example.com"));
  ASSERT_TRUE(Click("SendEmailButton"));
  EXPECT_TRUE(Shown("SendEmailButton"));
  EXPECT_TRUE(Shown("ErrorMessageText"));
}

TEST_F(AccountFlowScreensTest, EnterPasswordFollowsTheRuleAndSendsTheCodeAndPassword) {
  Answered<SendEmailCodeData> code;
  auto* screen =
      Keep(EnterPasswordScreenEntity::Create({views.enterPasswordScreenView,
                                              UiRootHandle(),
                                              {Named("close"), Named("closeAll"), Named("signUp"), code.event}}));
  auto* view = screen->View();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Type("NewPasswordInputField", "Ab1"));
  EXPECT_EQ(view->ShownError(), EnterPasswordError::None) << "no code yet: no error at all";
  // With a code present the password rule starts to show: "Ab1" has three characters and is
  // reported as too short.
  ASSERT_TRUE(Type("CodeInputField", "123456"));
  EXPECT_EQ(view->ShownError(), EnterPasswordError::MinimumCharsError);
  EXPECT_TRUE(Shown("Error2"));
  // Completes the password to "Ab1cd!", six characters, which passes once the confirmation
  // matches.
  ASSERT_TRUE(Type("NewPasswordInputField", "cd!"));
  ASSERT_TRUE(Type("ConfirmPasswordInputField", "Ab1cd!"));
  EXPECT_EQ(view->ShownError(), EnterPasswordError::None);
  ASSERT_TRUE(Click("ChangePasswordButton"));
  ASSERT_EQ(code.sent.size(), 1u);
  EXPECT_EQ(code.sent[0].code, 123456u);
  EXPECT_EQ(code.sent[0].password, "Ab1cd!");
  EXPECT_TRUE(Shown("ChangePasswordButtonLocked")) << "locked before any answer";
  // The code becomes "1234567", still a number that fits, so the form alone gives no reason for a
  // lock.
  ASSERT_TRUE(Type("CodeInputField", "7"));  // the form is still acceptable
  EXPECT_TRUE(Shown("ChangePasswordButtonLocked")) << "typing does not unlock a running request";

  code.Answer(State::InProgress);
  EXPECT_TRUE(Shown("ChangePasswordButtonLocked"));
  code.Answer(State::Failure);
  EXPECT_EQ(view->ShownError(), EnterPasswordError::ChangeError);
  EXPECT_TRUE(Shown("ChangePasswordButton"));
  // Uses the callback of the same single request again; the screen still acts on a success that
  // follows a failure.
  code.Answer(State::Success);
  EXPECT_EQ(fired, std::vector<std::string>{"closeAll"});

  // This button fires closeAll and then signUp. The first closeAll in the list comes from the
  // success above.
  EXPECT_TRUE(Click("ChangeEmailButton"));
  EXPECT_EQ(fired, (std::vector<std::string>{"closeAll", "closeAll", "signUp"}));
}

TEST_F(AccountFlowScreensTest, ACodeThatIsNoUnsigned32BitNumberIsNotSent) {
  Answered<SendEmailCodeData> code;
  auto* screen =
      Keep(EnterPasswordScreenEntity::Create({views.enterPasswordScreenView,
                                              UiRootHandle(),
                                              {Named("close"), Named("closeAll"), Named("signUp"), code.event}}));
  // 99999999999 is above 4294967295, the largest unsigned 32-bit value. The form still lets the
  // button be clicked, so the number is refused at the click: nothing is sent and the general
  // change error appears.
  ASSERT_TRUE(Type("CodeInputField", "99999999999"));
  ASSERT_TRUE(Type("NewPasswordInputField", "Abcde1!"));
  ASSERT_TRUE(Type("ConfirmPasswordInputField", "Abcde1!"));
  ASSERT_TRUE(Click("ChangePasswordButton"));
  EXPECT_TRUE(code.sent.empty());
  EXPECT_EQ(screen->View()->ShownError(), EnterPasswordError::ChangeError);
}

TEST_F(AccountFlowScreensTest, VisibilitySwitchesShowAndMaskTheirField) {
  Answered<SendEmailCodeData> code;
  Keep(EnterPasswordScreenEntity::Create({views.enterPasswordScreenView,
                                          UiRootHandle(),
                                          {Named("close"), Named("closeAll"), Named("signUp"), code.event}}));
  auto* field = FindActive("NewPasswordInputField")->GetComponent<Engine::UI::InputField>();
  ASSERT_TRUE(Type("NewPasswordInputField", "Secret1!"));
  // Eight characters show as eight asterisks; only the display changes, as the text comes back
  // unmasked below.
  EXPECT_EQ(field->DisplayText(), "********");
  ASSERT_TRUE(Click("NewPasswordVisibleSwitch"));
  EXPECT_EQ(field->DisplayText(), "Secret1!");
  // Each switch acts on its own field: revealing the new password leaves the confirmation masked.
  EXPECT_TRUE(FindActive("ConfirmPasswordInputField")->GetComponent<Engine::UI::InputField>()->IsPassword());
  ASSERT_TRUE(Click("NewPasswordVisibleSwitch"));
  EXPECT_EQ(field->DisplayText(), "********");
}

TEST_F(AccountFlowScreensTest, SignInNeedsAnAddressAndAPasswordAndReportsAWrongOne) {
  Answered<Authentication::LoginData> signIn;
  auto* screen = Keep(SignInScreenEntity::Create(
      {views.signInScreenView,
       UiRootHandle(),
       {Named("close"), Named("closeAll"), Named("forgot"), Named("privacy"), Named("terms"), signIn.event}}));
  ASSERT_TRUE(Type("PasswordInputField", "Secret1!"));
  ASSERT_TRUE(Type("EmailInputField", "ann@example"));
  ASSERT_TRUE(Type("EmailInputField", "."));
  EXPECT_TRUE(Shown("SignInButtonLocked")) << "a malformed address keeps it locked";
  ASSERT_TRUE(Type("EmailInputField", "com"));
  ASSERT_TRUE(Click("SignInButton"));
  ASSERT_EQ(signIn.sent.size(), 1u);
  EXPECT_EQ(signIn.sent[0], (Authentication::LoginData{"ann@example.com", "Secret1!"}));
  EXPECT_TRUE(Shown("SignInButtonLocked"));
  signIn.Answer(State::Failure);
  EXPECT_EQ(TextOf("ErrorMessageText"), "Wrong email or password.");
  EXPECT_TRUE(Shown("SignInButton"));

  auto* links = FindActive("TermsHyperlinks")->GetComponent<Engine::UI::Text>();
  EXPECT_TRUE(links->ClickLink("Privacy"));
  EXPECT_TRUE(links->ClickLink("Terms"));
  // The trigger here only records its name, so the sign-in screen stays open and the retry below
  // can be clicked.
  EXPECT_TRUE(Click("ForgotPasswordButton"));
  ASSERT_TRUE(Click("SignInButton"));
  signIn.Answer(State::Success);
  EXPECT_EQ(fired, (std::vector<std::string>{"privacy", "terms", "forgot", "closeAll"}));

  // A state reported once the screen is gone reaches nobody.
  screen->Dispose();
  Step();
  signIn.Answer(State::Failure);
  signIn.Answer(State::Success);
  EXPECT_EQ(fired.size(), 4u);
}

TEST_F(AccountFlowScreensTest, ForgotPasswordKeepsTheAddressForTheResetScreen) {
  Answered<std::string> forgot;
  // The screen writes to this property and the test keeps a second pointer to it, standing where
  // the reset screen would read the address.
  auto email = std::make_shared<::Rx::ReactiveProperty<std::string>>("");
  Keep(ForgotPasswordScreenEntity::Create(
      {views.forgotPasswordScreenView, UiRootHandle(), {Named("close"), Named("reset"), email, forgot.event}}));
  ASSERT_TRUE(Type("EmailInputField", "ann@example.com"));
  ASSERT_TRUE(Click("SendEmailButton"));
  EXPECT_TRUE(Shown("SendEmailButtonLocked"));
  forgot.Answer(State::Failure);
  EXPECT_TRUE(Shown("ErrorMessageText"));
  EXPECT_TRUE(Shown("SendEmailButton"));
  // The address is stored on success only; a refused one must not reach the reset screen.
  EXPECT_EQ(email->Value(), "");
  ASSERT_TRUE(Click("SendEmailButton"));
  forgot.Answer(State::Success);
  EXPECT_FALSE(Shown("ErrorMessageText"));
  // Unlike sign-up, this screen unlocks its button after a success too.
  EXPECT_TRUE(Shown("SendEmailButton"));
  EXPECT_EQ(email->Value(), "ann@example.com");
  EXPECT_EQ(fired, std::vector<std::string>{"reset"});
}

TEST_F(AccountFlowScreensTest, ResetPasswordSendsTheKeptAddressThenOpensSignIn) {
  Answered<ResetPasswordData> reset;
  auto email = std::make_shared<::Rx::ReactiveProperty<std::string>>("ann@example.com");
  Keep(ResetPasswordScreenEntity::Create(
      {views.resetPasswordScreenView,
       UiRootHandle(),
       {Named("close"), Named("closeAll"), Named("forgot"), Named("signIn"), email, reset.event}}));
  // The code is sent as a number read in base ten, so the leading zeros drop out and "000042"
  // arrives as 42, not as the octal 34.
  ASSERT_TRUE(Type("CodeInputField", "000042"));
  ASSERT_TRUE(Type("NewPasswordInputField", "Abcde1!"));
  ASSERT_TRUE(Type("ConfirmPasswordInputField", "Abcde1!"));
  ASSERT_TRUE(Click("ChangePasswordButton"));
  ASSERT_EQ(reset.sent.size(), 1u);
  EXPECT_EQ(reset.sent[0].email, "ann@example.com");
  EXPECT_EQ(reset.sent[0].code, 42u);
  EXPECT_EQ(reset.sent[0].password, "Abcde1!");
  reset.Answer(State::Success);
  // The open screens are closed before sign-in is opened, and the list checks that order.
  EXPECT_EQ(fired, (std::vector<std::string>{"closeAll", "signIn"}));
}

TEST_F(AccountFlowScreensTest, ConfirmEmailShowsEachPanesStateForASecond) {
  Answered<std::string> email;
  Answered<uint32_t> code;
  // Builds one panel per state, named by the pane and the state's number: "Email0" for None,
  // "Email1" for InProgress, "Email2" for Success and "Email3" for Failure. Only None starts
  // active, so the screen has to do every later change.
  auto indicators = [](Engine::GameObject& root, const char* pane, ConfirmEmailScreenView::States& states) {
    for (auto state : {State::None, State::InProgress, State::Success, State::Failure}) {
      auto& object = AddPanel(root, std::string(pane) + std::to_string(static_cast<int>(state)));
      object.SetActive(state == State::None);
      states[state] = &Engine::UI::RectTransform::Of(object);
    }
  };
  auto asset = ScreenTemplate<ConfirmEmailScreenView>(
      "ConfirmEmail", [&](ConfirmEmailScreenView& view, Engine::GameObject& root) {
        view.sendEmailUIState = &Engine::UI::RectTransform::Of(AddPanel(root, "EmailPane"));
        auto& codePane = AddPanel(root, "CodePane");
        // The code pane starts hidden; the success of the email request is what swaps the two
        // panes.
        codePane.SetActive(false);
        view.sendCodeUIState = &Engine::UI::RectTransform::Of(codePane);
        // The indicators are children of the root and not of their pane, so "Email2" can still be
        // found after the email pane is hidden.
        indicators(root, "Email", view.sendEmailUIStates);
        indicators(root, "Code", view.sendCodeUIStates);
        view.emailInputField = AddInputField(root, "EmailInputField");
        view.sendEmailButton = AddButton(root, "SendEmailButton");
        view.codeInputField = AddInputField(root, "CodeInputField");
        view.sendCodeButton = AddButton(root, "SendCodeButton");
      });
  auto screen = Keep(ConfirmEmailScreenEntity::Create({email.event, code.event, asset, UiRootHandle()}));
  ASSERT_NE(screen->View(), nullptr);

  ASSERT_TRUE(Type("EmailInputField", "ann@example.com"));
  ASSERT_TRUE(Click("SendEmailButton"));
  EXPECT_EQ(email.sent, std::vector<std::string>{"ann@example.com"});
  email.Answer(State::InProgress);
  EXPECT_TRUE(FindActive("Email1"));
  email.Answer(State::Success);
  EXPECT_TRUE(FindActive("Email2"));
  EXPECT_FALSE(FindActive("EmailPane"));
  EXPECT_TRUE(FindActive("CodePane"));
  StepSeconds(0.5);
  EXPECT_TRUE(FindActive("Email2"));
  // 0.5 and 0.6 make 1.1 seconds since the answer, just past the second for which a result is
  // shown.
  StepSeconds(0.6);
  EXPECT_TRUE(FindActive("Email0")) << "back to None after a second";

  ASSERT_TRUE(Type("CodeInputField", "123456"));
  ASSERT_TRUE(Click("SendCodeButton"));
  EXPECT_EQ(code.sent, std::vector<uint32_t>{123456u});
  code.Answer(State::Failure);
  StepSeconds(0.8);
  // Had the first timer kept running, it would end 0.2 seconds from here. "Code3" is still active
  // 0.5 seconds later, 1.3 after the first failure, and gives way only at 1.1 after the second.
  code.Answer(State::Failure);  // a second failure starts the second again
  StepSeconds(0.5);
  EXPECT_TRUE(FindActive("Code3"));
  StepSeconds(0.6);
  EXPECT_TRUE(FindActive("Code0"));
}
