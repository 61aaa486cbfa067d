/*
 * Assembles the tank game's object tree when the scene manager loads the scene, and hands the game
 * pointers to its parts. Register stores the theme and one shared set of assets in the scene's
 * builder. Build then makes the root, the camera and the game component first, because the
 * functions it calls next write their views straight into that game. The map follows, then the
 * canvas with the HUD, the boost slots, the touch pad and the start screens. Build creates, places
 * and links these objects and leaves the play itself to the game component. Debug builds can add a
 * timer that makes moves.
 */
#include "app/ui/battle_city/BattleCityScene.h"

#include <string>

#include "app/games/battle_city/game/BattleCityGame.h"
#include "app/games/battle_city/game/BattleCityTutorial.h"
#include "app/games/battle_city/game/Drive.h"
#include "app/ui/battle_city/BattleCitySprites.h"
#include "app/ui/games/GameScreenTemplates.h"
#include "app/ui/theme/UiBuild.h"
#include "engine/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/sprites/Sprites.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vornek::Quintar::UI::BattleCityScene {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using namespace Vornek::Quintar::BattleCity;
namespace Sprites = BattleCitySprites;

// The camera shows the 15 x 15 field (edge included) in the upper part of a portrait
// screen, with the HUD above it and the boost slots and the touch pad below.
constexpr float CAMERA_SIZE = 13.6f;
constexpr float CAMERA_Y = -3.4f;
const Color TEXT{0.95f, 0.95f, 0.9f, 1};

