/*
 * Drives the waiting overlay from show, hide and type events. The counted overlay keeps the
 * request count and the fade, while this view picks the variant that supplies the fade's timings.
 */
#include "app/ui/hub/WaitingScreenView.h"

#include "engine/GameObject.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

void WaitingScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  auto& owner = gameObject();
  if (_ctx.showScreen) ::Rx::AddTo(_ctx.showScreen->Subscribe([this] { Show(); }), owner);
  if (_ctx.hideScreen) ::Rx::AddTo(_ctx.hideScreen->Subscribe([this] { Hide(); }), owner);
  if (_ctx.setType) ::Rx::AddTo(_ctx.setType->Subscribe([this](const WaitingScreenType& t) { SetType(t); }), owner);
  // Every variant starts inactive, whatever the editor left on, before the default one is chosen
  // below.
  for (auto& [type, variant] : variants)
    if (auto* v = variant.Get()) v->gameObject().SetActive(false);
  if (auto* group = loadingScreenCanvasGroup.Get()) {
    // Starts invisible and lets input through to the screens beneath until the first Show.
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
  }
  SetType(WaitingScreenType::Default);
}

void WaitingScreenView::Show() { _overlay.Show(loadingScreenCanvasGroup.Get()); }

void WaitingScreenView::Hide() {
  Framework::CountedFadeOverlay::Timings timings;
  // The current variant sets the timings, by default 0.6 s before the fade and 0.225 s of fading;
  // without a variant the overlay's own defaults apply.
  if (auto* variant = currentVariant.Get())
    timings = {variant->BeforeFadeOutDelaySeconds(), variant->FadeAnimationDuration()};
  // The fade dies with the group, and OnDestroyed drops it unrun before this view goes.
  _overlay.Hide(loadingScreenCanvasGroup.Get(), timings, [this] { SetType(WaitingScreenType::Default); });
}

void WaitingScreenView::SetType(WaitingScreenType type) {
  Framework::SwitchOverlayVariant(variants, currentVariant, type, WaitingScreenType::Default);
}

void WaitingScreenView::OnDestroyed() {
  // The fade's completion step refers to this view: drop it unrun.
  Framework::CountedFadeOverlay::KillFade(loadingScreenCanvasGroup.Get());
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
