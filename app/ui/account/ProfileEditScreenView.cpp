/*
 * Edits the nickname and saves it with the chosen avatar. Typing runs CheckInput, which sets the
 * error and the save lock from the nickname rule; Save locks the button and sends two separate
 * requests, name first. Only the name's answer moves the screen: success closes it, failure
 * unlocks it for another try.
 */
#include "app/ui/account/ProfileEditScreenView.h"

namespace Vornek::Quintar::UI {

using namespace AccountViewParts;

void ProfileEditScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  OnClick(closeScreenButton, [this] { Fire(_ctx.closeSubscreenTrigger); });
  OnClick(saveProfileButton, [this] { Save(); });
  // Filled in before the change handler is attached, so the starting name is not checked as an
  // edit.
  if (auto* field = nicknameInputField.Get(); field && _ctx.newNickname) field->SetText(_ctx.newNickname->Value());
  // No check at binding: the save buttons keep the asset's looks until the first edit.
  OnChanged(nicknameInputField, [this](const std::string& text) { CheckInput(text); });
}

void ProfileEditScreenView::CheckInput(const std::string& text) {
  auto check = AccountInputRules::CheckNickname(text);
  ShowError(check.error);
  ShowEnabled(saveProfileButton, saveProfileButtonLocked, check.valid);
}

void ProfileEditScreenView::ShowError(EnterNameError error) {
  shownError = error;
  ShowOnly(enterPasswordErrors, error);
}

void ProfileEditScreenView::Save() {
  std::string nickname = TextOf(nicknameInputField);
  // Read before any request goes out, because destroying the view clears _ctx.
  std::string avatar = _ctx.newAvatarImage ? _ctx.newAvatarImage->Value() : std::string();
  ShowEnabled(saveProfileButton, saveProfileButtonLocked, false);
  ShowError(EnterNameError::None);
  // Held here: a name change that succeeds at once closes (destroys) this view.
  auto changeAvatar = _ctx.changeAvatarEvent;
  if (_ctx.changeNicknameEvent) {
    Engine::ComponentHandle<ProfileEditScreenView> self = this;
    _ctx.changeNicknameEvent->Notify(nickname, [self](OperationState state) {
      auto* view = Alive(self);
      if (!view) return;
      if (state == OperationState::Success) {
        Fire(view->_ctx.closeSubscreenTrigger);
      } else if (state == OperationState::Failure) {
        ShowEnabled(view->saveProfileButton, view->saveProfileButtonLocked, true);
        // Any failure is shown as a taken name, since the state carries no reason.
        view->ShowError(EnterNameError::TakenError);
      }
    });
  }
  // Sent without waiting for the name's answer, even if the avatar is unchanged; its own result is
  // ignored.
  if (changeAvatar) changeAvatar->Notify(avatar, [](OperationState) {});
}

void ProfileEditScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
