/*
 * Creates a sprite only from bytes that pass the PNG check, taking the dimensions from it and
 * keeping the encoded bytes unchanged.
 */
#include "app/profile/avatars/Sprite.h"

#include "app/profile/avatars/PngCheck.h"

namespace Vornek::Quintar {

std::shared_ptr<const Sprite> Sprite::FromPng(std::string name, std::string png) {
  auto size = PngCheck::Inspect(png);
  if (!size) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->width = size->width;
  sprite->height = size->height;
  sprite->png = std::move(png);
  return sprite;
}

}  // namespace Vornek::Quintar
