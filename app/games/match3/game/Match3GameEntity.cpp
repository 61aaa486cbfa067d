/*
 * Builds the game and joins its parts through shared events. Input and rule events run between the
 * views and Match3LogicPm by way of the rules' context, while this class turns rule events into
 * pop-ups, hint points and calls on the level. Build makes the events first, then the rules, the
 * grid and the listeners, all within one frame, because the rules set up their board on the next
 * one. What is registered with AddUnsafe ends with the entity.
 */
#include "app/games/match3/game/Match3GameEntity.h"

#include <algorithm>
#include <stdexcept>

#include "app/games/match3/game/Match3SoundsPm.h"
#include "app/games/match3/game/Match3ViewLogicPm.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Screen.h"
#include "fmt/format.h"

namespace Vornek::Quintar::Match3 {

// Build runs on a finished object held by its shared_ptr, so that a throw halfway can still be
// answered with Dispose before the error goes on to the caller.
std::shared_ptr<Match3GameEntity> Match3GameEntity::Create(SceneContext scene, Match3Tuning tuning, uint64_t seed) {
  auto entity = std::shared_ptr<Match3GameEntity>(new Match3GameEntity(std::move(scene), std::move(tuning)));
  try {
    entity->Build(seed);
  } catch (...) {
    entity->Dispose();  // nothing half-built keeps running
    throw;
  }
  return entity;
}

Engine::Vector2 Match3GameEntity::ScreenCentre() const {
  return {static_cast<float>(Engine::UI::Screen::Width()) * 0.5f,
          static_cast<float>(Engine::UI::Screen::Height()) * 0.5f};
}

// Without a camera the pop-up falls back to the middle of the screen.
Engine::Vector2 Match3GameEntity::ScreenPointOf(Engine::Vector3 world) const {
  auto* camera = _scene.camera.Get();
  if (!camera) return ScreenCentre();
  const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

void Match3GameEntity::ShowComplement(Engine::Vector2 screenPoint, const std::string& text) const {
  if (auto* popups = _scene.complementPopupScreen.Get()) popups->ShowPopup({screenPoint, text});
}

void Match3GameEntity::FrameField() const {
  // The grid's size comes with the tuning: the camera looks at its middle, the whole width
  // in view with half a cell to spare, and a little room above for the HUD.
  auto* camera = _scene.camera.Get();
  // The camera is used unchecked here: Build throws without one before it calls this.
  const Position size = _tuning.mapsConfig.fieldSize;
  const float aspect = static_cast<float>(std::max(1, Engine::UI::Screen::Width())) /
                       static_cast<float>(std::max(1, Engine::UI::Screen::Height()));
  const float halfWidth = static_cast<float>(size.x) * 0.5f + 0.5f;
  // The size is half the height in view, so the width needed is divided by the aspect. An 8 x 8
  // field needs 4 + 2.5 = 6.5 for its height and a half width of 4.5; at 1080 x 1920 (0.5625) the
  // width asks for 8 and wins, at 1920 x 1080 the height does.
  camera->SetOrthographicSize(std::max(static_cast<float>(size.y) * 0.5f + 2.5f, halfWidth / aspect));
  auto& transform = Engine::Transform::Of(camera->gameObject());
  // The middle is raised by half a cell, to (4, 4.5) for 8 x 8, and z stays as the scene set it.
  transform.SetPosition(
      {static_cast<float>(size.x) * 0.5f, static_cast<float>(size.y) * 0.5f + 0.5f, transform.Position().z});
}

void Match3GameEntity::Build(uint64_t seed) {
  // The required scene parts are tested before anything is made. The tutorial and pop-up screens
  // are optional and tested where they are used.
  auto* level = _scene.levelView.Get();
  if (!level) throw std::runtime_error("The Match3 scene has no level view");
  if (!_scene.camera.Get()) throw std::runtime_error("The Match3 scene has no camera");
  if (_scene.soundsContent.mergeSounds.empty()) throw std::runtime_error("The Match3 sounds have no merge sound");

  // 1. The state and every event of the rules' context.
  auto make = [this](auto event) { return AddUnsafe(std::move(event)); };
  _gameState = std::make_shared<Property<GameState>>(GameState::Start);
  // Filled by position, so the order must follow the fields of Ctx. Several neighbours share a
  // type (five CellEvents, three PairEvents), and swapping two of them would still compile while
  // sending events to the wrong listeners.
  Match3LogicPm::Ctx rules{
      _gameState,
      make(std::make_shared<PositionEvent>()),
      make(std::make_shared<DragEvent>()),
      make(std::make_shared<CellEvent>()),
      make(std::make_shared<CellEvent>()),
      make(std::make_shared<CellEvent>()),
      make(std::make_shared<CellEvent>()),
      make(std::make_shared<CellEvent>()),
      make(std::make_shared<PairEvent>()),
      make(std::make_shared<PairEvent>()),
      make(std::make_shared<PairEvent>()),
      make(std::make_shared<ScoreEvent>()),
      make(std::make_shared<Event<int32_t>>()),
      make(std::make_shared<Trigger>()),
      make(std::make_shared<Trigger>()),
      make(std::make_shared<Trigger>()),
      make(std::make_shared<HintEvent>()),
      make(std::make_shared<Trigger>()),
      make(std::make_shared<Trigger>()),
      make(std::make_shared<Trigger>()),
      make(std::make_shared<Trigger>()),
      make(std::make_shared<Event<HapticTypes>>()),
      _scene.levelView,
      _tuning.tilesConfig,
      _tuning.mapsConfig,
      _tuning.scoresConfig,
  };
  auto screenHint = make(std::make_shared<Event<Engine::Vector3, Engine::Vector3>>());
  auto haptic = make(std::make_shared<Event<HapticTypes>>());
  // The rules' haptics go through this queue: they notify callHaptic, and the level is called from
  // the subscription to the second event, at the end of Build.
  AddUnsafe(Games::HapticsQueuePm::Create({haptic, rules.callHaptic}));

  // 2. The rules (their board is set up on the next frame, after the views exist).
  _logicPm = AddUnsafe(Match3LogicPm::Create(rules, seed));

  // 3. The grid under the level.
  auto* field = _scene.tileFieldViewAsset.Instantiate<TileFieldView>(*level);
  if (!field) throw std::runtime_error("The Match3 grid template makes no TileFieldView");
  _fieldView = field;
  // The grid lives under the level, not in this entity, so it needs destroying by hand. The handle
  // is asked again at that time because the scene may have removed the grid already.
  AddUnsafe(::Rx::Disposable::Create([view = _fieldView] {
    if (auto* f = view.Get()) Engine::Destroy(&f->gameObject());
  }));
  field->SetCtx({_scene.tileViewAsset, _tuning.mapsConfig}).Create();
  FrameField();

  // 4. The views' animations, the sounds and the hand.
  AddUnsafe(Match3ViewLogicPm::Create(
      {rules.onInputClick, rules.onInputDrag, rules.onTileValueChanged, rules.onTileDestroyed, rules.onTileExploded,
       rules.onTileLaunchHorizontalRockets, rules.onTileLaunchVerticalRockets, rules.onTileMoveFrom,
       rules.onTilesSwapSuccess, rules.onTilesSwapFail, rules.onRegeneration, _fieldView, _tuning.tilesConfig}));
  AddUnsafe(
      Match3SoundsPm::Create({rules.onAddScore, rules.onTilesSwapFail, rules.onManyMatches, rules.onSpawnSpecial,
                              rules.onRocketLaunch, rules.onBombExplode, _scene.levelView, _scene.soundsContent}));
  // The screen gets its events before it is hidden, so it is ready when a hint comes.
  if (auto* tutorial = _scene.tutorialScreen.Get()) {
    tutorial->SetCtx({screenHint, rules.onHideTutorial});
    tutorial->gameObject().SetActive(false);
  }

  // 5. The host's start, the pop-ups, the hint's screen points and the haptics.
  const auto id = level->OnGameStarted.Add([state = std::weak_ptr(_gameState)] {
    // The level can outlive the game, so its handler holds the state weakly. Setting Action
    // reaches the rules through their own subscription to this property.
    if (auto s = state.lock()) s->SetValue(GameState::Action);
  });
  // The level's event is no Rx subscription, so its handler is removed by id, if the level is
  // still there.
  AddUnsafe(::Rx::Disposable::Create([view = _scene.levelView, id] {
    if (auto* l = view.Get()) l->OnGameStarted.Remove(id);
  }));
  // `this` in the entity's own subscriptions, which its disposal ends.
  const int32_t width = _tuning.mapsConfig.fieldSize.x;
  AddUnsafe(rules.onAddScore->Subscribe([this, width](const Position& p, const int32_t& points) {
    // The points appear at the top left corner of the cell: (3, 2) gives the world point (3, 3).
    // Column 0 uses x = 1, which keeps the text off the field's left edge.
    float x = p.x == 0 ? 1.0f : static_cast<float>(p.x);
    if (x == static_cast<float>(width)) x -= 1;
    ShowComplement(ScreenPointOf({x, static_cast<float>(p.y) + 1, 0}), fmt::format("+{}", points));
  }));
  AddUnsafe(rules.onManyMatches->Subscribe([this](const int32_t& n) {
    const auto& messages = _tuning.scoresConfig.manyMatchMessages;
    if (messages.empty()) return;
    // The count is the index, held within the list: with four messages a count of 7 shows the last
    // one, and a negative count the first.
    ShowComplement(ScreenCentre(), messages[std::min(static_cast<size_t>(std::max(0, n)), messages.size() - 1)]);
  }));
  AddUnsafe(rules.onRegeneration->Subscribe([this] { ShowComplement(ScreenCentre(), RESHUFFLE_MESSAGE); }));
  AddUnsafe(rules.onGameOverExternal->Subscribe([this, finish = rules.onFinishGame] {
    if (auto* l = _scene.levelView.Get()) {
      l->PlaySound(OneShot(_scene.deathTextSound));
      l->CallHaptic(HapticTypes::WARNING);
    }
    // The pop-up may keep the callback longer than the game lives; the weak pointer makes a late
    // call do nothing once the event is gone.
    std::weak_ptr<Trigger> weakFinish = finish;
    auto done = [weakFinish] {
      if (auto f = weakFinish.lock()) f->Notify();
    };
    // The finish waits for the pop-up to call back. Without a pop-up it is sent at once, or the
    // host would never hear of the end.
    if (auto* popup = _scene.deathPopupScreen.Get())
      popup->ShowPopup({ScreenCentre(), TIME_IS_UP_MESSAGE}, done);
    else
      done();
  }));
  const TileSize size = _tuning.mapsConfig.tileSize;
  AddUnsafe(rules.onShowTutorial->Subscribe([this, size, screenHint](const Position& a, const Position& b) {
    // The rules name cells, the hand needs screen points: with tiles of 1 x 1, cell (2, 3) becomes
    // the world point (2.5, 3.5) and then its place on the screen.
    auto centre = [&](Position p) {
      const Engine::Vector2 s =
          ScreenPointOf({static_cast<float>(p.x) + size.x * 0.5f, static_cast<float>(p.y) + size.y * 0.5f, 0});
      return Engine::Vector3{s.x, s.y, 0};
    };
    screenHint->Notify(centre(a), centre(b));
  }));
  AddUnsafe(haptic->Subscribe([this](const HapticTypes& type) {
    if (auto* l = _scene.levelView.Get()) l->CallHaptic(type);
  }));
}

}  // namespace Vornek::Quintar::Match3
