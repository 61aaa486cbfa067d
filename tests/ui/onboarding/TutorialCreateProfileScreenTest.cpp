// The create-profile screen: the nickname rule and its messages, saving with the chosen
// avatar, a refused name, the hint that the first touch dismisses, and the terms links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/ui/hub/ExternalUrl.h"
#include "app/ui/onboarding/OnboardingTemplates.h"
#include "app/ui/onboarding/TutorialCreateProfileScreenEntity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/AppAnalyticsScope.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
namespace FRx = Vornek::Framework::Rx;

namespace {

using StateCallback = TutorialCreateProfileScreenView::StateCallback;

// The fixture plays the application behind the screen. Its subscribers record what the screen
// sends and keep the nickname callback, so a test decides when and how the server's answer arrives
// by calling `nameCallback` itself. Build() has to run before View(), ShownError(), SaveShown() or
// SetField(), since they all go through `screen`.
class TutorialCreateProfileScreenTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    analytics = std::make_unique<TestSupport::AppAnalyticsScope>();
    OnboardingTemplates::AddTo(views);
    // The order matters: avatar buttons are created in it, so child 2 of the button root is "owl".
    // The current avatar is "dog", which makes a choice of "owl" a real change.
    for (const char* key : {"cat", "dog", "owl"}) avatars->Add(key);
    subs.push_back(changeName->Subscribe([this](const std::string& name, const StateCallback& cb) {
      names.push_back(name);
      nameCallback = cb;
      // Answering InProgress inside the event means the save button is already locked when Click()
      // returns. The final answer is left to the test.
      cb(OperationState::InProgress);
    }));
    // The avatar's callback is never answered, so a screen that closes in these tests does so on
    // the nickname's answer alone.
    subs.push_back(
        changeAvatar->Subscribe([this](const std::string& key, const StateCallback&) { keys.push_back(key); }));
    subs.push_back(close->Subscribe([this] { ++closed; }));
    ExternalUrl::ResetForTests();
  }
  void TearDown() override {
    // The screen goes first, while the events it uses still have their subscribers and the
    // analytics behind its facade still exists. A test that never called Build() leaves `screen`
    // null.
    if (screen) screen->Dispose();
    Step();
    for (auto& s : subs) s->Dispose();
    analytics.reset();
    ScreenFixture::TearDown();
  }
  void Build() {
    // The reactive members are passed as shared pointers, so the screen and the test work on the
    // same objects.
    screen = TutorialCreateProfileScreenEntity::Create({
        .spritesStorage = nullptr,
        .viewAsset = views.tutorialCreateProfileScreenView,
        .uiRoot = UiRootHandle(),
        .currentNickname = nickname,
        .currentAvatarImage = avatar,
        .avatarUrlsList = avatars,
        .changeNicknameEvent = changeName,
        .changeAvatarEvent = changeAvatar,
        .closeSubscreenTrigger = close,
        .analytics = analytics->facade,
        .externalLinksSettings = {.helpUrl = "h",
                                  .privacyPolicyUrl = "https://x/privacy",
                                  .termsUrl = "https://x/terms",
                                  .legalUrl = "https://x/legal"},
    });
    Step();
  }
  TutorialCreateProfileScreenView& View() { return *screen->View(); }
  // The one error message shown, or "several"/"none".
  std::string ShownError() {
    // A valid name also has its own object, called "NoError". The result "none" therefore means
    // that not even that one is active, which is a different state from a valid name.
    std::string shown = "none";
    int count = 0;
    for (const auto& [key, object] : View().enterPasswordErrors)
      if (object->ActiveSelf()) shown = object->Name(), ++count;
    return count > 1 ? "several" : shown;
  }
  bool SaveShown() {
    const bool on = View().saveProfileButton->gameObject().ActiveSelf();
    // The two buttons must be exact opposites. As the check sits in the helper, each call verifies
    // it as well as returning the state.
    EXPECT_NE(on, View().saveProfileButtonLocked->gameObject().ActiveSelf()) << "save and its locked look";
    return on;
  }
  // Tests read the message straight after this call with no Step, so they rely on the text change
  // running the nickname check at once.
  void SetField(const std::string& text) { View().nicknameInputField->SetText(text); }

  ScreenViewsContent views;
  std::unique_ptr<TestSupport::AppAnalyticsScope> analytics;
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> nickname =
      std::make_shared<::Rx::ReactiveProperty<std::string>>("Player_1");
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> avatar =
      std::make_shared<::Rx::ReactiveProperty<std::string>>("dog");
  std::shared_ptr<::Rx::ReactiveCollection<std::string>> avatars =
      std::make_shared<::Rx::ReactiveCollection<std::string>>();
  std::shared_ptr<TutorialCreateProfileScreenEntity::ChangeEvent> changeName =
      std::make_shared<TutorialCreateProfileScreenEntity::ChangeEvent>();
  std::shared_ptr<TutorialCreateProfileScreenEntity::ChangeEvent> changeAvatar =
      std::make_shared<TutorialCreateProfileScreenEntity::ChangeEvent>();
  std::shared_ptr<FRx::ReactiveTrigger> close = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<TutorialCreateProfileScreenEntity> screen;
  std::vector<::Rx::DisposablePtr> subs;
  std::vector<std::string> names, keys;
  // Set by the first save and replaced by each later one, so it may be called only after a click
  // on the save button, and it then answers the latest attempt.
  StateCallback nameCallback;
  int closed = 0;
};

