// What the main camera sees of the world: its background colour and the enabled sprite
// renderers on active objects, in draw order (sorting layer, order in layer, hierarchy),
// each mapped to screen pixels (origin lower left, y up). Without a camera tagged
// "MainCamera" the world is not drawn. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/Geometry.h"

namespace Engine {

struct WorldSprite {
  std::string sprite;
  Color color;
  // A point (u, v) of the sprite in world units from its centre (before flips) is at
  // center + axisX * u + axisY * v on screen; flips are folded into the axes.
  Vector2 center;
  Vector2 axisX;
  Vector2 axisY;
  Vector2 size;  // world units; {0, 0}: the sprite's own size
  friend bool operator==(const WorldSprite&, const WorldSprite&) = default;
};

struct WorldView {
  bool hasCamera = false;
  Color background;
  std::vector<WorldSprite> sprites;
  friend bool operator==(const WorldView&, const WorldView&) = default;
};

WorldView CollectWorldView();

}  // namespace Engine
