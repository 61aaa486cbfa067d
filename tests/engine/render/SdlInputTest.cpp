// Input queued in SDL's event queue, as a window would deliver it, in an off-screen run:
// presses and drags reach the widgets through the event system, keys reach the focused
// field, Escape is the platform's back, a resize sets the screen and a close quits.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "RenderFixture.h"
#include "engine/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

void Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  }
  Push(e);
}

void Finger(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = 7;
  e.tfinger.x = (x + 0.5f) / 200;
  e.tfinger.y = (y + 0.5f) / 200;
  Push(e);
}

void Key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  Push(e);
}

void TextInput(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
  Push(e);
}

class SdlInputTest : public RenderFixture {};

TEST_F(SdlInputTest, APressAndReleaseOnAButtonClickIt) {
  auto& object = Node("Button", *canvas, 0, 0, 80, 40);  // x 60..140, y 80..120 from the top
  object.AddComponent<Image>();
  int clicks = 0;
  object.AddComponent<Button>()->AddOnClick([&] { ++clicks; });
  struct Case {
    const char* name;
    void (*press)(Uint32, int, int);
    int downX, downY, upX, upY;
    int clicks;
  };
  const Case cases[] = {
      {"mouse", Mouse, 100, 100, 102, 101, 1},
      {"touch", Finger, 70, 90, 70, 90, 1},
      {"released beside it", Mouse, 100, 100, 150, 100, 0},
      {"pressed beside it", Mouse, 10, 10, 100, 100, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    const bool touch = c.press == Finger;
    c.press(touch ? SDL_FINGERDOWN : SDL_MOUSEBUTTONDOWN, c.downX, c.downY);
    c.press(touch ? SDL_FINGERUP : SDL_MOUSEBUTTONUP, c.upX, c.upY);
    Step();
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(SdlInputTest, ADragMovesAScrollListAndClicksNothingOnIt) {
  auto& viewport = Node("List", *canvas, 0, 0, 100, 100);
  viewport.AddComponent<Image>();
  auto* scroll = viewport.AddComponent<ScrollRect>();
  auto& content = Node("Content", viewport, 0, 0, 100, 300);
  auto& rt = *content.GetComponent<RectTransform>();
  rt.SetAnchors({0, 1}, {0, 1});
  rt.SetPivot({0, 1});
  rt.SetAnchoredPosition({0, 0});
  scroll->SetContent(&rt);
  auto& row = Node("Row", content, 50, -50, 100, 40);  // from the content's top left
  row.GetComponent<RectTransform>()->SetAnchors({0, 1}, {0, 1});
  row.AddComponent<Image>()->SetColor(kGreen);
  const Render::Rgba green{0, 255, 0, 255};
  EXPECT_EQ(Pixel(100, 85), green);
  int clicks = 0;
  row.AddComponent<Button>()->AddOnClick([&] { ++clicks; });

  // A finger on the row moves up by 60 pixels: the list follows it.
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 120);
  for (int y = 110; y >= 60; y -= 10) Mouse(SDL_MOUSEMOTION, 100, y);
  Mouse(SDL_MOUSEBUTTONUP, 100, 60);
  Step();
  EXPECT_FLOAT_EQ(rt.AnchoredPosition().y, 60);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(scroll->IsDragging());
  // And it draws where it now is: the row's lower part at the top of the viewport.
  EXPECT_NE(Pixel(100, 85), green);
  EXPECT_EQ(Pixel(100, 55), green);
  EXPECT_NE(Pixel(100, 45), green) << "clipped";
}

TEST_F(SdlInputTest, KeysGoToTheFocusedFieldAndEscapeWithoutOneIsBack) {
  auto& object = Node("Field", *canvas, 0, 0, 160, 40);
  object.AddComponent<Image>();
  auto* field = object.AddComponent<InputField>();
  std::string submitted;
  field->OnSubmit().Add([&](const std::string& text) { submitted = text; });
  int backs = 0;
  Application::OnBackButton([&] { ++backs; });

  Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
  Mouse(SDL_MOUSEBUTTONUP, 100, 100);
  TextInput("héllo");
  Key(SDLK_BACKSPACE);
  Key(SDLK_RETURN);
  Step();
  EXPECT_EQ(submitted, "héll");
  EXPECT_FALSE(field->IsFocused());

  Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
  Mouse(SDL_MOUSEBUTTONUP, 100, 100);
  Key(SDLK_ESCAPE);  // leaves the field
  Key(SDLK_ESCAPE);  // the platform's back
  Step();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(backs, 1);
}

TEST_F(SdlInputTest, AResizeSetsTheScreenAndClosingTheWindowQuits) {
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 300;
  resize.window.data2 = 400;
  Push(resize);
  Step();
  EXPECT_EQ(Screen::Width(), 300);
  EXPECT_EQ(Screen::Height(), 400);
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 300, 400}));
  EXPECT_EQ(renderer->Width(), 300);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  runtime().Run();  // returns after the frame that read the close
}

}  // namespace
