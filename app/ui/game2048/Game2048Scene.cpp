/*
 * Builds the 2048 scene in code instead of loading it from an asset. Register gives the scene
 * manager a callback that runs Build, which creates the root, canvas, board and overlays through
 * the helpers above it. The parts meet in the GameManager, which receives the field, tile
 * template, sounds and panels, and in the entry point, which is wired last because it refers to
 * nearly everything made before it.
 */
#include "app/ui/game2048/Game2048Scene.h"

#include <string>

#include "app/games/blocks/view/BlockSprites.h"
#include "app/games/game2048/game/AutoGridLayout.h"
#include "app/games/game2048/game/Game2048EntryPoint.h"
#include "app/games/game2048/game/InputManager.h"
#include "app/games/game2048/game/PrepareScreenView.h"
#include "app/games/game2048/game/TouchInputManager.h"
#include "app/games/host/GameOverTimerView.h"
#include "app/ui/games/GameScreenTemplates.h"
#include "app/ui/theme/UiBuild.h"
#include "engine/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Vornek::Quintar::UI::Game2048Scene {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::GameObjectHandle;
using Engine::Vector2;
using Framework::ViewTemplate;
using namespace Vornek::Quintar::Game2048;
namespace Sprites = Vornek::Quintar::Blocks::BlockSprites;
namespace UiRect = Engine::UI;

// Also the width of the booster strip, the tutorial and the start labels, so they stay aligned
// with the board.
constexpr float BOARD_SIZE = 960;
constexpr float BOARD_Y = -60;  // the board's centre below the canvas's middle

