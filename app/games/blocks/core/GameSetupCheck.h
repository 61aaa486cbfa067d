// Whether content and tuning can give a game at all, checked once before a game is
// built instead of failing in the middle of a wave. Each problem is one readable line;
// an empty list means the game can run.
//
//   for (const auto& problem : CheckGameSetup(content, tuning)) log.Err(problem);
#pragma once

#include <string>
#include <vector>

#include "app/games/blocks/core/BlocksRemoteConfigVariant.h"
#include "app/games/blocks/core/GameConfig.h"

namespace Vornek::Quintar::Blocks {

// Looks for: no Empty block config; a figure whose mask does not match its size, that
// has no cells or that is larger than the field; a figure without spawn weights; too
// few Simple colours or figures for consecutive waves to differ (4, 5 or 6, as bonus
// waves leave one slot to the bonus); no Diamond or bonus config for their waves.
std::vector<std::string> CheckGameSetup(const GameConfig& content, const BlocksRemoteConfigVariant& tuning);

}  // namespace Vornek::Quintar::Blocks
