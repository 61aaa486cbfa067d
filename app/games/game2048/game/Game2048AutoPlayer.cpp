/*
 * Chooses a move by playing the four directions out on copies of the board, then performs it as
 * pointer events. Trial takes its steps through the same Board functions as Game2048Logic, but
 * without delays or listeners, so the live game is untouched until Play swipes. ChooseMove looks
 * one move ahead and leaves out the new 2 that would follow.
 */
#include "app/games/game2048/game/Game2048AutoPlayer.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Vornek::Quintar::Game2048::Game2048AutoPlayer {
namespace {

// Merges and changes of a whole move on a copy of the board.
std::pair<int, bool> Trial(Board board, MoveDirection direction) {
  // Game2048Logic::Move clears the flags too, so the trial starts from the same state.
  board.ResetMergeFlags();
  int merges = 0;
  bool changed = false;
  for (const auto& line : board.LinesOf(direction))
    while (auto step = Board::TowardsStart(direction) ? Board::StepTowardsStart(board, line)
                                                      : Board::StepTowardsEnd(board, line)) {
      changed = true;
      merges += step->merged ? 1 : 0;
    }
  return {merges, changed};
}

}  // namespace

std::optional<MoveDirection> ChooseMove(const GameManager& manager) {
  const Game2048Logic* logic = manager.Logic();
  if (!logic || logic->State() != GameState::PLAYING || logic->IsMoving()) return std::nullopt;
  std::optional<MoveDirection> best;
  // Below 0, so that a move that only slides can be chosen; the strict > in the loop keeps the
  // earlier direction on a tie.
  int bestMerges = -1;
  for (MoveDirection d : {MoveDirection::LEFT, MoveDirection::DOWN, MoveDirection::RIGHT, MoveDirection::UP}) {
    auto [merges, changed] = Trial(logic->GetBoard(), d);
    if (changed && merges > bestMerges) {
      best = d;
      bestMerges = merges;
    }
  }
  return best;
}

bool Play(const GameManager& manager, MoveDirection direction) {
  auto* field = manager.GameField.Get();
  if (!field) return false;
  const auto corners = Engine::UI::RectTransform::Of(*field).GetWorldCorners();
  // Corners 0 and 2 are opposite, so their midpoint is the centre.
  const Engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  const float reach = 200;
  const Engine::Vector2 delta = direction == MoveDirection::LEFT    ? Engine::Vector2{-reach, 0}
                                : direction == MoveDirection::RIGHT ? Engine::Vector2{reach, 0}
                                : direction == MoveDirection::UP    ? Engine::Vector2{0, reach}
                                                                    : Engine::Vector2{0, -reach};
  Engine::UI::EventSystem::PointerPressed(centre);
  Engine::UI::EventSystem::PointerMoved({centre.x + delta.x / 2, centre.y + delta.y / 2});
  Engine::UI::EventSystem::PointerMoved({centre.x + delta.x, centre.y + delta.y});
  Engine::UI::EventSystem::PointerReleased({centre.x + delta.x, centre.y + delta.y});
  return true;
}

}  // namespace Vornek::Quintar::Game2048::Game2048AutoPlayer
