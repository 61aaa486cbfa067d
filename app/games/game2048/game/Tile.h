// One cell of the 2048 board: its number (0 empty, hidden), the picture of its number's style
// (TileStyleHolder, by the number's place among 2, 4, ..., 65536) with the number written on
// it, and the appear, merge and slide animations of that picture. The board's layout places
// the cell; only its picture ("NumberedCell") moves.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::Game2048 {

struct TileStyle {
  int32_t Number = 0;
  Engine::Color TextColor;
  std::string Sprite;
};

// The styles by index; the scene sets the one instance.
class TileStyleHolder : public Framework::BaseComponent {
 public:
  std::vector<TileStyle> TitleStyles;

  static TileStyleHolder* Instance();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
};

class Tile : public Framework::BaseComponent {
 public:
  static constexpr double MoveTime = 0.1;
  static constexpr double AppearTime = 0.12;
  static constexpr double MergeTime = 0.08;

  // Template-set.
  Engine::ComponentHandle<Engine::UI::Image> ImageText;  // on the child "NumberedCell"
  Engine::ComponentHandle<Engine::UI::Text> TileText;

  int32_t Number() const { return number; }
  void SetNumber(int32_t value);
  void SetEmpty() { SetNumber(0); }
  void SetVisible(bool visible);
  void ApplyStyle(int32_t number);
  void ApplyStyleFromHolder(int index);
  // The picture starts `offset` away (canvas units) and slides home linearly.
  void MoveFrom(Engine::Vector2 offset);
  void PlayAppearAnimation();
  void PlayMergedAnimation();

  // The number's place among 2, 4, ..., 65536; -1 for another number.
  static int StyleIndexOf(int32_t number);

  int32_t number = 0;
  bool mergeThisReturn = false;

 private:
  Engine::UI::RectTransform* Picture() const;
};

}  // namespace Vornek::Quintar::Game2048
