// The no-money pop-up a tournament entry opens when the balance is short: its bank button
// opens the bank with the same source and closes this pop-up; its close button only closes.
#pragma once

#include <memory>

#include "app/profile/data/ShowScreenCtx.h"
#include "app/ui/wallet/NoMoneyScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class NoMoneyScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    ShowScreenCtx showScreenCtx;
    std::shared_ptr<::Rx::IReactiveCommand<ShowScreenCtx>> showShopScreenCommand;
  };

  static std::shared_ptr<NoMoneyScreenEntity> Create(Ctx ctx);
  NoMoneyScreenView* View() const { return view.Get(); }

 private:
  explicit NoMoneyScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}

  Ctx _ctx;
  Engine::ComponentHandle<NoMoneyScreenView> view;
};

}  // namespace Vornek::Quintar::UI