// Where the two anchors differ on an axis, the size is added to the stretched length: -12 makes
// the rectangle 12 shorter than its parent. Where they are equal, the size is the plain length.
Engine::UI::RectTransform& Place(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                                 Vector2 position = {}) {
  auto& rect = Engine::UI::RectTransform::Of(object);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

// Raycasts stay off unless asked for, so a decorative picture does not take a touch meant for the
// area behind it. Without a sprite name the image has just its colour.
Engine::UI::Image& ImageOn(GameObject& object, Color colour, std::string sprite = {}, bool raycast = false) {
  auto* image = object.AddComponent<Engine::UI::Image>();
  image->SetColor(colour);
  if (!sprite.empty()) image->SetSprite(std::move(sprite));
  image->SetRaycastTarget(raycast);
  return *image;
}

GameObject& Child(std::string name, GameObject& parent) { return *GameObject::Create(std::move(name), &parent).Get(); }

// The stage's ground under the map, and the map's sprites.
void Battlefield(GameObject& root, BattleCityGame& game) {
  auto& ground = Child("BattlefieldBackground", root);
  // The camera stands at z = -10, so z = 1 puts the ground behind whatever is drawn at z = 0.
  Engine::Transform::Of(ground).SetLocalPosition({0, 0, 1});
  auto* background = ground.AddComponent<Engine::SpriteRenderer>();
  game.battlefieldBackground = background;
  background->SetSize({13, 13});
  background->SetSortingLayer(0);
  auto& map = Child("Map", root);
  auto* view = map.AddComponent<BattlefieldView>();
  // Position matters: name n goes to entry n of itemSprites, so this order must follow the index
  // by which the view looks up a tile. The loop is bounded by the view's array and not by this
  // list, so that array may hold at most twelve entries.
  const char* items[] = {"bc_brick", "bc_steel", "bc_water", "bc_grass",  "bc_heart", "bc_edge",
                         "bc_born",  "bc_fuel",  "bc_stone", "bc_shield", "bc_life",  "bc_speed"};
  for (size_t i = 0; i < view->itemSprites.size(); ++i) view->itemSprites[i] = items[i];
  view->brokenHeartSprite = "bc_heart_broken";
  for (Facing facing : {Facing::Up, Facing::Left, Facing::Down, Facing::Right}) {
    // The facing's numeric value is the index into the sprite tables, so the four facings must
    // have the values 0 to 3.
    const auto i = static_cast<size_t>(facing);
    view->tankSprite[i] = Sprites::Tank("player", facing);
    // Only the first pass changes the size. On the later three the list already has two skins and
    // keeps the sprites written so far.
    view->enemySkins.resize(2);
    view->enemySkins[0][i] = Sprites::Tank("enemy0", facing);
    view->enemySkins[1][i] = Sprites::Tank("enemy1", facing);
  }
  view->wreckSprite = Sprites::Tank("wreck", Facing::Up);
  view->shieldSprite = "bc_shield_ring";
  view->bulletSprite = "bc_bullet";
  view->effectSprites = {"bc_explode", "bc_explode2", "bc_explode2"};
  game.battlefield = view;
}

// Lives and fuel along the top.
void Hud(GameObject& canvas, const Theme& theme, BattleCityGame& game) {
  auto& bar = Child("Hud", canvas);
  Place(bar, {0, 1}, {1, 1}, {0, 150}, {0, -95});
  auto& heart = Child("LifeIcon", bar);
  Place(heart, {0, 0.5f}, {0, 0.5f}, {90, 90}, {90, 0});
  ImageOn(heart, {1, 1, 1, 1}, "bc_life");
  auto& lives = UiBuild::Label("PlayerLifeValue", bar, "2", UiBuild::TextStyle::Title, theme, 120, 110);
  Place(lives.gameObject(), {0, 0.5f}, {0, 0.5f}, {120, 110}, {200, 0});
  lives.SetColor(TEXT);
  lives.SetRaycastTarget(false);
  game.playerLifeValueText = &lives;
  auto& can = Child("FuelIcon", bar);
  Place(can, {0, 0.5f}, {0, 0.5f}, {90, 90}, {340, 0});
  ImageOn(can, {1, 1, 1, 1}, "bc_fuel");
  auto& gauge = Child("FuelGauge", bar);
  // Stretched across the bar but 500 narrower and moved 180 to the right, so it starts 430 from
  // the left edge, just past the fuel icon, and ends 70 short of the right edge at any screen
  // width.
  Place(gauge, {0, 0.5f}, {1, 0.5f}, {-500, 56}, {180, 0});
  ImageOn(gauge, {0.2f, 0.2f, 0.24f, 1}, Engine::Sprites::RoundedRect(12))
      .SetImageType(Engine::UI::Image::Type::Sliced);
  auto& fill = Child("Fill", gauge);
  // Twelve smaller each way, which leaves a 6-unit rim of the gauge visible around the fill.
  Place(fill, {0, 0}, {1, 1}, {-12, -12});
  auto& fuel = ImageOn(fill, {0.95f, 0.55f, 0.15f, 1});
  fuel.SetImageType(Engine::UI::Image::Type::Filled);
  fuel.SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
  fuel.SetFillAmount(1);
  game._fuelImage = &fuel;
}

// One boost's box, 300 wide. The icon covers 20 to 100 from the left edge, and the progress bar,
// 140 narrower than the box and moved 60 right, covers 130 to 290. The slot keeps pointers to both
// images so that they can be updated during play.
BoosterSlotView& Slot(GameObject& parent, std::string name, float x) {
  auto& root = Child(std::move(name), parent);
  Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 110}, {x, 0});
  ImageOn(root, {0.16f, 0.17f, 0.22f, 0.95f}, Engine::Sprites::RoundedRect(16))
      .SetImageType(Engine::UI::Image::Type::Sliced);
  auto* slot = root.AddComponent<BoosterSlotView>();
  auto& icon = Child("Icon", root);
  Place(icon, {0, 0.5f}, {0, 0.5f}, {80, 80}, {60, 0});
  slot->_icon = &ImageOn(icon, {1, 1, 1, 1});
  auto& bar = Child("Progress", root);
  Place(bar, {0, 0.5f}, {1, 0.5f}, {-140, 24}, {60, 0});
  auto& fill = ImageOn(bar, {0.45f, 0.85f, 1, 1});
  fill.SetImageType(Engine::UI::Image::Type::Filled);
  fill.SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
  slot->_progress = &fill;
  return *slot;
}

