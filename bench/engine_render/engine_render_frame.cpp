// A screen of 100 and of 500 textured, blended, tinted quads at 540 x 960, off-screen:
// drawn through the renderer (draw list, sprite lookup, SDL calls) and through plain SDL
// calls on the same kind of target in the same run, and the cost of a frame in which
// nothing changed (the renderer must skip it).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kQuadW = 100, kQuadH = 60;

// A 64 x 64 sprite with soft alpha, so every quad blends.
Engine::Sprites::Pixels SpritePixels() {
  Engine::Sprites::Pixels p{64, 64, std::vector<uint8_t>(64 * 64 * 4)};
  for (int i = 0; i < 64 * 64; ++i) {
    p.rgba[i * 4 + 0] = static_cast<uint8_t>(i % 64 * 4);
    p.rgba[i * 4 + 1] = static_cast<uint8_t>(i / 64 * 4);
    p.rgba[i * 4 + 2] = 200;
    p.rgba[i * 4 + 3] = 180;
  }
  return p;
}

// Where quad i goes (screen pixels, y down), wrapping over the screen.
SDL_FRect Place(int i) {
  const int columns = 5, rows = 16;
  const int cell = i % (columns * rows);
  const float shift = static_cast<float>(i / (columns * rows)) * 7;
  return {cell % columns * 108.0f + shift, cell / columns * 60.0f + shift, kQuadW, kQuadH};
}

struct Scene {
  Engine::Runtime runtime;
  std::unique_ptr<Engine::Render::Renderer> renderer;
  std::vector<Engine::UI::Image*> images;

  explicit Scene(int count) {
    Engine::Render::RendererOptions options;
    options.width = kWidth;
    options.height = kHeight;
    renderer = Engine::Render::Renderer::Create(options);
    Engine::Sprites::RegisterPixels("quad", SpritePixels());
    auto* canvas = Engine::GameObject::Create("Canvas").Get();
    Engine::UI::RectTransform::Of(*canvas);
    canvas->AddComponent<Engine::UI::Canvas>();
    for (int i = 0; i < count; ++i) {
      auto* object = Engine::GameObject::Create("Quad", canvas).Get();
      auto& rt = Engine::UI::RectTransform::Of(*object);
      const SDL_FRect at = Place(i);
      rt.SetAnchors({0, 1}, {0, 1});
      rt.SetPivot({0, 1});
      rt.SetSizeDelta({kQuadW, kQuadH});
      rt.SetAnchoredPosition({at.x, -at.y});
      auto* image = object->AddComponent<Engine::UI::Image>();
      image->SetSprite("quad");
      image->SetColor({1, 0.8f, 0.6f, 0.9f});
      images.push_back(image);
    }
    renderer->Draw(true);
  }
};

void BM_RendererFrame(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  bool flip = false;
  for (auto _ : state) {
    // One element changes: the whole picture is drawn again.
    flip = !flip;
    scene.images[0]->SetColor({1, flip ? 0.7f : 0.8f, 0.6f, 0.9f});
    benchmark::DoNotOptimize(scene.renderer->Draw());
  }
}

void BM_PlainSdlFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  SDL_InitSubSystem(SDL_INIT_EVENTS);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  auto pixels = SpritePixels();
  SDL_Surface* sprite =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), 64, 64, 32, 64 * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, sprite);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const SDL_Rect source{0, 0, 64, 64};
  std::vector<SDL_FRect> places;
  for (int i = 0; i < count; ++i) places.push_back(Place(i));
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < count; ++i) {
      SDL_SetTextureColorMod(texture, 255, i == 0 && flip ? 178 : 204, 153);
      SDL_SetTextureAlphaMod(texture, 230);
      SDL_RenderCopyF(renderer, texture, &source, &places[i]);
    }
    benchmark::DoNotOptimize(target->pixels);
  }
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(sprite);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void BM_UnchangedFrame(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(scene.renderer->Draw());
}

// An engine frame in which nothing visible changed, with the renderer's hooks in it.
void BM_UnchangedEngineFrame(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.runtime.StepFrame(1.0 / 60);
}

}  // namespace

BENCHMARK(BM_PlainSdlFrame)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RendererFrame)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnchangedFrame)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnchangedEngineFrame)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
