/*
 * Builds the whole side-scroller as a tree of objects and components each time its scene is
 * loaded. Register only stores the builder; Build then makes the sprites, the UFO, the camera with
 * its floor and background, and the canvas, and ends with the EntryPoint, which receives pointers
 * to the parts made before it. Obstacles are not placed here: they are handed over as templates
 * whose functions build a new obstacle under a given parent when called. The small helpers at the
 * top are shared by the scene and the templates.
 */
#include "app/ui/ufo_rush/UfoRushScene.h"

#include <memory>
#include <string>

#include "app/games/blocks/view/BlockSprites.h"
#include "app/games/ufo_rush/game/UfoRushGame.h"
#include "app/ui/games/GameScreenTemplates.h"
#include "app/ui/theme/UiBuild.h"
#include "engine/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/sprites/Sprites.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Vornek::Quintar::UI::UfoRushScene {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::GameObjectHandle;
using Engine::Vector3;
using namespace Vornek::Quintar::UfoRush;

// World layout (units): the camera shows 14 high and follows the UFO 2 units behind the
// centre; the floor rides with the camera; obstacles are placed along y = 0.
constexpr float CAMERA_SIZE = 7;
// Relative to the camera, whose view runs from -7 to 7. The floor sprite is 1 high, so it spans
// -7.1 to -6.1 and leaves no strip below it; its collider is 0.6 high and ends at -6.3, a little
// under the drawn edge.
constexpr float FLOOR_Y = -6.6f;
// Long enough to run off the screen from the gap: a top column whose gap edge is at -3 still
// reaches 7, the upper edge of the view.
constexpr float COLUMN_LENGTH = 10;
constexpr int BACKGROUND_LAYER = 0, LEVEL_LAYER = 1, PLAYER_LAYER = 2;

// The position is relative to the parent, so whatever hangs under the camera or under a moving
// root travels with it.
GameObject& Child(std::string name, GameObject* parent, Vector3 localPosition = {}) {
  auto& object = *GameObject::Create(std::move(name), parent).Get();
  Engine::Transform::Of(object).SetLocalPosition(localPosition);
  return object;
}

Engine::SpriteRenderer& Sprite(GameObject& object, const std::string& sprite, Engine::Vector2 size, int layer,
                               Color colour = {}) {
  auto* renderer = object.AddComponent<Engine::SpriteRenderer>();
  renderer->SetSprite(sprite);
  renderer->SetSize(size);
  renderer->SetSortingLayer(layer);
  renderer->SetColor(colour);
  return *renderer;
}

// The size is given apart from the sprite's because no collider here is larger than the sprite on
// the same object. The UFO, for example, is drawn 1.1 by 1.1 but collides as 0.8 by 0.5, so a near
// miss that looks like a touch does not count.
Engine::BoxCollider2D& Collider(GameObject& object, Engine::Vector2 size, Engine::Vector2 offset = {}) {
  auto* collider = object.AddComponent<Engine::BoxCollider2D>();
  collider->SetSize(size);
  collider->SetOffset(offset);
  return *collider;
}

// The names are the link to the Sprite calls below, so a renamed entry must be changed in both
// places. Build runs this before it makes the first renderer.
void RegisterSprites() {
  using Blocks::BlockSprites::Style;
  Blocks::BlockSprites::Register("ufo_player", Style::Ufo, {0.55f, 0.9f, 0.6f, 1});
  Blocks::BlockSprites::Register("ufo_rock", Style::Block, {0.55f, 0.45f, 0.4f, 1});
  Blocks::BlockSprites::Register("ufo_diamond", Style::Diamond, {0.3f, 0.75f, 1, 1});
  Blocks::BlockSprites::Register("ufo_rocket", Style::Rocket, {0.95f, 0.35f, 0.3f, 1});
  Blocks::BlockSprites::Register("ufo_warning", Style::Block, {1, 0.8f, 0.2f, 1});
  Blocks::BlockSprites::Register("ufo_floor", Style::Board, {0.25f, 0.2f, 0.3f, 1});
  Blocks::BlockSprites::Register("ufo_hill", Style::Cell, {0.2f, 0.25f, 0.45f, 1});
  Blocks::BlockSprites::Register("ufo_star", Style::Cell, {0.5f, 0.55f, 0.8f, 1});
}

