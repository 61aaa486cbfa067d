// The bank: one product view per token package the asset offers (each names the shop
// product it sells), the purchase result view and a close button. The entity decides which
// product views show; labels and prices are the asset's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

// One token package of the bank, set in the asset.
class ProductView : public Engine::Component {
 public:
  Engine::ComponentHandle<Engine::UI::Text> titleText;
  std::string productId;
  Engine::ComponentHandle<Engine::UI::Button> buyProductButton;
};

// The outcome of a purchase: the success or the failure pane; its close button closes the bank.
class PurchaseResultView : public Framework::BaseComponent {
 public:
  struct Ctx {
    bool purchaseSuccess = false;
    std::shared_ptr<::Rx::ReactiveCommand<>> closeCommand;
  };

  // Editor-set.
  Engine::GameObjectHandle successRoot;
  Engine::GameObjectHandle failedRoot;
  Engine::ComponentHandle<Engine::UI::Button> closeButton;

  // May be called again (a second outcome); the close button is bound once.
  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
  bool _bound = false;
};

class BankScreenView : public Framework::BaseComponent {
 public:
  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> closeButton;
  Engine::ComponentHandle<PurchaseResultView> purchaseResultView;
  std::vector<Engine::ComponentHandle<ProductView>> productButtons;
};

}  // namespace Vornek::Quintar::UI
