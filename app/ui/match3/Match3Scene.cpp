/*
 * Registers a scene builder that assembles the whole Match3 game in code. On each load Build
 * registers the pictures, creates the camera, level and canvas screens, and then hands them to
 * Match3EntryPoint through its fields and its scene context. The tile and field are passed as
 * templates, so no cell is made here. Sprites and sounds are tied to their users by name, so a
 * name has to match wherever it is used.
 */
#include "app/ui/match3/Match3Scene.h"

#include "app/games/blocks/view/BlockSprites.h"
#include "app/games/host/GameOverTimerView.h"
#include "app/games/match3/game/Match3EntryPoint.h"
#include "app/ui/games/GameScreenTemplates.h"
#include "app/ui/theme/UiBuild.h"
#include "engine/SceneManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/sprites/Sprites.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vornek::Quintar::UI::Match3Scene {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::GameObjectHandle;
using Engine::Vector3;
using Framework::ViewTemplate;
using namespace Vornek::Quintar::Match3;
namespace Sprites = Vornek::Quintar::Blocks::BlockSprites;

// Sorting layers from back to front: cell background, tile picture, effects.
constexpr int CELL_LAYER = 0, TILE_LAYER = 1, FX_LAYER = 2;

// Creates an object under `parent` and places it relative to that parent; the returned reference
// is to an object the scene owns.
GameObject& Child(std::string name, GameObject* parent, Vector3 localPosition = {}) {
  auto& object = *GameObject::Create(std::move(name), parent).Get();
  Engine::Transform::Of(object).SetLocalPosition(localPosition);
  return object;
}

// With no sprite name the renderer starts empty, for a picture that is chosen later.
Engine::SpriteRenderer& Renderer(GameObject& object, int layer, std::string sprite = {}) {
  auto* renderer = object.AddComponent<Engine::SpriteRenderer>();
  renderer->SetSortingLayer(layer);
  renderer->SetSprite(std::move(sprite));
  return *renderer;
}

// The pictures the stand-in's tuning names.
void RegisterSprites() {
  // These names are the link to the renderers: "match3_cell" is the one TileTemplate asks for.
  // Renaming one here means renaming it at its users too.
  Sprites::Register("match3_cell", Sprites::Style::Cell, {0.16f, 0.2f, 0.33f, 1});
  Sprites::Register("match3_locked", Sprites::Style::Cell, {0.05f, 0.06f, 0.1f, 1});
  Sprites::Register("match3_red", Sprites::Style::Block, {0.92f, 0.26f, 0.3f, 1});
  Sprites::Register("match3_green", Sprites::Style::Block, {0.3f, 0.8f, 0.35f, 1});
  Sprites::Register("match3_blue", Sprites::Style::Block, {0.25f, 0.5f, 0.95f, 1});
  Sprites::Register("match3_yellow", Sprites::Style::Block, {0.98f, 0.8f, 0.2f, 1});
  Sprites::Register("match3_purple", Sprites::Style::Block, {0.65f, 0.35f, 0.9f, 1});
  Sprites::Register("match3_bomb", Sprites::Style::Bomb, {0.95f, 0.5f, 0.15f, 1});
  Sprites::Register("match3_rocket_h", Sprites::Style::Rocket, {0.2f, 0.85f, 0.9f, 1});
  Sprites::Register("match3_rocket_v", Sprites::Style::Rocket, {0.95f, 0.4f, 0.8f, 1});
}

