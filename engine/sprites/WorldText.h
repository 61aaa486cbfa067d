// Engine::WorldText: a line of text in the game world (a label beside a sprite), drawn by the
// main camera at its object's transform like a SpriteRenderer (same sorting rules) with the
// renderer's fonts: its height is `fontSize` world units before the transform's scale, it
// is centred vertically on the object and placed by its alignment horizontally. Line breaks
// in the text start new lines; nothing wraps.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/geometry/Geometry.h"

namespace Engine {

class WorldText : public Component {
 public:
  enum class Alignment { Left, Center, Right };  // where the object's point is on the line

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { VisualState::Set(text_, text); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { VisualState::Set(color_, color); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float worldUnits) { VisualState::Set(fontSize_, worldUnits > 0 ? worldUnits : 0.0f); }
  bool Bold() const { return bold_; }
  void SetBold(bool bold) { VisualState::Set(bold_, bold); }
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment) { VisualState::Set(alignment_, alignment); }
  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { VisualState::Set(sortingLayer_, layer); }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { VisualState::Set(sortingOrder_, order); }

 private:
  std::string text_;
  Color color_;
  float fontSize_ = 0.5f;
  bool bold_ = false;
  Alignment alignment_ = Alignment::Center;
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace Engine
