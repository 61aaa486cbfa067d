// An engine with an off-screen renderer of 200 x 200 pixels and a root canvas at scale 1,
// so canvas units are pixels and the screen's centre is (100, 100). Pixel(x, y) counts y
// from the top, as pictures do; a box at anchored (x, y) sits that far from the centre.
#pragma once

#include <memory>
#include <string>

#include "support/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class RenderFixture : public EngineFixture {
 protected:
  static constexpr int kSize = 200;

  void SetUp() override {
    EngineFixture::SetUp();
    Engine::Render::RendererOptions options;
    options.width = options.height = kSize;
    ConfigureRenderer(options);
    renderer = Engine::Render::Renderer::Create(options);
    canvas = Engine::GameObject::Create("Canvas").Get();
    Engine::UI::RectTransform::Of(*canvas);
    canvas->AddComponent<Engine::UI::Canvas>();
  }
  void TearDown() override {
    renderer.reset();
    EngineFixture::TearDown();
  }
  virtual void ConfigureRenderer(Engine::Render::RendererOptions&) {}

  static Engine::GameObject& Node(const std::string& name, Engine::GameObject& parent, float x, float y, float w, float h) {
    auto* object = Engine::GameObject::Create(name, &parent).Get();
    auto& rt = Engine::UI::RectTransform::Of(*object);
    rt.SetSizeDelta({w, h});
    rt.SetAnchoredPosition({x, y});
    return *object;
  }
  static Engine::UI::Image& Box(Engine::GameObject& parent, float x, float y, float w, float h, Engine::Color color) {
    auto* image = Node("Box", parent, x, y, w, h).AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    return *image;
  }

  Engine::Render::Rgba Pixel(int x, int y) { return renderer->Pixel(x, y); }
  bool Ink(int x, int y) { return !(Pixel(x, y) == Engine::Render::Rgba{0, 0, 0, 255}); }
  // Pixels with ink in [x0, x1) x [y0, y1), y from the top.
  int InkIn(int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += Ink(x, y);
    return n;
  }

  std::unique_ptr<Engine::Render::Renderer> renderer;
  Engine::GameObject* canvas = nullptr;
};

inline constexpr Engine::Color kRed{1, 0, 0, 1};
inline constexpr Engine::Color kGreen{0, 1, 0, 1};
inline constexpr Engine::Color kBlue{0, 0, 1, 1};
