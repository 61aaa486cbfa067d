/*
 * Shows the profile's nickname, id and e-mail status and passes button taps on to triggers. The
 * labels follow reactive properties, while the three switches read their flag at binding and act
 * on it when flipped. The flags mean "disabled", so a switch shows the opposite of its flag.
 * Notifications take a longer path that can ask for push permission and then read the flag again.
 */
#include "app/ui/account/ProfileSettingsScreenView.h"

#include "framework/localization/TextLabelLocalizedTextExtension.h"
#include "framework/text/Formatter.h"
#include "rx/AddTo.h"
#include "sdk/clipboard/Clipboard.h"

namespace Vornek::Quintar::UI {

using namespace AccountViewParts;

void ProfileSettingsScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (_ctx.nickname)
    ::Rx::AddTo(_ctx.nickname->Subscribe([this](const std::string& name) {
      if (auto* text = nameText.Get()) text->SetText(name);
    }),
                *this);
  if (_ctx.id)
    ::Rx::AddTo(Framework::Localization::TextLabelReactiveLocalizedTextExtension::FromReactiveLocalizedText(
                    idText, PROFILE_ID_TERM, _ctx.id,
                    [](const std::string& translation, const std::string& id) {
                      return Framework::Text::Formatter::Format(translation, id);
                    }),
                *this);
  if (_ctx.emailValidated)
    ::Rx::AddTo(_ctx.emailValidated->Subscribe([this](const bool& validated) {
      // One of the two buttons is shown at a time: sign-up until the e-mail is validated, the
      // account button after.
      SetShown(signUpButton, !validated);
      SetShown(accountButton, validated);
    }),
                *this);
  OnClick(closeButton, [this] { Fire(_ctx.closeScreen); });
  OnClick(editProfileButton, [this] { Fire(_ctx.showEditProfileScreenTrigger); });
  OnClick(helpButton, [this] { Fire(_ctx.showHelp); });
  OnClick(signUpButton, [this] { Fire(_ctx.showSignUpScreenTrigger); });
  OnClick(accountButton, [this] { Fire(_ctx.showAccountScreenTrigger); });
  OnClick(privacyPolicyButton, [this] { Fire(_ctx.showPrivacyPolicy); });
  OnClick(termsButton, [this] { Fire(_ctx.showTerms); });
  OnClick(legalButton, [this] { Fire(_ctx.showLegal); });
  OnClick(copyIdButton, [this] {
    // Read at the tap, so the id copied is the current one.
    if (_ctx.id) Sdk::Clipboard::Current().SetText(_ctx.id->Value());
  });
  BindSwitches();
}

// Each switch shows its setting first and only then listens, so showing it changes nothing.
void ProfileSettingsScreenView::BindSwitches() {
  // With the flag true the switch shows off; flipping it on passes on = true, and the sound and
  // haptics handlers store !on, which is false. A missing switch or flag is skipped, which is why
  // the handlers can use their flag without a null check.
  auto bind = [this](const Engine::ComponentHandle<Switch>& handle, const Flag& disabled,
                     std::function<void(bool)> onChange) {
    auto* s = handle.Get();
    if (!s || !disabled) return;
    // Drops a handler left by an earlier binding, which SetActive could otherwise call.
    s->OnActiveChanged = nullptr;
    s->SetActive(!disabled->Value());
    s->OnActiveChanged = [this, onChange = std::move(onChange)](bool on) {
      // Comes before the change, so the click feedback for turning sounds off is requested while
      // the flag still allows sound.
      Feedback();
      onChange(on);
    };
  };
  bind(soundSwitch, _ctx.soundsDisabled, [this](bool on) { _ctx.soundsDisabled->SetValue(!on); });
  bind(hapticsSwitch, _ctx.hapticsDisabled, [this](bool on) { _ctx.hapticsDisabled->SetValue(!on); });
  bind(notificationsSwitch, _ctx.notificationsDisabled, [this](bool on) { OnNotificationsSwitch(on); });
}

void ProfileSettingsScreenView::Feedback() {
  if (_ctx.callHaptic) _ctx.callHaptic->Notify(Haptics::HapticTypes::LIGHT_IMPACT);
  if (_ctx.playSound)
    _ctx.playSound->Notify(Sounds::PlaySoundData{.sound = _ctx.soundsContent.OnButtonClickSound,
                                                 .isOneShot = true,
                                                 .position = {},
                                                 .isLoop = false,
                                                 .volume = 1});
}

// A player who turned notifications off, or who already answered the system prompt, just
// flips the flag; one who never saw the prompt is asked, and the switch then shows what
// the push-permission flow decided.
void ProfileSettingsScreenView::OnNotificationsSwitch(bool on) {
  bool prompted = _ctx.notificationsSystemPromptShown && _ctx.notificationsSystemPromptShown->Value();
  // Turning off: the flag is false and on is false, so true is stored. Turning on with the flag
  // true, no prompt seen and a prompt event present goes on to the request, and the flag is left
  // for that flow to set.
  if (!_ctx.notificationsDisabled->Value() || prompted || !_ctx.promptUserForPushNotifications) {
    _ctx.notificationsDisabled->SetValue(!on);
    return;
  }
  Engine::ComponentHandle<ProfileSettingsScreenView> self = this;
  // The bool answer is not used; the switch is set from the flag instead.
  _ctx.promptUserForPushNotifications->Notify(NOTIFICATIONS_PROMPT_SOURCE, [self](bool) {
    auto* view = Alive(self);
    if (!view) return;
    auto* s = view->notificationsSwitch.Get();
    if (!s || !view->_ctx.notificationsDisabled) return;
    // Shown without a change handler: re-showing the flag must not ask again.
    auto handler = std::move(s->OnActiveChanged);
    s->OnActiveChanged = nullptr;
    s->SetActive(!view->_ctx.notificationsDisabled->Value());
    s->OnActiveChanged = std::move(handler);
  });
}

void ProfileSettingsScreenView::OnDestroyed() {
  // The handlers go before _ctx is emptied, because they dereference its flags.
  for (auto* s : {&notificationsSwitch, &soundSwitch, &hapticsSwitch})
    if (auto* sw = s->Get()) sw->OnActiveChanged = nullptr;
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
