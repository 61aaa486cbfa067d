// A game of the catalogue: its identifier, display name, the scene that hosts it
// and its tuning JSON, handed to the game host unparsed. Shared by pointer.
#pragma once

#include <memory>
#include <string>

#include "framework/json/JsonFields.h"
#include "framework/json/RawJson.h"

namespace Vornek::Quintar::Data {

struct GameData {
  std::string id;
  std::string name;
  std::string scene;         // the server's game type
  std::string activityIcon;  // not filled from server data: empty
  Framework::Json::RawJson gameplay;
};
QUINTAR_JSON_RECORD(GameData, id, name, scene, activityIcon, gameplay)

using GameDataPtr = std::shared_ptr<GameData>;

}  // namespace Vornek::Quintar::Data
