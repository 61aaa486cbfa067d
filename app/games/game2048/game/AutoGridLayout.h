// The board's layout: a grid whose cells always fill its rectangle. With n children, a
// column-first grid has max(1, m_Column) columns and as many rows as needed, otherwise
// max(1, m_Row) rows and as many columns as needed; each cell is the rectangle, less padding
// and spacing, divided by those counts.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Vornek::Quintar::Game2048 {

class AutoGridLayout : public Engine::UI::GridLayoutGroup {
 public:
  bool m_IsColumn = false;
  int m_Column = 1;
  int m_Row = 1;

  // Sizes the cells for the children there are, then places them.
  void Fit();

 protected:
  void LateUpdate() override { Fit(); }
};

}  // namespace Vornek::Quintar::Game2048
