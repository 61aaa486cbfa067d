// Profile settings with its profile-edit and account sub-screens (change password, delete
// account), built from their templates and driven as a player would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/profile/settings/ContentStorage.h"
#include "app/ui/account/AccountScreenEntity.h"
#include "app/ui/account/AccountScreens.h"
#include "app/ui/account/AccountTemplates.h"
#include "app/ui/account/ProfileEditScreenEntity.h"
#include "app/ui/account/ProfileSettingsScreensEntity.h"
#include "engine/ui/Text.h"
#include "sdk/clipboard/Clipboard.h"
#include "sdk/core/Installed.h"
#include "sdk/localization/Localization.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
namespace FRx = Vornek::Framework::Rx;
using State = OperationState;
using Callback = AccountViewParts::StateCallback;

namespace {

// Wraps a start value in a shared reactive property, so the fixture and the screen can hold the
// same one and see each other's changes.
template <class T>
std::shared_ptr<::Rx::ReactiveProperty<T>> Property(T value = {}) {
  return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(value));
}

// Plays the rest of the app for the screens. It owns the properties and events they are given,
// records each name, avatar and prompt request, and leaves the answers to the test.
class ProfileSettingsScreensTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The {0} takes the player's id, which gives "ID: player-7".
    localization->AddLanguage("English", {{"ProfileSettings.ProfileId", "ID: {0}"}});
    localization->SetCurrentLanguage("English");
    ScreenViewsContent views;
    AccountTemplates::AddTo(views);
    ContentStorage::Assets assets;
    assets.uiViews = views;
    content = std::make_shared<ContentStorage>(std::move(assets));
    // Assemble hands over its disposables through the callback; they are kept so that TearDown can
    // dispose them.
    profile = Data::ProfileData::Assemble({avatar, Property(false), Property(false), Property(false), Property(false)},
                                          [this](::Rx::DisposablePtr member) { members.push_back(member); });
    profile.name->SetValue("Ann");
    // Only an unchanged name is answered inside the request itself. With "Ann" in the profile,
    // saving "Ann" succeeds at once, while "Ann_Lee" waits until the test calls nameCallback.
    changeName->Subscribe([this](const std::string& value, const Callback& cb) {
      names.push_back(value);
      nameCallback = cb;
      if (value == profile.name->Value()) cb(State::Success);  // unchanged: no request
    });
    // Avatar requests are recorded but get no answer here.
    changeAvatar->Subscribe([this](const std::string& value, const Callback&) { avatars.push_back(value); });
    haptic->Subscribe([this](Haptics::HapticTypes) { feedback.push_back("haptic"); });
    // The flag is read at the moment the sound is played, so the recorded text tells whether the
    // click came before or after the flag changed.
    sound->Subscribe([this](const Sounds::PlaySoundData& played) {
      feedback.push_back("click" + std::string(profile.soundsDisabled->Value() ? " (sounds off)" : ""));
      EXPECT_TRUE(played.isOneShot);
    });
    // Holds the decision back, so a test can look at the switch while the prompt is still open.
    prompt->Subscribe([this](const std::string& source, const std::function<void(bool)>& cb) {
      prompts.push_back(source);
      promptCallback = cb;
    });
  }
  // The screens go first and get a frame to finish closing, because they still use the profile
  // members disposed after them. Tests that build their own screen leave settings null.
  void TearDown() override {
    if (settings) settings->Dispose();
    Step();
    for (auto& member : members) member->Dispose();
    ScreenFixture::TearDown();
  }

  // Called by the test rather than by SetUp, so that a test can change the profile before the
  // screen is built. Properties and events are shared, so later changes to them reach the open
  // screen too.
  void Open() {
    settings = ProfileSettingsScreensEntity::Create({
        .spritesStorage = nullptr,
        .contentStorage = content,
        .uiRoot = UiRootHandle(),
        .authData = auth,
        .profileData = profile,
        .avatarsList = avatarList,
        .playSoundEvent = sound,
        .callHapticEvent = haptic,
        .changePasswordEvent = changePassword,
        .changeNameEvent = changeName,
        .changeAvatarEvent = changeAvatar,
        .deleteProfileEvent = deleteProfile,
        .signOutTrigger = signOut,
        .showHelp = std::make_shared<FRx::ReactiveTrigger>(),
        .showPrivacyPolicy = std::make_shared<FRx::ReactiveTrigger>(),
        .showTerms = std::make_shared<FRx::ReactiveTrigger>(),
        .showLegal = std::make_shared<FRx::ReactiveTrigger>(),
        .showSignUpScreenTrigger = signUp,
        .soundsDisabled = profile.soundsDisabled,
        .hapticsDisabled = profile.hapticsDisabled,
        .notificationsDisabled = profile.notificationsDisabled,
        .notificationsSystemPromptShown = promptShown,
        .promptUserForPushNotifications = prompt,
    });
    Step();
  }
  // Gives "(hidden)" when the object is not active or has no text, so a comparison fails with a
  // readable value instead of using a null pointer.
  static std::string TextOf(const char* name) {
    auto* object = FindActive(name);
    auto* text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
    return text ? text->GetText() : "(hidden)";
  }
  // The named switch must be on screen, since the lookup result is used directly.
  static bool SwitchOn(const char* name) { return FindActive(name)->GetComponent<Switch>()->IsActive(); }

  std::shared_ptr<ContentStorage> content;
  std::vector<::Rx::DisposablePtr> members;
  // The profile's avatar at the start, equal to the first key in avatarList.
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> avatar = Property<std::string>("a");
  Data::ProfileData profile;
  std::shared_ptr<::Rx::ReactiveProperty<Vornek::Framework::Networking::AuthenticationDataPtr>> auth =
      Property<Vornek::Framework::Networking::AuthenticationDataPtr>(
          std::make_shared<Vornek::Framework::Networking::AuthenticationData>(
              Vornek::Framework::Networking::AuthenticationData{"player-7", "secret-token"}));
  // One select button is expected for each key, in this order.
  std::shared_ptr<::Rx::ReactiveCollection<std::string>> avatarList =
      std::make_shared<::Rx::ReactiveCollection<std::string>>(std::vector<std::string>{"a", "b", "c"});
  std::shared_ptr<FRx::ReactiveEvent<Sounds::PlaySoundData>> sound =
      std::make_shared<FRx::ReactiveEvent<Sounds::PlaySoundData>>();
  std::shared_ptr<FRx::ReactiveEvent<Haptics::HapticTypes>> haptic =
      std::make_shared<FRx::ReactiveEvent<Haptics::HapticTypes>>();
  // The fixture does not listen to this event; the password test subscribes its own handler and
  // answers from there.
  AccountViewParts::OperationEvent<Data::ChangePasswordData> changePassword =
      std::make_shared<FRx::ReactiveEvent<Data::ChangePasswordData, Callback>>();
  AccountViewParts::OperationEvent<std::string> changeName =
      std::make_shared<FRx::ReactiveEvent<std::string, Callback>>();
  AccountViewParts::OperationEvent<std::string> changeAvatar =
      std::make_shared<FRx::ReactiveEvent<std::string, Callback>>();
  // Also without a listener here, so the delete test decides when a request is answered.
  std::shared_ptr<FRx::ReactiveEvent<Callback>> deleteProfile = std::make_shared<FRx::ReactiveEvent<Callback>>();
  AccountViewParts::Trigger signOut = std::make_shared<FRx::ReactiveTrigger>();
  AccountViewParts::Trigger signUp = std::make_shared<FRx::ReactiveTrigger>();
  // False means the push prompt has not been shown yet, which sends an attempt to turn
  // notifications on through the prompt.
  std::shared_ptr<::Rx::ReactiveProperty<bool>> promptShown = Property(false);
  std::shared_ptr<FRx::ReactiveEvent<std::string, std::function<void(bool)>>> prompt =
      std::make_shared<FRx::ReactiveEvent<std::string, std::function<void(bool)>>>();
  Sdk::Installed<Sdk::Clipboard>::Scope clipboard;
  Sdk::Installed<Sdk::Localization>::Scope localization;

  std::shared_ptr<ProfileSettingsScreensEntity> settings;
  // Haptic and click entries share the one feedback list, so their order relative to each other
  // can be checked.
  std::vector<std::string> names, avatars, feedback, prompts;
  // Holds the callback of the latest name request only; a new request replaces it.
  Callback nameCallback;
  std::function<void(bool)> promptCallback;
};

}  // namespace

