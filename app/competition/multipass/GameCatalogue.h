// The game list both tournament repositories fill from "game/list": one GameData per game
// id, shared by the lookup, the shared games list and every tournament that plays it, and
// updated in place on each load. A game without tuning is left out with a logged error
// (nothing could host it), so its tournaments are skipped as games the list lacks.
//
//   MergeGameList(answer, _games, *_ctx.games);
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/competition/multipass/MultipassTournamentsResponseData.h"
#include "app/profile/data/GameData.h"
#include "rx/ReactiveCollection.h"

namespace Vornek::Quintar::Tournaments {

using GameLookup = std::unordered_map<std::string, Data::GameDataPtr>;

// Known games (by id in the lookup, or in the list: a lookup emptied by a failed start-up
// must not append them again) are updated and replaced at their index; new ones appended.
void MergeGameList(const std::vector<Networking::GameResponseData>& games, GameLookup& lookup,
                   ::Rx::ReactiveCollection<Data::GameDataPtr>& list);

}  // namespace Vornek::Quintar::Tournaments
