/*
 * Draws the game's sprites in code, so a style and a colour are enough to get an image. Register
 * visits each pixel centre, PixelOf stacks the style's shapes there from back to front, and the
 * result is stored as RGBA bytes under the key. The shape helpers return a coverage from 0 to 1
 * instead of a yes or no, which is what smooths the edges. The two parsers at the end turn text
 * into the style and colour that Register takes.
 */
#include "app/games/blocks/view/BlockSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/sprites/Sprites.h"

namespace Vornek::Quintar::Blocks::BlockSprites {
namespace {

using Engine::Color;

// Coverage of a rounded square inset by `inset` pixels with corner radius `radius`, at the
// pixel centre (x, y) (y down), smoothed over one pixel.
double RoundedSquare(double x, double y, double inset, double radius) {
  // Clamping finds the nearest point of the inner square, and the distance to it decides the
  // coverage. With inset 2 and radius 9 on a middle row, x = 1.5 gives 0, x = 2 gives 0.5 and x =
  // 2.5 gives 1. Inset plus radius must not exceed half of PIXELS, since std::clamp needs lo <=
  // hi.
  const double lo = inset + radius, hi = PIXELS - inset - radius;
  const double cx = std::clamp(x, lo, hi), cy = std::clamp(y, lo, hi);
  return std::clamp(radius - std::hypot(x - cx, y - cy) + 0.5, 0.0, 1.0);
}

// For k between -1 and 1 a channel stays in 0..1: 0.4 becomes 0.61 at 0.35 and 0.26 at -0.35.
// Alpha is kept.
Color Shade(Color c, float k) {  // k > 0 lighter, k < 0 darker
  auto f = [k](float v) { return k > 0 ? v + (1 - v) * k : v * (1 + k); };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

// Coverage of a diamond (a square turned 45 degrees) of half-diagonal r at the centre.
double Gem(double x, double y, double r) {
  const double d = std::abs(x - PIXELS / 2.0) + std::abs(y - PIXELS / 2.0);
  return std::clamp(r - d + 0.5, 0.0, 1.0);
}

double Disc(double x, double y, double cx, double cy, double r) { return std::clamp(r - std::hypot(x - cx, y - cy) + 0.5, 0.0, 1.0); }

struct Layer {
  double coverage;
  Color colour;
};

// Blends with alpha not premultiplied, hence the division by outA; the early return avoids
// dividing by zero. Half-covered opaque white over opaque black gives opaque mid grey.
Color Over(Color below, Layer layer) {
  const float a = static_cast<float>(layer.coverage) * layer.colour.a;
  const float outA = a + below.a * (1 - a);
  if (outA <= 0) return {0, 0, 0, 0};
  auto mix = [&](float top, float bottom) { return (top * a + bottom * below.a * (1 - a)) / outA; };
  return {mix(layer.colour.r, below.r), mix(layer.colour.g, below.g), mix(layer.colour.b, below.b), outA};
}

// Many positions are plain pixel numbers around 32, while RoundedSquare and Gem follow PIXELS, so
// a new size means revisiting them.
Color PixelOf(Style style, Color c, double x, double y) {
  Color out{0, 0, 0, 0};
  switch (style) {
    case Style::Block:
    case Style::Diamond: {
      out = Over(out, {RoundedSquare(x, y, 2, 9), Shade(c, -0.35f)});  // dark rim
      out = Over(out, {RoundedSquare(x, y, 6, 6), c});
      // A light band along the top (y runs down here).
      out = Over(out, {RoundedSquare(x, y, 6, 6) * (y < 15 ? 1.0 : 0.0), Shade(c, 0.35f)});
      if (style == Style::Diamond) {
        out = Over(out, {Gem(x, y, 17), {0.85f, 0.97f, 1, 1}});
        out = Over(out, {Gem(x, y, 11), {0.45f, 0.85f, 1, 1}});
      }
      break;
    }
    case Style::Cell: out = Over(out, {RoundedSquare(x, y, 3, 8), c}); break;
    case Style::Board: out = Over(out, {RoundedSquare(x, y, 0, 3), c}); break;
    case Style::Bomb:
      out = Over(out, {Disc(x, y, 30, 36, 22), c});
      out = Over(out, {Disc(x, y, 23, 29, 6), Shade(c, 0.5f)});
      out = Over(out, {Disc(x, y, 46, 14, 6), {1, 0.75f, 0.2f, 1}});
      break;
    case Style::Rocket:
      // The y test cuts the square down to a horizontal bar.
      out = Over(out, {RoundedSquare(x, y, 8, 3) * ((y > 24 && y < 40) ? 1.0 : 0.0), c});
      // Adding 22 to x moves the diamond 22 pixels left of the centre.
      out = Over(out, {Gem(x + 22, y, 10), {1, 0.6f, 0.2f, 1}});
      out = Over(out, {Disc(x, y, 44, 32, 5), Shade(c, 0.6f)});
      break;
    case Style::Ufo:
      out = Over(out, {Disc(x, y, 32, 26, 12), {0.7f, 0.95f, 1, 0.9f}});
      // An ellipse with half-axes 28 and 9. The factor 9 turns the scaled distance back into
      // pixels along the short axis, so the edge is one pixel soft at the bottom (y = 47 gives
      // 0.5) and about three at the sides.
      out = Over(out, {std::clamp((1 - std::hypot((x - 32) / 28, (y - 38) / 9)) * 9 + 0.5, 0.0, 1.0), c});
      break;
    case Style::Burst: {
      // Eight rays around a hot centre.
      const double angle = std::atan2(y - 32, x - 32), r = std::hypot(x - 32, y - 32);
      // |cos 4a| peaks every 45 degrees, where the reach is 30; halfway between rays it falls to
      // 18. The cube narrows the rays.
      const double reach = 18 + 12 * std::pow(std::abs(std::cos(4 * angle)), 3);
      out = Over(out, {std::clamp(reach - r + 0.5, 0.0, 1.0), c});
      out = Over(out, {Disc(x, y, 32, 32, 12), Shade(c, 0.6f)});
      break;
    }
    case Style::Ring:
      // Multiplying by the inner disc's complement cuts the hole and leaves a band 7 pixels wide.
      out = Over(out, {Disc(x, y, 32, 32, 28) * (1 - Disc(x, y, 32, 32, 21)), c});
      out = Over(out, {Disc(x, y, 32, 32, 9), c});
      break;
  }
  return out;
}

// Rounds instead of truncating: 0.5 becomes 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

void Register(const std::string& key, Style style, Color colour) {
  Engine::Sprites::Pixels pixels;
  pixels.width = pixels.height = PIXELS;
  pixels.rgba.resize(static_cast<size_t>(PIXELS * PIXELS * 4));
  for (int y = 0; y < PIXELS; ++y) {
    for (int x = 0; x < PIXELS; ++x) {
      const Color c = PixelOf(style, colour, x + 0.5, y + 0.5);
      uint8_t* p = &pixels.rgba[static_cast<size_t>((y * PIXELS + x) * 4)];
      p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = Byte(c.a);
    }
  }
  Engine::Sprites::RegisterPixels(key, std::move(pixels), {{}, static_cast<float>(PIXELS)});
}

// Names match exactly, case included. An unknown name returns false and leaves `style` as it was.
bool StyleFromName(const std::string& name, Style& style) {
  static constexpr std::pair<const char*, Style> NAMES[] = {
      {"block", Style::Block}, {"diamond", Style::Diamond}, {"cell", Style::Cell},
      {"board", Style::Board}, {"bomb", Style::Bomb},       {"rocket", Style::Rocket},
      {"ufo", Style::Ufo},     {"burst", Style::Burst},     {"ring", Style::Ring}};
  for (const auto& [n, s] : NAMES)
    if (name == n) return style = s, true;
  return false;
}

// Takes # with six or eight hex digits; six leave alpha at 1. `colour` is written only once every
// digit has parsed.
bool ColourFromHex(const std::string& hex, Color& colour) {
  if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return false;
  float parts[4] = {1, 1, 1, 1};
  // i steps over digit pairs, which start at i + 1 because of the #. "#FF8000" gives 255, 128 and
  // 0, so about 1, 0.502 and 0.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    unsigned value = 0;
    for (size_t j = 1; j <= 2; ++j) {
      const char ch = hex[i + j];
      const int digit = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
      if (digit < 0) return false;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    parts[i / 2] = static_cast<float>(value) / 255.0f;
  }
  colour = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

}  // namespace Vornek::Quintar::Blocks::BlockSprites