// With equal anchors the size is the object's own width and height. With anchors {0, 0} to {1, 1}
// it is added to the parent's size, so {0, 0} fills the parent and a negative size leaves a
// margin.
UiRect::RectTransform& Place(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                             Vector2 position = {}) {
  auto& rect = UiRect::RectTransform::Of(object);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

// With no sprite name the image stays a plain rectangle of the given colour.
Engine::UI::Image& ImageOn(GameObject& object, Color colour, std::string sprite = {}) {
  auto* image = object.AddComponent<Engine::UI::Image>();
  image->SetColor(colour);
  if (!sprite.empty()) image->SetSprite(std::move(sprite));
  return *image;
}

// The sixteen styles, warm to hot, and the empty cell.
void RegisterSprites(TileStyleHolder& holder) {
  const Color ramp[] = {{0.93f, 0.89f, 0.85f, 1}, {0.93f, 0.88f, 0.78f, 1}, {0.95f, 0.69f, 0.47f, 1},
                        {0.96f, 0.58f, 0.39f, 1}, {0.96f, 0.49f, 0.37f, 1}, {0.96f, 0.37f, 0.23f, 1},
                        {0.93f, 0.81f, 0.45f, 1}, {0.93f, 0.8f, 0.38f, 1},  {0.93f, 0.78f, 0.31f, 1},
                        {0.93f, 0.77f, 0.25f, 1}, {0.93f, 0.76f, 0.18f, 1}, {0.24f, 0.23f, 0.2f, 1}};
  // The shift gives the tile values: i = 0 is 2, i = 1 is 4, and i = 15 is 65536. The value is
  // also the end of the sprite key.
  for (int i = 0; i < 16; ++i) {
    const std::string key = "game2048_tile_" + std::to_string(2 << i);
    // The ramp has twelve colours, so the index stops at 11: 4096 and every larger tile share the
    // last, dark one.
    Sprites::Register(key, Sprites::Style::Block, ramp[std::min(i, 11)]);
    // Only 2 and 4, on the palest colours, get dark digits; from 8 upwards they are white.
    holder.TitleStyles.push_back({2 << i, i < 2 ? Color{0.47f, 0.43f, 0.4f, 1} : Color{1, 1, 1, 1}, key});
  }
  Sprites::Register("game2048_cell", Sprites::Style::Cell, {0.8f, 0.75f, 0.7f, 1});
}

// The function inside runs once per instantiated tile and returns a handle to its root. It
// captures nothing, so the template can outlive this call.
ViewTemplate TileTemplate() {
  return {"Tile", [](GameObject& parent) {
            auto& root = *GameObject::Create("Tile", &parent).Get();
            Place(root, {0, 1}, {0, 1}, {200, 200});
            auto* tile = root.AddComponent<Tile>();
            auto& cell = *GameObject::Create("NumberedCell", &root).Get();
            Place(cell, {0, 0}, {1, 1}, {0, 0});
            tile->ImageText = &ImageOn(cell, {1, 1, 1, 1});
            auto& number = *GameObject::Create("Number", &cell).Get();
            Place(number, {0, 0}, {1, 1}, {0, 0});
            auto* text = number.AddComponent<Engine::UI::Text>();
            text->SetFontSize(84);
            text->SetFontStyle(Engine::UI::Text::FontStyle::Bold);
            text->SetAlignment(Engine::UI::Text::Alignment::MiddleCenter);
            text->SetColor({0.3f, 0.27f, 0.25f, 1});
            text->SetBestFit(true);
            // Long numbers such as 65536 may shrink from 84 down to 30 to stay inside the cell.
            text->SetBestFitSizes(30, 84);
            text->SetRaycastTarget(false);
            tile->TileText = text;
            // The numbered part starts hidden, so a fresh tile shows nothing until its cell is
            // activated.
            cell.SetActive(false);
            return GameObjectHandle(&root);
          }};
}

BoosterPanel& Booster(GameObject& canvas, const Theme& theme) {
  auto& root = *GameObject::Create("BoosterPanel", &canvas).Get();
  // The centre lands at -60 - 480 - 90 = -630. At 90 high the strip's top is at -585, which leaves
  // 45 below the board's lower edge at -540.
  Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {BOARD_SIZE, 90}, {0, BOARD_Y - BOARD_SIZE / 2 - 90});
  ImageOn(root, {0.2f, 0.18f, 0.25f, 1});
  auto* panel = root.AddComponent<BoosterPanel>();
  auto& bar = *GameObject::Create("Progress", &root).Get();
  // The bar is 960 - 200 = 760 wide and shifted 90 left, so it starts 10 from the strip's left
  // edge and ends 190 from the right, clear of the multiplier label there.
  Place(bar, {0, 0}, {1, 1}, {-200, -30}, {-90, 0});
  auto& fill = ImageOn(bar, {1, 0.55f, 0.15f, 1});
  fill.SetImageType(Engine::UI::Image::Type::Filled);
  fill.SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  panel->_boosterProgress = &fill;
  auto& label = UiBuild::Label("Multiplier", root, "x1", UiBuild::TextStyle::Heading, theme, 140, 80);
  Place(label.gameObject(), {1, 0.5f}, {1, 0.5f}, {140, 80}, {-80, 0});
  label.SetColor({1, 1, 1, 1});
  panel->_boosterText = &label;
  for (int level = 0; level < 5; ++level) {
    auto& flame = *GameObject::Create("Fire" + std::to_string(level), &root).Get();
    // Flames sit 36 apart, from x = 30 to x = 174, with their lower edge 3 above the strip's top.
    Place(flame, {0, 0.5f}, {0, 0.5f}, {24, 24}, {30.0f + 36.0f * static_cast<float>(level), 60});
    ImageOn(flame, {1, 0.35f + 0.12f * static_cast<float>(level), 0.1f, 1});
    // Only the first flame is lit at the start; the list keeps them in level order.
    flame.SetActive(level == 0);
    panel->_fireStates.push_back(&flame);
  }
  return *panel;
}

