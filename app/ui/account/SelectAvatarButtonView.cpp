#include "app/ui/account/SelectAvatarButtonView.h"

#include "app/ui/account/AccountViewParts.h"
#include "framework/core/Continuation.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

void SelectAvatarButtonView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (_ctx.newAvatarImage)
    ::Rx::AddTo(_ctx.newAvatarImage->Subscribe([this](const std::string& chosen) {
      AccountViewParts::SetShown(selectedFrame, chosen == _ctx.avatarImage);
    }),
                *this);
  AccountViewParts::OnClick(button, [this] {
    if (_ctx.newAvatarImage) _ctx.newAvatarImage->SetValue(_ctx.avatarImage);
  });
  SetAvatarImage(_ctx.avatarImage);
}

void SelectAvatarButtonView::SetAvatarImage(const std::string& key) {
  DisposePendingLoad();
  if (!_ctx.spritesStorage) return;
  auto operation = KeepOperation(_ctx.spritesStorage->GetSpriteAsync(key));
  if (!operation) return;
  spriteAwaitingOperation = operation;
  Engine::ComponentHandle<SelectAvatarButtonView> self = this;
  std::weak_ptr<Framework::Async::IAwaiter<SpritePtr>> weakOperation = operation;
  operation->OnCompleted(Framework::Async::Continuation(std::function<void()>([self, weakOperation] {
    auto* view = self.Get();
    auto done = weakOperation.lock();
    if (!view || !done || view->spriteAwaitingOperation != done) return;
    view->spriteAwaitingOperation = nullptr;
    try {
      auto sprite = done->GetResult();
      if (auto* image = view->avatarImage.Get()) image->SetSprite(sprite ? sprite->name : std::string());
    } catch (const std::exception& error) {
      // The picture stays as it was.
      ::Debug::LogException(error);
    }
  })));
}

void SelectAvatarButtonView::DisposePendingLoad() {
  auto pending = std::move(spriteAwaitingOperation);
  spriteAwaitingOperation = nullptr;
  if (auto disposable = std::dynamic_pointer_cast<::Rx::IDisposable>(pending)) disposable->Dispose();
}

void SelectAvatarButtonView::OnDestroyed() {
  DisposePendingLoad();
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
