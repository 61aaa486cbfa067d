// What the main camera sees of the world: its background colour and, in draw order (sorting
// layer, order in layer, hierarchy), the enabled sprite renderers, particle systems (one
// sprite per particle) and world texts on active objects, each mapped to screen pixels
// (origin lower left, y up). Without a camera tagged "MainCamera" the world is not drawn.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/Geometry.h"
#include "engine/sprites/WorldText.h"

namespace Engine {

struct WorldItem {
  enum class Kind { Sprite, Text };
  Kind kind = Kind::Sprite;
  std::string sprite;  // Sprite: its key
  Color color;
  // A point (u, v) in world units from the item's centre (before flips) is at
  // center + axisX * u + axisY * v on screen; flips are folded into the axes.
  Vector2 center;
  Vector2 axisX;
  Vector2 axisY;
  Vector2 size;  // Sprite: world units; {0, 0}: the sprite's own size

  // Text: its lines, their height in world units, and where the centre is on the line.
  std::string text;
  float fontSize = 0;
  bool bold = false;
  WorldText::Alignment alignment = WorldText::Alignment::Center;

  friend bool operator==(const WorldItem&, const WorldItem&) = default;
};

struct WorldView {
  bool hasCamera = false;
  Color background;
  std::vector<WorldItem> items;
  friend bool operator==(const WorldView&, const WorldView&) = default;
};

WorldView CollectWorldView();

}  // namespace Engine