BoostUIView& Boosts(GameObject& canvas) {
  auto& row = Child("BoostUI", canvas);
  Place(row, {0.5f, 0.5f}, {0.5f, 0.5f}, {700, 120}, {0, -380});
  auto* ui = row.AddComponent<BoostUIView>();
  // The pictures are listed here by boost type, and the slots' icons start without a sprite, so
  // neither slot is tied to one boost.
  ui->icons = {{Boosts::BoostType::STONE, "bc_stone"},
               {Boosts::BoostType::SHIELD, "bc_shield"},
               {Boosts::BoostType::SPEED_SHOOT, "bc_speed"}};
  ui->fistBoosterSlot = &Slot(row, "FirstSlot", -170);
  ui->secondBoosterSlot = &Slot(row, "SecondSlot", 170);
  // Both slots start hidden and must be activated to be seen. At 300 wide and centred on -170 and
  // 170, they leave a gap of 40 between them.
  ui->fistBoosterSlot->gameObject().SetActive(false);
  ui->secondBoosterSlot->gameObject().SetActive(false);
  return *ui;
}

// The older arrows and fire button, shown on mobile players only.
void OldControls(GameObject& gamePlay) {
  auto& pad = Child("Drive", gamePlay);
  Place(pad, {0, 0}, {0, 0}, {330, 330}, {200, 220});
  // Nearly invisible, but it takes the touches for the whole cross. The arrows leave raycasts off,
  // so a press on an arrow reaches this pad, where Drive sits.
  ImageOn(pad, {1, 1, 1, 0.02f}, {}, true);
  auto* drive = pad.AddComponent<Drive>();
  auto arrow = [&pad](const char* name, Vector2 at) {
    auto& object = Child(name, pad);
    Place(object, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, at);
    ImageOn(object, {1, 1, 1, 0.3f}, Engine::Sprites::RoundedRect(16)).SetImageType(Engine::UI::Image::Type::Sliced);
    return Engine::GameObjectHandle(&object);
  };
  drive->up = arrow("Up", {0, 110});
  drive->down = arrow("Down", {0, -110});
  drive->left = arrow("Left", {-110, 0});
  drive->right = arrow("Right", {110, 0});
  auto& fire = Child("Fire", gamePlay);
  Place(fire, {1, 0}, {1, 0}, {180, 180}, {-170, 220});
  ImageOn(fire, {1, 0.4f, 0.3f, 0.4f}, Engine::Sprites::Circle(96), true);
  fire.AddComponent<Fire>();
}

// The touch pad over the lower part of the screen.
GameObject& Pad(GameObject& canvas, BattleCityGame& game) {
  auto& area = Child("GamePlayScreen", canvas);
  // The lowest 30% of the screen. Of the 27.2 units the camera shows, that is 8.16, so the pad's
  // top edge lies at about y = -8.84, clear of the field's lower edge at -7.5.
  Place(area, {0, 0}, {1, 0.3f}, {0, 0});
  ImageOn(area, {1, 1, 1, 0.04f}, {}, true);
  auto* pad = area.AddComponent<VirtualPad>();
  pad->_minDistance = 12;
  pad->_maxDistance = 70;
  auto& down = Child("DownPosition", area);
  Place(down, {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 220});
  ImageOn(down, {1, 1, 1, 0.25f}, Engine::Sprites::Ring(128, 10));
  auto& current = Child("CurrentPosition", area);
  Place(current, {0.5f, 0.5f}, {0.5f, 0.5f}, {110, 110});
  ImageOn(current, {1, 1, 1, 0.45f}, Engine::Sprites::Circle(96));
  pad->_downPositionImage = &down;
  pad->_currentPositionImage = &current;
  // Pad is not given the scene's theme, so a default Theme styles the hint. Its colour is set by
  // hand below.
  auto& hint = UiBuild::Label("Hint", area, "Drag here to drive. Stand still to fire.", UiBuild::TextStyle::Caption,
                              Theme{}, 900, 60);
  Place(hint.gameObject(), {0.5f, 0}, {0.5f, 0}, {900, 60}, {0, 50});
  hint.SetColor({1, 1, 1, 0.5f});
  hint.SetAlignment(Engine::UI::Text::Alignment::MiddleCenter);
  hint.SetRaycastTarget(false);
  game.pad = pad;
  // The older controls are children of the pad's area, so hiding GamePlayScreen hides them too.
  OldControls(area);
  return area;
}

