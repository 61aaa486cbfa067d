#include "app/ui/menu/AvatarView.h"

namespace Vornek::Quintar::UI {

void AvatarView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (compositeDisposable) compositeDisposable->Dispose();
  compositeDisposable = std::make_shared<::Rx::CompositeDisposable>();
  if (!_ctx.avatarImage) return;
  // The subscription is owned by this view and ended in OnDestroyed.
  compositeDisposable->Add(_ctx.avatarImage->Subscribe([this](const std::string& key) { ShowKey(key); }));
}

void AvatarView::ShowKey(const std::string& key) {
  DisposePendingLoad();
  if (!_ctx.spritesStorage) return;
  auto operation = KeepOperation(_ctx.spritesStorage->GetSpriteAsync(key));
  if (!operation) return;
  spriteAwaitingOperation = operation;
  Engine::ComponentHandle<AvatarView> self = this;
  std::weak_ptr<Framework::Async::IAwaiter<SpritePtr>> weakOperation = operation;
  operation->OnCompleted(Framework::Async::Continuation(std::function<void()>([self, weakOperation] {
    auto* view = self.Get();
    auto done = weakOperation.lock();
    if (!view || !done || view->spriteAwaitingOperation != done) return;
    view->spriteAwaitingOperation = nullptr;
    try {
      auto sprite = done->GetResult();
      if (auto* image = view->avatarImage.Get()) image->SetSprite(sprite ? sprite->name : std::string());
    } catch (...) {
      // A failed avatar load is not reported: the old picture stays.
    }
  })));
}

void AvatarView::DisposePendingLoad() {
  auto pending = std::move(spriteAwaitingOperation);
  spriteAwaitingOperation = nullptr;
  if (auto disposable = std::dynamic_pointer_cast<::Rx::IDisposable>(pending)) disposable->Dispose();
}

void AvatarView::OnDestroyed() {
  DisposePendingLoad();
  if (compositeDisposable) compositeDisposable->Dispose();
  compositeDisposable.reset();
  _ctx = {};
  LoadingScreenAvatar::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
