/*
 * Paints one frame in list order: clears to the camera's background, draws the world items, then
 * the UI items over them. Each item is turned into a screen quad and a texture region, and nearly
 * all of them end in DrawQuad; radial fills send their own triangles. Sprite textures are cached
 * by key and revision, and text textures come from the TextPainter. The current tint, the clip
 * rectangle and the picture's height are shared state, so a drawing method sets clip and tint
 * before it calls the part helpers. Engine coordinates have y up and SDL's have y down; ToSdl and
 * the texture row arithmetic do the turning.
 */
#include "engine/render/detail/Painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "engine/Log.h"

namespace Engine::Render::detail {
namespace {

constexpr float kReferencePixelsPerUnit = 100;  // sprite pixels per canvas unit at 100 ppu
constexpr int kMaxTiles = 4096;

// Clamped before scaling, so a colour outside 0 to 1 saturates instead of wrapping round in the
// byte; 0.5 becomes 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Exact comparison on purpose strict: a quad that is tilted even slightly takes the geometry path
// in DrawQuad. A mirrored quad still counts as aligned, one turned by 90 degrees does not.
bool AxisAligned(const Quad& q) {
  return q.topLeft.y == q.topRight.y && q.bottomLeft.y == q.bottomRight.y && q.topLeft.x == q.bottomLeft.x &&
         q.topRight.x == q.bottomRight.x;
}

// Where a ray from the centre of a w x h box at `angle` (radians, 0 = right, anticlockwise)
// leaves it, relative to the box's lower left corner.
Vector2 EdgePoint(float w, float h, double angle) {
  // The ray is stretched until it meets the nearer pair of sides. A direction almost parallel to a
  // pair gets a huge distance instead of a division by zero. For a 4 x 2 box at angle 0, tx is 2
  // and ty is 1e30, so the point is (4, 1).
  const double dx = std::cos(angle), dy = std::sin(angle);
  const double tx = std::abs(dx) > 1e-9 ? (w / 2) / std::abs(dx) : 1e30;
  const double ty = std::abs(dy) > 1e-9 ? (h / 2) / std::abs(dy) : 1e30;
  const double t = std::min(tx, ty);
  return {static_cast<float>(w / 2 + dx * t), static_cast<float>(h / 2 + dy * t)};
}

}  // namespace

SDL_Color ToSdlColor(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }

Painter::Painter(SDL_Renderer* renderer, const RendererOptions& options) : renderer_(renderer), text_(renderer, options) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // A white pixel: images without a sprite are rectangles of their colour.
  if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888)) {
    SDL_FillRect(s, nullptr, 0xFFFFFFFF);
    white_ = {FromSurface(s), 1, 1, {}, 0, false};
    SDL_FreeSurface(s);
  }
  // Magenta and black quarters: a missing picture is seen, not hidden.
  if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888)) {
    auto* px = static_cast<uint32_t*>(s->pixels);
    // The pitch is in bytes and a pixel has four, hence pitch / 4 for the row step.
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) px[y * (s->pitch / 4) + x] = ((x + y) % 2) ? 0xFF000000 : 0xFFFF00FF;
    placeholder_ = {FromSurface(s), 2, 2, {}, 0, true};
    // Nearest scaling keeps the four quarters sharp when the 2 x 2 texture is stretched over a
    // whole item.
    if (placeholder_.texture) SDL_SetTextureScaleMode(placeholder_.texture, SDL_ScaleModeNearest);
    SDL_FreeSurface(s);
  }
}

Painter::~Painter() {
  // Placeholder entries all share the texture of placeholder_, which is destroyed once below. The
  // SDL renderer must still exist here, and also afterwards, when text_ destroys its own textures.
  for (auto& [key, entry] : sprites_)
    if (!entry.placeholder && entry.texture) SDL_DestroyTexture(entry.texture);
  if (white_.texture) SDL_DestroyTexture(white_.texture);
  if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
}

