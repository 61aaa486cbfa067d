/*
 * Binds the overlay to the root's triggers and keeps one variant active at a time. Show and hide
 * requests go to _overlay, which counts them; the current variant supplies the fade timings. When
 * a fade completes, the look returns to Default, so a type set for one wait does not carry over to
 * the next.
 */
#include "framework/startup/LoadingScreenView.h"

#include "engine/GameObject.h"
#include "framework/core/Debug.h"
#include "rx/AddTo.h"
#include "rx/Operators.h"

namespace Vornek::Framework {

void LoadingScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  auto& owner = gameObject();
  if (_ctx.showScreen) ::Rx::AddTo(_ctx.showScreen->Subscribe([this] { Show(); }), owner);
  if (_ctx.hideScreen) ::Rx::AddTo(_ctx.hideScreen->Subscribe([this] { Hide(); }), owner);
  // Skip(1) passes over the property's first value, the still empty store, so avatars are bound
  // when a store is set later.
  if (_ctx.spritesStorage)
    ::Rx::AddTo(_ctx.spritesStorage->Skip(1)->Subscribe(
                    [this](const std::shared_ptr<Quintar::RemoteSpritesStorage>& s) { OnSpritesStorage(s); }),
                owner);
  if (_ctx.setType)
    ::Rx::AddTo(_ctx.setType->Subscribe([this](const LoadingScreenType& type) { SetType(type); }), owner);

  // All variants go dark first, whatever the scene had active, so that only Default shows
  // afterwards.
  for (auto& [type, variant] : variants)
    if (auto* v = variant.Get()) v->gameObject().SetActive(false);
  auto def = variants.find(LoadingScreenType::Default);
  if (def == variants.end() || !def->second) {
    Debug::LogError("LoadingScreenView has no Default variant.");
    return;
  }
  _currentVairant = def->second;
  _currentVairant->gameObject().SetActive(true);
}

void LoadingScreenView::Show() { _overlay.Show(loadingScreenCanvasGroup.Get()); }

void LoadingScreenView::Hide() {
  // Without a live variant the overlay gets the default Timings.
  CountedFadeOverlay::Timings timings;
  if (auto* variant = _currentVairant.Get())
    timings = {variant->BeforeFadeOutDelaySeconds(), variant->FadeAnimationDuration()};
  // The fade dies with the group, and OnDestroyed drops it unrun before this view goes.
  _overlay.Hide(loadingScreenCanvasGroup.Get(), timings, [this] { SetType(LoadingScreenType::Default); });
}

void LoadingScreenView::SetType(LoadingScreenType type) {
  SwitchOverlayVariant(variants, _currentVairant, type, LoadingScreenType::Default);
}

void LoadingScreenView::OnSpritesStorage(const std::shared_ptr<Quintar::RemoteSpritesStorage>& storage) {
  for (auto& handle : avatarViews)
    if (auto* avatar = handle.Get()) avatar->BindAvatar(storage, _ctx.avatarId);
}

void LoadingScreenView::OnDestroyed() {
  // The fade's completion step refers to this view: drop it unrun.
  CountedFadeOverlay::KillFade(loadingScreenCanvasGroup.Get());
}

}  // namespace Vornek::Framework
