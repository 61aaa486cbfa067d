// Off-screen pictures of a small canvas: what each kind of element puts on the screen, and
// what it must not.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <functional>
#include <vector>

#include "RenderFixture.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/sprites/Sprites.h"
#include "engine/sprites/WorldText.h"
#include "engine/transform/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "support/LogCapture.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using Render::Rgba;

// What a pixel holds where nothing was drawn, in the tests without a camera of another colour.
constexpr Rgba kBlack{0, 0, 0, 255};

// A w x h PNG of one colour.
void WritePng(const std::filesystem::path& file, int w, int h, SDL_Color c) {
  // RGBA32 names the byte order in memory, red first, whatever the machine's endianness.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
  SDL_FreeSurface(s);
}

// Black is also the colour of an empty picture, so this check alone does not prove that something
// was drawn. Callers pair it with a comparison of two pixels or with a count of ink.
bool IsPlaceholder(Rgba p) { return p == Rgba{255, 0, 255, 255} || p == kBlack; }

class PictureTest : public RenderFixture {};

TEST_F(PictureTest, AnImageShowsItsSpriteTintedByItsColourAndNothingAroundIt) {
  WritePng(dataPath() / "green.png", 8, 8, {0, 255, 0, 255});
  Sprites::RegisterFile("green", dataPath() / "green.png");
  // Sixteen zero bytes are 2 x 2 RGBA pixels with alpha 0. Whatever the key says, this sprite has
  // nothing to show, even under an opaque tint.
  Sprites::RegisterPixels("blue", {2, 2, std::vector<uint8_t>(16, 0)});
  struct Case {
    const char* name;
    std::string sprite;
    Color tint;
    Rgba centre;
  };
  // A tint multiplies the sprite's colour and alpha, and the result is blended over black: green
  // at alpha 0.5 gives 255 * 0.5, rounded to 128.
  const Case cases[] = {
      {"no sprite: a plain rectangle", "", kRed, {255, 0, 0, 255}},
      {"a PNG file", "green", Color{1, 1, 1, 1}, {0, 255, 0, 255}},
      {"a PNG file, tinted", "green", Color{1, 1, 1, 0.5f}, {0, 128, 0, 255}},
      {"transparent pixels", "blue", kRed, kBlack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Centred on the 200-pixel picture, the box covers 80 to 120 both ways, so x = 125 is 5 pixels
    // past its right edge.
    auto& image = Box(*canvas, 0, 0, 40, 40, c.tint);
    image.SetSprite(c.sprite);
    EXPECT_EQ(Pixel(100, 100), c.centre);
    EXPECT_EQ(Pixel(100, 75), kBlack);  // 5 pixels above the box
    EXPECT_EQ(Pixel(125, 100), kBlack);
    // Removed at once, because the next case draws on the same canvas and expects black where its
    // own image shows nothing.
    DestroyImmediate(&image.gameObject());
  }
}

TEST_F(PictureTest, ACanvasGroupAtAlphaZeroDrawsNothingAndAtHalfBlends) {
  auto& group = Node("Group", *canvas, 0, 0, 200, 200);
  auto* canvasGroup = group.AddComponent<CanvasGroup>();
  // The box is a child of the group and opaque itself, so any fading comes from the group's alpha.
  Box(group, 0, 0, 100, 100, Color{1, 1, 1, 1});
  canvasGroup->SetAlpha(0);
  EXPECT_EQ(InkIn(0, 0, kSize, kSize), 0);
  canvasGroup->SetAlpha(0.5f);
  // White at half alpha over black: 255 * 0.5 rounds to 128 in the colour channels, while the
  // picture itself stays opaque.
  EXPECT_EQ(Pixel(100, 100), (Rgba{128, 128, 128, 255}));
}

TEST_F(PictureTest, AScrollViewportClipsItsContent) {
  auto& viewport = Node("Viewport", *canvas, 0, 0, 100, 100);
  auto* scroll = viewport.AddComponent<ScrollRect>();
  // Larger than both the viewport, which covers 50 to 150, and the whole picture, so any missing
  // clip shows as ink outside.
  auto& content = Node("Content", viewport, 0, 0, 300, 300);
  scroll->SetContent(content.GetComponent<RectTransform>());
  Box(content, 0, 0, 300, 300, kGreen);
  EXPECT_EQ(Pixel(100, 100), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(InkIn(50, 50, 150, 150), 100 * 100);
  // The same count for the whole picture as for the viewport means that the ink outside it is
  // zero.
  EXPECT_EQ(InkIn(0, 0, kSize, kSize), 100 * 100) << "no content pixel outside the viewport";
  // Not a scroll viewport any more: the content shows whole.
  scroll->SetEnabled(false);
  // The 300-pixel content reaches past the picture on each side, so without the clip it fills all
  // of it.
  EXPECT_EQ(InkIn(0, 0, kSize, kSize), kSize * kSize);
}

TEST_F(PictureTest, ATextDrawsInkInsideItsRectangleAndNoneOutside) {
  auto& box = Node("Label", *canvas, 0, 0, 120, 60);
  auto* text = box.AddComponent<Text>();
  text->SetText("A rather long line of words that wraps and does not fit in three lines of this box at all");
  text->SetFontSize(18);
  // The rectangle spans x 40..160, y 70..130 (from the top).
  EXPECT_GT(InkIn(40, 70, 160, 130), 50);
  // Comparing two counts proves that nothing lies outside without fixing how much ink a font lays
  // down.
  EXPECT_EQ(InkIn(0, 0, kSize, kSize), InkIn(40, 70, 160, 130));

  struct Case {
    Text::Alignment alignment;
    bool leftHalf, rightHalf;
  };
  // Short enough to stay within one half of the 120-pixel box when aligned to a side, while
  // centred it straddles the middle at x = 100.
  text->SetText("Hi");
  for (auto c : {Case{Text::Alignment::MiddleLeft, true, false}, Case{Text::Alignment::MiddleRight, false, true},
                 Case{Text::Alignment::MiddleCenter, true, true}}) {
    text->SetAlignment(c.alignment);
    SCOPED_TRACE(static_cast<int>(c.alignment));
    EXPECT_EQ(InkIn(40, 70, 100, 130) > 0, c.leftHalf);
    EXPECT_EQ(InkIn(100, 70, 160, 130) > 0, c.rightHalf);
  }
}

TEST_F(PictureTest, BestFitShrinksATextUntilAllOfItFits) {
  // Covers x 20 to 180 and y 80 to 120, the bounds used in the checks below.
  auto& box = Node("Label", *canvas, 0, 0, 160, 40);
  auto* text = box.AddComponent<Text>();
  text->SetText("one two three four five six");
  text->SetFontSize(30);
  text->SetAlignment(Text::Alignment::UpperLeft);
  // At 30 only the first line fits: the last words are left out.
  const int cut = InkIn(0, 0, kSize, kSize);
  text->SetBestFit(true);
  // Best fit may choose sizes from 6 to 30. The upper bound equals the font size set above, so a
  // change in the picture comes from shrinking.
  text->SetBestFitSizes(6, 30);
  const int fitted = InkIn(0, 0, kSize, kSize);
  EXPECT_GT(fitted, 0);
  EXPECT_EQ(fitted, InkIn(20, 80, 180, 120)) << "still inside its rectangle";
  // Every word now shows: the ink reaches the lower half of the box.
  EXPECT_GT(InkIn(20, 100, 180, 120), 0);
  // Guards against best fit having no effect, which the checks on position alone could miss.
  EXPECT_NE(cut, fitted);
}

TEST_F(PictureTest, FilledAndSlicedImagesShowTheirPart) {
  struct Case {
    const char* name;
    std::function<void(Image&)> setup;
    // Points are chosen a few pixels to either side of the expected border, so edge smoothing does
    // not decide the result.
    std::vector<std::pair<int, int>> ink, empty;  // pixels (from the top)
  };
  const std::vector<Case> cases = {
      {"horizontal fill from the left, half",
       [](Image& i) {
         i.SetImageType(Image::Type::Filled);
         // Method and origin are left at their defaults, which fill horizontally from the left:
         // half of 50 to 150 ends at x = 100, between the samples at 95 and 105.
         i.SetFillAmount(0.5f);
       },
       {{55, 100}, {95, 100}},
       {{105, 100}, {145, 100}}},
      {"vertical fill from the top, a quarter",
       [](Image& i) {
         i.SetImageType(Image::Type::Filled);
         i.SetFillMethod(Image::FillMethod::Vertical);
         // For a vertical fill, origin 1 is the top edge.
         i.SetFillOrigin(1);
         // A quarter of 100 pixels, measured down from y = 50, ends at 75: the sample at 70 is
         // filled and the one at 80 is not.
         i.SetFillAmount(0.25f);
       },
       {{100, 55}, {100, 70}},
       {{100, 80}, {100, 140}}},
      {"radial fill from the top, clockwise, a quarter",
       [](Image& i) {
         i.SetImageType(Image::Type::Filled);
         i.SetFillMethod(Image::FillMethod::Radial360);
         // A quarter turn clockwise from the top covers the upper right quadrant, so of the four
         // samples, one per quadrant, just (130, 70) has ink.
         i.SetFillAmount(0.25f);
       },
       {{130, 70}},
       {{70, 70}, {70, 130}, {130, 130}}},
      {"sliced rounded rectangle: round corners, square edges",
       [](Image& i) {
         i.SetSprite(Sprites::RoundedRect(20));
         // Slicing keeps the corners round while the middle parts stretch. The samples one pixel
         // inside two opposite corners fall outside the curve, those at the middle of the left and
         // top edges do not.
         i.SetImageType(Image::Type::Sliced);
       },
       {{51, 100}, {100, 51}, {100, 100}},
       {{51, 51}, {148, 148}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& image = Box(*canvas, 0, 0, 100, 100, Color{1, 1, 1, 1});  // x and y 50..150
    // The image starts as a plain white box, and each case changes just the properties it is
    // about.
    c.setup(image);
    for (auto [x, y] : c.ink) EXPECT_TRUE(Ink(x, y)) << x << ", " << y;
    for (auto [x, y] : c.empty) EXPECT_FALSE(Ink(x, y)) << x << ", " << y;
    DestroyImmediate(&image.gameObject());
  }
}

TEST_F(PictureTest, AMissingOrDamagedPictureIsLoggedByFileAndShowsAPlaceholder) {
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // read.
  std::ofstream(dataPath() / "damaged.png") << "not a png at all";
  struct Case {
    const char* name;
    std::function<void()> registerSprite;
    std::string logged;
  };
  // The cases run in order on one key. Each registration replaces the one before, and the last
  // case removes the key while the image still names it.
  const Case cases[] = {
      {"missing file", [this] { Sprites::RegisterFile("a", dataPath() / "missing.png"); }, "missing.png"},
      {"damaged file", [this] { Sprites::RegisterFile("a", dataPath() / "damaged.png"); }, "damaged.png"},
      {"damaged bytes", [] { Sprites::RegisterEncoded("a", std::make_shared<const std::string>("junk")); }, "\"a\""},
      {"unknown key", [] { Sprites::Unregister("a"); }, "no sprite \"a\""},
  };
  auto& image = Box(*canvas, 0, 0, 100, 100, Color{1, 1, 1, 1});
  // Set once, before the key exists. The image looks its sprite up by key when drawn, so the later
  // registrations reach it without another call.
  image.SetSprite("a");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each case, opened before the registration, so a message from an earlier
    // case cannot satisfy this one's check.
    LogCapture log;
    c.registerSprite();
    EXPECT_TRUE(IsPlaceholder(Pixel(75, 75)));
    EXPECT_TRUE(IsPlaceholder(Pixel(125, 75)));
    // This rules out an empty picture, where both pixels would be black and would pass the two
    // checks above.
    EXPECT_NE(Pixel(75, 75), Pixel(125, 75)) << "checkered";
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
  }
}

TEST_F(PictureTest, TheCanvasWithTheHigherSortingOrderIsOnTop) {
  auto* front = canvas->GetComponent<Canvas>();
  // The second canvas keeps its default order, which lies between the 5 set here and the -1 set
  // later. It is also created later, so creation order cannot explain the first result.
  front->SetSortingOrder(5);
  Box(*canvas, 0, 0, 200, 200, kRed);
  auto* back = GameObject::Create("Back").Get();
  RectTransform::Of(*back);
  back->AddComponent<Canvas>();
  Box(*back, 0, 0, 200, 200, kBlue);
  EXPECT_EQ(Pixel(100, 100), (Rgba{255, 0, 0, 255}));
  front->SetSortingOrder(-1);
  EXPECT_EQ(Pixel(100, 100), (Rgba{0, 0, 255, 255}));
}

TEST_F(PictureTest, WorldSpritesDrawThroughTheMainCameraInSortingOrder) {
  auto* cameraObject = GameObject::Create("Camera").Get();
  cameraObject->SetTag("MainCamera");
  Transform::Of(*cameraObject);
  auto* camera = cameraObject->AddComponent<Camera>();
  // The orthographic size is half the visible height, so one world unit is 100 pixels here.
  camera->SetOrthographicSize(1);  // 200 pixels show 2 units
  camera->SetBackgroundColor(Color{0, 0, 1, 1});
  // One pixel at 4 pixels per unit is 0.25 units wide. White lets each renderer's own colour show
  // unchanged.
  Sprites::RegisterPixels("dot", {1, 1, {255, 255, 255, 255}}, {{}, 4});  // a quarter unit: 25 pixels
  auto sprite = [](const char* name, Vector3 at, Color color, int layer) {
    auto* object = GameObject::Create(name).Get();
    Transform::Of(*object).SetLocalPosition(at);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite("dot");
    renderer->SetColor(color);
    renderer->SetSortingLayer(layer);
    return renderer;
  };
  // Created before the sprite it must cover, so it wins by its layer and not by being drawn last.
  auto* top = sprite("Top", {0, 0, 0}, kRed, 1);
  sprite("Under", {0, 0, 0}, kGreen, 0);
  sprite("Right", {0.5f, 0, 0}, kGreen, 0);
  EXPECT_EQ(Pixel(100, 100), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(Pixel(150, 100), (Rgba{0, 255, 0, 255}));
  // 40 pixels below the centre, well outside the sprites, which reach about 12 pixels from their
  // middle.
  EXPECT_EQ(Pixel(100, 140), (Rgba{0, 0, 255, 255})) << "the camera's background";
  top->SetSortingLayer(-1);
  // Layer -1 puts the red sprite behind the green one at the same place.
  EXPECT_EQ(Pixel(100, 100), (Rgba{0, 255, 0, 255}));
  // The camera follows its transform: the sprites move the other way on screen.
  Transform::Of(*cameraObject).SetLocalPosition({0.5f, 0, 0});
  // With the camera 0.5 units to the right, the picture shifts by 50 pixels: the sprite at 0.5 is
  // now in the centre, the pair at 0 is at x = 50, and x = 150 shows background. The pair looks
  // green because the red one is still behind.
  EXPECT_EQ(Pixel(100, 100), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(Pixel(50, 100), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(Pixel(150, 100), (Rgba{0, 0, 255, 255}));
}

// A camera showing 2 units over the 200 pixels, on black.
Camera& BlackCamera() {
  auto* cameraObject = GameObject::Create("Camera").Get();
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetOrthographicSize(1);
  // Black, so that the background does not count as ink and InkIn measures just what the test
  // draws.
  camera->SetBackgroundColor(Color{0, 0, 0, 1});
  return *camera;
}

TEST_F(PictureTest, ParticlesDrawAsTheirSpritesAtTheirSizeAndFadeOut) {
  BlackCamera();
  auto* object = GameObject::Create("Fx").Get();
  Transform::Of(*object).SetLocalPosition({-0.5f, 0, 0});  // 50 pixels left of the centre
  auto* fx = object->AddComponent<ParticleSystem>();
  // No speed and an unchanging size keep the particle a fixed square of 0.2 units, 20 pixels, and
  // the two colours differ in alpha alone, so time changes nothing but the fade.
  fx->SetSettings({.lifetime = 1,
                   .speedMin = 0,
                   .speedMax = 0,
                   .startSize = 0.2f,
                   .endSize = 0.2f,
                   .startColor = {0, 1, 0, 1},
                   .endColor = {0, 1, 0, 0}});
  fx->Emit(1);
  // No frame has passed since Emit: a new particle is drawn at once, at its full start colour.
  EXPECT_EQ(Pixel(50, 100), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(InkIn(0, 0, kSize, kSize), 20 * 20) << "one 20-pixel square";
  StepSeconds(0.5);
  // At 0.5 s of a 1 s lifetime the alpha is 0.5, so green over black is about 128. The margin of 3
  // absorbs rounding.
  EXPECT_NEAR(Pixel(50, 100).g, 128, 3) << "half way: half faded";
  // Brings the age to 1.1 s, past the lifetime.
  StepSeconds(0.6);
  EXPECT_EQ(InkIn(0, 0, kSize, kSize), 0) << "gone with their lifetime";
}

TEST_F(PictureTest, AWorldTextDrawsItsLineAtItsHeightPlacedByItsAlignment) {
  BlackCamera();
  auto* object = GameObject::Create("Label").Get();
  auto* label = object->AddComponent<WorldText>();
  // The letter is nearly symmetrical, so centred text puts similar amounts of ink on both sides of
  // x = 100.
  label->SetText("WWWW");
  label->SetFontSize(0.3f);  // 30 pixels
  label->SetColor({1, 1, 0, 1});
  // Ink above and below the centre line stays within the font's height.
  EXPECT_GT(InkIn(60, 85, 140, 115), 200);
  // The 30-pixel line lies around y = 100, from about 85 to 115. This check and the next leave 5
  // more pixels on each side.
  EXPECT_EQ(InkIn(0, 0, kSize, 80), 0);
  EXPECT_EQ(InkIn(0, 120, kSize, kSize), 0);
  const int leftHalf = InkIn(0, 0, 100, kSize), rightHalf = InkIn(100, 0, kSize, kSize);
  EXPECT_NEAR(leftHalf, rightHalf, (leftHalf + rightHalf) / 5) << "centred on the object";
  label->SetAlignment(WorldText::Alignment::Left);
  // Stops 2 pixels short of the object's x = 100, leaving room for a smoothed edge. The
  // right-aligned check below does the same with 102.
  EXPECT_EQ(InkIn(0, 0, 98, kSize), 0) << "left-aligned: starts at the object";
  EXPECT_GT(InkIn(100, 0, kSize, kSize), 200);
  label->SetAlignment(WorldText::Alignment::Right);
  EXPECT_EQ(InkIn(102, 0, kSize, kSize), 0);
  // Twice the scale: twice as tall.
  label->SetAlignment(WorldText::Alignment::Center);
  Transform::Of(*object).SetLocalScale({2, 2, 1});
  // At scale 2 the line is about 60 pixels tall, from 70 to 130, so ink now appears in bands that
  // were empty at scale 1.
  EXPECT_GT(InkIn(0, 70, kSize, 80) + InkIn(0, 120, kSize, 130), 0);
  label->SetEnabled(false);
  EXPECT_EQ(InkIn(0, 0, kSize, kSize), 0);
}

TEST_F(PictureTest, AFrameInWhichNothingVisibleChangedDrawsNothing) {
  auto& image = Box(*canvas, 0, 0, 50, 50, kRed);
  auto& hidden = Node("Hidden", *canvas, 0, 0, 50, 50);
  hidden.AddComponent<CanvasGroup>()->SetAlpha(0);
  auto& behind = Box(hidden, 0, 0, 10, 10, kGreen);
  // Draw tells whether it drew. Each call also sets the state that the next one is compared with,
  // so the order of these steps matters.
  EXPECT_TRUE(renderer->Draw());
  EXPECT_FALSE(renderer->Draw());
  image.SetColor(kRed);  // the same value
  EXPECT_FALSE(renderer->Draw());
  // The box sits under a group at alpha 0, so a change to its colour leaves the picture as it was.
  behind.SetColor(kBlue);  // changed, but nobody can see it
  EXPECT_FALSE(renderer->Draw());
  image.SetColor(kGreen);
  EXPECT_TRUE(renderer->Draw());
  Screen::SetSize(100, 100);
  EXPECT_TRUE(renderer->Draw());
  // Nothing has changed since the last call. The argument forces a drawing all the same.
  EXPECT_TRUE(renderer->Draw(true));
}

TEST_F(PictureTest, SavePngWritesThePicture) {
  Box(*canvas, 0, 0, 50, 50, kRed);
  const auto file = dataPath() / "shot.png";
  ASSERT_TRUE(renderer->SavePng(file));
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr);
  // IMG_Load picks a pixel format to suit the file. Converting fixes four bytes per pixel in the
  // order red, green, blue, alpha, as the read below expects.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  EXPECT_EQ(rgba->w, kSize);
  EXPECT_EQ(rgba->h, kSize);
  // Row 100, column 100. Rows are pitch bytes apart, which may be more than width * 4, so the
  // pitch must be used. The 50-pixel box covers 75 to 125, so this pixel is red.
  const auto* p = static_cast<const uint8_t*>(rgba->pixels) + 100 * rgba->pitch + 100 * 4;
  EXPECT_EQ((Rgba{p[0], p[1], p[2], p[3]}), (Rgba{255, 0, 0, 255}));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);

  LogCapture log;
  // The missing folder is not created: saving returns false and logs an error that names the path.
  EXPECT_FALSE(renderer->SavePng(dataPath() / "no-such-folder" / "shot.png"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no-such-folder"));
}

// The fixture calls this hook before it builds the renderer, so the font is already missing when
// the renderer starts.
class MissingFontTest : public RenderFixture {
  void ConfigureRenderer(Render::RendererOptions& options) override { options.regularFont = "NoSuchFont.ttf"; }
};

TEST_F(MissingFontTest, ATextWithoutItsFontShowsAPlaceholder) {
  // The renderer reported the font when it started.
  auto* text = Node("Label", *canvas, 0, 0, 100, 40).AddComponent<Text>();
  text->SetText("Hello");
  EXPECT_TRUE(IsPlaceholder(Pixel(100, 100)));
  // The centre pixel may be a black square of the placeholder, which looks like an empty picture,
  // so ink within the label's rectangle is what shows that it was drawn.
  EXPECT_GT(InkIn(50, 80, 150, 120), 0);
}

}  // namespace