// A full-size tutorial page. Its text box is 520 high and centred 120 above the middle, so it ends
// at -140 and stays above the NEXT button centred at -300.
GameObject& Page(GameObject& parent, std::string name, const Theme& theme, std::string text) {
  auto& page = Child(std::move(name), parent);
  Place(page, {0, 0}, {1, 1}, {0, 0});
  auto& label = UiBuild::Label("Text", page, std::move(text), UiBuild::TextStyle::Heading, theme, 860, 520);
  Place(label.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {860, 520}, {0, 120});
  label.SetAlignment(Engine::UI::Text::Alignment::MiddleCenter);
  label.SetColor(TEXT);
  return page;
}

// Needs the touch pad's screen to exist already, because the start view is given it to control.
// The buttons are divided: NEXT goes to the tutorial component, which holds the two pages, while
// GOT IT goes to the start view, which holds the tutorial screen.
StartScreenView& StartScreens(GameObject& canvas, const Theme& theme, GameObject& gamePlay) {
  auto& tutorialScreen = UiBuild::ColorPanel("TutorialScreen", canvas, {0.04f, 0.05f, 0.08f, 0.94f});
  auto* tutorial = tutorialScreen.AddComponent<BattleCityTutorial>();
  tutorial->_page1 =
      &Page(tutorialScreen, "Page1", theme, "Drag anywhere on the lower part of the screen to drive your tank.");
  tutorial->_page2 = &Page(tutorialScreen, "Page2", theme,
                           "Stand still to fire. Guard the heart, collect fuel before it runs out, and pick up "
                           "stone, shield, life and speed-shot boosts.");
  auto& next = UiBuild::Button("NextPageButton", tutorialScreen, "NEXT", theme, true, 360);
  Place(next.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {360, theme.sizes.buttonHeight}, {0, -300});
  tutorial->_nextPageButton = &next;
  auto& close = UiBuild::Button("CloseTutorialButton", tutorialScreen, "GOT IT", theme, false, 360);
  Place(close.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {360, theme.sizes.buttonHeight}, {0, -460});
  tutorialScreen.SetActive(false);

  auto& start = UiBuild::ColorPanel("StartScreen", canvas, {0.04f, 0.05f, 0.08f, 0.85f});
  auto& title = UiBuild::Label("Title", start, "BATTLE CITY", UiBuild::TextStyle::Title, theme, 900, 160);
  Place(title.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 160}, {0, 260});
  title.SetAlignment(Engine::UI::Text::Alignment::MiddleCenter);
  title.SetColor({1, 0.8f, 0.2f, 1});
  auto& play = UiBuild::Button("StartGameButton", start, "START", theme, true, 420);
  Place(play.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {420, theme.sizes.buttonHeight}, {0, 0});
  auto& how = UiBuild::Button("ShowTutorialButton", start, "HOW TO PLAY", theme, false, 420);
  Place(how.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {420, theme.sizes.buttonHeight}, {0, -160});
  auto* view = start.AddComponent<StartScreenView>();
  view->tutorialScreen = &tutorialScreen;
  view->gamePlayScreen = &gamePlay;
  view->startGameButton = &play;
  view->showTutorialButton = &how;
  view->closeTutorialButton = &close;
  view->tutorial = tutorial;
  return *view;
}

