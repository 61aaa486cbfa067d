/*
 * Registers one factory per wallet screen in the hub's set. Each factory receives the hub when it
 * is called and reads the templates and the hub's own state then, while the shop and withdraw
 * services are copied into the lambdas at registration. The bank, no-money, withdraw, no-ads and
 * multiple-ads factories return null if the hub has no content storage; the two pop-ups that take
 * a callback are created even then.
 */
#include "app/ui/wallet/WalletScreens.h"

#include "app/ui/wallet/AdsPopupScreenEntity.h"
#include "app/ui/wallet/BankScreenEntity.h"
#include "app/ui/wallet/MultipleAdShowScreenEntity.h"
#include "app/ui/wallet/NoAdsScreenEntity.h"
#include "app/ui/wallet/NoMoneyScreenEntity.h"
#include "app/ui/wallet/WithdrawScreenEntity.h"

namespace Vornek::Quintar::UI::WalletScreens {

namespace {

using Hub = ApplicationScreensEntity;
using Root = Engine::GameObjectHandle;

// Null means that the hub has no content storage. The pointer refers to the storage's own views,
// so the factories use it within one call and do not keep it.
const ScreenViewsContent* Views(const Hub& hub) {
  const auto& storage = hub.GetCtx().contentStorage;
  return storage ? &storage->UIViews() : nullptr;
}

}  // namespace

void AddTo(ApplicationScreensEntity::ScreenFactories& screens, Services services) {
  // The copy of `services` shares ownership of the product list, the commands and the triggers for
  // as long as this factory exists, so the caller may drop its own `Services`.
  screens.bank = [services](Hub& hub, Root root, const ShowScreenCtx& screen) -> Hub::ScreenPtr {
    const auto* views = Views(hub);
    if (!views) return nullptr;
    return BankScreenEntity::Create({
        .viewAsset = views->bankScreenView,
        .uiRoot = root,
        .showWaitingScreen = hub.GetMembers().showWaitingScreen,
        .hideWaitingScreen = hub.GetMembers().hideWaitingScreen,
        .showScreenCtx = screen,
        .products = services.products,
        .tryBuyProductCommand = services.tryBuyProductCommand,
        .onPurchaseSuccessful = services.onBuyProductSuccess,
        .onPurchaseFailed = services.onBuyProductFailed,
        .analyticsService = hub.GetCtx().analytics,
    });
  };
  // No services are captured: the bank command comes from the hub's members and is read when the
  // pop-up is created, not when the factory is registered.
  screens.noMoney = [](Hub& hub, Root root, const ShowScreenCtx& screen) -> Hub::ScreenPtr {
    const auto* views = Views(hub);
    if (!views) return nullptr;
    return NoMoneyScreenEntity::Create(
        {views->noMoneyScreenView, root, screen, hub.GetMembers().showBankScreenCommand});
  };
  screens.withdraw = [services](Hub& hub, Root root) -> Hub::ScreenPtr {
    const auto* views = Views(hub);
    if (!views) return nullptr;
    const auto& c = hub.GetCtx();
    return WithdrawScreenEntity::Create({
        .viewAsset = views->withdrawScreenView,
        .uiRoot = root,
        .playerTokens = c.profileData.tokens,
        .notificationsDisabled = c.profileData.notificationsDisabled,
        .getWithdrawalAvailableItems = services.getWithdrawalAvailableItems,
        .withdrawEvent = services.withdrawEvent,
        .ageConfirmed = c.profileData.ageConfirmed,
        .keyValueStorage = c.localKeyValueStorage,
    });
  };
  screens.noAds = [](Hub& hub, Root root) -> Hub::ScreenPtr {
    const auto* views = Views(hub);
    return views ? NoAdsScreenEntity::Create(views->noAdsScreenView, root) : nullptr;
  };
  screens.multipleAds = [](Hub& hub, Root root) -> Hub::ScreenPtr {
    const auto* views = Views(hub);
    if (!views) return nullptr;
    const auto& c = hub.GetCtx();
    return MultipleAdShowScreenEntity::Create({views->multipleAdShowScreenView, root, c.multipleAdsShowScreenData,
                                               c.closeMultipleAdsShowScreenCommand,
                                               c.manuallyCloseMultipleAdsShowScreenCommand});
  };
  screens.noAdsTryAgain = [](Hub& hub, Root root, Hub::AdsPopupCallback callback) -> Hub::ScreenPtr {
    const auto* views = Views(hub);
    // Without storage the template is empty, but the entity is still made and receives the
    // callback, unlike the factories above that give up with null.
    Framework::ViewTemplate asset = views ? views->noAdsTryAgainScreenView : Framework::ViewTemplate{};
    return AdsPopupScreenEntity::Create({asset, root, std::move(callback)});
  };
  screens.adsWarning = [](Hub& hub, Root root, Hub::AdsPopupCallback callback) -> Hub::ScreenPtr {
    const auto* views = Views(hub);
    Framework::ViewTemplate asset = views ? views->adsWarningScreenView : Framework::ViewTemplate{};
    return AdsPopupScreenEntity::Create({asset, root, std::move(callback)});
  };
}

}  // namespace Vornek::Quintar::UI::WalletScreens
