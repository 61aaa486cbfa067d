/*
 * Leads one of two sources to the start trigger: the view's click, or a one-off subscription to
 * the next frame.
 */
#include "app/games/host/ui/GameStartScreenEntity.h"

#include "rx/Timers.h"

namespace Vornek::Quintar::Games {

std::shared_ptr<GameStartScreenEntity> GameStartScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<GameStartScreenEntity>(new GameStartScreenEntity(std::move(ctx)));
  std::weak_ptr<Framework::Rx::ReactiveTrigger> start = entity->_ctx.startGameTrigger;
  if (auto* view = entity->_ctx.gameStartScreenView.Get()) {
    view->SetCtx({[start] {
                    if (auto trigger = start.lock()) trigger->Notify();
                  },
                  entity->_ctx.callHaptic});
    return entity;
  }
  std::weak_ptr<UI::CallHapticEvent> haptic = entity->_ctx.callHaptic;
  // Waiting a frame lets Create return before the trigger fires. The entity owns the subscription,
  // so disposing it within that frame cancels the start.
  entity->AddUnsafe(::Rx::Observable::NextFrame()->Subscribe([start, haptic](const ::Rx::Unit&) {
    if (auto callHaptic = haptic.lock()) callHaptic->Notify(Haptics::HapticTypes::LIGHT_IMPACT);
    if (auto trigger = start.lock()) trigger->Notify();
  }));
  return entity;
}

}  // namespace Vornek::Quintar::Games
