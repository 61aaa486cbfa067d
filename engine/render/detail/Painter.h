// Draws one picture: the world view, then the UI list, onto an SDL renderer. Keeps the
// textures of sprites (reloaded when a key is registered again) and of texts (kept while
// they are drawn, so an unchanged text is never rasterised again). A sprite that cannot be
// loaded or a font that cannot be opened is logged once, naming the file, and drawn as a
// checkered placeholder. Private to the renderer.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/Renderer.h"
#include "engine/render/detail/TextPainter.h"
#include "engine/sprites/Sprites.h"
#include "engine/sprites/WorldDrawList.h"
#include "engine/ui/DrawList.h"

namespace Engine::Render::detail {

// A texture region drawn onto a screen quad. Corners in SDL's pixels (y down).
struct Quad {
  SDL_FPoint topLeft, topRight, bottomRight, bottomLeft;
};

class Painter {
 public:
  Painter(SDL_Renderer* renderer, const RendererOptions& options);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void Paint(const WorldView& world, const std::vector<UI::DrawItem>& ui, int width, int height);

 private:
  struct SpriteTexture {
    SDL_Texture* texture = nullptr;  // owned unless it is the placeholder
    int width = 0;
    int height = 0;
    Sprites::Info info;
    uint64_t revision = 0;
    bool placeholder = false;
  };

  const SpriteTexture& SpriteFor(const std::string& key);
  SpriteTexture Load(const std::string& key, const Sprites::Source& source);
  SDL_Texture* FromSurface(SDL_Surface* surface);

  void DrawImage(const UI::DrawItem& item);
  void DrawText(const UI::DrawItem& item);
  void DrawWorldSprite(const WorldItem& sprite);
  void DrawWorldText(const WorldItem& text);

  // The part [u0, u1] x [v0, v1] of the item's rectangle (canvas units from its lower left),
  // showing the texture region [s0, s1] x [t0, t1] (texture pixels from its lower left).
  void DrawPart(const UI::DrawItem& item, const SpriteTexture& tex, float u0, float v0, float u1, float v1, float s0,
                float t0, float s1, float t1);
  void DrawSliced(const UI::DrawItem& item, const SpriteTexture& tex);
  void DrawTiled(const UI::DrawItem& item, const SpriteTexture& tex);
  void DrawFilled(const UI::DrawItem& item, const SpriteTexture& tex);
  void DrawRadial(const UI::DrawItem& item, const SpriteTexture& tex);
  void DrawQuad(SDL_Texture* texture, const SDL_FRect& source, const Quad& quad, SDL_Color color);
  void SetClip(bool clipped, const Rect& clip);

  SDL_FPoint ToSdl(Vector2 screen) const { return {screen.x, static_cast<float>(height_) - screen.y}; }

  SDL_Renderer* renderer_;
  int height_ = 0;
  SDL_Color color_{255, 255, 255, 255};  // the tint of what is being drawn
  SpriteTexture white_;
  SpriteTexture placeholder_;
  std::map<std::string, SpriteTexture, std::less<>> sprites_;
  TextPainter text_;
  bool clipOn_ = false;
  SDL_Rect clipRect_{};
};

SDL_Color ToSdlColor(Color color);

}  // namespace Engine::Render::detail
