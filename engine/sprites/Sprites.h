// The sprites of the running app, by key: what an Image or a SpriteRenderer names. A key is
// registered with its picture (a PNG file, an encoded PNG in memory, or generated pixels)
// and how to draw it (slice border, pixels per unit); an unregistered key is looked up as
// "<search folder>/<key>.png". Registering again replaces the picture (a renderer reloads
// it). Per runtime; main thread only. Decoding is the renderer's: nothing here reads files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Sprites {

// The part of each edge that a sliced image keeps at its size, in sprite pixels.
struct Border {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
  friend bool operator==(const Border&, const Border&) = default;
};

struct Info {
  Border border;
  float pixelsPerUnit = 100;  // sprite pixels per world unit (UI: per canvas unit at 100)
};

// Straight (not premultiplied) RGBA, 4 bytes a pixel, rows from the top.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

struct Source {
  std::filesystem::path file;                  // a PNG on disk, or
  std::shared_ptr<const std::string> encoded;  // an encoded PNG in memory, or
  std::shared_ptr<const Pixels> pixels;        // generated pixels
  Info info;
  uint64_t revision = 0;  // differs after every registration of the key
};

void RegisterFile(std::string key, std::filesystem::path file, Info info = {});
void RegisterEncoded(std::string key, std::shared_ptr<const std::string> png, Info info = {});
void RegisterPixels(std::string key, Pixels pixels, Info info = {});
void Unregister(std::string_view key);
bool IsRegistered(std::string_view key);

// Moves on every registration, removal or change of the search folder (a renderer redraws).
uint64_t Generation();

// Where unregistered keys are looked for; empty (the default): nowhere.
void SetSearchFolder(std::filesystem::path folder);

// What the key shows; null for an empty key, or an unregistered one without a search folder.
std::shared_ptr<const Source> Find(std::string_view key);

// Generated white shapes, registered on first use; each returns its key. A rounded rectangle
// is sliced at its corner radius (draw it Sliced at any size); radius 0 gives a square.
std::string RoundedRect(int radius);
// A ring of this outer diameter and line width (a spinner: filled Radial360, turning).
std::string Ring(int diameter, int thickness);
// A filled circle (avatars, dots).
std::string Circle(int diameter);

}  // namespace Engine::Sprites
