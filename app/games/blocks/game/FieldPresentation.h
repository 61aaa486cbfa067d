// Showing the model's changes on the field's views: the sprite of the block config whose id
// a cell holds, and the debris thrown from a cleared cell. Shared by the rules that change
// the field (placement, lines, field clear, bonuses).
#pragma once

#include <string>
#include <vector>

#include "app/games/blocks/core/GameConfig.h"
#include "app/games/blocks/view/FieldView.h"
#include "engine/GameObject.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::Blocks {

// The sprite of the config with that id. No config: BlocksConfigError "There is no block
// with this id in the config: {id}" (every id a cell or figure holds must have one).
const std::string& SpriteOfBlock(const std::vector<BlockConfig>& blockConfigs, int32_t id);

// Where debris goes and what it is made from.
struct DebrisSource {
  Engine::GameObjectHandle root;
  Framework::ViewTemplate blockTemplate;  // its root carries a DestroyedBlockView
};

// Throws one piece of debris from the world position with the sprite: up by 0.5 to 1 of the
// template's vertical force, sideways by -1 to 1 of its horizontal force, spinning either
// way; it fades after 0.4 s over 0.5 s and is destroyed 3 s after it was made. The factors
// are drawn from the engine's shared generator (they do not change the game).
void ThrowDebris(const DebrisSource& source, Engine::Vector3 position, const std::string& sprite);

}  // namespace Vornek::Quintar::Blocks
