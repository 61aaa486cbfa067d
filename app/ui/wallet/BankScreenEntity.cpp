/*
 * Connects the shop's product list, buy command and purchase outcomes to the bank's view. A click
 * runs through Buy, which raises the waiting overlay and executes the command; the outcome returns
 * through ShowResult, which lowers the overlay and shows the result. Products are looked up by id
 * at each use, so the view's buttons stay bound while the list changes. The _waiting flag pairs
 * each raised overlay with one hide.
 */
#include "app/ui/wallet/BankScreenEntity.h"

#include <string>
#include <utility>

#include "app/ui/theme/UiBind.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<BankScreenEntity> BankScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<BankScreenEntity>(new BankScreenEntity(std::move(ctx)));
  auto* raw = entity.get();
  auto& c = entity->_ctx;
  entity->closeScreenCommand = entity->AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  if (c.onPurchaseSuccessful) entity->AddUnsafe(c.onPurchaseSuccessful->Subscribe([raw] { raw->ShowResult(true); }));
  if (c.onPurchaseFailed) entity->AddUnsafe(c.onPurchaseFailed->Subscribe([raw] { raw->ShowResult(false); }));
  entity->AddUnsafe(entity->closeScreenCommand->Subscribe([raw](const ::Rx::Unit&) { raw->Dispose(); }));

  auto* parent = c.uiRoot.Get();
  auto* opened = parent ? entity->AttachComponent(c.viewAsset.Instantiate<BankScreenView>(*parent)) : nullptr;
  // Without a root or a view the entity is still returned, with its outcome subscriptions in
  // place; View() then gives null.
  if (!opened) return entity;
  entity->view = opened;
  // The view handle has to be set before this call, because BindProducts dereferences it without a
  // check.
  entity->BindProducts();
  UiBind::Show(opened->purchaseResultView, false);
  UiBind::OnClick(opened->closeButton, [raw] { raw->closeScreenCommand->Execute(); });
  return entity;
}

// Each package's button is bound once; which packages show follows the shop's list, so a
// list that arrives after the bank opened still fills it.
void BankScreenEntity::BindProducts() {
  for (const auto& handle : view->productButtons) {
    auto* productView = handle.Get();
    if (!productView) continue;
    productView->gameObject().SetActive(false);
    auto* button = productView->buyProductButton.Get();
    // A product view without an id or a button has nothing to sell, so it stays hidden and
    // unbound.
    if (productView->productId.empty() || !button) continue;
    button->AddOnClick([this, id = productView->productId] { Buy(id); });
    // The button follows the command's CanExecute state. The handler captures a handle instead of
    // a pointer and looks the button up again at each change.
    if (_ctx.tryBuyProductCommand)
      ::Rx::AddTo(
          _ctx.tryBuyProductCommand->CanExecute().Subscribe([button = productView->buyProductButton](const bool& can) {
            if (auto* b = button.Get()) b->SetInteractable(can);
          }),
          productView->gameObject());
  }
  // The first call covers products already in the list; the subscription below covers later
  // changes in its count.
  ShowProducts();
  if (_ctx.products)
    AddUnsafe(_ctx.products->ObserveCountChanged()->Subscribe([this](const size_t&) { ShowProducts(); }));
}

void BankScreenEntity::ShowProducts() {
  auto* bank = view.Get();
  if (!bank || IsDisposed()) return;
  for (const auto& handle : bank->productButtons)
    if (auto* productView = handle.Get())
      productView->gameObject().SetActive(!productView->productId.empty() && productView->buyProductButton.Get() &&
                                          FindProduct(productView->productId));
}

Shoping::ProductDataPtr BankScreenEntity::FindProduct(const std::string& id) const {
  if (!_ctx.products) return nullptr;
  const auto& products = *_ctx.products;
  // Null entries are skipped, and with duplicate ids the first match wins.
  for (size_t i = 0; i < products.Count(); ++i)
    if (products[i] && products[i]->id == id) return products[i];
  return nullptr;
}

// The click handler is the view's, which goes with this entity: `this` is alive here.
void BankScreenEntity::Buy(const std::string& productId) {
  // The list may have changed since the button was shown, so the product is looked up again at the
  // click.
  const auto product = FindProduct(productId);
  if (IsDisposed() || !product || !_ctx.tryBuyProductCommand) return;
  // Checked before the overlay goes up, so a command that cannot run does not leave the player
  // waiting for an outcome.
  if (!_ctx.tryBuyProductCommand->CanExecute().Value()) return;
  if (_ctx.showWaitingScreen && !_waiting) {
    // Set before the command executes, so an outcome reported during Execute already finds the
    // flag and takes the overlay down.
    _waiting = true;
    _ctx.showWaitingScreen->Notify();
  }
  _ctx.tryBuyProductCommand->Execute({.product = product, .source = _ctx.showScreenCtx.source});
}

// Only the overlay this bank raised is taken down: the overlay counts, and an outcome of a
// purchase begun elsewhere must not hide someone else's wait.
void BankScreenEntity::ShowResult(bool success) {
  // The flag is cleared as it is read, so a second outcome does not lower the overlay twice. This
  // happens even when there is no view to show the result.
  if (std::exchange(_waiting, false) && _ctx.hideWaitingScreen) _ctx.hideWaitingScreen->Notify();
  auto* bank = view.Get();
  auto* result = bank ? bank->purchaseResultView.Get() : nullptr;
  if (!result) return;
  // The pane is chosen before the result becomes visible. Its close button gets the bank's own
  // close command, so it disposes the whole bank.
  result->SetCtx({.purchaseSuccess = success, .closeCommand = closeScreenCommand});
  result->gameObject().SetActive(true);
}

}  // namespace Vornek::Quintar::UI