// The clips fill SoundsContent by position. They share one type, so two swapped entries would
// still compile and simply play the wrong sound. clip("shot", 0.2) becomes "battle_city_shot" with
// a length of 0.2 seconds.
BattleCity::SoundsContent Sounds() {
  auto clip = [](const char* name, double seconds) { return AudioClip{std::string("battle_city_") + name, seconds}; };
  return {clip("idle", 1),           clip("move", 1),          clip("shot", 0.2),       clip("death", 1),
          clip("spawn", 0.8),        clip("enemy_death", 0.6), clip("speed_shot", 0.5), clip("shield", 0.5),
          clip("defence_base", 0.5), clip("heart", 0.5),       clip("fuel", 0.5),       clip("fuel_ending", 1),
          clip("base_destroy", 1.2)};
}

void Build(const Theme& theme, const BattleCityAssets& assets) {
  // Runs before any object is given a sprite key, so the pictures are registered by the time the
  // views name them.
  Sprites::Register();
  auto& root = *GameObject::Create("BattleCityGame").Get();
  auto* level = Child("Level", root).AddComponent<Games::LevelView>();
  auto& cameraObject = Child("MainCamera", root);
  Engine::Transform::Of(cameraObject).SetLocalPosition({0, CAMERA_Y, -10});
  cameraObject.SetTag("MainCamera");
  auto* camera = cameraObject.AddComponent<Engine::Camera>();
  camera->SetOrthographicSize(CAMERA_SIZE);
  camera->SetBackgroundColor({0.02f, 0.02f, 0.03f, 1});

  // The game component has to exist before the calls below, which store the battlefield, HUD texts
  // and pad in it.
  auto* game = root.AddComponent<BattleCityGame>();
  game->assets = assets;
  game->levelView = level;
  game->_soundsContent = Sounds();
  game->_deathTextSound = {"battle_city_death_text", 1.5};
  Battlefield(root, *game);

  auto& canvas = GameScreenTemplates::GameCanvas("BattleCityCanvas");
  Hud(canvas, theme, *game);
  game->boostUI = &Boosts(canvas);
  auto& gamePlay = Pad(canvas, *game);
  game->startScreen = &StartScreens(canvas, theme, gamePlay);
  game->deathPopups = &GameScreenTemplates::BuildTextPopups(canvas, "DeathPopups", 110, {1, 0.35f, 0.3f, 1}, 2.5f);
}

}  // namespace

void Register(const Theme& theme) {
  // One set of assets for the runtime: the player asset is shared by every game, as an
  // editor asset is, and each game puts back what its boosts wrote.
  auto assets = std::make_shared<const BattleCityAssets>(Assets());
  // The builder holds its own copy of the theme and a share in the assets, so both outlive this
  // call and serve each later load of the scene.
  Engine::SceneManager::RegisterScene(SCENE_NAME, [theme, assets](Engine::Scene) { Build(theme, *assets); });
}

}  // namespace Vornek::Quintar::UI::BattleCityScene

#ifdef DEBUG_ENABLE_LOG

#include "app/games/battle_city/game/BattleCityAutoPlayer.h"
#include "app/ui/games/DevLevelHost.h"
#include "engine/Timers.h"

namespace Vornek::Quintar::UI::BattleCityScene {

// A value of 0 or less starts no timer and leaves the game to the player. Otherwise the same
// number is both the first delay and the interval, so 0.5 gives a move every half second of game
// time.
void StartDev(double autoplaySeconds) {
  if (autoplaySeconds > 0)
    Engine::Timers::Start(Engine::TimeKind::Game, autoplaySeconds, autoplaySeconds, [] {
      // The game is looked up afresh on each tick, because the timer starts before the scene does
      // and holds no pointer to it. A tick that finds no game does nothing.
      if (auto* game = Engine::GameObject::FindObjectOfType<BattleCity::BattleCityGame>())
        BattleCity::BattleCityAutoPlayer::Move(*game);
    });
  // The game starts from its own start screen.
  DevLevelHost::Start(SCENE_NAME, "BattleCity", false);
}

}  // namespace Vornek::Quintar::UI::BattleCityScene

#endif