// One cell of the grid. The background and collider sit on the root, while the tile picture hangs
// under a separate child, so the picture can move without taking the cell or its touch area along.
ViewTemplate TileTemplate() {
  return {"TileView", [](GameObject& parent) {
            auto& root = Child("Tile", &parent);
            auto* view = root.AddComponent<TileView>();
            view->backgroundSpriteRenderer = &Renderer(root, CELL_LAYER, "match3_cell");
            auto* collider = root.AddComponent<Engine::BoxCollider2D>();
            // One unit square, so a cell's touch area meets its neighbour's when cells are spaced
            // one unit apart.
            collider->SetSize({1, 1});
            view->collider2d = collider;
            auto& dynamic = Child("Dynamic", &root);
            view->dynamicRoot = &dynamic;
            auto& sprite = Child("Sprite", &dynamic);
            // The scale is set on the picture and not on `dynamicRoot`, so code that scales the
            // moving root does not overwrite it.
            Engine::Transform::Of(sprite).SetLocalScale({0.9f, 0.9f, 1});
            view->tileSpriteRenderer = &Renderer(sprite, TILE_LAYER);
            // Off until a picture is set, so a new cell shows its background alone.
            view->tileSpriteRenderer->SetEnabled(false);
            // Shared setup for the cell's effects: each plays once, uses the same round particle
            // and draws above the tiles. Any sprite or sorting layer in the passed settings is
            // overwritten. Capturing `root` by reference works because the lambda is used only
            // within this builder call.
            auto effect = [&root](const char* name, double seconds, Engine::ParticleSystem::Settings settings) {
              auto* fx = Child(name, &root).AddComponent<Engine::ParticleSystem>();
              fx->SetLoop(false);
              fx->SetDuration(seconds);
              settings.sprite = Engine::Sprites::Circle(24);
              settings.sortingLayer = FX_LAYER;
              fx->SetSettings(std::move(settings));
              return fx;
            };
            // A small burst that stays near its cell: at speeds of 1.5 to 3 for about 0.4 seconds,
            // particles travel roughly 0.6 to 1.2 units before gravity, fading out as alpha goes
            // to 0.
            view->destroyFx = effect("DestroyFx", 0.4,
                                     {.burst = 10,
                                      .lifetime = 0.4f,
                                      .lifetimeVariation = 0.3f,
                                      .speedMin = 1.5f,
                                      .speedMax = 3,
                                      .gravity = {0, -4},
                                      .startSize = 0.22f,
                                      .endSize = 0.05f,
                                      .startColor = {1, 0.95f, 0.7f, 1},
                                      .endColor = {1, 0.8f, 0.3f, 0}});
            // Wider than the destroy burst: speeds of 3 to 6 over about 0.5 seconds carry
            // particles some 1.5 to 3 units, into the neighbouring cells.
            view->explosionFx = effect("ExplosionFx", 0.5,
                                       {.burst = 28,
                                        .lifetime = 0.5f,
                                        .lifetimeVariation = 0.3f,
                                        .speedMin = 3,
                                        .speedMax = 6,
                                        .emitRadius = 0.3f,
                                        .startSize = 0.35f,
                                        .endSize = 0.1f,
                                        .startColor = {1, 0.75f, 0.25f, 1},
                                        .endColor = {0.9f, 0.2f, 0.1f, 0}});
            // A rocket's trail: a narrow jet along its row or column.
            auto rocket = [&effect](const char* name, float direction) {
              // Speeds of 6 to 12 over about 0.6 seconds reach roughly 3.6 to 7.2 units, so the
              // jet crosses several cells.
              return effect(name, 0.6,
                            {.burst = 18,
                             .lifetime = 0.6f,
                             .lifetimeVariation = 0.2f,
                             .speedMin = 6,
                             .speedMax = 12,
                             .direction = direction,
                             .spread = 8,
                             .startSize = 0.3f,
                             .endSize = 0.08f,
                             .startColor = {0.6f, 0.95f, 1, 1},
                             .endColor = {0.3f, 0.5f, 1, 0}});
            };
            // Directions are in degrees, counted from the right: 0 right, 90 up, 180 left, 270
            // down. Each jet points one way, so a rocket needs a pair of them.
            view->horizontalRocketsFx = {rocket("RocketLeftFx", 180), rocket("RocketRightFx", 0)};
            view->verticalRocketsFx = {rocket("RocketUpFx", 90), rocket("RocketDownFx", 270)};
            return GameObjectHandle(&root);
          }};
}

// Holds just the field's view component; no cells are part of the template.
ViewTemplate FieldTemplate() {
  return {"TileFieldView", [](GameObject& parent) {
            auto& root = Child("TileField", &parent);
            root.AddComponent<TileFieldView>();
            return GameObjectHandle(&root);
          }};
}

// The hint's hand: a round pointer over the cells, anchored at the canvas's lower left so
// that its position is a screen point divided by the canvas's scale.
Match3TutorialScreen& TutorialScreen(GameObject& canvas) {
  auto& object = *GameObject::Create("TutorialScreen", &canvas).Get();
  auto& rect = Engine::UI::RectTransform::Of(object);
  // Stretched over the whole canvas with no size change, so the lower left corner of this object
  // is also the canvas's. The hand's position relies on that.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  auto* screen = object.AddComponent<Match3TutorialScreen>();
  auto& hand = *GameObject::Create("Hand", &object).Get();
  auto& handRect = Engine::UI::RectTransform::Of(hand);
  // Anchored to a single point, which makes the size delta the hand's real size, 90 by 90 canvas
  // units. For example, screen point (540, 960) at a canvas scale of 1.5 becomes position (360,
  // 640).
  handRect.SetAnchors({0, 0}, {0, 0});
  handRect.SetSizeDelta({90, 90});
  auto* image = hand.AddComponent<Engine::UI::Image>();
  image->SetColor({1, 1, 1, 0.85f});
  // The hand lies over the cells, so it must not catch the touches meant for them.
  image->SetRaycastTarget(false);
  screen->_tutorialHand = &handRect;
  return *screen;
}