TutorialView& Tutorial(GameObject& canvas, const Theme& theme) {
  auto& root = *GameObject::Create("TutorialView", &canvas).Get();
  Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {BOARD_SIZE, 300}, {0, BOARD_Y});
  auto* view = root.AddComponent<TutorialView>();
  auto* panel = root.AddComponent<Engine::UI::CanvasGroup>();
  // The panel lies over the board, so it must let touches through for the swipe it asks for to
  // reach the board.
  panel->SetBlocksRaycasts(false);
  view->panelCanvasGroup = panel;
  auto& caption =
      UiBuild::Label("Caption", root, "Swipe to move the tiles", UiBuild::TextStyle::Heading, theme, BOARD_SIZE, 100);
  Place(caption.gameObject(), {0.5f, 0}, {0.5f, 0}, {BOARD_SIZE, 100}, {0, 50});
  caption.SetColor({1, 1, 1, 1});
  auto& pointer = *GameObject::Create("Pointer", &root).Get();
  // The pointer starts 100 left of the centre, so a 200 swipe to the right ends 100 right of it.
  auto& rect = Place(pointer, {0.5f, 0.5f}, {0.5f, 0.5f}, {110, 110}, {-100, 40});
  ImageOn(pointer, {1, 1, 1, 0.9f}).SetRaycastTarget(false);
  view->pointerImage = &rect;
  view->pointerCanvasGroup = pointer.AddComponent<Engine::UI::CanvasGroup>();
  view->rightSwipeDistance = 200;
  // Hidden until something activates it.
  root.SetActive(false);
  return *view;
}

// The game's own start: a tap over the board starts a countdown, and play (with the host's
// clock: the host's start view sits on the same object) begins at its end.
PrepareScreenView& Prepare(GameObject& canvas, const Theme& theme, GameManager& manager) {
  auto& root = UiBuild::Backdrop("PrepareScreen", canvas, theme);
  auto* view = root.AddComponent<PrepareScreenView>();
  view->gameManager = &manager;
  // Created here because the entry point later needs this same component, which it takes from the
  // returned view.
  view->hostStart = root.AddComponent<Games::GameStartScreenView>();
  auto& tap = *GameObject::Create("TapToStart", &root).Get();
  Place(tap, {0, 0}, {1, 1}, {0, 0});
  auto& title = UiBuild::Label("Title", tap, "Tap to start", UiBuild::TextStyle::Title, theme, BOARD_SIZE, 160);
  Place(title.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {BOARD_SIZE, 160}, {0, 60});
  title.SetColor({1, 1, 1, 1});
  auto& message = UiBuild::Label("Message", tap, "The clock starts when the countdown ends.", UiBuild::TextStyle::Body,
                                 theme, BOARD_SIZE, 100);
  Place(message.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {BOARD_SIZE, 100}, {0, -60});
  message.SetColor({1, 1, 1, 0.85f});
  auto& countdown = *GameObject::Create("Countdown", &root).Get();
  Place(countdown, {0, 0}, {1, 1}, {0, 0});
  auto& seconds = UiBuild::Label("Seconds", countdown, "3s", UiBuild::TextStyle::Title, theme, 600, 400);
  Place(seconds.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 400});
  seconds.SetFontSize(theme.fontSizes.title * 3);
  // The size may drop from three times the title size to the title size itself, so the text fits
  // its 600 by 400 box.
  seconds.SetBestFitSizes(theme.fontSizes.title, theme.fontSizes.title * 3);
  seconds.SetColor({1, 1, 1, 1});
  // The tap screen starts visible and the countdown hidden, so the two do not overlap at first.
  countdown.SetActive(false);
  view->tapToStartScreen = &tap;
  view->countdownScreen = &countdown;
  view->countdownText = &seconds;
  return *view;
}

Game2048::SoundsContent Sounds() {
  Game2048::SoundsContent sounds;
  // Each kind gets three variants, numbered 1 to 3 in the key, as in "game2048_slide_1".
  for (int i = 1; i <= 3; ++i) {
    sounds.slideNumbersSounds.push_back({"game2048_slide_" + std::to_string(i), 0.2f});
    sounds.mergeNumberSounds.push_back({"game2048_merge_" + std::to_string(i), 0.3f});
    sounds.newBoosterLevelSounds.push_back({"game2048_booster_" + std::to_string(i), 0.8f});
  }
  sounds.newMaxNumberSound = {"game2048_new_max", 0.9f};
  return sounds;
}

