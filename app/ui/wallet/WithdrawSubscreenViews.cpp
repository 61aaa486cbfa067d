/*
 * Runs the two entry forms behind the withdraw screen, one for the PayPal e-mail and one for the
 * address. In both, SetCtx wires the buttons and makes the checked fields call CheckInput on each
 * change, which shows either the save button or its locked twin. Save copies the field texts into
 * the shared reactive strings and then asks the owner to close the screen, so nothing is written
 * back unless the player saves.
 */
#include "app/ui/wallet/WithdrawSubscreenViews.h"

#include <utility>

#include "app/ui/theme/UiBind.h"
#include "framework/core/Debug.h"
#include "framework/text/Parser.h"

namespace Vornek::Quintar::UI {

namespace {

// A field that is not there reads as empty, which CheckInput treats as not filled in.
std::string TextOf(const Engine::ComponentHandle<Engine::UI::InputField>& field) {
  auto* f = field.Get();
  return f ? f->GetText() : std::string();
}

void ShowSave(const Engine::ComponentHandle<Engine::UI::Button>& save,
              const Engine::ComponentHandle<Engine::UI::Button>& locked, bool acceptable) {
  UiBind::Show(save, acceptable);
  UiBind::Show(locked, !acceptable);
}

}  // namespace

void PayPalEmailScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  UiBind::OnClick(closeScreenButton, [this] {
    if (_ctx.closeScreenCommand) _ctx.closeScreenCommand->Execute();
  });
  UiBind::OnClick(saveButton, [this] { Save(); });
  if (auto* field = emailInputField.Get()) field->OnValueChanged().Add([this](const std::string&) { CheckInput(); });
  // Sets the buttons before the first edit, when no change has been reported yet.
  CheckInput();
}

void PayPalEmailScreenView::CheckInput() {
  const std::string text = TextOf(emailInputField);
  const bool acceptable = !text.empty() && Framework::Text::Parser::IsValidEmail(text);
  // The address itself is never logged.
  if (!text.empty() && !acceptable) DEBUG_LOG("PayPalEmailScreenView: the text is not an e-mail address yet");
  ShowSave(saveButton, saveButtonLocked, acceptable);
}

void PayPalEmailScreenView::Save() {
  // Saved before closing: closing may destroy this view, and OnDestroyed clears _ctx. SetValue
  // also lets the subscribers of the shared property react, such as the withdraw form.
  if (_ctx.email) _ctx.email->SetValue(TextOf(emailInputField));
  if (_ctx.closeScreenCommand) _ctx.closeScreenCommand->Execute();
}

void PayPalEmailScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

void PrimaryAddressScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  UiBind::OnClick(closeScreenButton, [this] {
    if (_ctx.closeScreenCommand) _ctx.closeScreenCommand->Execute();
  });
  UiBind::OnClick(saveButton, [this] { Save(); });
  // The second street line is left out because it is optional and cannot change the result. This
  // list must match the one in CheckInput, or a required field would not update the button when
  // edited.
  for (auto* field : {&firstNameInputField, &lastNameInputField, &streetAddress1InputField, &countryInputField,
                      &cityInputField, &stateInputField, &postalCodeInputField})
    if (auto* f = field->Get()) f->OnValueChanged().Add([this](const std::string&) { CheckInput(); });
  CheckInput();
}

void PrimaryAddressScreenView::CheckInput() {
  bool acceptable = true;
  for (auto* field : {&firstNameInputField, &lastNameInputField, &streetAddress1InputField, &countryInputField,
                      &cityInputField, &stateInputField, &postalCodeInputField})
    acceptable = acceptable && !TextOf(*field).empty();
  ShowSave(saveButton, saveButtonLocked, acceptable);
}

void PrimaryAddressScreenView::Save() {
  // Pairs each property with its input by address, so nothing is copied. The second street line is
  // included here, though not checked: left empty, it overwrites an older value with an empty
  // text.
  const std::pair<TextPropertyPtr*, Engine::ComponentHandle<Engine::UI::InputField>*> fields[] = {
      {&_ctx.firstName, &firstNameInputField},
      {&_ctx.lastName, &lastNameInputField},
      {&_ctx.streetAddress1, &streetAddress1InputField},
      {&_ctx.streetAddress2, &streetAddress2InputField},
      {&_ctx.country, &countryInputField},
      {&_ctx.city, &cityInputField},
      {&_ctx.state, &stateInputField},
      {&_ctx.postalCode, &postalCodeInputField}};
  for (const auto& [property, field] : fields)
    if (*property) (*property)->SetValue(TextOf(*field));
  if (_ctx.closeScreenCommand) _ctx.closeScreenCommand->Execute();
}

void PrimaryAddressScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
