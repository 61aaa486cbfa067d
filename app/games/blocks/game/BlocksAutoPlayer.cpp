/*
 * Picks a move by trying every slot and origin against the current field, then turns it into two
 * screen points and sends them as pointer events. ChooseMove reads the game without changing it;
 * Play asks PathOf for the points and leaves the drop to the game's own input handling. Both read
 * the views on the panel, so a move is good only for the panel and field it was chosen from.
 */
#include "app/games/blocks/game/BlocksAutoPlayer.h"

#include "app/games/blocks/core/Bonuses.h"
#include "app/games/blocks/game/BlocksGameEntity.h"
#include "engine/ui/EventSystem.h"

namespace Vornek::Quintar::Blocks::BlocksAutoPlayer {
namespace {

// Null when the panel or view is missing, the view is inactive or it holds no figure. `slot` must
// be 0 to PANEL_SLOTS - 1.
FigureView* ShownFigure(const BlocksGameEntity& game, int slot) {
  auto* panel = game.Scene().figurePanelView.Get();
  auto* view = panel ? panel->FigureViews()[static_cast<size_t>(slot)].Get() : nullptr;
  return view && view->gameObject().ActiveInHierarchy() && view->Figure() ? view : nullptr;
}

BonusView* ShownBonus(const BlocksGameEntity& game, int slot) {
  auto* panel = game.Scene().figurePanelView.Get();
  auto* view = panel ? panel->BonusViews()[static_cast<size_t>(slot)].Get() : nullptr;
  return view && view->gameObject().ActiveInHierarchy() && view->Bonus() ? view : nullptr;
}

// Takes the first slot that shows a bonus and doesn't compare it with later ones. Among its drop
// cells the highest count of occupied cells wins, and a tie keeps the earlier cell.
std::optional<Move> ChooseBonusMove(const BlocksGameEntity& game) {
  const Field& field = *game.Members().field;
  for (int slot = 0; slot < PANEL_SLOTS; ++slot) {
    auto* view = ShownBonus(game, slot);
    if (!view) continue;
    Move best{slot, {0, 0}, true};
    int bestFilled = -1;
    for (int y = 0; y < FIELD_HEIGHT; ++y)
      for (int x = 0; x < FIELD_WIDTH; ++x) {
        int filled = 0;
        for (CellPos cell : BonusCells(view->Bonus()->type, {x, y}))
          filled += (field.Occupied() & CellBit(cell.x, cell.y)) != 0;
        if (filled > bestFilled) best.origin = {x, y}, bestFilled = filled;
      }
    return best;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Move> ChooseMove(const BlocksGameEntity& game) {
  const auto& m = game.Members();
  if (m.gameState->Value() == GameState::GameOver || !m.inputAllowed->Value()) return std::nullopt;
  const Field& field = *m.field;
  std::optional<Move> best;
  size_t bestCleared = 0;
  for (int slot = 0; slot < PANEL_SLOTS; ++slot) {
    auto* view = ShownFigure(game, slot);
    if (!view) continue;
    const FigureData& figure = *view->Figure();
    for (int y = 0; y < FIELD_HEIGHT; ++y)
      for (int x = 0; x < FIELD_WIDTH; ++x) {
        if (!field.CanPlaceFigureAtPosition(figure, x, y)) continue;
        const size_t cleared = field.GetDestroyedLinesBlocksPositionsByFigure(figure, x, y).size();
        // `!best` lets in a first placement that clears nothing, since 0 > 0 would reject it.
        // Later ones must clear strictly more: counts of 0, 8, 8 keep the second, so ties go to
        // the earlier slot, row and column.
        if (!best || cleared > bestCleared) best = Move{slot, {x, y}}, bestCleared = cleared;
      }
  }
  return best ? best : ChooseBonusMove(game);
}

std::optional<PointerPath> PathOf(const BlocksGameEntity& game, Move move) {
  auto* camera = game.Scene().camera.Get();
  auto* fieldView = game.Scene().fieldView.Get();
  auto* corner = fieldView ? fieldView->BlockAt({0, 0}) : nullptr;
  if (move.bonus) {
    // Pressed at its centre, the bonus stands POINTER_Y_OFFSET above the pointer.
    auto* bonus = ShownBonus(game, move.slot);
    auto* target = fieldView ? fieldView->BlockAt(move.origin) : nullptr;
    if (!bonus || !camera || !target) return std::nullopt;
    const Engine::Vector3 pointer = target->WorldPosition() - Engine::Vector3{0, PanelItemView::POINTER_Y_OFFSET, 0};
    return PointerPath{camera->WorldToScreenPoint(bonus->WorldPosition()).xy(),
                       camera->WorldToScreenPoint(pointer).xy()};
  }
  auto* view = ShownFigure(game, move.slot);
  // The empty check protects front() below.
  if (!view || !camera || !corner || view->Figure()->Cells().empty()) return std::nullopt;
  const FigureData& figure = *view->Figure();
  const CellPos first = figure.Cells().front();
  // Pressed at its centre, the figure is drawn at full size POINTER_Y_OFFSET above the pointer.
  const Engine::Vector3 firstLocal{static_cast<float>(first.x) - static_cast<float>(figure.Width() - 1) / 2,
                                   static_cast<float>(first.y) - static_cast<float>(figure.Height() - 1) / 2, 0};
  // Takes field cells to be one world unit apart, counted from the block at (0, 0).
  const Engine::Vector3 cell = corner->WorldPosition() + Engine::Vector3{static_cast<float>(move.origin.x + first.x),
                                                                         static_cast<float>(move.origin.y + first.y), 0};
  // Steps back from the first cell to the figure's centre. For a figure 3 wide and 1 high whose
  // first cell is (0, 0), firstLocal.x is 0 - 2 / 2 = -1, so the pointer ends one unit right of
  // that cell, under the middle one.
  const Engine::Vector3 pointer = cell - Engine::Vector3{0, PanelItemView::POINTER_Y_OFFSET, 0} - firstLocal;
  return PointerPath{camera->WorldToScreenPoint(view->WorldPosition()).xy(), camera->WorldToScreenPoint(pointer).xy()};
}

// The path is complete before the press, so nothing is sent when it can't be found. True means the
// events were sent, not that the game accepted the drop.
bool Play(const BlocksGameEntity& game, Move move) {
  const auto path = PathOf(game, move);
  if (!path) return false;
  Engine::UI::EventSystem::PointerPressed(path->press);
  Engine::UI::EventSystem::PointerMoved(path->release);
  Engine::UI::EventSystem::PointerReleased(path->release);
  return true;
}

}  // namespace Vornek::Quintar::Blocks::BlocksAutoPlayer