// The e-mail state picks the entry: sign-up while the address is not validated, the account screen
// afterwards. The choice must follow the property while the screen stays open.
TEST_F(ProfileSettingsScreensTest, ShowsTheProfileAndTheEntryThatFitsTheEmailState) {
  Open();
  EXPECT_EQ(TextOf("NameText"), "Ann");
  EXPECT_EQ(TextOf("IdText"), "ID: player-7");
  // The second language differs only in its brackets, so the new text proves that the label was
  // formatted again with the same id.
  localization->AddLanguage("Test", {{"ProfileSettings.ProfileId", "[{0}]"}});
  localization->SetCurrentLanguage("Test");
  EXPECT_EQ(TextOf("IdText"), "[player-7]") << "redone on a language change";
  EXPECT_TRUE(FindActive("SignUpButton"));
  EXPECT_FALSE(FindActive("AccountButton"));
  profile.emailValidated->SetValue(true);  // while the screen is open
  EXPECT_FALSE(FindActive("SignUpButton"));
  ASSERT_TRUE(Click("CopyIdButton"));
  // The bare id is copied, without the brackets of the label now on screen.
  EXPECT_EQ(clipboard->Text(), "player-7");
  // Setting the switches to their first positions must not count as a player's click, or opening
  // the screen would already click and buzz.
  EXPECT_TRUE(feedback.empty()) << "showing the switches changes nothing";
  ASSERT_TRUE(Click("CloseButton"));
  EXPECT_TRUE(settings->IsDisposed());
}

