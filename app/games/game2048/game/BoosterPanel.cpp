/*
 * Shows the boost fraction as a fill and a level. SetBoosterProgress moves the fill on every call
 * but touches the text, flames and sound only when the level changes, which matters because the
 * drain calls it many times a second.
 */
#include "app/games/game2048/game/BoosterPanel.h"

#include "app/games/game2048/core/Boost.h"
#include "app/games/host/ListExtension.h"

namespace Vornek::Quintar::Game2048 {

void BoosterPanel::SetBoosterProgress(float fraction) {
  if (auto* bar = _boosterProgress.Get()) bar->SetFillAmount(fraction);
  // With 4 levels, 0.6 gives level 2 and shows x3; a full bar is capped at level 3 and shows x4.
  _boosterMultiplier = Boost::ShownLevel(fraction, std::max(1, _scoreSettings.levelsOfBoost));
  if (_boosterMultiplier == _activeBoosterMultiplier) return;
  SetBoosterNumber(_boosterMultiplier);
  SetFireState(_boosterMultiplier);
  _activeBoosterMultiplier = _boosterMultiplier;
  if (_boosterMultiplier > _previousBoosterMultiplier && !_soundsContent.newBoosterLevelSounds.empty())
    if (auto* level = _levelView.Get())
      level->PlaySound(OneShot(Games::Common::ListExtension::GetRandom(_soundsContent.newBoosterLevelSounds)));
  _previousBoosterMultiplier = _boosterMultiplier;
}

void BoosterPanel::SetBoosterNumber(int32_t level) {
  if (auto* text = _boosterText.Get()) text->SetText("x" + std::to_string(level + 1));
}

void BoosterPanel::SetFireState(int32_t level) {
  for (size_t i = 0; i < _fireStates.size(); ++i)
    if (auto* fire = _fireStates[i].Get()) fire->SetActive(static_cast<int32_t>(i) == level);
}

}  // namespace Vornek::Quintar::Game2048
