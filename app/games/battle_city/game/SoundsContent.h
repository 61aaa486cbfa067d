// The tank game's sound set (an asset set in the editor) and the clip of each sound the
// model asks for; the death text's clip is the manager's own.
#pragma once

#include "app/games/battle_city/core/BattleCityTypes.h"
#include "app/profile/settings/SoundsContent.h"

namespace Vornek::Quintar::BattleCity {

struct SoundsContent {
  AudioClip playerTankIdleSound;
  AudioClip playerTankMoveSound;
  AudioClip playerTankShotSound;
  AudioClip playerTankDeathSound;
  AudioClip playerTankSpawnSound;
  AudioClip enemyTankDeathSound;
  AudioClip boosterSpeedShotSound;
  AudioClip boosterShieldSound;
  AudioClip boosterDefenceBaseSound;
  AudioClip itemHeartSound;
  AudioClip itemFuelSound;
  AudioClip fuelEndingSound;
  AudioClip baseDestroySound;

  // `deathText` for Sound::DeathText.
  const AudioClip& Clip(Sound sound, const AudioClip& deathText) const {
    switch (sound) {
      case Sound::PlayerTankIdle: return playerTankIdleSound;
      case Sound::PlayerTankMove: return playerTankMoveSound;
      case Sound::PlayerTankShot: return playerTankShotSound;
      case Sound::PlayerTankDeath: return playerTankDeathSound;
      case Sound::PlayerTankSpawn: return playerTankSpawnSound;
      case Sound::EnemyTankDeath: return enemyTankDeathSound;
      case Sound::BoosterSpeedShot: return boosterSpeedShotSound;
      case Sound::BoosterShield: return boosterShieldSound;
      case Sound::BoosterDefenceBase: return boosterDefenceBaseSound;
      case Sound::ItemHeart: return itemHeartSound;
      case Sound::ItemFuel: return itemFuelSound;
      case Sound::FuelEnding: return fuelEndingSound;
      case Sound::BaseDestroy: return baseDestroySound;
      case Sound::DeathText: return deathText;
    }
    return deathText;
  }
};

}  // namespace Vornek::Quintar::BattleCity
