// The three slots below the field: for each slot its anchor, its figure view and its bonus
// view (slot index = array index). Scene-set.
#pragma once

#include <array>

#include "app/games/blocks/core/WaveSpawner.h"
#include "app/games/blocks/view/BonusView.h"
#include "app/games/blocks/view/FigureView.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::Blocks {

class FigurePanelView : public Framework::BaseComponent {
 public:
  std::array<Engine::GameObjectHandle, PANEL_SLOTS> positions;
  std::array<Engine::ComponentHandle<FigureView>, PANEL_SLOTS> figureViews;
  std::array<Engine::ComponentHandle<BonusView>, PANEL_SLOTS> bonusViews;

  const auto& Positions() const { return positions; }
  const auto& FigureViews() const { return figureViews; }
  const auto& BonusViews() const { return bonusViews; }
};

}  // namespace Vornek::Quintar::Blocks