TEST(NicknameRuleTest, LatinLettersDigitsAndUnderscoresOfAnyLengthFromOne) {
  struct Case {
    std::string text;
    EnterNameError error;
  };
  // A space and a hyphen stand for ASCII characters outside the allowed set, and the last entry
  // for bytes beyond ASCII. The empty string has an error of its own, separate from wrong
  // characters.
  const std::vector<Case> cases = {
      {"a", EnterNameError::None},
      {"Abc_123", EnterNameError::None},
      {std::string(300, 'x'), EnterNameError::None},  // no upper limit
      {"", EnterNameError::LengthError},
      {"a-b", EnterNameError::CharsError},
      {"a b", EnterNameError::CharsError},
      {"\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0", EnterNameError::CharsError},
  };
  for (const auto& c : cases) {
    // No case expects TakenError, so starting from it exposes a check that returns the right bool
    // but leaves the output untouched. Valid names must write None too.
    EnterNameError error = EnterNameError::TakenError;
    EXPECT_EQ(TutorialCreateProfileScreenView::IsValidNickname(c.text, &error), c.error == EnterNameError::None)
        << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST_F(TutorialCreateProfileScreenTest, TheFieldStartsWithTheNameAndItsCheckShowsOneMessage) {
  Build();
  EXPECT_EQ(View().nicknameInputField->GetText(), "Player_1");
  EXPECT_EQ(ShownError(), "NoError");
  EXPECT_TRUE(SaveShown());
  // The field goes from valid to wrong characters, to empty, and back to valid, so each message
  // must also clear the one before it; a leftover would make ShownError() return "several".
  SetField("bad name");
  EXPECT_EQ(ShownError(), "CharsError");
  EXPECT_FALSE(SaveShown());
  SetField("");
  EXPECT_EQ(ShownError(), "LengthError");
  EXPECT_FALSE(SaveShown());
  SetField("Good_2");
  EXPECT_EQ(ShownError(), "NoError");
  EXPECT_TRUE(SaveShown());
}

TEST_F(TutorialCreateProfileScreenTest, SavingSendsTheNameAndTheChosenAvatarAndClosesOnSuccess) {
  Build();
  // One button per avatar key and nothing else under the root. The assertion also guards the
  // GetChild(2) that follows.
  ASSERT_EQ(View().SelectAvatarButtonsRoot()->gameObject().ChildCount(), 3u);
  EXPECT_TRUE(View().SelectAvatarButtonsRoot()->gameObject().GetChild(2)->GetComponent<Engine::UI::Button>()->Click());
  SetField("Newbie");
  ASSERT_TRUE(Click("SaveProfileButton"));
  EXPECT_EQ(names, (std::vector<std::string>{"Newbie"}));
  EXPECT_EQ(keys, (std::vector<std::string>{"owl"}));
  EXPECT_EQ(analytics->tutorialSteps, (std::vector<std::string>{"create_profile"}));
  // The subscriber has already answered InProgress during the click, so the lock shows without a
  // Step.
  EXPECT_FALSE(SaveShown()) << "locked while the name is checked";
  EXPECT_EQ(closed, 0);
  // Sending the name is not enough to close: the counter stays 0 until the success arrives, then
  // rises to 1.
  nameCallback(OperationState::Success);
  EXPECT_EQ(closed, 1);
}

TEST_F(TutorialCreateProfileScreenTest, ARefusedNameShowsTakenAndLetsThePlayerTryAgain) {
  Build();
  SetField("Taken");
  ASSERT_TRUE(Click("SaveProfileButton"));
  // The text "Taken" has no special meaning to the screen and passes the local check. Only this
  // Failure answer produces the message.
  nameCallback(OperationState::Failure);
  EXPECT_EQ(ShownError(), "TakenError");
  EXPECT_TRUE(SaveShown());
  EXPECT_EQ(View().nicknameInputField->GetText(), "Taken") << "the typed text stays";
  EXPECT_EQ(closed, 0);
  SetField("Free_one");
  ASSERT_TRUE(Click("SaveProfileButton"));
  // A second entry proves that the refusal released the lock and that the new text went out as a
  // separate request.
  EXPECT_EQ(names.size(), 2u);
}

TEST_F(TutorialCreateProfileScreenTest, TheHintGoesAtTheFirstTouchAndTheTermsLinksOpenTheirPages) {
  Build();
  EXPECT_TRUE(View().tutorialMessageContainer->ActiveSelf());
  // Focusing the field stands in for the player's first touch.
  ASSERT_TRUE(View().nicknameInputField->Focus());
  EXPECT_FALSE(View().tutorialMessageContainer->ActiveSelf());
  EXPECT_FALSE(View().tutorialHand->ActiveSelf());
  auto* terms = View().TermsHyperlinks()->gameObject().GetComponent<Engine::UI::Text>();
  for (const auto& [link, url] : std::vector<std::pair<std::string, std::string>>{
           {"Privacy", "https://x/privacy"}, {"Terms", "https://x/terms"}, {"Legal", "https://x/legal"}}) {
    // LastOpened() keeps its value between rounds. The three addresses differ, so a link that
    // opened nothing would leave the previous address and fail the next check.
    ASSERT_TRUE(terms->ClickLink(link)) << link;
    EXPECT_EQ(ExternalUrl::LastOpened(), url);
  }
}

}  // namespace