// The flags say "disabled", so each switch shows the opposite of its flag. Sound and haptics flip
// at once, while notifications may have to wait for the prompt's answer.
TEST_F(ProfileSettingsScreensTest, SwitchesClickAndBuzzBeforeTheirFlagChanges) {
  Open();
  EXPECT_TRUE(SwitchOn("SoundSwitch"));
  ASSERT_TRUE(Click("SoundSwitch"));
  EXPECT_TRUE(profile.soundsDisabled->Value());
  ASSERT_TRUE(Click("SoundSwitch"));
  EXPECT_FALSE(profile.soundsDisabled->Value());
  // The first click turns sounds off but is played while they are still on; the second turns them
  // on and is played while they are still off. Had the flag changed first, the "(sounds off)" mark
  // would be on the other entry.
  EXPECT_EQ(feedback, (std::vector<std::string>{"haptic", "click", "haptic", "click (sounds off)"}));
  ASSERT_TRUE(Click("HapticsSwitch"));
  EXPECT_TRUE(profile.hapticsDisabled->Value());

  // Notifications on: turning them off just sets the flag.
  ASSERT_TRUE(Click("NotificationsSwitch"));
  EXPECT_TRUE(profile.notificationsDisabled->Value());
  // Disabled and never prompted: the prompt decides, and the switch follows its decision.
  ASSERT_TRUE(Click("NotificationsSwitch"));
  // The click alone does not enable notifications; the flag stays set until the prompt is
  // answered.
  EXPECT_TRUE(profile.notificationsDisabled->Value());
  EXPECT_EQ(prompts, std::vector<std::string>{"profile_settings"});
  // Declined: the switch shows the flag again without asking again or clicking.
  const auto feedbackBefore = feedback.size();
  // The click had moved the switch, so a refusal has to bring it back to the flag. That correction
  // must not run as another click, which would ask again and add feedback.
  promptCallback(false);
  EXPECT_FALSE(SwitchOn("NotificationsSwitch"));
  EXPECT_EQ(prompts.size(), 1u);
  EXPECT_EQ(feedback.size(), feedbackBefore);
  // Allowed on the second try.
  ASSERT_TRUE(Click("NotificationsSwitch"));
  ASSERT_EQ(prompts.size(), 2u);
  // The test does the work of the permission flow: it updates the flag and the shown mark before
  // it answers, so the switch finds the new value when the callback runs.
  profile.notificationsDisabled->SetValue(false);
  promptShown->SetValue(true);
  promptCallback(true);
  EXPECT_TRUE(SwitchOn("NotificationsSwitch"));
  EXPECT_EQ(prompts.size(), 2u);
}

