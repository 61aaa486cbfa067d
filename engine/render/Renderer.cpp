/*
 * Opens a window or an off-screen surface, paints the game world and the UI into it, and turns SDL
 * events into engine input. Two frame hooks drive it: one pumps the events in the input phase, the
 * other draws after the late updates when there is a window. All painting goes through Paint,
 * which compares a version number and kept copies of the last picture's content to skip work when
 * nothing visible has changed. Reading pixels goes through Paint as well, so a read shows the
 * current state. g_current keeps a second renderer from being made while one exists.
 */
#include "engine/render/Renderer.h"

#include "engine/Input.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/VisualState.h"
#include "engine/render/detail/Painter.h"
#include "engine/sprites/Sprites.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace Engine::Render {
namespace {

constexpr float kWheelStep = 40;  // pixels a wheel notch scrolls

Renderer* g_current = nullptr;

// Visible items only: a change behind alpha 0 needs no new picture.
std::vector<UI::DrawItem> Visible(const std::vector<UI::DrawItem>& items) {
  std::vector<UI::DrawItem> out;
  out.reserve(items.size());
  for (auto& item : items)
    if (item.color.a > 0) out.push_back(item);
  return out;
}

// Compares without building a filtered copy. Hidden items are skipped on one side only, as
// lastVisible has already been through Visible. Order counts, and the final check catches items
// that have gone from the end of the list.
bool SameVisible(const std::vector<UI::DrawItem>& all, const std::vector<UI::DrawItem>& lastVisible) {
  size_t j = 0;
  for (auto& item : all) {
    if (item.color.a <= 0) continue;
    if (j >= lastVisible.size() || !item.LooksSame(lastVisible[j])) return false;
    ++j;
  }
  return j == lastVisible.size();
}

std::optional<KeyCode> GameKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    default: return std::nullopt;
  }
}

}  // namespace

std::vector<std::filesystem::path> Renderer::DefaultFontFolders() {
  return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF", "/usr/local/share/fonts"};
}

std::unique_ptr<Renderer> Renderer::Create(RendererOptions options) {
  if (!Runtime::Current()) throw std::logic_error("Renderer::Create: no engine runtime");
  if (g_current) throw std::logic_error("Renderer::Create: a renderer already exists");
  std::unique_ptr<Renderer> renderer(new Renderer());
  renderer->Open(std::move(options));
  // Set only once Open has returned, so a throw in there does not block a later Create.
  g_current = renderer.get();
  return renderer;
}

void Renderer::Open(RendererOptions options) {
  width_ = std::max(options.width, 1);
  height_ = std::max(options.height, 1);
  if (options.mode == Mode::Window && !OpenWindow(options)) OpenOffscreen();
  if (!window_) OpenOffscreen();
  if (TTF_Init() != 0) throw std::runtime_error(std::string("Renderer: SDL_ttf: ") + TTF_GetError());
  ttfStarted_ = true;
  IMG_Init(IMG_INIT_PNG);
  // The painter is handed renderer_, so a drawing target has to be open by now.
  painter_ = std::make_unique<detail::Painter>(renderer_, options);
  // Opening a window may have replaced the requested size with the real output size, so the UI is
  // told only afterwards.
  UI::Screen::SetSize(width_, height_);
  inputHook_ = Frame::AddHook(FramePhase::Input, [this] { PumpEvents(); });
  // After the late updates: layout passes have run and everything has its place.
  drawHook_ = Frame::AddHook(FramePhase::LateUpdate, [this] {
    if (mode_ == Mode::Window) Draw();
  });
}

bool Renderer::OpenWindow(const RendererOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Write(LogLevel::Warning, std::string("Renderer: no window (") + SDL_GetError() + "), drawing off-screen");
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL can start with a driver that shows nothing on a screen. Opening a window would then
  // succeed unseen, so these drivers count as having no display.
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    Log::Write(LogLevel::Warning, std::string("Renderer: no display (video driver \"") + driver + "\"), drawing off-screen");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  subsystems_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
                             SDL_WINDOW_RESIZABLE);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!window_ || !renderer_) {
    Log::Write(LogLevel::Warning, std::string("Renderer: cannot open a window (") + SDL_GetError() + "), drawing off-screen");
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(subsystems_);
    // Zeroed so that the destructor does not quit the same subsystems a second time.
    subsystems_ = 0;
    return false;
  }
  mode_ = Mode::Window;
  int w = width_, h = height_;
  // The output can differ from the size asked for, and painting and reading work in output pixels.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) width_ = w, height_ = h;
  return true;
}

