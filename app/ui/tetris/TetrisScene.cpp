/*
 * Builds the scene's objects in code and hands them to the game's entry component. Register reads
 * the piece definitions once and stores a builder with the scene manager; the builder runs when
 * the scene is loaded. Build registers the sprites first, then creates the world objects, the
 * canvas with its panel, and finally the entry component, whose contexts point at what was made
 * before. The piece and level colour tables set the length of several parallel lists, so entries
 * with the same index belong together.
 */
#include "app/ui/tetris/TetrisScene.h"

#include <memory>
#include <string>
#include <vector>

#include "app/games/blocks/view/BlockSprites.h"
#include "app/games/host/LevelView.h"
#include "app/games/tetris/game/GameSettings.h"
#include "app/games/tetris/game/MobileInput.h"
#include "app/games/tetris/game/TetrisEnterPoint.h"
#include "app/ui/games/GameScreenTemplates.h"
#include "app/ui/theme/UiBuild.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/sprites/Sprites.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Debug.h"

namespace Vornek::Quintar::UI::TetrisScene {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::GameObjectHandle;
using Engine::Vector3;
using namespace Vornek::Quintar::Tetris;
using namespace Vornek::Quintar::TetrisEngine;

// World layout (units): cell (x, y) of the grid is at (ROOT.x + x, ROOT.y - y); the camera
// shows 25 high with the field on the left and the side panel on the right.
const Vector3 TETRIMINO_ROOT{-6, 18, 0};
// With a half-height of 12.5 the view spans y from -3.3 to 21.7, which holds the twenty rows at y
// 18 down to -1.
const Vector3 CAMERA_POSITION{0.25f, 9.2f, -10};
constexpr float CAMERA_SIZE = 12.5f;
// Blocks draw at order 0, so -1 puts the trail behind them and the explosion's 2 puts it in front.
constexpr int BLOCK_LAYER = 1, GHOST_ORDER = -1;

// The index of a colour here is also the number in its sprite name and its place in the asset
// lists filled by Build.
const std::vector<Color> PIECE_COLOURS{{0.2f, 0.8f, 0.95f, 1}, {0.95f, 0.85f, 0.2f, 1}, {0.7f, 0.35f, 0.9f, 1},
                                       {0.35f, 0.85f, 0.35f, 1}, {0.95f, 0.3f, 0.3f, 1}, {0.25f, 0.45f, 0.95f, 1},
                                       {0.98f, 0.6f, 0.2f, 1}};
// One entry per level: its length sets how many backgrounds, level records and level colours are
// made, which keeps the three in step.
const std::vector<Color> LEVEL_COLOURS{{0.85f, 0.9f, 1, 1},   {0.6f, 0.95f, 0.7f, 1}, {1, 0.9f, 0.5f, 1},
                                       {1, 0.65f, 0.4f, 1},   {1, 0.45f, 0.45f, 1}};

// The position is relative to the parent, so everything under a moved parent shifts with it.
GameObject& Child(std::string name, GameObject* parent, Vector3 localPosition = {}) {
  auto& object = *GameObject::Create(std::move(name), parent).Get();
  Engine::Transform::Of(object).SetLocalPosition(localPosition);
  return object;
}

// A size of 1 x 1 fills exactly one grid cell; callers that need another shape set the size again
// afterwards.
Engine::SpriteRenderer& Renderer(GameObject& object, int order, Color colour = {}) {
  auto* renderer = object.AddComponent<Engine::SpriteRenderer>();
  renderer->SetSortingLayer(BLOCK_LAYER);
  renderer->SetSortingOrder(order);
  renderer->SetColor(colour);
  renderer->SetSize({1, 1});
  return *renderer;
}

// Registration, the panel icons and the asset list all build the name here, so they agree: index 0
// gives "tetris_block_0".
std::string BlockSprite(size_t i) { return "tetris_block_" + std::to_string(i); }

// Must run before the names are used by the renderers, icons and templates that Build sets up.
void RegisterSprites() {
  using Blocks::BlockSprites::Style;
  for (size_t i = 0; i < PIECE_COLOURS.size(); ++i)
    Blocks::BlockSprites::Register(BlockSprite(i), Style::Block, PIECE_COLOURS[i]);
  Blocks::BlockSprites::Register("tetris_ghost", Style::Cell, {1, 1, 1, 0.35f});
  Blocks::BlockSprites::Register("tetris_white", Style::Block, {1, 1, 1, 1});
  Blocks::BlockSprites::Register("tetris_board", Style::Board, {0.2f, 0.24f, 0.4f, 1});
}

// The template holds a function that makes a block under the parent it is given; nothing is
// created until that function is called. The block's trail and explosion are children, so they
// move with it.
Framework::ViewTemplate BlockTemplate() {
  return {"TetriminoBlockView", [](GameObject& parent) {
            auto& root = Child("TetriminoBlock", &parent);
            auto* view = root.AddComponent<TetriminoBlockView>();
            view->_spriteRenderer = &Renderer(root, 0);
            // Centred 0.6 above the block and 1.2 high, the trail reaches from the block's centre
            // to 1.2 units above it.
            auto& trail = Child("Trail", &root, {0, 0.6f, 0});
            auto& trailRenderer = Renderer(trail, GHOST_ORDER);
            trailRenderer.SetSprite("tetris_ghost");
            trailRenderer.SetSize({0.8f, 1.2f});
            view->_trailRenderer = &trailRenderer;
            trail.SetActive(false);
            auto* explosion = Child("Explosion", &root).AddComponent<Engine::ParticleSystem>();
            // One burst of eight particles per play; with looping on, the burst would repeat.
            explosion->SetLoop(false);
            explosion->SetDuration(0.3);
            explosion->SetSettings({.burst = 8,
                                    .lifetime = 0.35f,
                                    .lifetimeVariation = 0.3f,
                                    .speedMin = 2,
                                    .speedMax = 5,
                                    .gravity = {0, -10},
                                    .startSize = 0.25f,
                                    .endSize = 0.05f,
                                    .startColor = {1, 1, 1, 1},
                                    .endColor = {1, 0.85f, 0.4f, 0},
                                    .sprite = Engine::Sprites::Circle(24),
                                    .sortingLayer = BLOCK_LAYER,
                                    .sortingOrder = 2});
            view->_explosionFx = explosion;
            // Left inactive, so a new block stays hidden until other code turns it on.
            root.SetActive(false);
            return GameObjectHandle(&root);
          }};
}

// The piece starts as a bare view without blocks, inactive like the block template.
Framework::ViewTemplate PieceTemplate() {
  return {"TetriminoView", [](GameObject& parent) {
            auto& root = Child("TetriminoView", &parent);
            root.AddComponent<TetriminoView>();
            root.SetActive(false);
            return GameObjectHandle(&root);
          }};
}

// Both anchors sit at the parent's top right corner, so x and y are offsets from there: negative x
// goes left and negative y goes down.
Engine::UI::RectTransform& Place(GameObject& object, float x, float y, float width, float height) {
  auto& rect = Engine::UI::RectTransform::Of(object);
  rect.SetAnchors({1, 1}, {1, 1});
  rect.SetSizeDelta({width, height});
  rect.SetAnchoredPosition({x, y});
  return rect;
}

// Icons of every piece, drawn from its first rotation, one shown at a time.
Game::FigureUIView& FigureIcons(GameObject& parent, std::string name, float x, float y,
                                const std::vector<TetriminosPiece::TetriminoSpecs>& pieces) {
  // Pieces are defined on a 5 x 5 grid, which makes each holder 170 units square.
  constexpr float CELL = 34;
  auto& holder = *GameObject::Create(std::move(name), &parent).Get();
  Place(holder, x, y, 5 * CELL, 5 * CELL);
  auto* view = holder.AddComponent<Game::FigureUIView>();
  for (size_t i = 0; i < pieces.size(); ++i) {
    auto piece = TetriminosPiece::Tetrimino::Build(pieces[i]);
    auto& icon = UiBuild::FullScreen("Figure_" + piece->name, &holder);
    for (int row = 0; row < 5; ++row)
      for (int column = 0; column < 5; ++column) {
        // Rotation 0 is the one drawn; empty cells of the grid get no object.
        if (!piece->ValidBlock(0, row, column)) continue;
        auto& cell = *GameObject::Create("Cell", &icon).Get();
        auto& rect = Engine::UI::RectTransform::Of(cell);
        rect.SetSizeDelta({CELL - 2, CELL - 2});
        // Cell (2, 2) is the centre. Rows count downwards while y grows upwards, hence the swapped
        // subtraction: row 0, column 0 lands at (-68, 68).
        rect.SetAnchoredPosition({(static_cast<float>(column) - 2) * CELL, (2 - static_cast<float>(row)) * CELL});
        auto* image = cell.AddComponent<Engine::UI::Image>();
        // The colours repeat when there are more than seven pieces: the piece at index 7 takes
        // colour 0 again.
        image->SetSprite(BlockSprite(i % PIECE_COLOURS.size()));
        image->SetRaycastTarget(false);
      }
    icon.SetActive(false);
    // Icons are looked up by piece name, so names must be unique; a repeated name would replace
    // the earlier entry.
    view->_figuresDict[piece->name] = &icon;
  }
  return *view;
}

// Puts each label in the same column, 145 units left of the right edge, with y as the offset from
// the top. The light colour replaces the one Label takes from the theme, because the scene's
// background is dark.
Engine::UI::Text& PanelLabel(GameObject& parent, std::string name, std::string text, float y, const Theme& theme,
                             UiBuild::TextStyle style = UiBuild::TextStyle::Caption) {
  auto& label = UiBuild::Label(std::move(name), parent, std::move(text), style, theme, 250, 60);
  Place(label.gameObject(), -145, y, 250, 60);
  label.SetAlignment(Engine::UI::Text::Alignment::MiddleCenter);
  label.SetColor({0.9f, 0.93f, 1, 1});
  label.SetRaycastTarget(false);
  return label;
}

// The order matters: later steps take the addresses of objects made by earlier ones, and the entry
// component receives them all at the end.
void Build(const std::vector<TetriminosPiece::TetriminoSpecs>& pieces, const Theme& theme) {
  RegisterSprites();
  auto& root = *GameObject::Create("TetrisGame").Get();
  auto* level = root.AddComponent<Games::LevelView>();

  auto& cameraObject = Child("MainCamera", &root, CAMERA_POSITION);
  cameraObject.SetTag("MainCamera");
  auto* camera = cameraObject.AddComponent<Engine::Camera>();
  camera->SetOrthographicSize(CAMERA_SIZE);
  camera->SetBackgroundColor({0.05f, 0.06f, 0.12f, 1});

  // The field's board, one tint per level.
  auto& fieldObject = Child("PlayField", &root, {TETRIMINO_ROOT.x + 4.5f, TETRIMINO_ROOT.y - 9.5f, 0.1f});
  // The board's centre is 4.5 right and 9.5 below the first cell, the middle of ten columns and
  // twenty rows. Its z of 0.1 places it farther from the camera than the blocks.
  auto* fieldView = fieldObject.AddComponent<PlayFieldView>();
  for (size_t i = 0; i < LEVEL_COLOURS.size(); ++i) {
    auto& background = Child("Background" + std::to_string(i), &fieldObject);
    auto& board = *background.AddComponent<Engine::SpriteRenderer>();
    board.SetSprite("tetris_board");
    // The extra 0.3 leaves a rim of 0.15 units around the 10 x 20 cells.
    board.SetSize({10.3f, 20.3f});
    const Color c = LEVEL_COLOURS[i];
    // Mixes 70% white with 30% of the level colour so the tint stays pale: a red of 0.85 becomes
    // 0.955.
    board.SetColor({0.7f + 0.3f * c.r, 0.7f + 0.3f * c.g, 0.7f + 0.3f * c.b, 1});
    background.SetActive(i == 0);
    fieldView->_levelBackgrounds.emplace_back(&background);
  }
  // Its origin is the first cell, so blocks placed under it can use grid offsets directly, with y
  // negated.
  auto& tetriminoRoot = Child("Tetriminos", &root, TETRIMINO_ROOT);

  auto& canvas = GameScreenTemplates::GameCanvas("TetrisCanvas");
  auto& touch = UiBuild::FullScreen("MobileInput", &canvas);
  auto* touchImage = touch.AddComponent<Engine::UI::Image>();
  // Fully transparent: the image covers the canvas to receive touches without drawing anything
  // over the field.
  touchImage->SetColor({0, 0, 0, 0});
  auto* mobileInput = touch.AddComponent<MobileInput>();
  // Distances a finger must travel; the vertical one is longer, so a sideways swipe needs less
  // movement.
  mobileInput->_swipeHorizontalDistance = 70;
  mobileInput->_swipeVerticalDistance = 110;

  auto& panel = UiBuild::FullScreen("LevelUIView", &canvas);
  auto* ui = panel.AddComponent<LevelUIView>();
  // The y values are picked to sit above the icons and numbers placed below, so moving one of
  // those means moving its title too.
  for (auto [title, y] : {std::pair{"NEXT", -150.0f}, {"HOLD", -820.0f}, {"LEVEL", -1230.0f}, {"SPEED", -1390.0f},
                          {"BONUS", -1550.0f}})
    ui->titles.emplace_back(&PanelLabel(panel, std::string(title) + "Title", title, y, theme));

  auto* next = panel.AddComponent<NextPanelUIView>();
  // The three icons sit at y -280, -460 and -640; the step of 180 leaves 10 units between holders
  // that are 170 high.
  for (int i = 0; i < 3; ++i)
    next->_nextFigures.emplace_back(
        &FigureIcons(panel, "Next" + std::to_string(i), -145, -280 - 180.0f * static_cast<float>(i), pieces));
  ui->nextPanelUIView = next;

  auto* hold = panel.AddComponent<HoldPanelUIView>();
  hold->_figureUIView = &FigureIcons(panel, "Held", -145, -950, pieces);
  auto& holdButton = UiBuild::Button("HoldButton", panel, "HOLD", theme, false, 220);
  // The button is created with centred anchors, so it has to be placed again to join the
  // right-hand column.
  Place(holdButton.gameObject(), -145, -1100, 220, theme.sizes.buttonHeight);
  hold->_button = &holdButton;
  ui->holdPanelUIView = hold;

  auto* levelPanel = panel.AddComponent<LevelPanelUIView>();
  // The texts are starting values; the view keeps pointers to the labels so that they can be
  // changed during play.
  levelPanel->_currentLevel = &PanelLabel(panel, "Level", "1", -1300, theme, UiBuild::TextStyle::Heading);
  levelPanel->_currentSpeed = &PanelLabel(panel, "Speed", "x1", -1460, theme, UiBuild::TextStyle::Heading);
  levelPanel->_currentBonus = &PanelLabel(panel, "Bonus", "x1", -1620, theme, UiBuild::TextStyle::Heading);
  ui->levelPanelUIView = levelPanel;

  auto& complement = GameScreenTemplates::BuildTextPopups(canvas, "ComplementPopups", 80, {1, 1, 1, 1}, 1.0f);
  auto& death = GameScreenTemplates::BuildTextPopups(canvas, "DeathPopups", 120, {1, 0.4f, 0.4f, 1}, 2.5f);

  auto* entry = root.AddComponent<TetrisEnterPoint>();
  // Filled by position, so the order here must follow the order of the context's fields.
  entry->_sceneContext = {level, ui, &complement, &death, mobileInput, camera, &tetriminoRoot, fieldView};
  auto& assets = entry->_assetsContext;
  assets.tetriminoBlockAsset = BlockTemplate();
  assets.tetriminoViewAsset = PieceTemplate();
  // Grows three lists together, so one index gives a piece's sprite and both of its colours. The
  // colour pair keeps the same tint and fades from alpha 0.6 to 0.
  for (size_t i = 0; i < PIECE_COLOURS.size(); ++i) {
    assets.blocks.push_back(BlockSprite(i));
    const Color c = PIECE_COLOURS[i];
    assets.startColors.push_back({c.r, c.g, c.b, 0.6f});
    assets.endColors.push_back({c.r, c.g, c.b, 0});
  }
  assets.previewBlock = "tetris_ghost";
  // The height of 20 has to agree with the board's size and offset above, which are written out
  // separately.
  assets.settings = {.fieldHeight = 20, .stepTime = 0.8f, .pointsByDestroyedLines = {0, 100, 300, 500, 800},
                     .baseFigurePoints = 1};
  for (size_t i = 0; i < LEVEL_COLOURS.size(); ++i) {
    const float step = static_cast<float>(i);
    // The first number grows with the square of the index: 0, 1000, 4000, 9000, 16000. The others
    // grow evenly, so the last level gets 2.4, 3 and 2.
    assets.data.levelsData.push_back(
        {static_cast<int>(i * i) * 1000, 1 + 0.35f * step, 1 + 0.5f * step, 1 + 0.25f * step});
    assets.data.levelColors.push_back(LEVEL_COLOURS[i]);
  }
  assets.soundsContent = {{"tetris_set", 0.2}, {{"tetris_swipe_1", 0.2}, {"tetris_swipe_2", 0.2}},
                          {{"tetris_line_1", 0.5}, {"tetris_line_2", 0.5}, {"tetris_line_3", 0.6},
                           {"tetris_line_4", 0.8}},
                          {"tetris_hold", 0.2}};
  assets.deathTextSound = {"tetris_death", 1.0};
}

}  // namespace

