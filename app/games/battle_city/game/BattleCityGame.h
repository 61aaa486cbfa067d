// The tank game in its scene: builds the game (BattleCityWorld) from the scene's assets
// when the scene starts, runs its physics steps and frames on the engine's, feeds it the
// touch pad, and shows it (the field's sprites, the lives, the fuel gauge, the stage's
// background, the boost slots, the end-of-game pop-up). It speaks to the host only through
// the scene's LevelView: start, pause and the host's end come in; points, sounds, haptics
// and the finish go out.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/games/battle_city/core/BattleCityWorld.h"
#include "app/games/battle_city/game/BattlefieldView.h"
#include "app/games/battle_city/game/BoostUIView.h"
#include "app/games/battle_city/game/SoundsContent.h"
#include "app/games/battle_city/game/StartScreenView.h"
#include "app/games/battle_city/game/VirtualPad.h"
#include "app/games/host/EngineCoreAdapters.h"
#include "app/games/host/LevelView.h"
#include "app/games/host/LevelViewListeners.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/popups/PopupScreenView.h"

namespace Vornek::Quintar::BattleCity {

class BattleCityGame : public Framework::BaseComponent, private Listener {
 public:
  // Editor-set.
  BattleCityAssets assets;       // its PlayerConfig is the asset shared with every game
  std::optional<uint64_t> seed;  // none: drawn from the engine's generator
  SoundsContent _soundsContent;
  AudioClip _deathTextSound;
  Engine::ComponentHandle<Games::LevelView> levelView;
  Engine::ComponentHandle<BattlefieldView> battlefield;
  Engine::ComponentHandle<Engine::UI::Image> _fuelImage;
  Engine::ComponentHandle<Engine::UI::Text> playerLifeValueText;
  Engine::ComponentHandle<Engine::SpriteRenderer> battlefieldBackground;
  Engine::ComponentHandle<Framework::UI::PopupScreenView> deathPopups;
  Engine::ComponentHandle<BoostUIView> boostUI;
  Engine::ComponentHandle<VirtualPad> pad;
  Engine::ComponentHandle<StartScreenView> startScreen;

  // Null before the scene started or when its assets cannot give a game.
  BattleCityWorld* World() const { return _world.get(); }
  void StartGame();

 protected:
  void OnDestroyed() override;

 private:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void Show();

  void OnPlaySound(Sound sound, bool oneShot) override;
  void OnStopSound(Sound sound) override;
  void OnHaptic(Haptic haptic) override;
  void OnAddScore(uint32_t points) override;
  void OnStageChanged(const std::string& stage, const StateData& data) override;
  void OnShowDeathPopup(const std::string& text, std::function<void()> done) override;
  void OnFinishGame() override;

  std::unique_ptr<Games::EngineRandom> _random;
  std::unique_ptr<BattleCityWorld> _world;
  Games::LevelViewListeners _levelListeners;
};

}  // namespace Vornek::Quintar::BattleCity
