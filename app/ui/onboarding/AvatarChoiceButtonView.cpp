/*
 * Links the buttons of a choice through the shared selectedAvatarKey: a press only writes the key
 * there, and each button sets its own frame from the subscription, so the previous choice loses
 * its frame without the buttons knowing each other.
 */
#include "app/ui/onboarding/AvatarChoiceButtonView.h"

#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

void AvatarChoiceButtonView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  // The avatar view takes an observable key, so the fixed key is wrapped in a property of its own.
  _ownKey = std::make_shared<::Rx::ReactiveProperty<std::string>>(_ctx.avatarKey);
  if (auto* avatar = avatarView.Get()) avatar->SetCtx({_ctx.spritesStorage, _ownKey});
  if (_ctx.selectedAvatarKey)
    ::Rx::AddTo(_ctx.selectedAvatarKey->Subscribe([this](const std::string& selected) {
      if (auto* frame = selectionFrame.Get()) frame->SetActive(selected == _ctx.avatarKey);
    }),
                *this);
  if (auto* b = button.Get())
    b->AddOnClick([this] {
      if (_ctx.selectedAvatarKey) _ctx.selectedAvatarKey->SetValue(_ctx.avatarKey);
    });
}

void AvatarChoiceButtonView::OnDestroyed() {
  _ctx = {};
  _ownKey = nullptr;
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
