// The boost bar: its fill follows the bar's fraction; the level it reaches (capped at the
// last) shows as "x<level + 1>" with that level's flames only, and a rise plays one of the
// level-up clips through the level. At level 0 the text and flames keep what the scene set.
#pragma once

#include <vector>

#include "app/games/game2048/core/Game2048Types.h"
#include "app/games/game2048/game/Game2048Sounds.h"
#include "app/games/host/LevelView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::Game2048 {

class BoosterPanel : public Framework::BaseComponent {
 public:
  // Template-set.
  Engine::ComponentHandle<Engine::UI::Image> _boosterProgress;
  Engine::ComponentHandle<Engine::UI::Text> _boosterText;
  std::vector<Engine::GameObjectHandle> _fireStates;

  // Given by the game manager at its start.
  ScoreSettings _scoreSettings;
  SoundsContent _soundsContent;
  Engine::ComponentHandle<Games::LevelView> _levelView;

  void SetBoosterProgress(float fraction);
  void SetBoosterNumber(int32_t level);
  void SetFireState(int32_t level);
  int32_t ActiveLevel() const { return _activeBoosterMultiplier; }

 private:
  int32_t _boosterMultiplier = 0;
  int32_t _activeBoosterMultiplier = 0;
  int32_t _previousBoosterMultiplier = 0;
};

}  // namespace Vornek::Quintar::Game2048
