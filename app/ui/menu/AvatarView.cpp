#include "app/ui/menu/AvatarView.h"

#include "app/ui/menu/AvatarSpriteLoad.h"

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
  // A failed avatar load is not reported: the old picture stays.
  AvatarSpriteLoad::ShowWhenLoaded(*this, &AvatarView::spriteAwaitingOperation, &AvatarView::avatarImage,
                                   KeepOperation(_ctx.spritesStorage->GetSpriteAsync(key)), /*logFailure=*/false);
}

void AvatarView::DisposePendingLoad() { AvatarSpriteLoad::DisposePending(spriteAwaitingOperation); }

void AvatarView::OnDestroyed() {
  DisposePendingLoad();
  if (compositeDisposable) compositeDisposable->Dispose();
  compositeDisposable.reset();
  _ctx = {};
  LoadingScreenAvatar::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
