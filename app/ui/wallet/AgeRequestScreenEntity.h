// The age request before the first withdrawal. The player picks a birthday; the age gate
// (Withdraw::AgeRequestScreenPm, owned here) unlocks the confirm button at 18 or older.
// Confirming reports true, closing reports false, each through `onCloseScreen`, and then
// the screen closes itself. The privacy and terms links open this screen's own pages.
//
//   AddUnsafe(AgeRequestScreenEntity::Create({template, root, notificationsDisabled,
//                                             [](bool confirmed) { ... }}));
#pragma once

#include <functional>
#include <memory>

#include "app/profile/withdraw/AgeRequestScreenPm.h"
#include "app/ui/wallet/AgeRequestScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/text/DateTime.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class AgeRequestScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> notificationsDisabled;
    std::function<void(bool confirmed)> onCloseScreen;
    // The device's local time now, for the age gate; tests pass a fixed clock.
    std::function<Framework::DateTime()> localNow = Framework::LocalNow;
  };

  static constexpr const char* PRIVACY_POLICY_URL = "https://quintar.example/privacy-policy";
  static constexpr const char* TERMS_URL = "https://quintar.example/terms";

  static std::shared_ptr<AgeRequestScreenEntity> Create(Ctx ctx);
  AgeRequestScreenView* View() const { return view.Get(); }
  const std::shared_ptr<::Rx::ReactiveProperty<Framework::DateTime>>& BirthdayDate() const { return birthdayDate; }

  static void ShowPrivacyPolicy();
  static void ShowTerms();

 private:
  explicit AgeRequestScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Close(bool confirmed);

  Ctx _ctx;
  std::shared_ptr<::Rx::ReactiveProperty<bool>> nextButtonActive;
  std::shared_ptr<::Rx::ReactiveProperty<bool>> errorMessageActive;
  std::shared_ptr<::Rx::ReactiveProperty<Framework::DateTime>> birthdayDate;
  std::shared_ptr<Framework::Rx::ReactiveTrigger> showPrivacyPolicy;
  std::shared_ptr<Framework::Rx::ReactiveTrigger> showTerms;
  std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
  std::shared_ptr<::Rx::ReactiveCommand<>> saveAgeCommand;
  std::shared_ptr<Withdraw::AgeRequestScreenPm> pm;
  Engine::ComponentHandle<AgeRequestScreenView> view;
};

}  // namespace Vornek::Quintar::UI
