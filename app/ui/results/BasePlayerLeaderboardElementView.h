// The sticky copy of the player's own row in a scrolling room list: each frame, after the
// layout, it takes the list row's place, held inside its parent's rectangle, so the row
// follows the list in view and sticks to the top or bottom edge when it scrolls out. A
// player with several rows gets several copies; while clamped they stack in list order.
// It works on positions only (no layout rebuild).
#pragma once

#include <algorithm>
#include <cstdint>

#include "app/ui/results/DetailedParticipationLeaderboardElementView.h"
#include "app/ui/results/RoundLeaderboardElementView.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

template <class TRow>
class BasePlayerLeaderboardElementView : public Framework::BaseComponent {
 public:
  struct Ctx {
    Engine::ComponentHandle<Engine::UI::RectTransform> originalElementRectTransform;  // the list row
    int32_t siblingOffset = 0;
    int32_t elementIndex = 0;  // own rows before this one
    int32_t playerElementsCount = 0;
  };

  Engine::ComponentHandle<TRow> elementView;  // editor-set: the wrapped row

  TRow* ElementView() const { return elementView.Get(); }

  void SetCtx(Ctx ctx) {
    _ctx = ctx;
    isInitialized = true;
    auto* parent = gameObject().Parent();
    parentRectTransform = parent ? &Engine::UI::RectTransform::Of(*parent) : nullptr;
    rectTransform = &Engine::UI::RectTransform::Of(gameObject());
    originalElementRectTransform = ctx.originalElementRectTransform;
    const float scale = Engine::UI::Canvas::ScaleFactorOf(gameObject());
    if (auto* p = parentRectTransform.Get()) {
      maxYPosition = p->Position().y;
      minYPosition = maxYPosition - scale * p->Size().y + scale * rectTransform->Size().y;
    }
  }

  float MaxYPosition() const { return maxYPosition; }
  float MinYPosition() const { return minYPosition; }

 protected:
  void LateUpdate() override {
    auto* tracked = originalElementRectTransform.Get();
    auto* own = rectTransform.Get();
    if (!isInitialized || !tracked || !own) return;
    const Engine::Vector3 target = tracked->Position();
    float y = target.y;
    const bool clamped = y > maxYPosition || y < minYPosition;
    y = std::clamp(y, minYPosition, std::max(minYPosition, maxYPosition));
    if (clamped && _ctx.playerElementsCount > 1)
      gameObject().SetSiblingIndex(
          static_cast<size_t>(std::max(0, _ctx.siblingOffset + (_ctx.playerElementsCount - 1 - _ctx.elementIndex))));
    own->SetPosition({target.x, y, target.z});
  }

 private:
  Ctx _ctx;
  bool isInitialized = false;
  Engine::ComponentHandle<Engine::UI::RectTransform> rectTransform;
  Engine::ComponentHandle<Engine::UI::RectTransform> parentRectTransform;
  Engine::ComponentHandle<Engine::UI::RectTransform> originalElementRectTransform;
  float maxYPosition = 0;
  float minYPosition = 0;
};

// The waiting screen's sticky row.
class PlayerParticipationLeaderboardElementView
    : public BasePlayerLeaderboardElementView<DetailedParticipationLeaderboardElementView> {};
// The room leaderboard's sticky row.
class PlayerRoundLeaderboardElementView : public BasePlayerLeaderboardElementView<RoundLeaderboardElementView> {};

}  // namespace Vornek::Quintar::UI
