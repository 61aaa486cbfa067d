/*
 * Computes the tank game's pictures pixel by pixel and registers them under string keys. Each
 * picture is a function from a point in the tile to a colour. Paint samples that function over a
 * 32 x 32 grid and passes the pixels to the engine. Register runs through the whole set, turning
 * one upward tank drawing into four facings per skin and borrowing the explosions and the shield
 * ring from the block game's sprites. Keys must match those the scene uses, which for tanks is
 * ensured by building them in Tank.
 */
#include "app/ui/battle_city/BattleCitySprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/games/blocks/view/BlockSprites.h"
#include "engine/sprites/Sprites.h"

namespace Vornek::Quintar::UI::BattleCitySprites {
namespace {

using BattleCity::Facing;
using Engine::Color;
constexpr int PX = 32;

// f gets pixel centres in tile units, -0.5 ... 0.5 each way, y up.
void Paint(const std::string& key, const std::function<Color(float, float)>& f) {
  Engine::Sprites::Pixels pixels{PX, PX, std::vector<uint8_t>(PX * PX * 4)};
  for (int row = 0; row < PX; ++row)
    for (int column = 0; column < PX; ++column) {
      // Samples are taken at pixel centres, so x runs from -0.484375 to 0.484375. Row 0 is the top
      // of the picture, hence the flipped sign for y.
      const float x = (static_cast<float>(column) + 0.5f) / PX - 0.5f;
      const float y = 0.5f - (static_cast<float>(row) + 0.5f) / PX;
      const Color c = f(x, y);
      uint8_t* p = &pixels.rgba[static_cast<size_t>((row * PX + column) * 4)];
      // Clamping comes first because Shade can push a channel past 1: the player's red 0.9 times
      // 1.15 is 1.035, which has to become 255 and not wrap round.
      auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      p[0] = byte(c.r);
      p[1] = byte(c.g);
      p[2] = byte(c.b);
      p[3] = byte(c.a);
    }
  Engine::Sprites::RegisterPixels(key, std::move(pixels), {{}, static_cast<float>(PX)});
}

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
constexpr Color CLEAR{0, 0, 0, 0};

// Four rows of bricks, each brick half a tile wide, with odd rows shifted by a quarter. At (-0.2,
// -0.1) the row is 1, so u = fmod(0.3 + 0.25, 0.5) = 0.05 and v = 0.15, which is plain brick. Two
// bricks fill a tile's width, so the courses run on into the next tile.
Color Brick(float x, float y) {
  const Color mortar{0.55f, 0.5f, 0.45f, 1}, brick{0.72f, 0.3f, 0.16f, 1};
  const float row = std::floor((y + 0.5f) * 4);
  const float shift = std::fmod(row, 2.0f) * 0.25f;
  const float u = std::fmod(x + 0.5f + shift, 0.5f), v = std::fmod(y + 0.5f, 0.25f);
  return u < 0.04f || v < 0.04f ? mortar : Shade(brick, v > 0.18f ? 1.15f : 1);
}

Color Steel(float x, float y) {
  const Color base{0.7f, 0.72f, 0.76f, 1};
  const float ax = std::fabs(x), ay = std::fabs(y);
  if (ax > 0.44f || ay > 0.44f) return Shade(base, 0.6f);
  if (ax < 0.18f && ay < 0.18f) return {0.95f, 0.95f, 0.97f, 1};
  return x - y > 0 ? Shade(base, 0.85f) : base;
}

// The sine is above 0.6 for about 30% of its cycle, which gives thin light crests on a darker
// blue.
Color Water(float x, float y) {
  const float wave = std::sin((x * 3 + y * 9) * 3.14159f);
  return wave > 0.6f ? Color{0.55f, 0.75f, 1, 1} : Color{0.15f, 0.35f, 0.85f, 1};
}

Color Grass(float x, float y) {
  const float blade = std::sin(x * 40) * std::cos(y * 33);
  return blade > 0.1f ? Color{0.25f, 0.7f, 0.2f, 0.95f} : Color{0.1f, 0.45f, 0.12f, 0.85f};
}

Color Edge(float x, float y) {
  const float ax = std::fabs(x), ay = std::fabs(y);
  return ax > 0.45f || ay > 0.45f ? Color{0.2f, 0.2f, 0.24f, 1} : Color{0.36f, 0.36f, 0.4f, 1};
}

// The factor 2.6 fits the curve into the tile, and the added 0.2 moves the heart slightly down. At
// the centre u = 0 and v = 0.2, so a = -0.96 and its cube is negative: inside.
bool InHeart(float x, float y) {
  // (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, scaled to the tile.
  const float u = x * 2.6f, v = y * 2.6f + 0.2f;
  const float a = u * u + v * v - 1;
  return a * a * a - u * u * v * v * v <= 0;
}

Color Heart(float x, float y) {
  if (InHeart(x, y)) return y > 0.12f && x < -0.08f ? Color{1, 0.55f, 0.6f, 1} : Color{0.9f, 0.1f, 0.2f, 1};
  return {0.12f, 0.1f, 0.12f, 1};
}

// The crack is a wavy band 0.07 wide that follows x = -0.3 sin(12y). Points in it fall through to
// the dark background.
Color BrokenHeart(float x, float y) {
  if (InHeart(x, y) && std::fabs(x + 0.3f * std::sin(y * 12)) > 0.035f) return {0.45f, 0.42f, 0.44f, 1};
  return {0.12f, 0.1f, 0.12f, 1};
}

// The absolute cosine of 2.5 times the angle repeats every 72 degrees, which makes five points.
// The radius swings between 0.22 and 0.42.
Color Star(float x, float y) {
  const float r = std::sqrt(x * x + y * y), a = std::atan2(y, x);
  const float limit = 0.22f + 0.2f * std::fabs(std::cos(a * 2.5f));
  return r < limit ? Color{1, 0.95f, 0.55f, 0.95f} : CLEAR;
}

Color Can(float x, float y) {
  if (std::fabs(x) > 0.3f || y < -0.42f || y > 0.3f) {
    if (y >= 0.3f && y < 0.44f && x > 0.02f && x < 0.22f) return {0.3f, 0.3f, 0.3f, 1};  // the spout
    return CLEAR;
  }
  if (std::fabs(x - y * 0.9f) < 0.05f || std::fabs(x + y * 0.9f) < 0.05f) return {0.75f, 0.1f, 0.08f, 1};
  return {0.95f, 0.25f, 0.15f, 1};
}

// A rounded badge of `colour` with a white symbol.
Color Badge(float x, float y, Color colour, const std::function<bool(float, float)>& symbol) {
  // The corners are arcs of radius 0.1 around (0.36, 0.36): (0.42, 0.42) is 0.085 away and stays,
  // (0.45, 0.45) is 0.127 away and is cut. The symbol is tested before the darker rim, so it wins
  // where they meet.
  const float ax = std::fabs(x), ay = std::fabs(y);
  if (ax > 0.46f || ay > 0.46f || (ax > 0.36f && ay > 0.36f && std::hypot(ax - 0.36f, ay - 0.36f) > 0.1f)) return CLEAR;
  if (symbol(x, y)) return {1, 1, 1, 1};
  return ax > 0.4f || ay > 0.4f ? Shade(colour, 0.7f) : colour;
}

// A tank facing up at (x, y): tracks, hull, turret and barrel.
Color TankUp(float x, float y, Color body) {
  const float ax = std::fabs(x);
  // Adding 1 keeps the argument positive, since fmod keeps the sign of a negative one and the
  // tread pattern would break below the middle.
  if (ax > 0.28f && ax < 0.46f && std::fabs(y) < 0.44f)
    return std::fmod(y + 1, 0.12f) < 0.05f ? Color{0.15f, 0.15f, 0.15f, 1} : Color{0.35f, 0.35f, 0.35f, 1};
  if (ax <= 0.28f && std::fabs(y + 0.02f) < 0.34f) {
    if (ax < 0.05f && y > 0) return Shade(body, 0.55f);               // the barrel over the hull
    if (std::hypot(x, y + 0.04f) < 0.16f) return Shade(body, 1.15f);  // the turret
    return body;
  }
  if (ax < 0.05f && y >= 0.32f && y < 0.5f) return Shade(body, 0.55f);  // the barrel's tip
  return CLEAR;
}

void RegisterTank(const std::string& skin, Color body) {
  for (Facing facing : {Facing::Up, Facing::Left, Facing::Down, Facing::Right})
    Paint(Tank(skin, facing), [facing, body](float x, float y) {
      // Each case turns the sampled point back into the upward drawing. For Left, the point (-0.4,
      // 0) becomes (0, 0.4), which lies on the barrel, so the barrel points left.
      switch (facing) {
        case Facing::Up: return TankUp(x, y, body);
        case Facing::Left: return TankUp(y, -x, body);
        case Facing::Down: return TankUp(-x, -y, body);
        case Facing::Right: return TankUp(-y, x, body);
      }
      return CLEAR;
    });
}

}  // namespace

// Tank("player", Facing::Left) gives "bc_tank_player_left". The name table is indexed by the
// facing's value, so its order must follow the enum.
std::string Tank(const std::string& skin, Facing facing) {
  static const char* names[] = {"up", "left", "down", "right"};
  return "bc_tank_" + skin + "_" + names[static_cast<int>(facing)];
}

void Register() {
  Paint("bc_brick", Brick);
  Paint("bc_steel", Steel);
  Paint("bc_water", Water);
  Paint("bc_grass", Grass);
  Paint("bc_edge", Edge);
  Paint("bc_heart", Heart);
  Paint("bc_heart_broken", BrokenHeart);
  Paint("bc_born", Star);
  Paint("bc_fuel", Can);
  Paint("bc_stone", [](float x, float y) {
    return Badge(x, y, {0.5f, 0.52f, 0.58f, 1}, [](float u, float v) {
      // The fmod cuts upright gaps of 0.03 every 0.18, leaving three blocks 0.15 wide. The 1.005
      // centres them and keeps the argument positive.
      return std::fabs(v + 0.1f) < 0.18f && std::fabs(u) < 0.26f && std::fmod(u + 1.005f, 0.18f) > 0.03f;
    });
  });
  Paint("bc_shield", [](float x, float y) {
    return Badge(x, y, {0.2f, 0.55f, 0.95f, 1}, [](float u, float v) {
      // The sides are straight down to v = -0.02, then narrow until they meet at about v = -0.287.
      return std::fabs(u) < 0.24f - std::max(0.0f, -v - 0.02f) * 0.9f && v < 0.24f && v > -0.3f;
    });
  });
  Paint("bc_life", [](float x, float y) {
    return Badge(x, y, {0.9f, 0.2f, 0.35f, 1}, [](float u, float v) { return InHeart(u * 1.3f, v * 1.3f); });
  });
  Paint("bc_speed", [](float x, float y) {
    return Badge(x, y, {0.98f, 0.7f, 0.1f, 1}, [](float u, float v) {
      return std::fabs(u + v * 0.5f) < 0.06f + 0.02f * (v > 0) && std::fabs(v) < 0.32f;
    });
  });
  Paint("bc_bullet", [](float x, float y) { return std::hypot(x, y) < 0.36f ? Color{1, 1, 0.85f, 1} : CLEAR; });
  RegisterTank("player", {0.9f, 0.75f, 0.15f, 1});
  RegisterTank("enemy0", {0.75f, 0.78f, 0.82f, 1});
  RegisterTank("enemy1", {0.75f, 0.2f, 0.2f, 1});
  RegisterTank("wreck", {0.25f, 0.22f, 0.2f, 1});
  using Blocks::BlockSprites::Style;
  Blocks::BlockSprites::Register("bc_explode", Style::Burst, {1, 0.75f, 0.2f, 1});
  Blocks::BlockSprites::Register("bc_explode2", Style::Burst, {1, 0.4f, 0.15f, 1});
  Blocks::BlockSprites::Register("bc_shield_ring", Style::Ring, {0.45f, 0.8f, 1, 1});
  const Color grounds[] = {{0.07f, 0.07f, 0.09f, 1}, {0.09f, 0.07f, 0.11f, 1}, {0.11f, 0.06f, 0.06f, 1}};
  // The keys count from 1, so grounds[0] becomes bc_ground_1.
  for (int i = 0; i < 3; ++i)
    Paint("bc_ground_" + std::to_string(i + 1), [c = grounds[i]](float x, float y) {
      return std::fabs(x) > 0.49f || std::fabs(y) > 0.49f ? Shade(c, 1.4f) : c;
    });
}

}  // namespace Vornek::Quintar::UI::BattleCitySprites
