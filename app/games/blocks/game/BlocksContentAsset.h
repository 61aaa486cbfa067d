// The Blocks content as the build ships it (assets/games/blocks/content.json, the editor's
// part): the game config (block kinds, figure shapes, bonuses), the sounds and how each
// sprite key is drawn. A missing or malformed file raises SettingsAssetError naming the
// file and the field.
//
//   auto content = BlocksContentAsset::Load(assetsDir);
//   content.RegisterSprites();
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "app/games/blocks/core/GameConfig.h"
#include "app/games/blocks/view/BlockSprites.h"
#include "app/games/blocks/view/BlocksViewTypes.h"

namespace Vornek::Quintar::Blocks {

struct BlocksContentAsset {
  static constexpr const char* CONTENT_FILE = "games/blocks/content.json";

  struct SpriteLook {
    BlockSprites::Style style = BlockSprites::Style::Block;
    Engine::Color colour;
  };

  GameConfig gameConfig;
  SoundsContent soundsContent;
  std::map<std::string, SpriteLook> sprites;

  static BlocksContentAsset Load(const std::filesystem::path& assetsDir);
  // Registers every sprite of `sprites` with the engine (per runtime).
  void RegisterSprites() const;
};

}  // namespace Vornek::Quintar::Blocks
