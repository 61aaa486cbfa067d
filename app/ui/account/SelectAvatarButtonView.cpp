/*
 * Links one avatar key to a selection shared between buttons, and loads that key's picture. A
 * click only writes the shared property; the frames follow from each button's own subscription, so
 * choosing B over A hides A's frame without the buttons knowing each other.
 */
#include "app/ui/account/SelectAvatarButtonView.h"

#include "app/ui/account/AccountViewParts.h"
#include "app/ui/menu/AvatarSpriteLoad.h"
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
  // Runs before the storage check, so an earlier load is dropped even when no new one can start.
  DisposePendingLoad();
  if (!_ctx.spritesStorage) return;
  // A failed load is logged; the picture stays as it was.
  AvatarSpriteLoad::ShowWhenLoaded(*this, &SelectAvatarButtonView::spriteAwaitingOperation,
                                   &SelectAvatarButtonView::avatarImage,
                                   KeepOperation(_ctx.spritesStorage->GetSpriteAsync(key)), /*logFailure=*/true);
}

void SelectAvatarButtonView::DisposePendingLoad() { AvatarSpriteLoad::DisposePending(spriteAwaitingOperation); }

void SelectAvatarButtonView::OnDestroyed() {
  DisposePendingLoad();
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