// The edit screen holds the new name and avatar until Save, which sends both. The answer to the
// name request decides whether it closes or shows an error.
TEST_F(ProfileSettingsScreensTest, ProfileEditSavesNameAndAvatarAndShowsATakenName) {
  Open();
  ASSERT_TRUE(Click("EditProfileButton"));
  Step();
  // The active sub-screen is held by a general type, so the cast also checks which screen was
  // opened; another kind would give null.
  auto* edit = dynamic_cast<ProfileEditScreenEntity*>(settings->ActiveSubscreen().get());
  ASSERT_NE(edit, nullptr);
  auto buttons = Views<SelectAvatarButtonView>();
  ASSERT_EQ(buttons.size(), 3u);
  // Index 1 stands for the second key of avatarList, "b".
  buttons[1]->button->Click();
  EXPECT_EQ(edit->NewAvatarImage()->Value(), "b");
  EXPECT_TRUE(buttons[1]->selectedFrame->gameObject().ActiveSelf());
  // Choosing one avatar takes the frame off the one selected before.
  EXPECT_FALSE(buttons[0]->selectedFrame->gameObject().ActiveSelf());

  auto* field = FindActive("NicknameInputField")->GetComponent<Engine::UI::InputField>();
  EXPECT_EQ(field->GetText(), "Ann");
  // Type adds to what the field holds, so this makes "Ann Lee", and the space is refused.
  ASSERT_TRUE(Type("NicknameInputField", " Lee"));
  EXPECT_EQ(edit->View()->ShownError(), EnterNameError::CharsError);
  EXPECT_TRUE(FindActive("SaveProfileButtonLocked"));
  // SetText replaces the whole value, unlike Type.
  field->SetText("Ann_Lee");
  ASSERT_TRUE(Click("SaveProfileButton"));
  EXPECT_EQ(names, std::vector<std::string>{"Ann_Lee"});
  EXPECT_EQ(avatars, std::vector<std::string>{"b"});
  // A refused name request is shown as a taken name, and Save stays available so that the player
  // can try another.
  nameCallback(State::Failure);
  EXPECT_EQ(edit->View()->ShownError(), EnterNameError::TakenError);
  EXPECT_TRUE(FindActive("SaveProfileButton"));

  // An unchanged name succeeds at once and closes the sub-screen.
  field->SetText("Ann");
  // The fixture answers this request within the click, so the sub-screen is already gone on the
  // next line without a frame between.
  ASSERT_TRUE(Click("SaveProfileButton"));
  EXPECT_EQ(settings->ActiveSubscreen(), nullptr);
  // The entity is released at once, but its view is only expected to be gone after a frame.
  Step();
  EXPECT_TRUE(Views<ProfileEditScreenView>().empty());
}

TEST_F(ProfileSettingsScreensTest, AccountScreenCopiesTheIdAndKeepsOneSubscreen) {
  // Set before Open, so that the settings offer the account entry from the start.
  profile.emailValidated->SetValue(true);
  Open();
  ASSERT_TRUE(Click("AccountButton"));
  Step();
  auto* account = dynamic_cast<AccountScreenEntity*>(settings->ActiveSubscreen().get());
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(account->View()->idText->GetText(), "Profile ID: player-7");
  // The settings screen beneath has a CopyIdButton as well, so the search is limited to the
  // account view.
  ASSERT_TRUE(Click("CopyIdButton", &account->View()->gameObject()));
  EXPECT_EQ(clipboard->Text(), "player-7");

  ASSERT_TRUE(Click("ChangePasswordButton", &account->View()->gameObject()));
  Step();
  ASSERT_TRUE(dynamic_cast<ChangePasswordScreenEntity*>(account->ActiveSubscreen().get()));
  // Asked for while the password screen is still open, to show that the second sub-screen takes
  // the place of the first.
  ASSERT_TRUE(Click("DeleteAccountButton", &account->View()->gameObject()));
  Step();
  EXPECT_TRUE(dynamic_cast<DeleteAccountScreenEntity*>(account->ActiveSubscreen().get()));
  EXPECT_TRUE(Views<ChangePasswordScreenView>().empty()) << "opening one closes the other";

  int signOuts = 0;
  signOut->Subscribe([&] { ++signOuts; });
  ASSERT_TRUE(Click("LogoutButton"));
  EXPECT_EQ(signOuts, 1);
  // Closing is limited to the account view too, since the settings have their own CloseButton and
  // must stay open.
  ASSERT_TRUE(Click("CloseButton", &account->View()->gameObject()));
  EXPECT_EQ(settings->ActiveSubscreen(), nullptr);
  Step();
  EXPECT_TRUE(Views<DeleteAccountScreenView>().empty()) << "the account screen's sub-screen goes with it";
}

