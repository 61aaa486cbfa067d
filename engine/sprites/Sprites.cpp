/*
 * Keeps a per-runtime table from key to immutable picture source, and a second table of sources
 * made on demand from the search folder. The register functions all go through Register, which
 * stamps a new revision and moves the generation; Find reads the first table, then the second. The
 * shape functions at the end draw white pictures with smoothed edges from a signed distance and
 * register them under a key that spells out their dimensions.
 */
#include "engine/sprites/Sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/VisualState.h"
#include "engine/ui/RuntimeLocal.h"

namespace Engine::Sprites {
namespace {

struct SpriteState {
  static constexpr FramePhase kHookPhase = FramePhase::EndOfFrame;
  void OnFrame() {}

  std::map<std::string, std::shared_ptr<const Source>, std::less<>> sprites;
  std::filesystem::path searchFolder;
  // Search-folder lookups, kept so that every Find of one key hands out the same source.
  std::map<std::string, std::shared_ptr<const Source>, std::less<>> searched;
  // One counter for all keys, untouched by Unregister, so a key that is removed and registered
  // again cannot get an old revision back.
  uint64_t lastRevision = 0;
  uint64_t generation = 0;
};

// Puts a new source in place instead of editing the old one, so a pointer handed out by an earlier
// Find still shows the old picture. An empty key is ignored.
void Register(std::string key, Source source) {
  auto state = UI::detail::RuntimeLocal<SpriteState>();
  if (!state || key.empty()) return;
  source.revision = ++state->lastRevision;
  // Drops the folder's source for this key, so that after an Unregister, Find makes one with a new
  // revision. It has to come before the key is moved from.
  state->searched.erase(key);
  state->sprites[std::move(key)] = std::make_shared<const Source>(std::move(source));
  ++state->generation;
  VisualState::MarkChanged();
}

// Alpha coverage of a pixel whose centre lies `inside` units within an edge (negative: out).
uint8_t Coverage(double inside) { return static_cast<uint8_t>(std::lround(std::clamp(inside + 0.5, 0.0, 1.0) * 255)); }

// A white picture whose alpha at each pixel centre is coverage(fn(x, y)).
Pixels WhiteShape(int width, int height, const std::function<double(double x, double y)>& inside) {
  Pixels p{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 255)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] = Coverage(inside(x + 0.5, y + 0.5));
  return p;
}

// The key must encode all that shapes the picture: a registered key is returned as it is, without
// calling make. make runs before this returns, so callers may capture their locals by reference.
std::string Generated(std::string key, const std::function<Pixels()>& make, Info info) {
  if (!IsRegistered(key)) RegisterPixels(key, make(), info);
  return key;
}

}  // namespace

void RegisterFile(std::string key, std::filesystem::path file, Info info) {
  Register(std::move(key), Source{std::move(file), nullptr, nullptr, info});
}

void RegisterEncoded(std::string key, std::shared_ptr<const std::string> png, Info info) {
  Register(std::move(key), Source{{}, std::move(png), nullptr, info});
}

void RegisterPixels(std::string key, Pixels pixels, Info info) {
  Register(std::move(key), Source{{}, nullptr, std::make_shared<const Pixels>(std::move(pixels)), info});
}

void Unregister(std::string_view key) {
  auto state = UI::detail::RuntimeLocalIfExists<SpriteState>();
  if (!state) return;
  if (auto it = state->sprites.find(key); it != state->sprites.end()) {
    state->sprites.erase(it);
    ++state->generation;
    VisualState::MarkChanged();
  }
}

uint64_t Generation() {
  auto state = UI::detail::RuntimeLocalIfExists<SpriteState>();
  return state ? state->generation : 0;
}

bool IsRegistered(std::string_view key) {
  auto state = UI::detail::RuntimeLocalIfExists<SpriteState>();
  return state && state->sprites.find(key) != state->sprites.end();
}

void SetSearchFolder(std::filesystem::path folder) {
  auto state = UI::detail::RuntimeLocal<SpriteState>();
  if (!state || state->searchFolder == folder) return;
  state->searchFolder = std::move(folder);
  // The sources kept here hold paths in the old folder.
  state->searched.clear();
  ++state->generation;
  VisualState::MarkChanged();
}

std::shared_ptr<const Source> Find(std::string_view key) {
  auto state = UI::detail::RuntimeLocalIfExists<SpriteState>();
  if (!state || key.empty()) return nullptr;
  if (auto it = state->sprites.find(key); it != state->sprites.end()) return it->second;
  if (state->searchFolder.empty()) return nullptr;
  if (auto it = state->searched.find(key); it != state->searched.end()) return it->second;
  Source source;
  // The path is not checked, so a key without a file still gets a source.
  source.file = state->searchFolder / (std::string(key) + ".png");
  source.revision = ++state->lastRevision;
  auto shared = std::make_shared<const Source>(std::move(source));
  state->searched.emplace(std::string(key), shared);
  return shared;
}

std::string RoundedRect(int radius) {
  radius = std::max(radius, 0);
  const int size = 2 * radius + 2;  // a two-pixel middle that slicing stretches
  const float border = static_cast<float>(radius);
  return Generated(
      "builtin/rounded-rect-" + std::to_string(radius),
      [&] {
        return WhiteShape(size, size, [&](double x, double y) {
          // Distance past the nearest corner's centre; inside the straight edges it is 0.
          const double cx = std::clamp(x, static_cast<double>(radius), static_cast<double>(size - radius));
          const double cy = std::clamp(y, static_cast<double>(radius), static_cast<double>(size - radius));
          // Radius 1 gives a 4x4 picture whose corner pixel is 0.71 from the corner's centre, so
          // 0.29 inside: alpha 202. The extra 0.5 matters at radius 0, where the square would
          // otherwise come out at half alpha.
          return radius - std::hypot(x - cx, y - cy) + (x == cx && y == cy ? 0.5 : 0);
        });
      },
      Info{{border, border, border, border}, 100});
}

std::string Ring(int diameter, int thickness) {
  diameter = std::max(diameter, 2);
  // The diameter is raised to 2 first, so that the upper bound here is at least 1 and the clamp's
  // range is valid.
  thickness = std::clamp(thickness, 1, diameter / 2);
  return Generated(
      "builtin/ring-" + std::to_string(diameter) + "-" + std::to_string(thickness),
      [&] {
        const double r = diameter / 2.0;
        return WhiteShape(diameter, diameter, [&](double x, double y) {
          const double d = std::hypot(x - r, y - r);
          // The nearer edge decides. With diameter 10 and thickness 2, d = 4 is 1 inside both
          // edges and opaque, while d = 3 is on the inner edge and gets half coverage.
          return std::min(r - d, d - (r - thickness));
        });
      },
      {});
}

std::string Circle(int diameter) {
  diameter = std::max(diameter, 1);
  return Generated(
      "builtin/circle-" + std::to_string(diameter),
      [&] {
        const double r = diameter / 2.0;
        return WhiteShape(diameter, diameter, [&](double x, double y) { return r - std::hypot(x - r, y - r); });
      },
      {});
}

}  // namespace Engine::Sprites
