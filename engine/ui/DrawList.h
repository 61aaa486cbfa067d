// What the UI shows, as a flat list back to front: one item per enabled graphic (image or
// text) on an active object under a canvas, with its rectangle mapped to screen pixels
// (origin lower left, y up), its tint with the canvas groups' alpha multiplied in, and the
// clip of the masks and scroll viewports above it. Root canvases (and canvases that override
// sorting) draw in order of their sorting order, each in hierarchy order. The renderer draws
// it; the pointer finds its target in it (Raycast). Built again only after something visible
// changed (Engine::VisualState). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/geometry/Geometry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

struct DrawItem {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  ComponentHandle<Graphic> graphic;  // who it is (not part of the look)
  bool raycastTarget = false;        // a raycast target that the canvas groups let raycasts reach

  // The rectangle: `size` in canvas units; a point (u, v) of it (from its lower left corner)
  // is at origin + axisX * u + axisY * v on screen.
  Vector2 origin;
  Vector2 axisX;
  Vector2 axisY;
  Vector2 size;
  Color color;
  bool clipped = false;
  Rect clip;  // screen pixels

  // Image
  std::string sprite;
  Image::Type imageType = Image::Type::Simple;
  Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;
  bool preserveAspect = false;

  // Text (plain: markup stripped)
  std::string text;
  float fontSize = 0;
  Text::FontStyle fontStyle = Text::FontStyle::Normal;
  Text::Alignment alignment = Text::Alignment::UpperLeft;
  bool wrapping = true;
  bool verticalOverflow = false;
  float lineSpacing = 1;
  bool bestFit = false;
  float bestFitMinSize = 0;
  float bestFitMaxSize = 0;

  Vector2 At(float u, float v) const { return origin + axisX * u + axisY * v; }
  bool Contains(Vector2 screenPoint) const;
  // Same picture on screen (who it is and raycasts aside).
  bool LooksSame(const DrawItem& other) const;
};

// The current list (rebuilt when stale).
const std::vector<DrawItem>& CurrentDrawList();

// The topmost raycast target under a screen point, or null.
GameObject* Raycast(Vector2 screenPoint);

}  // namespace Engine::UI
