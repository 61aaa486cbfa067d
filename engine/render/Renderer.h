// Engine::Render::Renderer: draws the engine's world and UI with SDL2 and feeds SDL's
// input to the engine. A module of its own: nothing in the engine depends on it, and a run
// without one initialises no SDL at all.
//
// It draws after the frame's late updates (a frame hook): the main camera's background and
// world sprites, particles and texts (Engine::CollectWorldView), then the UI
// (Engine::UI::CurrentDrawList) with sprites from Engine::Sprites (PNG through SDL2_image)
// and texts through SDL2_ttf. A frame in which nothing visible changed draws nothing. In a
// window it presents every picture; off screen it draws only when asked (Draw, SavePng,
// Pixel).
//
// Input (read in the frame's input phase): mouse and touch become the event system's
// pointer (EventSystem::PointerPressed/Moved/Released, Wheel), text and keys go to the
// focused input field, Escape is the platform's back, a resize sets Screen's size and safe
// area, and closing the window quits the runtime.
//
//   auto renderer = Engine::Render::Renderer::Create({.mode = Engine::Render::Mode::Window});
//   ... runtime.Run(); ...
//   renderer->SavePng("shot.png");
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Frame.h"
#include "engine/sprites/WorldDrawList.h"
#include "engine/ui/DrawList.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Renderer;

namespace Engine::Render {

enum class Mode { Window, Offscreen };

struct RendererOptions {
  Mode mode = Mode::Offscreen;
  // Screen pixels: the window's size, or the picture's; Screen::SetSize gets them.
  int width = 540;
  int height = 960;
  std::string title = "Quintar";
  // Font files for normal and bold text: a bare name is looked for in `fontFolders` (empty:
  // DefaultFontFolders()), a path is used as it is.
  std::string regularFont = "DejaVuSans.ttf";
  std::string boldFont = "DejaVuSans-Bold.ttf";
  std::vector<std::filesystem::path> fontFolders;
};

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

namespace detail {
class Painter;
}

class Renderer {
 public:
  // Needs a current runtime and binds to it. A window that cannot open (no display) falls
  // back to off-screen with one logged line. Throws std::runtime_error when SDL itself fails.
  static std::unique_ptr<Renderer> Create(RendererOptions options = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  Mode GetMode() const { return mode_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Draws the current state when something visible changed since the last picture (or
  // always, with force). Returns whether it drew. A window presents what it drew.
  bool Draw(bool force = false);
  uint64_t PicturesDrawn() const { return pictures_; }

  // A pixel of the current picture (drawn first when stale), x from the left, y from the top.
  Rgba Pixel(int x, int y);
  // Writes the current picture as a PNG; false (logged, naming the file) when it cannot.
  bool SavePng(const std::filesystem::path& file);

  // Moves SDL's queued events into the engine (the input phase does this every frame).
  void PumpEvents();

  static std::vector<std::filesystem::path> DefaultFontFolders();

 private:
  Renderer() = default;
  void Open(RendererOptions options);
  bool OpenWindow(const RendererOptions& options);
  void OpenOffscreen();
  void HandleEvent(const SDL_Event& event);
  bool Paint(bool force, bool present);
  std::vector<uint8_t> ReadFrame();  // RGBA rows from the top
  void Resize(int width, int height);
  void Present();

  Mode mode_ = Mode::Offscreen;
  int width_ = 0;
  int height_ = 0;
  uint32_t subsystems_ = 0;
  bool ttfStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // off-screen target
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<detail::Painter> painter_;
  uint64_t drawnVersion_ = 0;
  WorldView lastWorld_;
  std::vector<UI::DrawItem> lastUi_;  // what the last picture showed (visible items only)
  uint64_t lastSprites_ = 0;          // Sprites::Generation() of the last picture
  bool mustRedraw_ = true;  // window exposed or resized: the old picture is gone
  uint64_t pictures_ = 0;
  int64_t fingerId_ = -1;  // the touch that drives the pointer
  HookId inputHook_ = 0;
  HookId drawHook_ = 0;
};

}  // namespace Engine::Render
