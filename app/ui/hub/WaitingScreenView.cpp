#include "app/ui/hub/WaitingScreenView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

void WaitingScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  auto& owner = gameObject();
  if (_ctx.showScreen) ::Rx::AddTo(_ctx.showScreen->Subscribe([this] { Show(); }), owner);
  if (_ctx.hideScreen) ::Rx::AddTo(_ctx.hideScreen->Subscribe([this] { Hide(); }), owner);
  if (_ctx.setType) ::Rx::AddTo(_ctx.setType->Subscribe([this](const WaitingScreenType& t) { SetType(t); }), owner);
  for (auto& [type, variant] : variants)
    if (auto* v = variant.Get()) v->gameObject().SetActive(false);
  if (auto* group = loadingScreenCanvasGroup.Get()) {
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
  }
  SetType(WaitingScreenType::Default);
}

void WaitingScreenView::Show() {
  if (++requestCounter <= 0) return;
  if (displayState) return;
  displayState = true;
  auto* group = loadingScreenCanvasGroup.Get();
  if (!group) return;
  Engine::Tween::Kill(group, true);
  group->SetBlocksRaycasts(true);
  group->SetInteractable(true);
  group->SetAlpha(1);
  lastShowTime = Engine::Time::RealtimeSinceStartup();
}

void WaitingScreenView::Hide() {
  int old = requestCounter--;
  if (old > 1) return;
  requestCounter = 0;
  if (!displayState) return;
  displayState = false;
  auto* variant = currentVariant.Get();
  double minimum = variant ? variant->BeforeFadeOutDelaySeconds() : 0;
  double duration = variant ? variant->FadeAnimationDuration() : 0;
  double delay = std::max(0.0, minimum - (Engine::Time::RealtimeSinceStartup() - lastShowTime));
  auto* group = loadingScreenCanvasGroup.Get();
  if (!group) return;
  Engine::Tween::Kill(group, true);
  Engine::ComponentHandle<Engine::UI::CanvasGroup> groupHandle = group;
  Engine::Tween::Fade(*group, 0, duration).SetDelay(delay).SetUnscaled().OnComplete([this, groupHandle] {
    if (auto* g = groupHandle.Get()) {
      g->SetInteractable(false);
      g->SetBlocksRaycasts(false);
    }
    SetType(WaitingScreenType::Default);
  });
}

void WaitingScreenView::SetType(WaitingScreenType type) {
  if (auto* current = currentVariant.Get()) current->gameObject().SetActive(false);
  auto it = variants.find(type);
  if (it == variants.end() || !it->second) it = variants.find(WaitingScreenType::Default);
  currentVariant = it == variants.end() ? Engine::ComponentHandle<WaitingScreenVariantView>() : it->second;
  if (auto* next = currentVariant.Get()) next->gameObject().SetActive(true);
}

void WaitingScreenView::OnDestroyed() {
  // The fade's completion step refers to this view: drop it unrun.
  if (auto* group = loadingScreenCanvasGroup.Get()) Engine::Tween::Kill(group, false);
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
