// One cell of the field, or one block of a figure: its picture, the placement preview over
// it and the bonus-effect preview. It knows its own position (in the field or the figure);
// what it shows is set by whoever changed the cell (the rules map the model's changes to
// views, the view never reads the model).
#pragma once

#include <string>

#include "app/games/blocks/core/Board.h"
#include "engine/geometry/Geometry.h"
#include "engine/sprites/SpriteRenderer.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::Blocks {

class BlockView : public Framework::BaseComponent {
 public:
  // Template-set.
  Engine::ComponentHandle<Engine::SpriteRenderer> spriteRenderer;
  Engine::ComponentHandle<Engine::SpriteRenderer> previewSpriteRenderer;       // on an object of its own
  Engine::ComponentHandle<Engine::SpriteRenderer> bonusPreviewSpriteRenderer;  // on an object of its own

  CellPos MatrixPosition() const { return _matrixPosition; }
  void SetMatrixPosition(CellPos position) { _matrixPosition = position; }

  const std::string& Sprite() const;
  void SetSprite(const std::string& sprite);
  // The main picture drawn or not (a cell under a figure preview shows the preview only).
  void ShowSprite(bool shown);
  void ShowPreview(const std::string& sprite);
  void HidePreview();
  void ShowBonusPreview(const std::string& sprite);
  void HideBonusPreview();

  Engine::Vector3 WorldPosition() const;
  // x and y within half a cell of the view's centre, edges included; z is ignored.
  bool IsPositionInside(Engine::Vector3 position) const;

 private:
  CellPos _matrixPosition;
};

}  // namespace Vornek::Quintar::Blocks