void Renderer::OpenOffscreen() {
  mode_ = Mode::Offscreen;
  // Events only: tests and tools may still queue input through SDL.
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) throw std::runtime_error(std::string("Renderer: SDL: ") + SDL_GetError());
  subsystems_ = SDL_INIT_EVENTS;
  // Pixel copies four bytes per pixel from this surface, so a change of format has to keep 32 bits
  // or change Pixel too.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!surface_ || !renderer_) throw std::runtime_error(std::string("Renderer: off-screen target: ") + SDL_GetError());
}

// The hooks go first, so no frame calls into a renderer being torn down. The painter goes before
// the SDL renderer it was given, and the software renderer before the surface it draws on. The
// checks let a renderer whose Open threw halfway release just what it had opened.
Renderer::~Renderer() {
  Frame::RemoveHook(inputHook_);
  Frame::RemoveHook(drawHook_);
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (ttfStarted_) TTF_Quit();
  if (subsystems_) SDL_QuitSubSystem(subsystems_);
  if (g_current == this) g_current = nullptr;
}

// Returns true only when a picture was painted. The version check comes first because it is cheap;
// only a changed version leads to collecting the world and comparing content. Either force or
// mustRedraw_ skips both checks.
bool Renderer::Paint(bool force, bool present) {
  const uint64_t version = VisualState::Version();
  if (!force && !mustRedraw_ && version == drawnVersion_) return false;
  WorldView world = CollectWorldView();
  const auto& ui = UI::CurrentDrawList();
  // Noted even if the comparison below finds nothing to draw. If version 8 only changes an item at
  // alpha 0, this call returns false, and the next one already stops at the version check.
  drawnVersion_ = version;
  const uint64_t sprites = Sprites::Generation();
  if (!force && !mustRedraw_ && sprites == lastSprites_ && world == lastWorld_ && SameVisible(ui, lastUi_)) return false;
  lastSprites_ = sprites;
  painter_->Paint(world, ui, width_, height_);
  lastWorld_ = std::move(world);
  lastUi_ = Visible(ui);
  mustRedraw_ = false;
  ++pictures_;
  if (present) Present();
  return true;
}

bool Renderer::Draw(bool force) { return Paint(force, mode_ == Mode::Window); }

void Renderer::Present() {
  if (mode_ == Mode::Window) SDL_RenderPresent(renderer_);
}

// Gives tightly packed RGBA rows from the top down, four bytes per pixel. The off-screen surface
// keeps its picture between calls, so there Paint may find nothing to do and the old pixels are
// still right.
std::vector<uint8_t> Renderer::ReadFrame() {
  std::vector<uint8_t> rgba(static_cast<size_t>(width_) * height_ * 4);
  if (mode_ == Mode::Offscreen) {
    Paint(false, false);
    SDL_ConvertPixels(width_, height_, surface_->format->format, surface_->pixels, surface_->pitch,
                      SDL_PIXELFORMAT_RGBA32, rgba.data(), width_ * 4);
    return rgba;
  }
  // A window's back buffer is gone after a present: draw again, read, then present.
  Paint(true, false);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width_ * 4);
  Present();
  return rgba;
}