// Builds the delete screen directly, without the settings around it. Its button has to stay locked
// until the keyword matches and again while a request is running.
TEST_F(ProfileSettingsScreensTest, DeleteNeedsTheExactKeywordAndUnlocksAfterAFailure) {
  std::vector<Callback> deletes;
  deleteProfile->Subscribe([&](const Callback& cb) { deletes.push_back(cb); });
  auto close = std::make_shared<FRx::ReactiveTrigger>();
  auto screen = DeleteAccountScreenEntity::Create(
      {AccountTemplates::DeleteAccountTemplate(), UiRootHandle(), {close, deleteProfile}});
  Step();
  auto* field = FindActive("DeleteInputField")->GetComponent<Engine::UI::InputField>();
  // The values miss the keyword by case, by a space at either end or by one letter, so the
  // comparison neither ignores case nor trims.
  for (const char* typed : {"delete", "Delete", "DELETE ", " DELETE", "DELET"}) {
    field->SetText(typed);
    EXPECT_TRUE(FindActive("DeleteAccountButtonLocked")) << "'" << typed << "'";
  }
  field->SetText("DELETE");
  ASSERT_TRUE(Click("DeleteAccountButton"));
  ASSERT_EQ(deletes.size(), 1u);
  // The button locks with the click itself, before any answer, so a second click cannot send
  // another request.
  EXPECT_TRUE(FindActive("DeleteAccountButtonLocked"));
  // Progress is not a final answer and must not unlock the button.
  deletes[0](State::InProgress);
  EXPECT_TRUE(FindActive("DeleteAccountButtonLocked"));
  // After a failure the typed keyword still counts, so the player can try again without retyping
  // it.
  deletes[0](State::Failure);
  EXPECT_TRUE(FindActive("DeleteAccountButton"));
  // TearDown disposes only the settings entity, so a screen made by the test is disposed here.
  screen->Dispose();
}

// The old password takes the place of the rule's first value: while it is empty, no error appears
// whatever the new password is.
TEST_F(ProfileSettingsScreensTest, ChangePasswordRunsTheRuleOnTheOldPasswordAndReportsARefusal) {
  std::vector<Data::ChangePasswordData> sent;
  Callback answer;
  // Keeps the callback, so the test can look at the locked button before it answers.
  changePassword->Subscribe([&](const Data::ChangePasswordData& data, const Callback& cb) {
    sent.push_back(data);
    answer = cb;
  });
  int closes = 0;
  auto close = std::make_shared<FRx::ReactiveTrigger>();
  close->Subscribe([&] { ++closes; });
  auto screen = ChangePasswordScreenEntity::Create(
      {AccountTemplates::ChangePasswordTemplate(), UiRootHandle(), {close, changePassword}});
  Step();
  ASSERT_TRUE(Type("NewPasswordInputField", "abc"));
  EXPECT_EQ(screen->View()->ShownError(), EnterPasswordError::None) << "no old password: no error";
  ASSERT_TRUE(Type("OldPasswordInputField", "Old-pass1"));
  // The new password is still "abc", three characters, and is judged as soon as the old one is
  // filled in.
  EXPECT_EQ(screen->View()->ShownError(), EnterPasswordError::MinimumCharsError);
  // Added to "abc" this gives "abcDE1!", seven characters with both cases, a digit and a symbol.
  ASSERT_TRUE(Type("NewPasswordInputField", "DE1!"));
  ASSERT_TRUE(Type("ConfirmPasswordInputField", "abcDE1!"));
  ASSERT_TRUE(Click("ChangePasswordButton"));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].oldPassword, "Old-pass1");
  EXPECT_EQ(sent[0].newPassword, "abcDE1!");
  EXPECT_TRUE(FindActive("ChangePasswordButtonLocked"));
  // A refusal shows the change error and unlocks the button with the input still in place.
  answer(State::Failure);
  EXPECT_EQ(screen->View()->ShownError(), EnterPasswordError::ChangeError);
  EXPECT_TRUE(FindActive("ChangePasswordButton"));
  // The same callback is used again to give the success answer, which fires the close trigger
  // once.
  answer(State::Success);
  EXPECT_EQ(closes, 1);
  screen->Dispose();
}
