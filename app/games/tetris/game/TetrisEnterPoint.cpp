/*
 * Wires the game scene together: it creates the shared reactive state, starts GameLogic on it,
 * then hooks the level view and the panels to the same objects. Level, speed, bonus, next pieces
 * and the held piece reach the panels through these properties, which are tied to the scene
 * object's lifetime. The logic has to be created before the panels are hooked up, since a settings
 * failure ends the set-up there.
 */
#include "app/games/tetris/game/TetrisEnterPoint.h"

#include "app/games/host/HapticsQueuePm.h"
#include "framework/core/Debug.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::Tetris {

using Haptics::HapticTypes;
template <class T>
using Property = ::Rx::ReactiveProperty<T>;

namespace {
// Disposed with the scene object.
template <class T>
std::shared_ptr<T> Own(std::shared_ptr<T> value, Engine::GameObject& owner) {
  ::Rx::AddTo(value, owner);
  return value;
}
}  // namespace

void TetrisEnterPoint::Start() {
  auto& owner = gameObject();
  _gameState = Own(std::make_shared<Property<GameState>>(GameState::Start), owner);
  auto currentLevel = Own(std::make_shared<Property<int>>(0), owner);
  _currentScore = Own(std::make_shared<Property<int>>(0), owner);
  auto speedScale = Own(std::make_shared<Property<float>>(1.0f), owner);
  auto speedDisplayedScale = Own(std::make_shared<Property<float>>(1.0f), owner);
  auto bonusScale = Own(std::make_shared<Property<float>>(1.0f), owner);
  auto nextTetriminos = Own(std::make_shared<Property<TetriminoQueue>>(), owner);
  auto holdedTetrimino = Own(std::make_shared<Property<TetriminoPtr>>(), owner);
  auto onHold = Own(std::make_shared<Framework::Rx::ReactiveTrigger>(), owner);
  auto callHaptic = Own(std::make_shared<Framework::Rx::ReactiveEvent<HapticTypes>>(), owner);
  auto hapticsQueue = Own(std::make_shared<Framework::Rx::ReactiveEvent<HapticTypes>>(), owner);
  Own(Games::HapticsQueuePm::Create({callHaptic, hapticsQueue}), owner);
  // The callbacks take handles and look the view up on each call, so a destroyed view is skipped.
  Engine::ComponentHandle<Games::LevelView> level = _sceneContext.levelView;
  ::Rx::AddTo(callHaptic->Subscribe([level](const HapticTypes& type) {
    if (auto* view = level.Get()) view->CallHaptic(type);
  }),
              owner);
  _playField = Own(std::make_shared<Property<std::shared_ptr<TetrisEngine::PlayField>>>(), owner);

  try {
    // The values go by position and must follow the order of GameLogic::Ctx. Its callHaptic member
    // receives hapticsQueue, while the level view listens on the callHaptic made here;
    // HapticsQueuePm is given both.
    _logic = TetrisEngine::GameLogic::Create({_gameState, currentLevel, _currentScore, speedScale, speedDisplayedScale,
                                              bonusScale, _playField, nextTetriminos, holdedTetrimino, onHold,
                                              hapticsQueue, _sceneContext, _assetsContext});
    ::Rx::AddTo(_logic, owner);
  } catch (const TetrisEngine::TetrisSettingsError& e) {
    ::Debug::LogError(std::string("Tetris: the game cannot start: ") + e.what(), this);
    // The state stays at Start, because the handler that moves it to Action is added further down.
    return;
  }

  const auto colors = _assetsContext.data.levelColors;
  Engine::ComponentHandle<LevelUIView> ui = _sceneContext.levelUIView;
  ::Rx::AddTo(currentLevel->Subscribe([ui, colors](const int& value) {
    auto* view = ui.Get();
    // A level without a colour leaves the titles as they are: with 5 colours, level 5 changes
    // nothing.
    if (!view || value < 0 || static_cast<size_t>(value) >= colors.size()) return;
    for (auto& title : view->titles)
      if (auto* label = title.Get()) label->SetColor(colors[static_cast<size_t>(value)]);
  }),
              owner);
  if (auto* field = _sceneContext.playFieldView.Get()) field->SetCtx({currentLevel});
  if (auto* view = level.Get()) {
    // Weak, so the view's event does not keep the state alive.
    std::weak_ptr<Property<GameState>> state = _gameState;
    view->OnGameStarted.Add([state] {
      // The move to Action is made only from Start, so a repeated signal does not put a game in
      // another state back into play.
      if (auto s = state.lock(); s && s->Value() == GameState::Start) s->SetValue(GameState::Action);
    });
  }
  if (auto* view = ui.Get()) {
    if (auto* panel = view->levelPanelUIView.Get()) panel->SetCtx({currentLevel, speedDisplayedScale, bonusScale});
    if (auto* panel = view->nextPanelUIView.Get()) panel->SetCtx({nextTetriminos});
    if (auto* panel = view->holdPanelUIView.Get()) panel->SetCtx({holdedTetrimino, onHold});
  }
}

}  // namespace Vornek::Quintar::Tetris