// A rock column: its up axis points into the gap and its body extends the other way, so
// moving it back along its up by half the gap opens the gap.
GameObject& Column(GameObject& parent, std::string name, bool top, std::vector<Engine::ComponentHandle<Engine::Transform>>& columns) {
  auto& column = Child(std::move(name), &parent);
  // The half turn points the top column's up axis down. Its body, at local y -5, then lies above
  // the column's origin and fills 0 to 10, while the bottom one fills 0 to -10. Until the columns
  // are moved apart the gap is closed.
  Engine::Transform::Of(column).SetLocalEulerAngles({0, 0, top ? 180.0f : 0.0f});
  auto& body = Child("Body", &column, {0, -COLUMN_LENGTH / 2, 0});
  Sprite(body, "ufo_rock", {1.2f, COLUMN_LENGTH}, LEVEL_LAYER);
  // Leaves 0.1 of drawn rock outside the collider on each side and at each end.
  Collider(body, {1.0f, COLUMN_LENGTH - 0.2f});
  columns.emplace_back(&Engine::Transform::Of(column));
  return column;
}

// Makes an obstacle's root with its bounds and its behaviour T, which must have the four fields
// set here. The stage, the ignoreOffset flag and the width are also written into the
// ObstacleTemplate by each caller, so a change to one of them has to be made in both places.
template <class T>
T& ObstacleRoot(GameObject& parent, std::string name, ObstacleType type, float width, int32_t stage, bool ignoreOffset) {
  auto& root = Child(std::move(name), &parent);
  auto* bounds = root.AddComponent<ObstacleBounds>();
  bounds->_width = width;
  auto* obstacle = root.AddComponent<T>();
  obstacle->_bounds = bounds;
  obstacle->_type = type;
  obstacle->_requiredStage = stage;
  obstacle->_ignoreOffset = ignoreOffset;
  return *obstacle;
}

// The function captures the type and the stage by value because it runs long after this call has
// returned. It leaves both columns at the root's origin and lists the top one first.
ObstacleTemplate Columns(ObstacleType type, int32_t stage) {
  return {{"Columns", [type, stage](GameObject& parent) {
             auto& obstacle = ObstacleRoot<ColumnsObstacle>(parent, "Columns", type, 1.2f, stage, false);
             Column(obstacle.gameObject(), "Top", true, obstacle._columns);
             Column(obstacle.gameObject(), "Bottom", false, obstacle._columns);
             return GameObjectHandle(&obstacle.gameObject());
           }},
          stage, false, 1.2f};
}

ObstacleTemplate MovingColumns(int32_t stage) {
  return {{"MovingColumns", [stage](GameObject& parent) {
             auto& obstacle =
                 ObstacleRoot<DynamicColumnsObstacle>(parent, "MovingColumns", ObstacleType::MovingRock, 1.2f, stage, true);
             // Both columns hang under this extra object, so moving it shifts them together and
             // keeps the gap between them, while the obstacle's root stays where it was placed.
             auto& moving = Child("Moving", &obstacle.gameObject());
             obstacle._dynamicRoot = &Engine::Transform::Of(moving);
             obstacle._distance = 2.5f;
             Column(moving, "Top", true, obstacle._columns);
             Column(moving, "Bottom", false, obstacle._columns);
             return GameObjectHandle(&obstacle.gameObject());
           }},
          stage, true, 1.2f};
}

ObstacleTemplate Coins(int32_t stage) {
  return {{"Coins", [stage](GameObject& parent) {
             auto& obstacle = ObstacleRoot<CoinsObstacle>(parent, "Coins", ObstacleType::DiamondRocks, 5, stage, false);
             for (int i = 0; i < 5; ++i) {
               const float x = static_cast<float>(i);
               // The coins form an arch with its peak at the middle one: for x from 0 to 4 the
               // heights are 0, 0.9, 1.2, 0.9 and 0. The constant 2 is the middle index, so
               // another number of coins needs another centre.
               auto& coinObject = Child("Coin" + std::to_string(i), &obstacle.gameObject(),
                                        {x, 1.2f - 0.3f * (x - 2) * (x - 2), 0});
               auto* coin = coinObject.AddComponent<CoinView>();
               coin->_spriteRenderer = &Sprite(coinObject, "ufo_diamond", {0.7f, 0.7f}, LEVEL_LAYER);
               coin->_collider = &Collider(coinObject, {0.6f, 0.6f});
               coin->_points = 5;
             }
             return GameObjectHandle(&obstacle.gameObject());
           }},
          stage, false, 5};
}

