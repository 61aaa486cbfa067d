/*
 * Sets the amount text, then starts a move and two fades of the same length, animationTime, and
 * leaves the clean-up to the move's completion.
 */
#include "app/ui/tournaments/TournamentTabMedalsVfxView.h"

#include "engine/GameObject.h"
#include "engine/transform/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/text/Formatter.h"

namespace Vornek::Quintar::UI {

void TournamentTabMedalsVfxView::SetCtx(uint32_t amount) {
  if (auto* text = amountText.Get()) text->SetText(Framework::Text::Formatter::Format("+{0}", amount));
  auto& transform = Engine::Transform::Of(gameObject());
  // The callback runs after the animation, when the object may already be gone; the handle then
  // yields null and the callback does nothing, where a captured pointer would dangle.
  Engine::GameObjectHandle object = gameObject().Handle();
  Engine::Tween::Move(transform, transform.Position() + Engine::Vector3{0, moveDistance, 0}, animationTime)
      .SetEase(moveEase)
      .OnComplete([object] {
        if (auto* o = object.Get()) {
          o->SetActive(false);
          Engine::Destroy(o);
        }
      });
  if (auto* text = amountText.Get()) Engine::Tween::Fade(*text, 0, animationTime).SetEase(fadeEase);
  if (auto* icon = image.Get()) Engine::Tween::Fade(*icon, 0, animationTime).SetEase(fadeEase);
}

}  // namespace Vornek::Quintar::UI
