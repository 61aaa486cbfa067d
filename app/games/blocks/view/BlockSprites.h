// The Blocks pictures drawn in code, registered under the keys the content names (no image
// files ship): a block of a colour with a light top edge and a dark bottom edge, a diamond
// (a block with a gem), an empty cell, the board under the cells, the bonus icons, the
// explosion and the tutorial's pointer. One
// world unit at 64 pixels.
//
//   BlockSprites::Register("block_blue", BlockSprites::Style::Block, {0.2f, 0.5f, 0.95f, 1});
#pragma once

#include <string>

#include "engine/geometry/Geometry.h"

namespace Vornek::Quintar::Blocks::BlockSprites {

inline constexpr int PIXELS = 64;

enum class Style { Block, Diamond, Cell, Board, Bomb, Rocket, Ufo, Burst, Ring };

// Registers (or replaces) the key's picture.
void Register(const std::string& key, Style style, Engine::Color colour);

// "block", "diamond", "cell", "board", "bomb", "rocket", "ufo", "burst" (an explosion),
// "ring" (the tutorial's pointer); false for another name.
bool StyleFromName(const std::string& name, Style& style);
// "#rrggbb" or "#rrggbbaa"; false for another text.
bool ColourFromHex(const std::string& hex, Engine::Color& colour);

}  // namespace Vornek::Quintar::Blocks::BlockSprites