ObstacleTemplate Rockets(int32_t stage) {
  return {{"Rockets", [stage](GameObject& parent) {
             auto& obstacle = ObstacleRoot<RocketsObstacle>(parent, "Rockets", ObstacleType::Rockets, 1, stage, true);
             // At 30 units high it reaches well past the 14-unit view, so the UFO cannot pass
             // above or below it on screen.
             Collider(obstacle.gameObject(), {0.5f, 30});  // the launch zone
             auto& warnings = Child("Warnings", &obstacle.gameObject(), {9, 0, 0});
             obstacle._warningsRoot = &warnings;
             // Each height makes one pair, a sign and a rocket at the same y, so the sign marks
             // the line its rocket starts on.
             for (float y : {-2.0f, 1.5f}) {
               auto& sign = Child("Warning", &warnings, {0, y, 0});
               Sprite(sign, "ufo_warning", {0.8f, 0.8f}, PLAYER_LAYER);
               sign.AddComponent<WarningView>();
               // In portrait the view is less than 14 wide. With its centre 2 units ahead of a UFO
               // at the launch zone, its right edge is below 9, so a rocket at 16 starts out of
               // sight.
               auto& rocketObject = Child("Rocket", &obstacle.gameObject(), {16, y, 0});
               Sprite(rocketObject, "ufo_rocket", {1.4f, 0.8f}, LEVEL_LAYER);
               Collider(rocketObject, {1.2f, 0.5f});
               obstacle._rocketViews.emplace_back(rocketObject.AddComponent<RocketView>());
             }
             return GameObjectHandle(&obstacle.gameObject());
           }},
          stage, true, 1};
}

