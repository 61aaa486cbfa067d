// Layout groups: place the active child rectangles of their object in a row, a column or
// a grid, from the upper left corner inside the padding, in sibling order. Arrange() runs
// in every late update (after tweens, as an engine's layout pass) and can be called
// directly; a grid also sizes its children to the cell size. No alignment or stretching.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/geometry/Geometry.h"

namespace Engine::UI {

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding GetPadding() const { return padding_; }
  void SetPadding(Padding padding) { padding_ = padding; }
  void Arrange();
  // The size the children need, padding included.
  Vector2 PreferredSize() const;

 protected:
  void LateUpdate() override { Arrange(); }
  // Upper-left offset (x right, y down) of each child, and the total extent.
  virtual void Place(const std::vector<Vector2>& sizes, std::vector<Vector2>& offsets, Vector2& extent) const = 0;
  virtual bool SizesChildren() const { return false; }
  virtual Vector2 ChildSize(Vector2 own) const { return own; }

  Padding padding_;
};

// A row or a column: the children one after another with spacing between them.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
  void Place(const std::vector<Vector2>& sizes, std::vector<Vector2>& offsets, Vector2& extent) const override;

 private:
  bool vertical_;
  float spacing_ = 0;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { cellSize_ = size; }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
  // Children per row; 0 fits as many as the group's width allows (at least one).
  int ColumnCount() const { return columns_; }
  void SetColumnCount(int columns) { columns_ = columns < 0 ? 0 : columns; }

 protected:
  void Place(const std::vector<Vector2>& sizes, std::vector<Vector2>& offsets, Vector2& extent) const override;
  bool SizesChildren() const override { return true; }
  Vector2 ChildSize(Vector2) const override { return cellSize_; }

 private:
  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  int columns_ = 0;
};

}  // namespace Engine::UI