Match3::SoundsContent Sounds() {
  Match3::SoundsContent sounds;
  // Names run from match3_merge_1 to match3_merge_3, while the list counts from 0: index 0 holds
  // number 1.
  for (int i = 1; i <= 3; ++i) sounds.mergeSounds.push_back({"match3_merge_" + std::to_string(i), 0.4f});
  sounds.noMergeSound = {"match3_no_merge", 0.3f};
  sounds.mergeSpawnSpecial = {"match3_spawn_special", 0.6f};
  sounds.mergeTerrifics = {"match3_terrific", 1.2f};
  sounds.rocketSound = {"match3_rocket", 0.8f};
  sounds.bombSound = {"match3_bomb", 0.9f};
  return sounds;
}

// Runs on every load of the scene. Objects come first and the entry point after them, because it
// is given pointers to what was built above.
void Build(const Theme& theme) {
  RegisterSprites();
  auto& root = *GameObject::Create("Match3Game").Get();

  auto& cameraObject = Child("MainCamera", &root, {4, 4, -10});
  cameraObject.SetTag("MainCamera");
  auto* camera = cameraObject.AddComponent<Engine::Camera>();
  // Taking orthographic size as half the view's height, a camera at y 4 shows y from -4 to 12. On
  // a 9:16 portrait screen the width is then 9 units, x from -0.5 to 8.5.
  camera->SetOrthographicSize(8);
  camera->SetBackgroundColor({0.07f, 0.09f, 0.17f, 1});

  auto& levelObject = Child("Level", &root);
  auto* level = levelObject.AddComponent<Games::LevelView>();

  auto& canvas = GameScreenTemplates::GameCanvas("Match3Canvas");
  // The order of these calls is the drawing order on the canvas, later over earlier: the start
  // screen is made last to cover the HUD, the hint and the pop-ups.
  auto& hud = GameScreenTemplates::BuildHud(canvas, theme);
  auto& tutorial = TutorialScreen(canvas);
  auto& complement = GameScreenTemplates::BuildTextPopups(canvas, "ComplementPopups", 80, {1, 1, 1, 1}, 1.0f);
  auto& death = GameScreenTemplates::BuildTextPopups(canvas, "DeathPopups", 110, {1, 0.4f, 0.4f, 1}, 3.0f);
  auto& start = GameScreenTemplates::BuildStartScreen(canvas, theme, "The clock starts when you press Start.");

  auto* entry = root.AddComponent<Match3EntryPoint>();
  entry->targetOrientation = Engine::UI::ScreenOrientation::Portrait;
  entry->pauseScorePenaltySettings = {1, 100};
  entry->gameInfoScreenView = &hud;
  entry->gameStartScreenView = &start;
  // The length comes from the tuning (the game replaces it before play begins).
  entry->gameOverTimerView = Child("GameOverTimer", &root).AddComponent<Games::GameOverTimerView>();

  // A reference, so the assignments below fill the entry point's own context; a copy would leave
  // it empty.
  SceneContext& scene = entry->sceneContext;
  scene.levelView = level;
  scene.tutorialScreen = &tutorial;
  scene.soundsContent = Sounds();
  scene.deathTextSound = {"match3_death_text", 1.5f};
  // Builders, not objects: field and tiles appear when the game instantiates them.
  scene.tileFieldViewAsset = FieldTemplate();
  scene.tileViewAsset = TileTemplate();
  scene.camera = camera;
  scene.deathPopupScreen = &death;
  scene.complementPopupScreen = &complement;
}

}  // namespace

void Register(const Theme& theme) {
  // The theme is copied into the builder, which runs after Register has returned; the default
  // argument is a temporary that would be gone by then.
  Engine::SceneManager::RegisterScene(SCENE_NAME, [theme](Engine::Scene) { Build(theme); });
}

}  // namespace Vornek::Quintar::UI::Match3Scene
