// The account screens end to end: the app from its boot scene against the backend stand-in
// on the virtual clock, driven through the screens by name as a player would. The codes
// come from the stand-in's mail outbox; secrets never reach the log.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BootEndToEndFixture.h"
#include "app/profile/states/ProfileGamingState.h"
#include "app/ui/account/EnterPasswordScreenView.h"
#include "app/ui/account/ProfileSettingsScreenView.h"
#include "app/ui/account/ResetPasswordScreenView.h"
#include "app/ui/account/SelectAvatarButtonView.h"
#include "app/ui/account/SignInScreenView.h"
#include "app/ui/hub/screens/ApplicationScreensEntity.h"
#include "app/ui/menu/AppBarScreenView.h"
#include "app/ui/menu/Switch.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "framework/startup/LoadingScreenView.h"
#include "support/ScreenFixture.h"

namespace {

using namespace Vornek::Quintar;

// What a player does on the screen, by name (the screen suites' helpers).
struct Player : ScreenFixture {
  using ScreenFixture::Click;
  using ScreenFixture::FindActive;
  using ScreenFixture::Type;
};

constexpr const char* EMAIL = "ann.lee@example.com";
// The three passwords differ, so a sign-in shows which one is in force and the log can be searched
// for each. All of them pass the password rule.
constexpr const char* PASSWORD = "First-pass1";
constexpr const char* CHANGED = "Second-pass2";
constexpr const char* RESET = "Third-pass3";

// Boots the whole app and follows it from one gaming state to the next. Signing in, signing out
// and continuing after a deletion each bring up a new state, which the helpers wait for by number.
class AccountEndToEndTest : public BootEndToEndFixture {
 protected:
  // The app's own gaming state, each one kept weakly so the suite can read its members.
  void Start() {
    // Takes the place where the app makes its gaming state, so that each new one can be noted. The
    // app gets the only strong reference, so the suite does not keep a finished state alive.
    Boot([this](ProfileGamingState::Ctx ctx) -> ::Rx::DisposablePtr {
      auto state = ProfileGamingState::Create(std::move(ctx));
      states.push_back(state);
      return state;
    });
    ASSERT_TRUE(UntilMenu(1));
  }
  // The newest gaming state, or null when there is none yet or it has already been released.
  std::shared_ptr<ProfileGamingState> State() const { return states.empty() ? nullptr : states.back().lock(); }

