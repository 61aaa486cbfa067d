// The sticky copy of the player's row in a league list: each frame, after the layout, it
// takes the list row's place held inside the viewport area it moves in, so the player's row
// stays in view at the top or bottom edge. PlayerMedalsLeaderboardElementView is the medals
// league's.
#pragma once

#include <algorithm>

#include "app/ui/leagues/LeaderboardElementView.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

template <class TRow>
class LeagueStickyRowView : public Framework::BaseComponent {
 public:
  struct Ctx {
    Engine::ComponentHandle<TRow> originalLeaderboardElementView;  // the list row
    Engine::ComponentHandle<Engine::UI::RectTransform> outerContainer;  // the area it moves in
  };

  Engine::ComponentHandle<TRow> leaderboardElementView;  // editor-set: the wrapped row

  void SetCtx(const Ctx& ctx) {
    isInit = true;
    if (auto* original = ctx.originalLeaderboardElementView.Get())
      originalElementRectTransform = &Engine::UI::RectTransform::Of(original->gameObject());
    rectTransform = &Engine::UI::RectTransform::Of(gameObject());
    canvas = Engine::UI::Canvas::Of(gameObject());
    const float scale = Engine::UI::Canvas::ScaleFactorOf(gameObject());
    if (auto* outer = ctx.outerContainer.Get()) {
      maxYPosition = outer->Position().y;
      minYPosition = maxYPosition - outer->Size().y * scale + rectTransform->Size().y * scale;
    }
  }

 protected:
  void LateUpdate() override {
    auto* tracked = originalElementRectTransform.Get();
    auto* own = rectTransform.Get();
    if (!isInit || !tracked || !own) return;
    const auto target = tracked->Position();
    own->SetPosition({target.x, std::clamp(target.y, minYPosition, std::max(minYPosition, maxYPosition)), target.z});
  }

 private:
  bool isInit = false;
  Engine::ComponentHandle<Engine::UI::RectTransform> rectTransform;
  Engine::ComponentHandle<Engine::UI::RectTransform> originalElementRectTransform;
  Engine::ComponentHandle<Engine::UI::Canvas> canvas;
  float maxYPosition = 0;
  float minYPosition = 0;
};

class PlayerLeaderboardElementView : public LeagueStickyRowView<LeaderboardElementView> {};
class PlayerMedalsLeaderboardElementView : public LeagueStickyRowView<MedalsLeaderboardElementView> {};

}  // namespace Vornek::Quintar::UI
