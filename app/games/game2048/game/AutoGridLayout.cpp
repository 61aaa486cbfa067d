/*
 * Derives the grid's cell size from its rectangle and its active children, then arranges them.
 */
#include "app/games/game2048/game/AutoGridLayout.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Vornek::Quintar::Game2048 {

void AutoGridLayout::Fit() {
  int children = 0;
  for (auto* child : gameObject().Children())
    if (child->ActiveSelf()) ++children;
  int columns = 1, rows = 1;
  if (m_IsColumn) {
    columns = std::max(1, m_Column);
    // Rounds up: 17 children in 4 columns give (17 + 3) / 4 = 5 rows.
    rows = std::max(1, (children + columns - 1) / columns);
  } else {
    rows = std::max(1, m_Row);
    columns = std::max(1, (children + rows - 1) / rows);
  }
  const Engine::Vector2 size = Engine::UI::RectTransform::Of(gameObject()).Size();
  const auto padding = GetPadding();
  const Engine::Vector2 spacing = Spacing();
  SetColumnCount(columns);
  // For a width of 400, 4 columns, spacing 10 and padding of 5 on each side, a cell is (400 - 30 -
  // 10) / 4 = 90 wide.
  SetCellSize(
      {(size.x - static_cast<float>(columns - 1) * spacing.x - padding.left - padding.right) /
           static_cast<float>(columns),
       (size.y - static_cast<float>(rows - 1) * spacing.y - padding.top - padding.bottom) / static_cast<float>(rows)});
  Arrange();
}

}  // namespace Vornek::Quintar::Game2048
