#include "app/ui/wallet/BankScreenEntity.h"

#include <map>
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
  if (!opened) return entity;
  entity->view = opened;
  entity->ShowProducts();
  UiBind::Show(opened->purchaseResultView, false);
  UiBind::OnClick(opened->closeButton, [raw] { raw->closeScreenCommand->Execute(); });
  return entity;
}

void BankScreenEntity::ShowProducts() {
  auto* bank = view.Get();
  std::map<std::string, ProductView*> byId;
  for (const auto& handle : bank->productButtons) {
    auto* product = handle.Get();
    if (!product) continue;
    product->gameObject().SetActive(false);
    if (!product->productId.empty()) byId[product->productId] = product;
  }
  if (!_ctx.products) return;
  const auto& products = *_ctx.products;
  for (size_t i = 0; i < products.Count(); ++i) {
    const Shoping::ProductDataPtr product = products[i];
    if (!product) continue;
    auto it = byId.find(product->id);
    if (it == byId.end()) continue;
    ProductView& productView = *it->second;
    if (auto* button = productView.buyProductButton.Get()) {
      button->AddOnClick([this, product] { Buy(product); });
      if (_ctx.tryBuyProductCommand)
        ::Rx::AddTo(
            _ctx.tryBuyProductCommand->CanExecute().Subscribe([button = productView.buyProductButton](const bool& can) {
              if (auto* b = button.Get()) b->SetInteractable(can);
            }),
            productView.gameObject());
    }
    productView.gameObject().SetActive(true);
  }
}

// The click handler is the view's, which goes with this entity: `this` is alive here.
void BankScreenEntity::Buy(const Shoping::ProductDataPtr& product) {
  if (IsDisposed() || !_ctx.tryBuyProductCommand) return;
  if (!_ctx.tryBuyProductCommand->CanExecute().Value()) return;
  if (_ctx.showWaitingScreen && !_waiting) {
    _waiting = true;
    _ctx.showWaitingScreen->Notify();
  }
  _ctx.tryBuyProductCommand->Execute({.product = product, .source = _ctx.showScreenCtx.source});
}

// Only the overlay this bank raised is taken down: the overlay counts, and an outcome of a
// purchase begun elsewhere must not hide someone else's wait.
void BankScreenEntity::ShowResult(bool success) {
  if (std::exchange(_waiting, false) && _ctx.hideWaitingScreen) _ctx.hideWaitingScreen->Notify();
  auto* bank = view.Get();
  auto* result = bank ? bank->purchaseResultView.Get() : nullptr;
  if (!result) return;
  result->SetCtx({.purchaseSuccess = success, .closeCommand = closeScreenCommand});
  result->gameObject().SetActive(true);
}

}  // namespace Vornek::Quintar::UI