void Build(const Theme& theme) {
  auto& root = *GameObject::Create("Game2048").Get();
  auto* holder = root.AddComponent<TileStyleHolder>();
  // Registers the sprite keys before any object below names one, including the empty cell's.
  RegisterSprites(*holder);
  auto* level = GameObject::Create("Level", &root).Get()->AddComponent<Games::LevelView>();

  // Later children of a canvas draw over earlier ones, so the order of the calls below is also the
  // layering.
  auto& canvas = GameScreenTemplates::GameCanvas("Game2048Canvas");
  UiBuild::ColorPanel("Background", canvas, {0.98f, 0.97f, 0.94f, 1})
      .GetComponent<Engine::UI::Image>()
      ->SetRaycastTarget(false);
  auto& hud = GameScreenTemplates::BuildHud(canvas, theme);

  // The board: a panel taking the swipes, the field's layout filling it.
  auto& board = *GameObject::Create("Board", &canvas).Get();
  Place(board, {0.5f, 0.5f}, {0.5f, 0.5f}, {BOARD_SIZE, BOARD_SIZE}, {0, BOARD_Y});
  // This image keeps its raycast target on, unlike the background and the empty cells, so touches
  // land on the board object.
  ImageOn(board, {0.73f, 0.68f, 0.63f, 1});
  // The empty cells lie under every tile, so a sliding number passes over them.
  auto grid = [&board](const char* name) -> GameObject& {
    auto& object = *GameObject::Create(name, &board).Get();
    Place(object, {0, 0}, {1, 1}, {0, 0});
    auto* layout = object.AddComponent<AutoGridLayout>();
    layout->m_IsColumn = true;
    layout->m_Column = 4;
    // Padding takes 48 and the three gaps 72 of the 960, leaving 840, or 210 for each of four
    // cells. Both grids share these values, which keeps tiles lined up with the empty cells.
    layout->SetPadding({24, 24, 24, 24});
    layout->SetSpacing({24, 24});
    return object;
  };
  auto& cells = grid("Cells");
  // Sixteen cells fill the four by four grid.
  for (int i = 0; i < 16; ++i) {
    auto& cell = *GameObject::Create("Cell", &cells).Get();
    Place(cell, {0, 1}, {0, 1}, {200, 200});
    ImageOn(cell, {1, 1, 1, 1}, "game2048_cell").SetRaycastTarget(false);
  }
  auto& field = grid("GameField");

  auto* manager = root.AddComponent<GameManager>();
  manager->delay = STEP_DELAY;
  // Tiles belong in this second grid; the first holds only the static cells.
  manager->GameField = &field;
  manager->tileAsset = TileTemplate();
  manager->levelView = level;
  manager->soundsContent = Sounds();
  manager->deathTextSound = {"game2048_death_text", 1.5f};
  manager->_boosterPanel = &Booster(canvas, theme);
  manager->complimentPopups =
      &GameScreenTemplates::BuildTextPopups(canvas, "ComplimentPopups", 96, {0.96f, 0.45f, 0.2f, 1}, 1.2f);
  manager->tutorialView = &Tutorial(canvas, theme);
  manager->deathPopups =
      &GameScreenTemplates::BuildTextPopups(canvas, "DeathPopups", 110, {0.85f, 0.2f, 0.2f, 1}, 3.0f);
  // The touch handler sits on the board, the object that receives the swipes, while the other
  // input component sits on the root. Both drive the same manager.
  board.AddComponent<TouchInputManager>()->_gameManager = manager;
  root.AddComponent<InputManager>()->_gameManager = manager;

  // Made after the other canvas children, so its backdrop covers the board, the HUD and the popups
  // until play begins.
  auto& prepare = Prepare(canvas, theme, *manager);
  auto* entry = root.AddComponent<Game2048EntryPoint>();
  entry->targetOrientation = Engine::UI::ScreenOrientation::Portrait;
  entry->pauseScorePenaltySettings = {1, 100};
  entry->gameInfoScreenView = &hud;
  // The host's start view must be the one on the prepare screen, since that screen holds the same
  // pointer.
  entry->gameStartScreenView = prepare.hostStart;
  entry->gameOverTimerView = GameObject::Create("GameOverTimer", &root).Get()->AddComponent<Games::GameOverTimerView>();
  entry->levelView = level;
  entry->gameManager = manager;
}

}  // namespace

void Register(const Theme& theme) {
  // The theme is captured by value because the callback can run long after the caller's reference
  // has ended.
  Engine::SceneManager::RegisterScene(SCENE_NAME, [theme](Engine::Scene) { Build(theme); });
}

}  // namespace Vornek::Quintar::UI::Game2048Scene
