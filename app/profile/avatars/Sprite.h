// A displayable avatar picture: the PNG it was decoded from, its size, and the key under
// which engine images show it (Engine::UI::Image::SetSprite). Shared and immutable.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Vornek::Quintar {

struct Sprite {
  std::string name;  // what an Image shows: the avatar key
  uint32_t width = 0;
  uint32_t height = 0;
  float pixelsPerUnit = 100;  // covers the whole image, pivot at the centre
  std::string png;            // the encoded picture, as written to the disk cache

  // Null when `png` is not a whole, undamaged PNG image.
  static std::shared_ptr<const Sprite> FromPng(std::string name, std::string png);
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Vornek::Quintar