// The surface stays the caller's to free; the texture holds its own copy of the pixels. Returns
// null when SDL cannot create it.
SDL_Texture* Painter::FromSurface(SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// Always returns a usable entry: on failure it is a copy of the placeholder that carries the
// source's revision. SpriteFor then finds it up to date, so a broken picture is neither loaded nor
// logged again until its revision changes.
Painter::SpriteTexture Painter::Load(const std::string& key, const Sprites::Source& source) {
  SDL_Surface* surface = nullptr;
  std::string from;
  if (source.pixels) {
    from = "generated pixels";
    auto& p = *source.pixels;
    // The byte count must match exactly, e.g. 2 x 3 pixels need 24 bytes, because SDL reads the
    // buffer by width, height and pitch alone. The surface only borrows these pixels, so they must
    // outlive it.
    if (p.width > 0 && p.height > 0 && p.rgba.size() == static_cast<size_t>(p.width) * p.height * 4)
      surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.rgba.data()), p.width, p.height, 32,
                                                   p.width * 4, SDL_PIXELFORMAT_RGBA32);
  } else if (source.encoded) {
    from = "an encoded picture";
    // The 1 makes SDL_image close the stream itself, whether or not the picture loads.
    if (SDL_RWops* rw = SDL_RWFromConstMem(source.encoded->data(), static_cast<int>(source.encoded->size())))
      surface = IMG_Load_RW(rw, 1);
  } else {
    // Appended piecewise: g++ 12 misreads "\"" + string at -O3 as an overlapping copy.
    from = "\"";
    from += source.file.string();
    from += '"';
    surface = IMG_Load(source.file.c_str());
  }
  SDL_Texture* texture = surface ? FromSurface(surface) : nullptr;
  SpriteTexture entry;
  if (texture) {
    entry = {texture, surface->w, surface->h, source.info, source.revision, false};
  } else {
    Log::Write(LogLevel::Error, "Renderer: cannot load sprite \"" + key + "\" from " + from + ": " + IMG_GetError() +
                                    "; it shows a placeholder");
    entry = placeholder_;
    entry.revision = source.revision;
  }
  if (surface) SDL_FreeSurface(surface);
  return entry;
}

// Looks a key up afresh on each call, so a changed revision takes effect at the next draw. The
// returned reference points into the map (or at white_) and stays valid while other keys are
// added.
const Painter::SpriteTexture& Painter::SpriteFor(const std::string& key) {
  if (key.empty()) return white_;
  auto source = Sprites::Find(key);
  auto it = sprites_.find(key);
  if (!source) {
    // A placeholder with revision 0 marks a key already reported as missing, so the message is
    // logged once. A key that had a real texture, or failed to load under another revision, is
    // reported again when its source disappears.
    if (it == sprites_.end() || !it->second.placeholder || it->second.revision != 0) {
      Log::Write(LogLevel::Error, "Renderer: no sprite \"" + key + "\" (not registered, no search folder)");
      if (it != sprites_.end() && !it->second.placeholder) SDL_DestroyTexture(it->second.texture);
      auto entry = placeholder_;
      entry.revision = 0;
      it = sprites_.insert_or_assign(key, entry).first;
    }
    return it->second;
  }
  if (it != sprites_.end() && it->second.revision == source->revision) return it->second;
  auto entry = Load(key, *source);
  // The old texture goes only after the new one has been loaded, and only if this entry owned it;
  // a placeholder's texture is still used by other entries.
  if (it != sprites_.end() && !it->second.placeholder) SDL_DestroyTexture(it->second.texture);
  return sprites_.insert_or_assign(key, entry).first->second;
}

