#include "app/games/blocks/game/BlocksAutoPlayer.h"

#include "app/games/blocks/game/BlocksGameEntity.h"
#include "engine/ui/EventSystem.h"

namespace Vornek::Quintar::Blocks::BlocksAutoPlayer {
namespace {

FigureView* ShownFigure(const BlocksGameEntity& game, int slot) {
  auto* panel = game.Scene().figurePanelView.Get();
  auto* view = panel ? panel->FigureViews()[static_cast<size_t>(slot)].Get() : nullptr;
  return view && view->gameObject().ActiveInHierarchy() && view->Figure() ? view : nullptr;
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
        if (!best || cleared > bestCleared) best = Move{slot, {x, y}}, bestCleared = cleared;
      }
  }
  return best;
}

std::optional<PointerPath> PathOf(const BlocksGameEntity& game, Move move) {
  auto* view = ShownFigure(game, move.slot);
  auto* camera = game.Scene().camera.Get();
  auto* fieldView = game.Scene().fieldView.Get();
  auto* corner = fieldView ? fieldView->BlockAt({0, 0}) : nullptr;
  if (!view || !camera || !corner || view->Figure()->Cells().empty()) return std::nullopt;
  const FigureData& figure = *view->Figure();
  const CellPos first = figure.Cells().front();
  // Pressed at its centre, the figure is drawn at full size POINTER_Y_OFFSET above the pointer.
  const Engine::Vector3 firstLocal{static_cast<float>(first.x) - static_cast<float>(figure.Width() - 1) / 2,
                                   static_cast<float>(first.y) - static_cast<float>(figure.Height() - 1) / 2, 0};
  const Engine::Vector3 cell = corner->WorldPosition() + Engine::Vector3{static_cast<float>(move.origin.x + first.x),
                                                                         static_cast<float>(move.origin.y + first.y), 0};
  const Engine::Vector3 pointer = cell - Engine::Vector3{0, PanelItemView::POINTER_Y_OFFSET, 0} - firstLocal;
  return PointerPath{camera->WorldToScreenPoint(view->WorldPosition()).xy(), camera->WorldToScreenPoint(pointer).xy()};
}

bool Play(const BlocksGameEntity& game, Move move) {
  const auto path = PathOf(game, move);
  if (!path) return false;
  Engine::UI::EventSystem::PointerPressed(path->press);
  Engine::UI::EventSystem::PointerMoved(path->release);
  Engine::UI::EventSystem::PointerReleased(path->release);
  return true;
}

}  // namespace Vornek::Quintar::Blocks::BlocksAutoPlayer