  // Frames of 50 ms on the virtual clock (fades and start-up run) until `done` holds.
  template <class Pred>
  bool Until(Pred done) {
    // The limit is real time, 30 seconds, while the frames move the virtual clock; a condition
    // that never holds ends the wait instead of hanging the suite.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tested before the first frame, so one that already holds costs no time.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      env.runtime.StepFrame(0.05);
      // A short real pause between frames, which leaves other threads time to run.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  // Shown and not behind an overlay (the loading screen fades out after it closes).
  static bool Reachable(const char* name) {
    // Being active is not enough: a button can be active while the fading loading screen still
    // takes its clicks.
    auto* object = Player::FindActive(name);
    return object && Engine::UI::EventSystem::ReceivesPointer(*object);
  }
  bool Shown(const char* name) {
    return Until([&] { return Player::FindActive(name) != nullptr; });
  }
  // The main menu of the `count`-th gaming state, loading screen closed.
  bool UntilMenu(size_t count) {
    // The count covers every state made so far, because entries are not removed from the list.
    // Waiting for an exact number keeps the old menu, which may still be up just after a sign-out,
    // from passing as the new one.
    return Until([&] {
      auto state = State();
      auto* loading = Engine::GameObject::FindObjectOfType<Vornek::Framework::LoadingScreenView>(true);
      // The null checks come before the members are used, since a state can be released between
      // two frames.
      return states.size() == count && state && !state->IsDisposed() && state->ApplicationScreens() && loading &&
             !loading->DisplayState() && Reachable("OpenProfileSettingsButton");
    });
  }
  // Read from the stored preferences, so it is the id the app would start with next; empty when
  // none is stored.
  std::string UserId() const { return Engine::Preferences::GetString("USER_ID_KEY", ""); }
  // Needs the menu to be reachable, so it follows a successful UntilMenu.
  void OpenSettings() {
    ASSERT_TRUE(Player::Click("OpenProfileSettingsButton"));
    ASSERT_TRUE(Shown("ProfileSettingsScreenView"));
  }
  uint32_t MailedCode() {
    // Takes the latest code sent to the address, so the reset later on gets its own code and not
    // the one from sign-up. With no mail the test is marked as failed and goes on with 0.
    auto code = backend->Mail().LastCodeFor(EMAIL);
    EXPECT_TRUE(code.has_value());
    return code.value_or(0);
  }
  // Asks the backend directly, past the app, to see what was really stored for the account.
  Backend::Json Info(const std::string& id, const std::string& token) {
    return backend.Call("profile/info", {{"id", id}, {"token", token}});
  }
  std::string Token() const { return Engine::Preferences::GetString("AUTHENTICATION_TOKEN_KEY", ""); }

  // One entry for each gaming state in the order they were made; expired ones stay, to keep the
  // count right.
  std::vector<std::weak_ptr<ProfileGamingState>> states;
};

// Follows one account through its whole life, across six gaming states: first start, sign-out,
// sign-in, sign-out, sign-in after the reset, and the new start after deletion. Each step relies
// on the account and password left by the one before.
TEST_F(AccountEndToEndTest, SaveProfileChangePasswordSignOutSignInResetAndDelete) {
  Start();
  // Kept for comparison: sign-up and both sign-ins must lead to this id, sign-out and deletion to
  // another.
  const std::string anonymous = UserId();
  ASSERT_FALSE(anonymous.empty());

  // Save the profile: e-mail, the mailed code and a password.
  OpenSettings();
  ASSERT_TRUE(Player::Click("SignUpButton"));
  ASSERT_TRUE(Shown("SignUpScreenView"));
  ASSERT_TRUE(Player::Type("EmailInputField", EMAIL));
  ASSERT_TRUE(Player::Click("SendEmailButton"));
  ASSERT_TRUE(Shown("EnterPasswordScreenView"));
  // Field and button names are repeated across the account screens, so searches are limited to the
  // screen just opened.
  auto* enter = Player::FindActive("EnterPasswordScreenView");
  ASSERT_TRUE(Player::Type("CodeInputField", std::to_string(MailedCode()), enter));
  ASSERT_TRUE(Player::Type("NewPasswordInputField", PASSWORD, enter));
  ASSERT_TRUE(Player::Type("ConfirmPasswordInputField", PASSWORD, enter));
  ASSERT_TRUE(Player::Click("ChangePasswordButton", enter));
  // An empty stack means that both the sign-up screen and the password screen above it have
  // closed.
  ASSERT_TRUE(Until([&] { return State()->ApplicationScreens()->Subscreens().empty(); }));
  ASSERT_TRUE(Shown("AccountButton")) << "the settings follow the validated e-mail";
  EXPECT_EQ(UserId(), anonymous) << "the anonymous account is the one saved";
  EXPECT_TRUE(State()->GetMembers().profileData.emailValidated->Value());

  // Change the password on the account screen.
  ASSERT_TRUE(Player::Click("AccountButton"));
  ASSERT_TRUE(Shown("AccountScreenView"));
  // The same button name is used twice: on the account screen it opens the password form, inside
  // that form it submits it.
  ASSERT_TRUE(Player::Click("ChangePasswordButton", Player::FindActive("AccountScreenView")));
  ASSERT_TRUE(Shown("ChangePasswordScreenView"));
  auto* change = Player::FindActive("ChangePasswordScreenView");
  ASSERT_TRUE(Player::Type("OldPasswordInputField", PASSWORD, change));
  ASSERT_TRUE(Player::Type("NewPasswordInputField", CHANGED, change));
  ASSERT_TRUE(Player::Type("ConfirmPasswordInputField", CHANGED, change));
  ASSERT_TRUE(Player::Click("ChangePasswordButton", change));
  // The form closes only when the change succeeds; a refusal would leave it open with an error and
  // the wait would run out.
  ASSERT_TRUE(Until([&] { return !Player::FindActive("ChangePasswordScreenView"); }));

  // Sign out: a new anonymous account.
  ASSERT_TRUE(Player::Click("LogoutButton"));
  // Signing out starts a second gaming state with its own account.
  ASSERT_TRUE(UntilMenu(2));
  ASSERT_NE(UserId(), anonymous);

  // A wrong password is refused; the changed one signs in.
  OpenSettings();
  ASSERT_TRUE(Player::Click("SignUpButton"));
  ASSERT_TRUE(Shown("SignUpScreenView"));
  ASSERT_TRUE(Player::FindActive("SignInTextHyperLinks")->GetComponent<Engine::UI::Text>()->ClickLink("SignIn"));
  ASSERT_TRUE(Shown("SignInScreenView"));
  auto* signIn = Player::FindActive("SignInScreenView");
  ASSERT_TRUE(Player::Type("EmailInputField", EMAIL, signIn));
  // The first password is the wrong one by now, so this also shows that the change reached the
  // backend.
  ASSERT_TRUE(Player::Type("PasswordInputField", PASSWORD, signIn));
  ASSERT_TRUE(Player::Click("SignInButton", signIn));
  ASSERT_TRUE(Shown("ErrorMessageText"));
  EXPECT_EQ(Player::FindActive("ErrorMessageText", signIn)->GetComponent<Engine::UI::Text>()->GetText(),
            "Wrong email or password.");
  // The refused password is still in the field, and Type would only add to it, so the text is
  // replaced.
  Player::FindActive("PasswordInputField", signIn)->GetComponent<Engine::UI::InputField>()->SetText(CHANGED);
  ASSERT_TRUE(Player::Click("SignInButton", signIn));
  ASSERT_TRUE(UntilMenu(3));
  EXPECT_EQ(UserId(), anonymous) << "signed in as the saved account";
  EXPECT_TRUE(State()->GetMembers().profileData.emailValidated->Value());

  // Forgot password: sign out, then reset from the sign-in screen.
  OpenSettings();
  ASSERT_TRUE(Player::Click("AccountButton"));
  ASSERT_TRUE(Shown("LogoutButton"));
  ASSERT_TRUE(Player::Click("LogoutButton"));
  ASSERT_TRUE(UntilMenu(4));
  OpenSettings();
  ASSERT_TRUE(Player::Click("SignUpButton"));
  ASSERT_TRUE(Shown("SignUpScreenView"));
  ASSERT_TRUE(Player::FindActive("SignInTextHyperLinks")->GetComponent<Engine::UI::Text>()->ClickLink("SignIn"));
  ASSERT_TRUE(Shown("SignInScreenView"));
  // Starts the reset while signed out, so the mailed code has to stand in for the old password.
  ASSERT_TRUE(Player::Click("ForgotPasswordButton"));
  ASSERT_TRUE(Shown("ForgotPasswordScreenView"));
  auto* forgot = Player::FindActive("ForgotPasswordScreenView");
  ASSERT_TRUE(Player::Type("EmailInputField", EMAIL, forgot));
  ASSERT_TRUE(Player::Click("SendEmailButton", forgot));
  ASSERT_TRUE(Shown("ResetPasswordScreenView"));
  auto* reset = Player::FindActive("ResetPasswordScreenView");
  // The outbox now holds a newer code for the same address, the one sent for this reset.
  ASSERT_TRUE(Player::Type("CodeInputField", std::to_string(MailedCode()), reset));
  ASSERT_TRUE(Player::Type("NewPasswordInputField", RESET, reset));
  ASSERT_TRUE(Player::Type("ConfirmPasswordInputField", RESET, reset));
  ASSERT_TRUE(Player::Click("ChangePasswordButton", reset));
  // The stack closes and sign-in opens alone.
  ASSERT_TRUE(Until([&] {
    // The sign-in screen was already beneath the reset screens, so finding it is not enough; a
    // stack of one shows that the others are gone.
    const auto& stack = State()->ApplicationScreens()->Subscreens();
    return !Player::FindActive("ResetPasswordScreenView") && stack.size() == 1 &&
           Player::FindActive("SignInScreenView");
  }));
  // Looked up again, because the earlier pointer belonged to a screen of a former gaming state.
  signIn = Player::FindActive("SignInScreenView");
  ASSERT_TRUE(Player::Type("EmailInputField", EMAIL, signIn));
  ASSERT_TRUE(Player::Type("PasswordInputField", RESET, signIn));
  ASSERT_TRUE(Player::Click("SignInButton", signIn));
  ASSERT_TRUE(UntilMenu(5));
  // The reset changes only the password; the account keeps its id.
  EXPECT_EQ(UserId(), anonymous);

  // Delete the account: the deleted-account screen, then a new anonymous start.
  const std::string token = Token();
  // The token was read just before this, because the new start after the deletion works with
  // another account.
  OpenSettings();
  ASSERT_TRUE(Player::Click("AccountButton"));
  ASSERT_TRUE(Shown("AccountScreenView"));
  ASSERT_TRUE(Player::Click("DeleteAccountButton", Player::FindActive("AccountScreenView")));
  ASSERT_TRUE(Shown("DeleteAccountScreenView"));
  auto* remove = Player::FindActive("DeleteAccountScreenView");
  ASSERT_TRUE(Player::Type("DeleteInputField", "DELETE", remove));
  ASSERT_TRUE(Player::Click("DeleteAccountButton", remove));
  ASSERT_TRUE(Shown("DeletedAccountScreenView"));
  // Asked with the old id and token. A reply without a success field counts as true here, so only
  // a clear refusal passes.
  EXPECT_FALSE(Info(anonymous, token).value("success", true)) << "the stand-in no longer knows the account";
  ASSERT_TRUE(Player::Click("ContinueButton"));
  // Continuing is what starts the sixth gaming state; until then the deleted-account screen stays.
  ASSERT_TRUE(UntilMenu(6));
  EXPECT_NE(UserId(), anonymous);

  // Taken at the very end, so the search covers the output of all the steps above.
  const std::string log = env.AllText();
  for (const char* secret : {PASSWORD, CHANGED, RESET}) EXPECT_EQ(log.find(secret), std::string::npos) << secret;
  EXPECT_EQ(log.find(EMAIL), std::string::npos) << "e-mail addresses are not logged";
  EXPECT_EQ(log.find(token), std::string::npos);
  // The wrong password was an expected refusal, so even that must not be logged as an error.
  EXPECT_EQ(env.log.Count(Engine::LogLevel::Error), 0u) << log;
}

// Edits the profile and compares the result in three places: the app's own data, the backend and
// the label on the settings screen. The switches are then checked against their flags.
TEST_F(AccountEndToEndTest, ProfileEditAndTheSwitches) {
  Start();
  const std::string id = UserId();
  OpenSettings();
  ASSERT_TRUE(Player::Click("EditProfileButton"));
  ASSERT_TRUE(Shown("ProfileEditScreenView"));
  auto* edit = Player::FindActive("ProfileEditScreenView");
  auto buttons = edit->GetComponentsInChildren<UI::SelectAvatarButtonView>();
  ASSERT_GE(buttons.size(), 2u);
  // The last button is taken, and the loop below leaves the last key of the list in avatar, so the
  // two belong together.
  auto* chosen = buttons.back();
  std::string avatar;
  for (const auto& key : State()->GetMembers().avatarsList->Items()) avatar = key;
  ASSERT_TRUE(chosen->button->Click());
  // Cleared first, since Type adds to the name already in the field.
  Player::FindActive("NicknameInputField", edit)->GetComponent<Engine::UI::InputField>()->SetText("");
  ASSERT_TRUE(Player::Type("NicknameInputField", "Ann_Lee", edit));
  ASSERT_TRUE(Player::Click("SaveProfileButton", edit));
  ASSERT_TRUE(Until([&] { return !Player::FindActive("ProfileEditScreenView"); }));
  // This test does not sign out, so the profile of this one gaming state serves all the checks
  // below.
  const auto& profile = State()->GetMembers().profileData;
  // The avatar has a wait of its own, as its value may arrive after the edit screen has closed.
  ASSERT_TRUE(Until([&] { return profile.avatarImage->Value() == avatar; }));
  EXPECT_EQ(profile.name->Value(), "Ann_Lee");
  auto info = Info(id, Token());
  ASSERT_TRUE(info.value("success", false)) << info.dump();
  EXPECT_EQ(info["result"].value("name", ""), "Ann_Lee");
  EXPECT_EQ(info["result"].value("avatar_image", ""), avatar) << info.dump();
  EXPECT_EQ(Player::FindActive("NameText")->GetComponent<Engine::UI::Text>()->GetText(), "Ann_Lee");

  // Sound and haptics flip their flags; notifications follow the push-permission flow.
  auto switchOf = [](const char* name) { return Player::FindActive(name)->GetComponent<UI::Switch>(); };
  ASSERT_TRUE(Player::Click("SoundSwitch"));
  ASSERT_TRUE(Player::Click("HapticsSwitch"));
  EXPECT_TRUE(profile.soundsDisabled->Value());
  EXPECT_TRUE(profile.hapticsDisabled->Value());
  // Sound is switched back on by a second click, while haptics stay off, so both directions are
  // covered.
  ASSERT_TRUE(Player::Click("SoundSwitch"));
  EXPECT_FALSE(profile.soundsDisabled->Value());
  const bool wasOn = switchOf("NotificationsSwitch")->IsActive();
  EXPECT_EQ(wasOn, !profile.notificationsDisabled->Value());
  ASSERT_TRUE(Player::Click("NotificationsSwitch"));
  env.Settle(2);
  // The push-permission flow decides the outcome, so the check asks only that switch and flag
  // agree, not that notifications ended up off.
  EXPECT_EQ(switchOf("NotificationsSwitch")->IsActive(), !profile.notificationsDisabled->Value());

  ASSERT_TRUE(Player::Click("CloseButton"));
  ASSERT_TRUE(Until([&] { return !Player::FindActive("ProfileSettingsScreenView"); }));
  EXPECT_EQ(env.log.Count(Engine::LogLevel::Error), 0u) << env.AllText();
}

}  // namespace
