// The withdraw pop-up the hub opens after its gate (a validated e-mail, then an allowed
// location). First the age request, unless "AgeConfirmed" is stored (declining it closes
// this screen); then the form, with at most one sub-screen open: the PayPal e-mail entry or
// the result of a successful payout, whose close closes the whole screen.
#pragma once

#include <memory>
#include <string>

#include "app/profile/storage/IKeyValueStorage.h"
#include "app/ui/wallet/WithdrawScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class WithdrawScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<double>> playerTokens;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> notificationsDisabled;
    std::shared_ptr<WithdrawScreenView::AvailableItemsEvent> getWithdrawalAvailableItems;
    std::shared_ptr<WithdrawScreenView::WithdrawEvent> withdrawEvent;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> ageConfirmed;
    std::shared_ptr<IKeyValueStorage> keyValueStorage;  // the per-user local store
  };

  static constexpr const char* AGE_CONFIRMED_SAVE = "AgeConfirmed";

  static std::shared_ptr<WithdrawScreenEntity> Create(Ctx ctx);
  WithdrawScreenView* View() const { return view.Get(); }
  const std::shared_ptr<Framework::BaseDisposable>& ActiveSubscreen() const { return activeSubscreen; }
  const std::shared_ptr<::Rx::ReactiveProperty<std::string>>& PaypalEmail() const { return paypalEmail; }

 protected:
  void OnDispose() override;

 private:
  explicit WithdrawScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void ShowAgeRequestScreen();
  void OnAgeRequestClosed(bool confirmed);
  void ShowPayPalEmailScreen();
  void ShowWithdrawResultScreen(bool success);
  void CloseActiveSubscreen();

  Ctx _ctx;
  std::shared_ptr<::Rx::ReactiveProperty<std::string>> paypalEmail;
  std::shared_ptr<::Rx::ReactiveCommand<>> showPayPalEmailScreenCommand;
  std::shared_ptr<Framework::Rx::ReactiveEvent<bool>> showWithdrawResultScreenEvent;
  std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
  std::shared_ptr<::Rx::ReactiveCommand<>> closeSubscreenCommand;
  Engine::ComponentHandle<WithdrawScreenView> view;
  std::shared_ptr<Framework::BaseDisposable> activeSubscreen;
};

}  // namespace Vornek::Quintar::UI