void Painter::Paint(const WorldView& world, const std::vector<UI::DrawItem>& ui, int width, int height) {
  height_ = height;
  (void)width;
  // Brings the remembered clip state and SDL's into step before anything is drawn, since SetClip
  // skips calls it believes redundant.
  clipOn_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Color clear = world.hasCamera ? ToSdlColor(world.background) : SDL_Color{0, 0, 0, 255};
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
  for (auto& item : world.items) {
    // Fully transparent items are dropped before their sprite is looked up, so they cause neither
    // a load nor a log message.
    if (item.color.a <= 0) continue;
    if (item.kind == WorldItem::Kind::Sprite)
      DrawWorldSprite(item);
    else
      DrawWorldText(item);
  }
  for (auto& item : ui) {
    if (item.color.a <= 0) continue;
    if (item.kind == UI::DrawItem::Kind::Image)
      DrawImage(item);
    else
      DrawText(item);
  }
  SetClip(false, {});
  // Must follow the last draw: it advances the text cache's age and may destroy textures that have
  // not been used lately.
  text_.EndPicture();
}

// Sets the clip from a rectangle with y up, or removes it. DrawQuad reads clipRect_ as well, so it
// has to agree with what SDL was given.
void Painter::SetClip(bool clipped, const Rect& clip) {
  if (!clipped) {
    if (clipOn_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    return;
  }
  const int x0 = static_cast<int>(std::lround(clip.xMin())), x1 = static_cast<int>(std::lround(clip.xMax()));
  // The upper edge in engine space becomes the smaller SDL y: with a height of 960, a clip from y
  // 100 to 300 gives top 660 and bottom 860. Edges are rounded, not sizes, so clips that share an
  // edge still meet on the same pixel.
  const int top = static_cast<int>(std::lround(height_ - clip.yMax()));
  const int bottom = static_cast<int>(std::lround(height_ - clip.yMin()));
  SDL_Rect rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
  if (clipOn_ && rect.x == clipRect_.x && rect.y == clipRect_.y && rect.w == clipRect_.w && rect.h == clipRect_.h) return;
  // An empty clip rectangle means "no clip" to SDL: a one-pixel one far away clips all.
  if (rect.w == 0 || rect.h == 0) rect = {-10, -10, 1, 1};
  SDL_RenderSetClipRect(renderer_, &rect);
  // Stores the replaced rectangle for an empty clip too, so DrawQuad's own cutting also discards
  // everything.
  clipRect_ = rect;
  clipOn_ = true;
}

// Draws a texture region on a quad by one of two routes: aligned quads become a rectangle copy
// with optional flips, others two textured triangles. `source` is in texture pixels with y down.
void Painter::DrawQuad(SDL_Texture* texture, const SDL_FRect& source, const Quad& q, SDL_Color color) {
  if (!texture) return;
  if (AxisAligned(q)) {
    // A mirrored quad becomes a positive rectangle plus flip flags. With topLeft.x 100 and
    // topRight.x 40, dst starts at 40, is 60 wide and is flipped horizontally.
    SDL_FRect dst{std::min(q.topLeft.x, q.topRight.x), std::min(q.topLeft.y, q.bottomLeft.y),
                  std::abs(q.topRight.x - q.topLeft.x), std::abs(q.bottomLeft.y - q.topLeft.y)};
    if (dst.w <= 0 || dst.h <= 0) return;
    int flip = SDL_FLIP_NONE;
    if (q.topRight.x < q.topLeft.x) flip |= SDL_FLIP_HORIZONTAL;
    if (q.bottomLeft.y < q.topLeft.y) flip |= SDL_FLIP_VERTICAL;
    SDL_FRect part = source;
    if (clipOn_) {
      // Cut here, not by SDL: its scaled blits lose a small texture's rows when clipped.
      const float cx0 = static_cast<float>(clipRect_.x), cy0 = static_cast<float>(clipRect_.y);
      const float x0 = std::max(dst.x, cx0), y0 = std::max(dst.y, cy0);
      const float x1 = std::min(dst.x + dst.w, cx0 + clipRect_.w), y1 = std::min(dst.y + dst.h, cy0 + clipRect_.h);
      if (x1 <= x0 || y1 <= y0) return;
      // The visible share of the rectangle as fractions, which then select the same share of the
      // texture region. If only the left quarter of a 200 pixel wide target is visible, fx runs
      // from 0 to 0.25.
      float fx0 = (x0 - dst.x) / dst.w, fx1 = (x1 - dst.x) / dst.w;
      float fy0 = (y0 - dst.y) / dst.h, fy1 = (y1 - dst.y) / dst.h;
      // In a mirrored picture the left of the screen shows the right of the texture, so the range
      // is reflected: 0 to 0.25 becomes 0.75 to 1.
      if (flip & SDL_FLIP_HORIZONTAL) std::tie(fx0, fx1) = std::pair(1 - fx1, 1 - fx0);
      if (flip & SDL_FLIP_VERTICAL) std::tie(fy0, fy1) = std::pair(1 - fy1, 1 - fy0);
      part = {source.x + source.w * fx0, source.y + source.h * fy0, source.w * (fx1 - fx0), source.h * (fy1 - fy0)};
      dst = {x0, y0, x1 - x0, y1 - y0};
    }
    const SDL_FRect& source = part;
    // Whole texels: a part smaller than one (of a tiny texture) keeps the nearest one.
    const int x0 = static_cast<int>(std::floor(source.x + 0.01f)), y0 = static_cast<int>(std::floor(source.y + 0.01f));
    const int x1 = std::max(x0 + 1, static_cast<int>(std::lround(source.x + source.w)));
    const int y1 = std::max(y0 + 1, static_cast<int>(std::lround(source.y + source.h)));
    SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
    // Colour and alpha modulation stay with the texture between draws, and one texture can serve
    // many items, so both are set before each copy.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    if (flip == SDL_FLIP_NONE)
      SDL_RenderCopyF(renderer_, texture, &src, &dst);
    else
      SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  int tw = 1, th = 1;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // Geometry takes texture coordinates from 0 to 1: on a texture 64 wide, a region at 16 that is
  // 32 wide gives u from 0.25 to 0.75. The tint travels in the vertices here, and clipping is left
  // to SDL's clip rectangle.
  const float u0 = source.x / tw, u1 = (source.x + source.w) / tw, v0 = source.y / th, v1 = (source.y + source.h) / th;
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_Vertex v[4] = {{q.topLeft, color, {u0, v0}},
                           {q.topRight, color, {u1, v0}},
                           {q.bottomRight, color, {u1, v1}},
                           {q.bottomLeft, color, {u0, v1}}};
  // Two triangles that share the diagonal from top left to bottom right.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void Painter::DrawPart(const UI::DrawItem& item, const SpriteTexture& tex, float u0, float v0, float u1, float v1,
                       float s0, float t0, float s1, float t1) {
  // Empty parts are skipped, which lets callers pass pieces of no size, such as the strips of a
  // sprite without borders. The tint is taken from color_, so that must be set first.
  if (u1 <= u0 || v1 <= v0 || s1 <= s0 || t1 <= t0) return;
  // v grows upwards, so v1 is the top edge. The texture range is turned over below: in a texture
  // 32 high, t from 0 to 8 is the rows from 24 to 32.
  const Quad q{ToSdl(item.At(u0, v1)), ToSdl(item.At(u1, v1)), ToSdl(item.At(u1, v0)), ToSdl(item.At(u0, v0))};
  // Texture rows run from the top.
  DrawQuad(tex.texture, SDL_FRect{s0, tex.height - t1, s1 - s0, t1 - t0}, q, color_);
}

void Painter::DrawImage(const UI::DrawItem& item) {
  SetClip(item.clipped, item.clip);
  color_ = ToSdlColor(item.color);
  const SpriteTexture& tex = SpriteFor(item.sprite);
  const float w = item.size.x, h = item.size.y;
  const float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
  // A placeholder ignores the image type and fill amount and covers the whole rectangle, so the
  // checkers show even where a fill would be empty.
  if (tex.placeholder) return DrawPart(item, tex, 0, 0, w, h, 0, 0, tw, th);
  switch (item.imageType) {
    case UI::Image::Type::Sliced:
      // Without a sprite there are no borders to keep or tiles to repeat, so sliced and tiled
      // images fall through to the plain rectangle below. Filled ones do not: a fill also works on
      // plain colour.
      if (!item.sprite.empty()) return DrawSliced(item, tex);
      break;
    case UI::Image::Type::Tiled:
      if (!item.sprite.empty()) return DrawTiled(item, tex);
      break;
    case UI::Image::Type::Filled:
      return DrawFilled(item, tex);
    case UI::Image::Type::Simple:
      break;
  }
  if (item.preserveAspect && !item.sprite.empty() && tw > 0 && th > 0) {
    // The smaller scale fits the sprite inside the rectangle, centred. A 50 x 50 sprite in 200 x
    // 100 gets k = 2 and is drawn 100 x 100, from x 50 to 150.
    const float k = std::min(w / tw, h / th);
    const float dw = tw * k, dh = th * k;
    DrawPart(item, tex, (w - dw) / 2, (h - dh) / 2, (w + dw) / 2, (h + dh) / 2, 0, 0, tw, th);
    return;
  }
  DrawPart(item, tex, 0, 0, w, h, 0, 0, tw, th);
}

// Cuts the sprite into three columns and three rows: corners keep their size, edges stretch one
// way and the centre both ways.
void Painter::DrawSliced(const UI::DrawItem& item, const SpriteTexture& tex) {
  const float w = item.size.x, h = item.size.y;
  const float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
  const auto& b = tex.info.border;
  // At 200 pixels per unit this is 0.5, so a border of 10 pixels is 5 canvas units wide. The lower
  // bound avoids a division by zero.
  const float unit = kReferencePixelsPerUnit / std::max(tex.info.pixelsPerUnit, 1e-3f);  // canvas units per sprite pixel
  float l = b.left * unit, r = b.right * unit, bo = b.bottom * unit, to = b.top * unit;
  // A rectangle smaller than its borders shrinks them alike.
  if (l + r > w && l + r > 0) {
    const float k = w / (l + r);
    l *= k, r *= k;
  }
  if (bo + to > h && bo + to > 0) {
    const float k = h / (bo + to);
    bo *= k, to *= k;
  }
  // Cut positions in canvas units; the same index in ss and ts gives the matching cut in sprite
  // pixels, so the two sets must keep the same order.
  const float us[4] = {0, l, w - r, w}, vs[4] = {0, bo, h - to, h};
  const float ss[4] = {0, b.left, tw - b.right, tw}, ts[4] = {0, b.bottom, th - b.top, th};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) DrawPart(item, tex, us[i], vs[j], us[i + 1], vs[j + 1], ss[i], ts[j], ss[i + 1], ts[j + 1]);
}

void Painter::DrawTiled(const UI::DrawItem& item, const SpriteTexture& tex) {
  const float unit = kReferencePixelsPerUnit / std::max(tex.info.pixelsPerUnit, 1e-3f);
  const float tileW = tex.width * unit, tileH = tex.height * unit;
  if (tileW <= 0 || tileH <= 0) return;
  const float w = item.size.x, h = item.size.y;
  // Limits the number of draws: tiles of 10 x 10 in a 1000 x 1000 rectangle would be 10000, over
  // the limit, so the sprite is stretched once over the whole rectangle instead.
  if ((w / tileW) * (h / tileH) > kMaxTiles) return DrawPart(item, tex, 0, 0, w, h, 0, 0, tex.width, tex.height);
  for (float v = 0; v < h; v += tileH) {
    for (float u = 0; u < w; u += tileW) {
      // With tiles 100 wide and a width of 250 the columns are 100, 100 and 50 wide. Dividing by
      // unit turns the size back into sprite pixels, so the last column is cropped at scale.
      const float du = std::min(tileW, w - u), dv = std::min(tileH, h - v);
      // The last tile of a row or column shows the part of the sprite that fits.
      DrawPart(item, tex, u, v, u + du, v + dv, 0, 0, du / unit, dv / unit);
    }
  }
}

// Cuts rectangle and texture by the same share, so a growing fill uncovers the picture rather than
// stretching it. Origin 1 fills from the right or the top: at 0.25 of a width of 200 it shows 150
// to 200.
void Painter::DrawFilled(const UI::DrawItem& item, const SpriteTexture& tex) {
  const float w = item.size.x, h = item.size.y, f = item.fillAmount;
  const float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
  if (f <= 0) return;
  switch (item.fillMethod) {
    case UI::Image::FillMethod::Horizontal:
      if (item.fillOrigin == 1)
        DrawPart(item, tex, w * (1 - f), 0, w, h, tw * (1 - f), 0, tw, th);
      else
        DrawPart(item, tex, 0, 0, w * f, h, 0, 0, tw * f, th);
      return;
    case UI::Image::FillMethod::Vertical:
      if (item.fillOrigin == 1)
        DrawPart(item, tex, 0, h * (1 - f), w, h, 0, th * (1 - f), tw, th);
      else
        DrawPart(item, tex, 0, 0, w, h * f, 0, 0, tw, th * f);
      return;
    case UI::Image::FillMethod::Radial360:
      return DrawRadial(item, tex);
  }
}

// Builds a fan of triangles from the centre to points on the rectangle's edge. The fill amount
// must be above zero, which DrawFilled ensures, because positions along the sweep are found by
// dividing by it.
void Painter::DrawRadial(const UI::DrawItem& item, const SpriteTexture& tex) {
  const float w = item.size.x, h = item.size.y;
  if (item.fillAmount >= 1) return DrawPart(item, tex, 0, 0, w, h, 0, 0, tex.width, tex.height);
  // Origins: top, right, bottom, left; the sweep runs clockwise (angles falling) or not.
  static constexpr double kStart[4] = {90, 0, 270, 180};
  const double start = kStart[std::clamp(item.fillOrigin, 0, 3)] * std::numbers::pi / 180;
  const double sweep = item.fillAmount * 2 * std::numbers::pi * (item.fillClockwise ? -1 : 1);
  std::vector<double> angles;
  // One step for about every 5 degrees, and at least two: a quarter fill sweeps 90 degrees in
  // about 18 steps.
  const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 36))));
  for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * i / steps);
  // The box's corners inside the sweep, so its edges stay straight.
  for (int k = 0; k < 4; ++k) {
    const double corner = std::atan2((k < 2 ? 1 : -1) * h, (k % 3 == 0 ? 1 : -1) * w);
    // atan2 gives angles from -180 to 180 degrees, while a sweep can start at 270 and go on past
    // 360, so each corner is tried at several full turns. In a square, the upper right corner at
    // 45 degrees is found as 405 in a sweep from 270 to 450.
    for (int turn = -2; turn <= 2; ++turn) {
      const double a = corner + turn * 2 * std::numbers::pi;
      if ((a - start) / sweep > 0 && (a - start) / sweep < 1) angles.push_back(a);
    }
  }
  // The corners were appended last, so the points are put in order along the sweep; otherwise the
  // triangles would overlap. Dividing by the signed sweep makes one comparison serve both
  // directions.
  std::sort(angles.begin(), angles.end(), [&](double a, double b) { return (a - start) / sweep < (b - start) / sweep; });

  int tw = 1, th = 1;
  SDL_QueryTexture(tex.texture, nullptr, nullptr, &tw, &th);
  SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex.texture, 255);
  auto vertex = [&](Vector2 local) {
    return SDL_Vertex{ToSdl(item.At(local.x, local.y)), color_, {local.x / w, 1 - local.y / h}};
  };
  std::vector<SDL_Vertex> vertices{vertex({w / 2, h / 2})};
  for (double a : angles) vertices.push_back(vertex(EdgePoint(w, h, a)));
  std::vector<int> indices;
  // Vertex 0 is the centre; each triangle joins it to two neighbouring edge points.
  for (size_t i = 1; i + 1 < vertices.size(); ++i) indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
  SDL_RenderGeometry(renderer_, tex.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void Painter::DrawText(const UI::DrawItem& item) {
  color_ = ToSdlColor(item.color);
  // The axis lengths are screen pixels per canvas unit. Text is rasterised at its size on screen:
  // font size 20 with uy 1.5 asks for 30 pixels. The minimum keeps the divisions below finite for
  // an item scaled to nothing.
  const float ux = std::max(item.axisX.Magnitude(), 1e-6f), uy = std::max(item.axisY.Magnitude(), 1e-6f);
  const int boxW = static_cast<int>(std::floor(item.size.x * ux + 0.01f));
  const int boxH = static_cast<int>(std::floor(item.size.y * uy + 0.01f));
  if (!text_.FontAvailable(item.fontStyle)) {
    SetClip(item.clipped, item.clip);
    return DrawPart(item, placeholder_, 0, 0, item.size.x, item.size.y, 0, 0, 2, 2);
  }
  if (item.text.empty()) return;
  // The alignment counts along rows of three: 5 is column 2 and row 1, the right of the middle
  // row.
  const int column = static_cast<int>(item.alignment) % 3, row = static_cast<int>(item.alignment) / 3;  // row 0: upper
  TextPainter::Request request;
  request.text = item.text;
  request.style = item.fontStyle;
  request.pixelSize = item.fontSize * uy;
  request.lineSpacing = item.lineSpacing;
  request.bestFit = item.bestFit;
  request.minPixelSize = item.bestFitMinSize * uy;
  request.maxPixelSize = item.bestFitMaxSize * uy;
  request.wrapping = item.wrapping;
  request.verticalOverflow = item.verticalOverflow;
  request.boxWidth = boxW;
  request.boxHeight = boxH;
  request.align = column;
  const TextTexture& tex = text_.Render(request);
  if (!tex.texture) return;
  // The block's place in the rectangle, in canvas units.
  const float bw = tex.width / ux, bh = tex.height / uy;
  const float u0 = column == 0 ? 0 : column == 1 ? (item.size.x - bw) / 2 : item.size.x - bw;
  const float v0 = row == 0 ? item.size.y - bh : row == 1 ? (item.size.y - bh) / 2 : 0;
  // Wrapped, truncated text stays inside its rectangle; glyph overhangs are cut too.
  bool clipped = item.clipped;
  Rect clip = item.clip;
  if (item.wrapping && !item.verticalOverflow) {
    // A turned item gets the upright box around its four corners, as SDL clips only to upright
    // rectangles.
    const Vector2 c[4] = {item.At(0, 0), item.At(0, item.size.y), item.At(item.size.x, item.size.y), item.At(item.size.x, 0)};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    Rect own{x0, y0, x1 - x0, y1 - y0};
    // Narrows the clip to what both rectangles share. If they do not meet, the size becomes zero,
    // which SetClip treats as hiding everything.
    if (clipped) {
      const float ix0 = std::max(own.xMin(), clip.xMin()), iy0 = std::max(own.yMin(), clip.yMin());
      const float ix1 = std::min(own.xMax(), clip.xMax()), iy1 = std::min(own.yMax(), clip.yMax());
      own = {ix0, iy0, std::max(0.0f, ix1 - ix0), std::max(0.0f, iy1 - iy0)};
    }
    clip = own;
    clipped = true;
  }
  SetClip(clipped, clip);
  // Borrows the text cache's texture for DrawPart; ownership stays with text_.
  SpriteTexture block{tex.texture, tex.width, tex.height, {}, 0, false};
  // Whole pixels: a text nudged by a fraction would blur in the blit.
  const Vector2 at = item.At(u0, v0);
  const float du = (std::round(at.x) - at.x) / ux, dv = (std::round(at.y) - at.y) / uy;
  DrawPart(item, block, u0 + du, v0 + dv, u0 + du + bw, v0 + dv + bh, 0, 0, tex.width, tex.height);
}

void Painter::DrawWorldSprite(const WorldItem& sprite) {
  SetClip(false, {});
  const SpriteTexture& tex = SpriteFor(sprite.sprite);
  Vector2 size = sprite.size;
  // A size of zero means the sprite's natural size: 64 pixels at 100 per unit are 0.64 units.
  // Plain colour and placeholders have no meaningful pixel size and become one unit square.
  if (size.x == 0 && size.y == 0) {
    const float ppu = std::max(tex.info.pixelsPerUnit, 1e-3f);
    size = {tex.width / ppu, tex.height / ppu};
    if (tex.placeholder || sprite.sprite.empty()) size = {1, 1};
  }
  const Vector2 hx = sprite.axisX * (size.x / 2), hy = sprite.axisY * (size.y / 2);
  const Quad q{ToSdl(sprite.center - hx + hy), ToSdl(sprite.center + hx + hy), ToSdl(sprite.center + hx - hy),
               ToSdl(sprite.center - hx - hy)};
  DrawQuad(tex.texture, SDL_FRect{0, 0, static_cast<float>(tex.width), static_cast<float>(tex.height)}, q,
           ToSdlColor(sprite.color));
}

void Painter::DrawWorldText(const WorldItem& item) {
  SetClip(false, {});
  const float sx = item.axisX.Magnitude(), sy = item.axisY.Magnitude();
  // Also guards the divisions by sx and sy that follow.
  if (item.text.empty() || sx <= 1e-6f || sy <= 1e-6f) return;
  const auto style = item.bold ? UI::Text::FontStyle::Bold : UI::Text::FontStyle::Normal;
  const Vector2 ex = item.axisX / sx, ey = item.axisY / sy;
  if (!text_.FontAvailable(style)) {
    const Vector2 hx = ex * (item.fontSize * sy), hy = ey * (item.fontSize * sy / 2);
    const Quad q{ToSdl(item.center - hx + hy), ToSdl(item.center + hx + hy), ToSdl(item.center + hx - hy),
                 ToSdl(item.center - hx - hy)};
    return DrawQuad(placeholder_.texture, SDL_FRect{0, 0, 2, 2}, q, SDL_Color{255, 255, 255, 255});
  }
  TextPainter::Request request;
  request.text = item.text;
  request.style = style;
  request.pixelSize = item.fontSize * sy;
  request.wrapping = false;
  request.verticalOverflow = true;
  // Passed on as a number, so the enum's order must match what Render expects: 0 left, 1 centre,
  // otherwise right.
  request.align = static_cast<int>(item.alignment);
  const TextTexture& tex = text_.Render(request);
  if (!tex.texture) return;
  // The block in screen pixels along the item's axes; a wider scale in x stretches it.
  const float w = tex.width * sx / sy, h = static_cast<float>(tex.height);
  float x0 = item.alignment == WorldText::Alignment::Left     ? 0
             : item.alignment == WorldText::Alignment::Center ? -w / 2
                                                              : -w;
  Vector2 origin = item.center + ex * x0 - ey * (h / 2);  // the block's lower left corner
  // Upright text on whole pixels: a fraction would blur it in the blit.
  if (ex == Vector2{1, 0}) origin = {std::round(origin.x), std::round(origin.y)};
  const Quad q{ToSdl(origin + ey * h), ToSdl(origin + ex * w + ey * h), ToSdl(origin + ex * w), ToSdl(origin)};
  DrawQuad(tex.texture, SDL_FRect{0, 0, static_cast<float>(tex.width), static_cast<float>(tex.height)}, q,
           ToSdlColor(item.color));
}

}  // namespace Engine::Render::detail
