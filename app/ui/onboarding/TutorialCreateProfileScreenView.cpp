/*
 * Checks the nickname as it is typed and runs the save. Each edit goes through CheckInput, which
 * picks the error message and swaps the save button with its locked look. Save locks both until
 * the nickname's answer arrives: success closes the screen, failure unlocks it with the taken-name
 * message. The _saving flag keeps edits and further presses from disturbing a save under way.
 */
#include "app/ui/onboarding/TutorialCreateProfileScreenView.h"

#include <string_view>

#include "engine/Component.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

namespace {
void SetActive(const Engine::GameObjectHandle& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}
template <class T>
void SetActive(const Engine::ComponentHandle<T>& component, bool active) {
  if (auto* c = component.Get()) c->gameObject().SetActive(active);
}
}  // namespace

// The error pointer may be null, as in Save, when only the verdict matters.
bool TutorialCreateProfileScreenView::IsValidNickname(const std::string& text, EnterNameError* error) {
  const auto check = AccountInputRules::CheckNickname(text);
  if (error) *error = check.error;
  return check.valid;
}

void TutorialCreateProfileScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  auto* field = nicknameInputField.Get();
  // The subscription is tied to this component because its callback holds a raw pointer to the
  // field.
  if (_ctx.newNickname && field)
    ::Rx::AddTo(_ctx.newNickname->Subscribe([field](const std::string& name) { field->SetText(name); }), *this);
  if (auto* button = saveProfileButton.Get()) button->AddOnClick([this] { Save(); });
  if (auto* button = closeTutorialMessageButton.Get()) button->AddOnClick([this] { HideTutorialMessage(); });
  if (field) {
    field->OnFocusChanged().Add([this](bool focused) {
      if (focused) HideTutorialMessage();
    });
    field->OnValueChanged().Add([this](const std::string&) { CheckInput(); });
  }
  // Sets the first look of the button and messages, since the field may not have reported a change
  // yet.
  CheckInput();
}

void TutorialCreateProfileScreenView::CheckInput() {
  if (_saving) return;  // the save keeps its locked look until the answer
  ShowError(EnterNameError::None);
  const auto* field = nicknameInputField.Get();
  EnterNameError error = EnterNameError::None;
  const bool valid = IsValidNickname(field ? field->GetText() : std::string(), &error);
  ShowError(error);
  ShowSaveButton(valid);
}

void TutorialCreateProfileScreenView::ShowError(EnterNameError error) {
  // Shows the object whose key matches and hides the rest, so at most one message is visible; None
  // hides the messages of real errors.
  for (const auto& [key, object] : enterPasswordErrors) SetActive(object, key == error);
}

void TutorialCreateProfileScreenView::ShowSaveButton(bool enabled) {
  SetActive(saveProfileButton, enabled);
  SetActive(saveProfileButtonLocked, !enabled);
}

void TutorialCreateProfileScreenView::HideTutorialMessage() {
  SetActive(closeTutorialMessageButton, false);
  SetActive(tutorialMessageContainer, false);
  SetActive(tutorialHand, false);
}

void TutorialCreateProfileScreenView::Save() {
  if (_saving) return;
  // Announced before the check below, so it marks a press, not an accepted nickname.
  if (_ctx.saveButtonPressed) _ctx.saveButtonPressed->Notify();
  const auto* field = nicknameInputField.Get();
  const std::string nickname = field ? field->GetText() : std::string();
  // The button only shows for a valid text; a text changed by code meanwhile is checked again.
  if (!IsValidNickname(nickname)) {
    CheckInput();
    return;
  }
  const std::string avatar = _ctx.newAvatarImage ? _ctx.newAvatarImage->Value() : std::string();
  ShowSaveButton(false);
  ShowError(EnterNameError::None);
  // Set before the event goes out: an answer given inside Notify clears the flag, and setting it
  // afterwards would leave the screen locked.
  _saving = true;
  // The answer may come after the view is destroyed, so the callback holds a handle and checks it
  // instead of capturing this.
  Engine::ComponentHandle<TutorialCreateProfileScreenView> self(this);
  if (_ctx.changeNicknameEvent)
    _ctx.changeNicknameEvent->Notify(nickname, [self](OperationState state) {
      auto* view = self.Get();
      if (!view) return;
      if (state == OperationState::Success) {
        view->_saving = false;
        if (view->_ctx.closeSubscreenTrigger) view->_ctx.closeSubscreenTrigger->Notify();
      } else if (state == OperationState::Failure) {
        // Cleared so the next edit runs CheckInput again, which replaces the taken-name message.
        // States other than success and failure leave the save locked.
        view->_saving = false;
        view->ShowSaveButton(true);
        view->ShowError(EnterNameError::TakenError);
      }
    });
  // The avatar's answer is ignored; the nickname's alone decides whether the screen closes.
  if (_ctx.changeAvatarEvent) _ctx.changeAvatarEvent->Notify(avatar, [](OperationState) {});
}

void TutorialCreateProfileScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
