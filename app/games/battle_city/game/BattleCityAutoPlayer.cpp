/*
 * Turns one decision of AutoPilot into pointer events, so a move goes through the same buttons and
 * pad a finger would use. Move tries the start screen's buttons first and turns to the pad only
 * when neither took a click. The drag it starts stays held until a later call that reaches the pad
 * releases it.
 */
#include "app/games/battle_city/game/BattleCityAutoPlayer.h"

#include "app/games/battle_city/core/AutoPilot.h"
#include "app/games/host/EngineCoreAdapters.h"
#include "engine/Random.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Vornek::Quintar::BattleCity::BattleCityAutoPlayer {
namespace {

bool Press(const Engine::ComponentHandle<Engine::UI::Button>& handle) {
  auto* button = handle.Get();
  return button && button->gameObject().ActiveInHierarchy() && Engine::UI::EventSystem::Click(button->gameObject());
}

}  // namespace

bool Move(BattleCityGame& game) {
  if (auto* screen = game.startScreen.Get()) {
    if (Press(screen->closeTutorialButton) || Press(screen->startGameButton)) return true;
  }
  auto* world = game.World();
  auto* pad = game.pad.Get();
  if (!world || !pad || !pad->gameObject().ActiveInHierarchy()) return false;
  Games::EngineRandom hand(Engine::Random::Current().NextU64());
  const Vec2 direction = AutoPilot::ChooseDirection(*world, hand);
  // Corners 0 and 2 lie opposite each other, so their mean is the middle: x of 100 and 300 gives
  // 200.
  const auto corners = Engine::UI::RectTransform::Of(pad->gameObject()).GetWorldCorners();
  const Engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  Engine::UI::EventSystem::PointerReleased(centre);
  if (direction.x == 0 && direction.y == 0) return true;
  // Four fifths of the outer radius, 96 for a _maxDistance of 120, keeps the drag inside it.
  const float reach = pad->_maxDistance * 0.8f;
  Engine::UI::EventSystem::PointerPressed(centre);
  Engine::UI::EventSystem::PointerMoved({centre.x + direction.x * reach * 0.5f, centre.y + direction.y * reach * 0.5f});
  Engine::UI::EventSystem::PointerMoved({centre.x + direction.x * reach, centre.y + direction.y * reach});
  return true;
}

}  // namespace Vornek::Quintar::BattleCity::BattleCityAutoPlayer
