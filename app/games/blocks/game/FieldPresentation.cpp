/*
 * Turns block ids into sprites and throws short-lived debris for cleared cells. Each piece of
 * debris is instantiated, pushed, faded and destroyed on its own timers, so the caller keeps no
 * handle to it.
 */
#include "app/games/blocks/game/FieldPresentation.h"

#include "app/games/blocks/core/BlocksErrors.h"
#include "app/games/blocks/view/BlocksViewText.h"
#include "app/games/blocks/view/DestroyedBlockView.h"
#include "engine/Random.h"
#include "engine/Timers.h"
#include "engine/transform/Transform.h"
#include "engine/tween/Tween.h"

namespace Vornek::Quintar::Blocks {

// The returned reference points into blockConfigs, so it holds only while that vector lives and is
// not changed.
const std::string& SpriteOfBlock(const std::vector<BlockConfig>& blockConfigs, int32_t id) {
  const BlockConfig* config = FindBlockConfig(blockConfigs, id);
  if (!config) throw BlocksConfigError(NoBlockConfigMessage(id));
  return config->sprite;
}

// Does nothing when the root is gone, the template is empty or the instance carries no
// DestroyedBlockView.
void ThrowDebris(const DebrisSource& source, Engine::Vector3 position, const std::string& sprite) {
  auto* root = source.root.Get();
  if (!root || !source.blockTemplate) return;
  auto* debris = source.blockTemplate.Instantiate<DestroyedBlockView>(*root);
  if (!debris) return;
  debris->gameObject().SetActive(true);
  Engine::Transform::Of(debris->gameObject()).SetPosition(position);
  auto& random = Engine::Random::Current();
  const float up = random.Range(0.5f, 1.0f), side = random.Range(-1.0f, 1.0f);
  debris->AddImpulse({side * debris->HorizontalForce(), up * debris->VerticalForce()});
  debris->AddTorque(random.UniformInt(0, 1) == 0 ? -debris->TorqueForce() : debris->TorqueForce());
  if (auto* renderer = debris->SpriteRenderer()) {
    renderer->SetSprite(sprite);
    // The tween holds a handle and looks the renderer up at each step, because the debris may be
    // destroyed before the fade ends.
    Engine::ComponentHandle<Engine::SpriteRenderer> handle(renderer);
    Engine::Tween::Value<float>(1, 0, 0.5,
                                [handle](float alpha) {
                                  if (auto* r = handle.Get()) r->SetColor(r->GetColor().WithAlpha(alpha));
                                })
        .SetDelay(0.4)
        .SetTarget(renderer);
  }
  // The fade ends at 0.4 + 0.5 = 0.9 s, so the piece is already invisible when it is destroyed.
  Engine::GameObjectHandle object(&debris->gameObject());
  Engine::Timers::Start(Engine::TimeKind::Game, 3, 0, [object] { Engine::Destroy(object); });
}

}  // namespace Vornek::Quintar::Blocks