// The definitions are read here, before any scene load, so each build reuses the same list. When
// the text can't be loaded or read, the scene is still registered with an empty list, and its
// panel holders then have no icons.
void Register(const Theme& theme) {
  std::vector<TetriminosPiece::TetriminoSpecs> pieces;
  if (auto text = Engine::Resources::LoadText(GameLogic::JSON_PATH)) {
    try {
      pieces = GameSettings::Read(*text, {"icon"}, {{}}, {{}}).pieces;
    } catch (const TetrisSettingsError& e) {
      Debug::LogError(std::string("Tetris: ") + e.what());  // the game reports it again when it starts
      pieces.clear();
    }
  }
  // Captured by value, because the builder runs after this function has returned and its locals
  // are gone.
  Engine::SceneManager::RegisterScene(SCENE_NAME, [pieces, theme](Engine::Scene) {
    try {
      Build(pieces, theme);
    } catch (const TetrisSettingsError& e) {
      Debug::LogError(std::string("Tetris: ") + e.what());
    }
  });
}

}  // namespace Vornek::Quintar::UI::TetrisScene

#ifdef DEBUG_ENABLE_LOG

#include "app/ui/games/DevLevelHost.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Timers.h"

namespace Vornek::Quintar::UI::TetrisScene {

// The first move comes after one full interval, not at once. Zero or a negative value starts no
// timer and leaves play to the keyboard.
void StartDev(double autoplaySeconds) {
  if (autoplaySeconds > 0) {
    Engine::Timers::Start(Engine::TimeKind::Game, autoplaySeconds, autoplaySeconds, [] {
      // Left and right are listed twice and up once, so four of the five entries are sideways
      // moves.
      static constexpr Engine::KeyCode moves[] = {Engine::KeyCode::LeftArrow, Engine::KeyCode::RightArrow,
                                                  Engine::KeyCode::UpArrow, Engine::KeyCode::LeftArrow,
                                                  Engine::KeyCode::RightArrow};
      Engine::Input::PressKey(moves[Engine::Random::Current().Range(0, 5)]);
    });
  }
  DevLevelHost::Start(SCENE_NAME, "Tetris", true);
}

}  // namespace Vornek::Quintar::UI::TetrisScene

#endif
