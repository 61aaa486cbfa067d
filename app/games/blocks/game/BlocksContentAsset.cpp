/*
 * Reads the shipped content file into the game config, the sound clips and the look of each sprite
 * key. The config goes through the JSON converter using the member lists declared below, while
 * sounds and sprites are read field by field. Load only fills the structure; RegisterSprites is a
 * separate step that hands the looks to BlockSprites.
 */
#include "app/games/blocks/game/BlocksContentAsset.h"

#include "app/profile/settings/AssetJson.h"
#include "app/profile/settings/SettingsAssets.h"
#include "framework/json/JsonConverter.h"
#include "framework/json/JsonFields.h"

namespace Vornek::Quintar::Blocks {

// Stored form: member names as declared, enumerations as numbers.
QUINTAR_JSON_ENUM(BlockType, Empty, Blocked, Simple, Diamond, Special)
QUINTAR_JSON_ENUM(BonusType, Rocket, Ufo, Bomb)
QUINTAR_JSON_RECORD(BlockConfig, id, type, sprite, placePoints, destroyPoints)
QUINTAR_JSON_RECORD(FigureConfig, figureName, id, width, height, mask)
QUINTAR_JSON_RECORD(BonusConfig, type, bonusName, sprite, previewSprite, scoreMultiplier)
QUINTAR_JSON_RECORD(GameConfig, blockConfigs, figureConfigs, bonusConfigs)

BlocksContentAsset BlocksContentAsset::Load(const std::filesystem::path& assetsDir) {
  const auto file = assetsDir / CONTENT_FILE;
  const auto json = SettingsAssets::ReadJsonFile(file);
  AssetJson::Reader reader(json, file);
  BlocksContentAsset content;
  try {
    // The converter takes text, so the parsed value is written out again for it.
    content.gameConfig =
        Framework::Serialization::JsonConverter::DeserializeFromJson<GameConfig>(reader.Value("gameConfig").dump());
  } catch (const Framework::Serialization::JsonSerializationException& e) {
    // Turns the converter's own exception into a reader failure that names the field.
    reader.Fail("gameConfig", e.what());
  }

  auto sounds = reader.Object("soundsContent");
  auto clip = [&](const char* key) {
    auto entry = sounds.Object(key);
    return AudioClip{entry.String("name"), entry.Seconds("lengthSeconds", 0)};
  };
  // Filled by position: the clips must stay in the order in which SoundsContent declares its
  // members.
  content.soundsContent = {clip("background"),  clip("figureSelect"),  clip("figureDrop"), clip("lineDestruction"),
                           clip("boosterBomb"), clip("boosterRocket"), clip("boosterWeight")};

  auto sprites = reader.Object("sprites");
  // The keys are free names chosen by the content, so they are walked instead of looked up.
  for (const auto& [key, value] : sprites.Raw().items()) {
    auto entry = sprites.Object(key);
    SpriteLook look;
    if (!BlockSprites::StyleFromName(entry.String("style"), look.style)) entry.Fail("style", "is not a known style");
    if (!BlockSprites::ColourFromHex(entry.String("colour"), look.colour))
      entry.Fail("colour", "is not a #rrggbb or #rrggbbaa colour");
    content.sprites[key] = look;
  }
  return content;
}

void BlocksContentAsset::RegisterSprites() const {
  for (const auto& [key, look] : sprites) BlockSprites::Register(key, look.style, look.colour);
}

}  // namespace Vornek::Quintar::Blocks
