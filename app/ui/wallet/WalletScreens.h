// Fills the screen hub's factories of the wallet's screens: the bank, the no-money pop-up,
// the ad pop-ups and the withdraw screen. What the hub does not hold itself (the shop's
// products and buy command, the withdraw operations) comes from the session's parts.
//
//   UI::WalletScreens::AddTo(hub.screens, {.products = members.products, ...});
#pragma once

#include <memory>

#include "app/monetisation/shop/ShopData.h"
#include "app/ui/hub/screens/ApplicationScreensEntity.h"
#include "app/ui/wallet/WithdrawScreenView.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI::WalletScreens {

struct Services {
  std::shared_ptr<::Rx::IReadOnlyReactiveCollection<Shoping::ProductDataPtr>> products;
  std::shared_ptr<::Rx::IReactiveCommand<Shoping::PurchaseData>> tryBuyProductCommand;
  std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> onBuyProductSuccess;
  std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> onBuyProductFailed;
  std::shared_ptr<WithdrawScreenView::AvailableItemsEvent> getWithdrawalAvailableItems;
  std::shared_ptr<WithdrawScreenView::WithdrawEvent> withdrawEvent;
};

void AddTo(ApplicationScreensEntity::ScreenFactories& screens, Services services);

}  // namespace Vornek::Quintar::UI::WalletScreens