// The order matters: each part is made before the component that points to it, such as the UFO
// before the camera's follow target.
void Build(const Theme& theme) {
  RegisterSprites();
  auto& root = *GameObject::Create("UfoRushGame").Get();

  auto& ufoObject = Child("Ufo", &root);
  Sprite(ufoObject, "ufo_player", {1.1f, 1.1f}, PLAYER_LAYER);
  Collider(ufoObject, {0.8f, 0.5f});
  ufoObject.AddComponent<Engine::TriggerBody2D>();
  auto* ufo = ufoObject.AddComponent<UfoView>();
  // The jump's puff: a grey cloud left behind and below, growing as it thins out.
  auto* smoke = Child("Smoke", &ufoObject, {-0.4f, -0.3f, 0}).AddComponent<Engine::ParticleSystem>();
  // The puff leaves towards the lower left, and the positive y gravity then lifts it. The end
  // colour's alpha is 0, so particles fade out instead of vanishing at the end of their life.
  smoke->SetSettings({.lifetime = 0.7f,
                      .lifetimeVariation = 0.3f,
                      .speedMin = 0.5f,
                      .speedMax = 2,
                      .direction = 225,
                      .spread = 100,
                      .emitRadius = 0.15f,
                      .gravity = {0, 0.8f},
                      .startSize = 0.18f,
                      .endSize = 0.5f,
                      .startColor = {0.85f, 0.87f, 0.95f, 0.7f},
                      .endColor = {0.6f, 0.62f, 0.7f, 0},
                      .sprite = Engine::Sprites::Circle(32),
                      .sortingLayer = PLAYER_LAYER,
                      .sortingOrder = -1});
  ufo->smokeFx = smoke;

  auto& cameraObject = Child("MainCamera", &root, {3, 0, -10});
  cameraObject.SetTag("MainCamera");
  auto* camera = cameraObject.AddComponent<Engine::Camera>();
  camera->SetOrthographicSize(CAMERA_SIZE);
  camera->SetBackgroundColor({0.05f, 0.07f, 0.16f, 1});
  auto* follow = cameraObject.AddComponent<CameraFollow>();
  follow->target = &Engine::Transform::Of(ufoObject);
  follow->xOffset = -2;
  // Local z 10 cancels the camera's -10 and puts the floor at world z 0, level with the UFO. The
  // background's 20 puts it at 10, behind them.
  auto& floor = Child("Floor", &cameraObject, {0, FLOOR_Y, 10});
  Sprite(floor, "ufo_floor", {40, 1}, LEVEL_LAYER);
  Collider(floor, {40, 0.6f});

  // Parallax layers ride with the camera and drift left.
  auto& backgroundObject = Child("Background", &cameraObject, {0, 0, 20});
  auto* background = backgroundObject.AddComponent<Background>();
  // A hill is 6 wide, so at -14 its right edge is at -11, well outside a portrait view, which
  // reaches less than 7 to each side.
  background->minLocalXPosition = -14;
  for (int layer = 0; layer < 2; ++layer) {
    auto& layerObject = Child("Layer" + std::to_string(layer), &backgroundObject);
    background->layers.emplace_back(&layerObject);
    // Speeds are matched to layers by index, so both lists must grow together. The stars move at a
    // third of the hills' speed, which makes them look farther away.
    background->layersSpeeds.push_back(layer == 0 ? -0.4f : -1.2f);
    for (int tile = 0; tile < 5; ++tile) {
      // Tiles stand 7 apart, at -12, -5, 2, 9 and 16, which leaves 1 unit between hills.
      auto& tileObject = Child("Tile" + std::to_string(tile), &layerObject,
                               {-12.0f + 7.0f * static_cast<float>(tile), layer == 0 ? 3.5f : -5.2f, 0});
      Sprite(tileObject, layer == 0 ? "ufo_star" : "ufo_hill", layer == 0 ? Engine::Vector2{0.3f, 0.3f} : Engine::Vector2{6, 2},
             BACKGROUND_LAYER);
    }
  }

  auto& generatorObject = Child("LevelGenerator", &root);
  auto* generator = generatorObject.AddComponent<LevelGenerator>();
  generator->generationXOffset = 10;

  auto& canvas = GameScreenTemplates::GameCanvas("UfoRushCanvas");
  auto& inputObject = UiBuild::FullScreen("InputScreen", &canvas);
  // Fully transparent: it is there to receive taps over the whole screen, not to be seen.
  inputObject.AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
  auto* input = inputObject.AddComponent<InputScreenView>();

  auto& hintDim = UiBuild::ColorPanel("FlyTutorial", canvas, {0, 0, 0, 0.45f});
  // The dim panel covers the input screen, so it must let taps through to it.
  hintDim.GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
  UiBuild::Label("Hint", hintDim, "Tap to fly up!", UiBuild::TextStyle::Title, theme, 900, 200).SetColor({1, 1, 1, 1});
  hintDim.SetActive(false);
  // Sits on the canvas and not on the panel, because the panel starts inactive and a component on
  // it would be inactive too.
  auto* flyTutorial = canvas.AddComponent<FlyTutorialView>();
  flyTutorial->background = &hintDim;

  auto& hud = GameScreenTemplates::BuildHud(canvas, theme);
  auto& playObject = UiBuild::FullScreen("GamePlayScreen", &canvas);
  auto* play = playObject.AddComponent<UfoRushGamePlayScreenView>();
  auto& content = UiBuild::FullScreen("Content", &playObject);
  // The panels hang under this child, so hiding it would leave the play screen's own component
  // active.
  play->contentRoot = &content;
  auto* stage = content.AddComponent<StagePanelView>();
  auto& barBack = UiBuild::Sized("StageBar", content, 600, 36);
  // Both anchors are the top centre, so the bar keeps its size and stays 300 below the top edge at
  // any screen height.
  Engine::UI::RectTransform::Of(barBack).SetAnchors({0.5f, 1}, {0.5f, 1});
  Engine::UI::RectTransform::Of(barBack).SetAnchoredPosition({0, -300});
  barBack.AddComponent<Engine::UI::Image>()->SetColor({1, 1, 1, 0.2f});
  barBack.AddComponent<Engine::UI::RectMask2D>();
  auto& bar = UiBuild::FullScreen("Progress", &barBack);
  bar.AddComponent<Engine::UI::Image>()->SetColor({0.4f, 0.9f, 0.5f, 1});
  stage->currentStageImage = &Engine::UI::RectTransform::Of(bar);
  auto& current = UiBuild::Label("CurrentStage", barBack, "1", UiBuild::TextStyle::Heading, theme, 120, 80);
  Engine::UI::RectTransform::Of(current.gameObject()).SetAnchoredPosition({-380, 0});
  current.SetColor({1, 1, 1, 1});
  stage->currentStageText = &current;
  auto& next = UiBuild::Label("NextStage", barBack, "2", UiBuild::TextStyle::Heading, theme, 120, 80);
  Engine::UI::RectTransform::Of(next.gameObject()).SetAnchoredPosition({380, 0});
  next.SetColor({1, 1, 1, 1});
  stage->nextStageText = &next;
  play->stagePanelView = stage;
  auto* messages = content.AddComponent<MessagePanelView>();
  auto& message = UiBuild::Label("Message", content, "", UiBuild::TextStyle::Title, theme, 900, 160);
  Engine::UI::RectTransform::Of(message.gameObject()).SetAnchoredPosition({0, 420});
  message.SetColor({1, 0.9f, 0.4f, 1});
  // The label lies over the input screen and would otherwise swallow taps in its area, even while
  // its text is empty.
  message.SetRaycastTarget(false);
  messages->messageText = &message;
  play->messagePanelView = messages;

  auto& startHint = UiBuild::Label("StartFlyHint", canvas, "Tap to jump, avoid the rocks", UiBuild::TextStyle::Heading,
                                   theme, 900, 160);
  Engine::UI::RectTransform::Of(startHint.gameObject()).SetAnchoredPosition({0, -500});
  startHint.SetColor({1, 1, 1, 1});
  startHint.SetRaycastTarget(false);
  auto& deaths = GameScreenTemplates::BuildTextPopups(canvas, "DeathPopups", 120, {1, 0.45f, 0.4f, 1}, 2.0f);

  auto* entry = root.AddComponent<EntryPoint>();
  entry->targetOrientation = Engine::UI::ScreenOrientation::Portrait;
  entry->pauseScorePenaltySettings = {1, 50};
  entry->gameInfoScreenView = &hud;
  // Filled by position, so the order must follow the fields of the context struct. The canvas
  // parts in it are not children of this root.
  entry->sceneContext = {ufo, background, generator, input, play, &deaths, &startHint.gameObject(), flyTutorial};

  auto seasons = std::make_shared<ObstacleSeasonsData>();
  // These entries share one shape and differ only in their type. The first season holds stage 0
  // columns alone; moving columns and rockets ask for stage 1 and appear only in the later list.
  seasons->firstSeasonObstacles = {Columns(ObstacleType::SingleRock, 0), Columns(ObstacleType::Rocks, 0)};
  seasons->obstacles = {Columns(ObstacleType::SingleRock, 0), Columns(ObstacleType::DoubleRocks, 0), MovingColumns(1),
                        Rockets(1)};
  seasons->moneyPatternsObstacles = {Coins(0)};
  seasons->seasonLength = 4;
  entry->assetsContext = {
      {{{50, 1.15f}, {150, 1.3f}, {300, 1.45f}, {600, 1.6f}, {1000, 1.75f}}},
      {5, {{5, 1}, {30, 2}, {60, 3}}},
      seasons,
      {{{"ufo_up_1", 0.3}, {"ufo_up_2", 0.3}}, {"ufo_failure", 1.0}, {"ufo_point", 0.3}, {{"ufo_music", 60}}},
      {12, -3},
  };
}

}  // namespace

// Takes a copy of the theme, since the builder runs at scene load, when the caller's object may be
// gone.
void Register(const Theme& theme) {
  Engine::SceneManager::RegisterScene(SCENE_NAME, [theme](Engine::Scene) { Build(theme); });
}

}  // namespace Vornek::Quintar::UI::UfoRushScene
