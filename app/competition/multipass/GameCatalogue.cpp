/*
 * Walks the answer once: for each record it finds the GameData by id, first in the lookup and then
 * in the list, makes one if neither has it, refreshes its fields and writes it back to both.
 */
#include "app/competition/multipass/GameCatalogue.h"

#include <optional>

#include "framework/core/Debug.h"

namespace Vornek::Quintar::Tournaments {

void MergeGameList(const std::vector<Networking::GameResponseData>& games, GameLookup& lookup,
                   ::Rx::ReactiveCollection<Data::GameDataPtr>& list) {
  for (const auto& record : games) {
    if (record.gameplay.IsNull()) {
      Debug::LogError("Gameplay null in game " + record.id + ". Game initialize was skiped.");
      continue;
    }
    auto known = lookup.find(record.id);
    Data::GameDataPtr game = known == lookup.end() ? nullptr : known->second;
    std::optional<size_t> index;
    for (size_t i = 0; i < list.Count(); ++i) {
      if (list[i] && list[i]->id == record.id) {
        index = i;
        if (!game) game = list[i];
        break;
      }
    }
    if (!game) {
      game = std::make_shared<Data::GameData>();
      game->id = record.id;
    }
    game->name = record.name;
    game->scene = record.game_type;
    game->gameplay = record.gameplay;
    lookup[record.id] = game;
    // Set puts the object back at its own index after its fields changed, so the collection can
    // report a replacement; changing the fields alone would tell its observers nothing.
    if (index) {
      list.Set(*index, game);
    } else {
      list.Add(game);
    }
  }
}

}  // namespace Vornek::Quintar::Tournaments