// Here y counts down from the top, and a point outside the picture gives a default Rgba. In window
// mode each call repaints, reads and presents a whole frame, so ReadFrame suits reading many
// pixels better.
Rgba Renderer::Pixel(int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  if (mode_ == Mode::Offscreen) {
    Paint(false, false);
    // Rows are stepped by the pitch in bytes, because a surface may pad its rows beyond width
    // times 4.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    uint32_t value;
    std::memcpy(&value, row + static_cast<size_t>(x) * 4, 4);
    Rgba out;
    SDL_GetRGBA(value, surface_->format, &out.r, &out.g, &out.b, &out.a);
    return out;
  }
  auto frame = ReadFrame();
  // ReadFrame's rows have no padding: at width 800, the pixel at x 3, y 2 starts at byte (2 * 800
  // + 3) * 4 = 6412.
  const uint8_t* p = frame.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

bool Renderer::SavePng(const std::filesystem::path& file) {
  auto rgba = ReadFrame();
  // The surface borrows the pixels instead of copying them, so rgba has to live until the surface
  // is freed.
  SDL_Surface* picture =
      SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
  const bool ok = picture && IMG_SavePNG(picture, file.c_str()) == 0;
  if (!ok) Log::Write(LogLevel::Error, "Renderer: cannot write the picture to \"" + file.string() + "\": " + IMG_GetError());
  if (picture) SDL_FreeSurface(picture);
  return ok;
}

void Renderer::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

void Renderer::Resize(int width, int height) {
  // An empty size is ignored and the last usable one stays in force.
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  UI::Screen::SetSize(width, height);  // the safe area follows the size
  // Paint does not compare sizes, so this flag is what gets the picture drawn at the new one.
  mustRedraw_ = true;
}

// The half pixel in the conversion aims at a pixel's centre: at height 600, SDL's y of 0 becomes
// 599.5 and 599 becomes 0.5.
void Renderer::HandleEvent(const SDL_Event& e) {
  // SDL's pixels run down from the top; the screen's run up from the bottom.
  auto screen = [this](float x, float y) { return Vector2{x + 0.5f, static_cast<float>(height_) - y - 0.5f}; };
  switch (e.type) {
    case SDL_QUIT:
      if (auto* runtime = Runtime::Current()) runtime->Quit();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        int w = e.window.data1, h = e.window.data2;
        // The event carries the window's size, which may differ from the output's size in pixels;
        // the event's values stay if the query fails.
        if (renderer_ && mode_ == Mode::Window) SDL_GetRendererOutputSize(renderer_, &w, &h);
        Resize(w, h);
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        mustRedraw_ = true;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches come as finger events; SDL's mouse copies of them are dropped.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        UI::EventSystem::PointerPressed(screen(e.button.x, e.button.y));
      else
        UI::EventSystem::PointerReleased(screen(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) UI::EventSystem::PointerMoved(screen(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      // A flipped wheel reports its values with the opposite sign. Turning them back makes one
      // notch 40 pixels either way: 1 * 40, or -1 * -40.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      UI::EventSystem::Wheel(screen(static_cast<float>(x), static_cast<float>(y)),
                             Vector2{e.wheel.preciseX, e.wheel.preciseY} * (kWheelStep * flip));
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window: x 0.25 at width 800 is 200, and
      // 200.5 after the conversion.
      const Vector2 at = screen(e.tfinger.x * width_, e.tfinger.y * height_);
      if (e.type == SDL_FINGERDOWN) {
        if (fingerId_ >= 0) break;  // one pointer: later fingers are ignored
        fingerId_ = e.tfinger.fingerId;
        UI::EventSystem::PointerPressed(at);
      } else if (e.tfinger.fingerId == fingerId_) {
        if (e.type == SDL_FINGERMOTION) {
          UI::EventSystem::PointerMoved(at);
        } else {
          // Freed before the release is reported. Until then, moves and lifts of other fingers
          // fail the id check and do nothing.
          fingerId_ = -1;
          UI::EventSystem::PointerReleased(at);
        }
      }
      break;
    }
    case SDL_TEXTINPUT:
      // Typed text arrives here already composed by SDL, apart from the key presses below, which
      // carry only editing and game keys.
      UI::EventSystem::KeyText(e.text.text);
      break;
    case SDL_KEYDOWN:
      switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE: UI::EventSystem::KeyPressed(UI::EventSystem::Key::Backspace); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: UI::EventSystem::KeyPressed(UI::EventSystem::Key::Return); break;
        case SDLK_ESCAPE:
        // The back button of a phone acts as Escape.
        case SDLK_AC_BACK: UI::EventSystem::KeyPressed(UI::EventSystem::Key::Escape); break;
        default:
          // Held keys repeat: a game sees one press and the key held until its release.
          if (auto key = GameKey(e.key.keysym.sym); key && !e.key.repeat) Input::PressKey(*key);
          break;
      }
      break;
    case SDL_KEYUP:
      if (auto key = GameKey(e.key.keysym.sym)) Input::ReleaseKey(*key);
      break;
    default:
      break;
  }
}

}  // namespace Engine::Render
