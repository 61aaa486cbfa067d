// The withdraw screen's sub-screen entities: each opens its view under the root it is given
// with its Ctx (less the asset and the root) and goes with its owner; the owner closes it.
#pragma once

#include <memory>

#include "app/ui/wallet/WithdrawSubscreenViews.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class PayPalEmailScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    CloseCommandPtr closeScreenCommand;
    TextPropertyPtr email;
  };
  static std::shared_ptr<PayPalEmailScreenEntity> Create(Ctx ctx);
  PayPalEmailScreenView* View() const { return view.Get(); }

 private:
  PayPalEmailScreenEntity() = default;
  Engine::ComponentHandle<PayPalEmailScreenView> view;
};

class PrimaryAddressScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    CloseCommandPtr closeScreenCommand;
    TextPropertyPtr firstName, lastName, streetAddress1, streetAddress2, country, city, state, postalCode;
  };
  static std::shared_ptr<PrimaryAddressScreenEntity> Create(Ctx ctx);
  PrimaryAddressScreenView* View() const { return view.Get(); }

 private:
  PrimaryAddressScreenEntity() = default;
  Engine::ComponentHandle<PrimaryAddressScreenView> view;
};

class WithdrawResultScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    CloseCommandPtr closeScreenCommand;
    bool withdrawSuccess = false;  // not shown: the screen opens only on success
  };
  static std::shared_ptr<WithdrawResultScreenEntity> Create(Ctx ctx);
  WithdrawResultScreenView* View() const { return view.Get(); }

 private:
  WithdrawResultScreenEntity() = default;
  Engine::ComponentHandle<WithdrawResultScreenView> view;
};

}  // namespace Vornek::Quintar::UI
