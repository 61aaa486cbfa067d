// The bank: a buy button for each shop product whose id a product view of the asset
// declares (the rest stay hidden; the shop's list may arrive after the bank opened). A press
// shows the waiting overlay and executes the shop's buy command with the product and the
// screen's source; the button is usable only while that command can run (one purchase at a
// time). The shop's success or failure hides the overlay and shows the result view, whose
// close button closes the bank. The purchase itself is the shop's.
#pragma once

#include <memory>
#include <string>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/monetisation/shop/ShopData.h"
#include "app/profile/data/ShowScreenCtx.h"
#include "app/ui/wallet/BankScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class BankScreenEntity : public Framework::BaseDisposable {
 public:
  using Trigger = std::shared_ptr<Framework::Rx::ReactiveTrigger>;

  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    Trigger showWaitingScreen;
    Trigger hideWaitingScreen;
    ShowScreenCtx showScreenCtx;
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<Shoping::ProductDataPtr>> products;
    std::shared_ptr<::Rx::IReactiveCommand<Shoping::PurchaseData>> tryBuyProductCommand;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> onPurchaseSuccessful;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> onPurchaseFailed;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analyticsService;  // not used by the screen
  };

  static std::shared_ptr<BankScreenEntity> Create(Ctx ctx);
  BankScreenView* View() const { return view.Get(); }

 private:
  explicit BankScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void BindProducts();
  void ShowProducts();
  Shoping::ProductDataPtr FindProduct(const std::string& id) const;
  void Buy(const std::string& productId);
  void ShowResult(bool success);

  Ctx _ctx;
  std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
  Engine::ComponentHandle<BankScreenView> view;
  bool _waiting = false;  // this bank raised the waiting overlay and has not taken it down
};

}  // namespace Vornek::Quintar::UI
