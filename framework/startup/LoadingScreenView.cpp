#include "framework/startup/LoadingScreenView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Debug.h"
#include "rx/AddTo.h"
#include "rx/Operators.h"

namespace Vornek::Framework {

void LoadingScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  auto& owner = gameObject();
  if (_ctx.showScreen) ::Rx::AddTo(_ctx.showScreen->Subscribe([this] { Show(); }), owner);
  if (_ctx.hideScreen) ::Rx::AddTo(_ctx.hideScreen->Subscribe([this] { Hide(); }), owner);
  if (_ctx.spritesStorage)
    ::Rx::AddTo(_ctx.spritesStorage->Skip(1)->Subscribe(
                    [this](const std::shared_ptr<Quintar::RemoteSpritesStorage>& s) { OnSpritesStorage(s); }),
                owner);
  if (_ctx.setType)
    ::Rx::AddTo(_ctx.setType->Subscribe([this](const LoadingScreenType& type) { SetType(type); }), owner);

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

void LoadingScreenView::CompleteCanvasGroupAnimations() {
  if (auto* group = loadingScreenCanvasGroup.Get()) Engine::Tween::Kill(group, true);
}

void LoadingScreenView::Show() {
  if (++_requestCounter < 1) return;
  if (_displayState) return;
  _displayState = true;
  // A fade-out still running finishes at once, completion step included.
  CompleteCanvasGroupAnimations();
  if (auto* group = loadingScreenCanvasGroup.Get()) {
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
    group->SetAlpha(1);
  }
  _lastShowTime = Engine::Time::RealtimeSinceStartup();
}

void LoadingScreenView::Hide() {
  if (--_requestCounter > 0) return;
  _requestCounter = 0;
  if (!_displayState) return;
  _displayState = false;
  auto* variant = _currentVairant.Get();
  double minimum = variant ? variant->BeforeFadeOutDelaySeconds() : 0;
  double duration = variant ? variant->FadeAnimationDuration() : 0;
  double delay = std::max(0.0, minimum - (Engine::Time::RealtimeSinceStartup() - _lastShowTime));
  CompleteCanvasGroupAnimations();
  auto* group = loadingScreenCanvasGroup.Get();
  if (!group) return;
  Engine::ComponentHandle<Engine::UI::CanvasGroup> groupHandle = group;
  Engine::Tween::Fade(*group, 0, duration).SetDelay(delay).SetUnscaled().OnComplete([this, groupHandle] {
    // The tween dies with the group, and the group lives below this view.
    if (auto* g = groupHandle.Get()) {
      g->SetInteractable(false);
      g->SetBlocksRaycasts(false);
    }
    SetType(LoadingScreenType::Default);
  });
}

void LoadingScreenView::SetType(LoadingScreenType type) {
  if (auto* current = _currentVairant.Get()) current->gameObject().SetActive(false);
  auto it = variants.find(type);
  if (it == variants.end() || !it->second) it = variants.find(LoadingScreenType::Default);
  _currentVairant = it == variants.end() ? Engine::ComponentHandle<LoadingScreenVariantView>() : it->second;
  if (auto* next = _currentVairant.Get()) next->gameObject().SetActive(true);
}

void LoadingScreenView::OnSpritesStorage(const std::shared_ptr<Quintar::RemoteSpritesStorage>& storage) {
  for (auto& handle : avatarViews)
    if (auto* avatar = handle.Get()) avatar->BindAvatar(storage, _ctx.avatarId);
}

void LoadingScreenView::OnDestroyed() {
  // The fade's completion step refers to this view: drop it unrun.
  if (auto* group = loadingScreenCanvasGroup.Get()) Engine::Tween::Kill(group, false);
}

}  // namespace Vornek::Framework
