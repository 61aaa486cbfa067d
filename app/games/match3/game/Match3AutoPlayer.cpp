/*
 * Chooses a swap on a copy of the running game's field and plays it as pointer events at the
 * screen points of the two cells. The move thus takes the same way through the views and the input
 * events as a player's, and the rules still decide on it.
 */
#include "app/games/match3/game/Match3AutoPlayer.h"

#include "app/games/match3/game/Match3GameEntity.h"
#include "engine/ui/EventSystem.h"

namespace Vornek::Quintar::Match3::Match3AutoPlayer {

std::optional<Swap> ChooseMove(const Match3GameEntity& game) {
  const Match3Logic& logic = game.Rules().Logic();
  if (logic.State() != GameState::Action || logic.IsInputLocked()) return std::nullopt;
  TileField trial = logic.Field();  // the search swaps cells back and forth
  // A special needs no match to be worth a swap, so its pairs are asked for first and ordinary
  // matches only when there are none.
  if (auto specials = trial.GetTutorialAllPossibleSpecialMatches(); !specials.empty()) return specials.front();
  if (auto matches = trial.GetTutorialAllPossibleMatches(); !matches.empty()) return matches.front();
  return std::nullopt;
}

// True means that the pointer events were sent, not that the rules accepted the swap.
bool Play(const Match3GameEntity& game, Swap swap) {
  auto* field = game.FieldView();
  auto* camera = game.Camera();
  if (!field || !camera) return false;
  auto screen = [&](Position p) {
    const Engine::Vector3 s = camera->WorldToScreenPoint(field->TilePositionToGlobal(p));
    return Engine::Vector2{s.x, s.y};
  };
  const Engine::Vector2 from = screen(swap.first), to = screen(swap.second);
  Engine::UI::EventSystem::PointerPressed(from);
  // The drag passes the midpoint first: from (100, 200) to (160, 200) it moves to (130, 200), then
  // to the end.
  Engine::UI::EventSystem::PointerMoved({(from.x + to.x) / 2, (from.y + to.y) / 2});
  Engine::UI::EventSystem::PointerMoved(to);
  Engine::UI::EventSystem::PointerReleased(to);
  return true;
}

}  // namespace Vornek::Quintar::Match3::Match3AutoPlayer
