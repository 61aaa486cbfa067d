// The withdraw screen's sub-screens: the PayPal e-mail entry, the primary address entry
// (complete, but nothing opens it yet) and the result notice. Each saves into the reactive
// strings it was given and closes through its close command.
#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

using CloseCommandPtr = std::shared_ptr<::Rx::ReactiveCommand<>>;
using TextPropertyPtr = std::shared_ptr<::Rx::ReactiveProperty<std::string>>;

// Save is offered only for a text that is an e-mail address; the current one is not pre-filled.
class PayPalEmailScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    CloseCommandPtr closeScreenCommand;
    TextPropertyPtr email;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;
  Engine::ComponentHandle<Engine::UI::Button> saveButton;
  Engine::ComponentHandle<Engine::UI::Button> saveButtonLocked;
  Engine::ComponentHandle<Engine::UI::InputField> emailInputField;

  void SetCtx(Ctx ctx);
  void CheckInput();
  void Save();

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

// Save is offered once every field but the second street line is filled.
class PrimaryAddressScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    CloseCommandPtr closeScreenCommand;
    TextPropertyPtr firstName, lastName, streetAddress1, streetAddress2, country, city, state, postalCode;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;
  Engine::ComponentHandle<Engine::UI::Button> saveButton;
  Engine::ComponentHandle<Engine::UI::Button> saveButtonLocked;
  Engine::ComponentHandle<Engine::UI::InputField> firstNameInputField, lastNameInputField, streetAddress1InputField,
      streetAddress2InputField, countryInputField, cityInputField, stateInputField, postalCodeInputField;

  void SetCtx(Ctx ctx);
  void CheckInput();
  void Save();

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

class WithdrawResultScreenView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> closeButton;
};

}  // namespace Vornek::Quintar::UI
