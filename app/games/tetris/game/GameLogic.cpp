/*
 * Runs a game from settings to finish by linking the field, the pooled views, the input and the
 * shared reactive values. Tick drives each frame: gravity, then input, fast drop, ghost and the
 * queue shown. A landing comes back through the field's callbacks, which score it first and then
 * spawn the next piece, so the score still uses the landed piece's _appearedAt. Those callbacks
 * can also end the game in the middle of a frame. The last entry of _views belongs to the falling
 * piece, and the ghost is kept apart in _ghostView.
 */
#include "app/games/tetris/game/GameLogic.h"

#include <cmath>
#include <optional>

#include "app/games/tetris/core/TetrisRules.h"
#include "app/games/tetris/game/MobileInput.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Timers.h"
#include "engine/ui/Screen.h"
#include "framework/core/Debug.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::TetrisEngine {

using Haptics::HapticTypes;
using Tetris::GameState;
using Tetris::TetriminoView;
using TetriminosPiece::TetriminoPtr;

namespace {

// The engine's integer key codes for the arrows.
std::optional<Engine::KeyCode> KeyOf(int code) {
  // A code outside this list yields no key, so an action set to 0, as rotateLeftKey is by default,
  // never fires from the keyboard.
  switch (code) {
    case 273: return Engine::KeyCode::UpArrow;
    case 274: return Engine::KeyCode::DownArrow;
    case 275: return Engine::KeyCode::RightArrow;
    case 276: return Engine::KeyCode::LeftArrow;
    case 32: return Engine::KeyCode::Space;
    default: return std::nullopt;
  }
}
bool KeyDown(int code) {
  auto key = KeyOf(code);
  return key && Engine::Input::GetKeyDown(*key);
}
bool KeyHeld(int code) {
  auto key = KeyOf(code);
  return key && Engine::Input::GetKey(*key);
}

}  // namespace

// Setup happens here and not in the constructor because StartGame calls shared_from_this, which
// needs an owning shared_ptr. Settings are read before StartGame builds the spawner from them, and
// the field exists before the subscriptions that use it.
std::shared_ptr<GameLogic> GameLogic::Create(Ctx ctx) {
  auto logic = std::shared_ptr<GameLogic>(new GameLogic(std::move(ctx)));
  auto* raw = logic.get();  // the logic's own subscriptions
  std::weak_ptr<GameLogic> weak = logic;
  if (auto* level = logic->Level()) {
    // The weak pointer keeps the level's event from holding the logic alive; the returned listener
    // is kept for OnDispose to remove.
    logic->_pausedListener = level->GamePaused.Add([weak](bool paused) {
      if (auto self = weak.lock()) self->isPaused = paused;
    });
    logic->_gameOverListener = level->GameOverExternal.Add([weak](GameOverExternalReason reason) {
      auto self = weak.lock();
      if (!self) return;
      // A time-up shows its message before the level finishes, while an exit passes an empty text
      // and finishes at once.
      if (reason == GameOverExternalReason::GAME_TIME_IS_UP) self->FinishGame("TIME IS UP!");
      else if (reason == GameOverExternalReason::EXIT) self->FinishGame("");
    });
  }
  logic->InitGameSettings();
  logic->StartGame();
  if (auto& state = logic->_ctx.gameState)
    logic->AddUnsafe(state->Subscribe([raw](const GameState& value) {
      if (value == GameState::Action) raw->OnGameStarted();
    }));
  if (auto& score = logic->_ctx.currentScore)
    logic->AddUnsafe(score->Subscribe([raw](const int& value) { raw->OnScoreChanged(value); }));
  if (auto& hold = logic->_ctx.onHoldTetriminoCalled) logic->AddUnsafe(hold->Subscribe([raw] { raw->Hold(); }));
  logic->AddUnsafe(::Rx::Observable::EveryUpdate()->Subscribe([raw](const ::Rx::Unit&) { raw->Tick(); }));
  return logic;
}

void GameLogic::OnDispose() {
  if (auto* level = Level()) {
    level->GamePaused.Remove(_pausedListener);
    level->GameOverExternal.Remove(_gameOverListener);
  }
}

void GameLogic::InitGameSettings() {
  auto text = Engine::Resources::LoadText(JSON_PATH);
  if (!text)
    throw TetrisSettingsError(
        "GameSettings.json could not be found inside SupportFiles/GameSettings. Create one in Window>GameSettings "
        "Creator.");
  const auto& assets = _ctx.assetsContext;
  _settings = GameSettings::Read(*text, assets.blocks, assets.startColors, assets.endColors);
  const auto& tuning = assets.settings;
  // Later code relies on these sizes without checking again: StartGame takes the first level, and
  // OnDestroyLines indexes the row sounds.
  if (tuning.pointsByDestroyedLines.size() < 5 || assets.data.levelsData.empty() ||
      assets.soundsContent.linesExplosionSounds.size() < 4)
    throw TetrisSettingsError(
        "The game's assets need points for 0 to 4 rows, four row sounds and at least one level");
}

// Builds a new field, wires its callbacks, resets the level values to the first level and returns
// old views to the pool. No piece falls yet; the first one comes from OnGameStarted.
void GameLogic::StartGame() {
  _field = std::make_shared<PlayField>(TetriminoSpawner(_settings.controledRandomMode, _settings.pieces, [](size_t bound) {
    return static_cast<size_t>(Engine::Random::Current().Range(0, static_cast<int>(bound)));
  }));
  // The logic owns the field and the field owns these callbacks, so a strong pointer here would
  // form a cycle that is never freed.
  std::weak_ptr<GameLogic> weak = std::static_pointer_cast<GameLogic>(shared_from_this());
  _field->OnCurrentTetriminoReachBottom = [weak] {
    if (auto self = weak.lock()) self->OnCurrentTetriminoReachBottom();
  };
  _field->OnGameOver = [weak] {
    if (auto self = weak.lock()) self->FinishGame("BLOCK OUT!");
  };
  _field->OnDestroyLine = [weak](int row) {
    if (auto self = weak.lock()) self->OnDestroyLine(row);
  };
  _field->OnDestroyLines = [weak](Vector2Int position, int rows) {
    if (auto self = weak.lock()) self->OnDestroyLines(position, rows);
  };
  _blockPool.createMoreIfNeeded = true;
  _blockPool.Initialize(_ctx.assetsContext.tetriminoBlockAsset, nullptr);
  _viewPool.createMoreIfNeeded = true;
  _viewPool.Initialize(_ctx.assetsContext.tetriminoViewAsset, _ctx.sceneContext.tetriminoRoot.Get());

  const auto& first = _ctx.assetsContext.data.levelsData.front();
  if (_ctx.currentLevel) _ctx.currentLevel->SetValue(0);
  if (_ctx.speedScale) _ctx.speedScale->SetValue(first.speedScale);
  if (_ctx.speedDisplayedScale) _ctx.speedDisplayedScale->SetValue(first.speedDisplayedScale);
  if (_ctx.bonusScale) _ctx.bonusScale->SetValue(first.bonusScale);
  if (_ctx.playfield) _ctx.playfield->SetValue(_field);

  _stepTimer = 0;
  isCanHold = true;
  // Clears only the grid and the current piece; the three pieces queued by the constructor remain.
  _field->Reset();
  for (auto& view : _views) _viewPool.Release(view.Get());
  _views.clear();
}

// Returns null between a landing and the next spawn, since the last view is then locked. This
// works only while new views are appended at the end.
TetriminoView* GameLogic::FallingView() const {
  if (_views.empty()) return nullptr;
  auto* view = _views.back().Get();
  return view && !view->IsLocked() ? view : nullptr;
}

void GameLogic::Tick() {
  if (IsDisposed() || !_field) return;
  const double dt = Engine::Time::DeltaTime();
  if (isPaused) {
    // Paused time does not count towards the piece's time bonus.
    _appearedAt += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(dt));
    return;
  }
  if (!IsAction()) return;
  auto& field = *_field;

  const float speed = _ctx.speedScale ? _ctx.speedScale->Value() : 1.0f;
  _stepTimer += dt;
  // With stepTime 1 and speed 2 a step is due after half a second. The timer restarts from 0, so a
  // long frame causes one step and not several.
  if (_stepTimer > _ctx.assetsContext.settings.stepTime / speed) {
    // A piece already resting lands here and its successor spawns, so the Step below moves the new
    // piece. Otherwise Step moves the same piece down one row.
    field.CheckTetriminoDown();
    _stepTimer = 0;
    // Landing runs callbacks that may finish the game or dispose the logic, so the state is tested
    // again after each such call.
    if (IsDisposed() || !IsAction()) return;
    field.Step();
    if (IsDisposed() || !IsAction()) return;
  }

  if (FallingView() && field.CurrentTetrimino()) {
    // This copy of the pointer keeps the piece alive even if a landing replaces the field's
    // current one; the functions called take only a reference.
    auto piece = field.CurrentTetrimino();
    HandleInput(field, *piece);
    if (IsDisposed() || !IsAction()) return;
  }
  // The flag stays set until the next Spawn or Hold, so a drop once begun continues without the
  // key being held.
  if (isMoveDownFaster && FallingView() && field.CurrentTetrimino()) {
    auto piece = field.CurrentTetrimino();
    FastDrop(field, *piece);
    if (IsDisposed() || !IsAction()) return;
  }
  if (isRefreshPreview) RefreshGhost();

  if (_ctx.nextTetriminos) {
    const auto& queue = field.NextTetriminos();
    // Compared by pointer, which is enough because each draw makes a new piece. Listeners are thus
    // notified when the queue advances and not every frame.
    const auto& shown = _ctx.nextTetriminos->Value();
    if (!queue.empty() && (shown.empty() || shown.front() != queue.front()))
      _ctx.nextTetriminos->SetValueAndForceNotify(Tetris::TetriminoQueue(queue.begin(), queue.end()));
  }
}

void GameLogic::HandleInput(PlayField& field, TetriminosPiece::Tetrimino& piece) {
  const auto& keys = _ctx.assetsContext.settings;
  const auto* input = _ctx.sceneContext.mobileInput.Get();
  const MobileInputType gesture = input ? input->CurrentInputType() : MobileInputType::None;
  const auto position = piece.CurrentPosition();

  if (KeyDown(keys.rotateRightKey) || gesture == MobileInputType::Tap) {
    // A dropping piece can no longer be turned right or moved sideways; returning also skips the
    // remaining input of this frame.
    if (isMoveDownFaster) return;
    if (auto shift = RotationShift(field, piece)) {
      // The shift found is valid only together with the next rotation, so both are applied. A
      // piece at column 7 with shift -1 goes to column 6 and then turns.
      if (*shift != 0) piece.SetCurrentPosition({position.x + *shift, position.y});
      piece.SetCurrentRotation(piece.NextRotation());
    }
    isRefreshPreview = true;
  }
  if (KeyDown(keys.rotateLeftKey)) {
    const auto at = piece.CurrentPosition();
    // Turning left tries the present column only, with no sideways shift.
    if (field.IsPossibleMovement(at.x, at.y, piece, piece.PreviousRotation()))
      piece.SetCurrentRotation(piece.PreviousRotation());
    isRefreshPreview = true;
  }
  for (int direction : {-1, 1}) {
    const bool pressed = direction < 0 ? KeyDown(keys.moveLeftKey) || gesture == MobileInputType::SwipeLeft
                                       : KeyDown(keys.moveRightKey) || gesture == MobileInputType::SwipeRight;
    if (!pressed) continue;
    if (isMoveDownFaster) return;
    // Read again on each pass, since a rotation or the other direction may have moved the piece.
    // With both keys pressed at column 4 and room on the left, it goes to 3 and back to 4.
    const auto at = piece.CurrentPosition();
    if (field.IsPossibleMovement(at.x + direction, at.y, piece, piece.CurrentRotation())) {
      piece.SetCurrentPosition({at.x + direction, at.y});
      isRefreshPreview = true;
    }
  }
  if (KeyHeld(keys.moveDownKey) || gesture == MobileInputType::SwipeDown) isMoveDownFaster = true;
}

// Moves the piece down several rows in one frame, stopping at the first blocked one.
void GameLogic::FastDrop(PlayField& field, TetriminosPiece::Tetrimino& piece) {
  if (auto* view = FallingView()) view->SetTrailsActive(true);
  for (int i = 0; i < FAST_DROP_ROWS_PER_FRAME; ++i) {
    const auto at = piece.CurrentPosition();
    if (!field.IsPossibleMovement(at.x, at.y + 1, piece, piece.CurrentRotation())) break;
    piece.SetCurrentPosition({at.x, at.y + 1});
  }
  // Lands a piece that has reached the bottom in this same frame, without waiting for the step
  // timer.
  field.CheckTetriminoDown();
}

void GameLogic::RefreshGhost() {
  isRefreshPreview = false;
  auto* ghost = _ghostView.Get();
  const auto& piece = _field ? _field->CurrentTetrimino() : nullptr;
  if (!ghost || !piece) return;
  // The ghost shares the falling piece's object, so only the view is moved; setting the piece's
  // own position would move the real piece.
  ghost->ForcePosition(piece->CurrentPosition().x, GhostRow(*_field, *piece));
}

// Locks the landed piece, plays its sound and spawns the next one. It also serves the start of a
// game, when there is no falling view and only the spawn takes place.
void GameLogic::OnCurrentTetriminoReachBottom() {
  if (auto* falling = FallingView()) {
    falling->CurrentTetrimino->isLocked = true;
    if (IsAction()) {
      const auto& sounds = _ctx.assetsContext.soundsContent;
      if (isMoveDownFaster && !sounds.figureSetSwipeSounds.empty())
        PlaySound(sounds.figureSetSwipeSounds[static_cast<size_t>(
            Engine::Random::Current().Range(0, static_cast<int>(sounds.figureSetSwipeSounds.size())))]);
      else
        PlaySound(sounds.figureSetSound);
      Haptic(HapticTypes::RIGID_IMPACT);
    }
  }
  Spawn(_field->CreateNewTetrimino());
}

void GameLogic::Spawn(TetriminoPtr piece) {
  if (!_views.empty()) {
    // The landed piece's trail fades out after a moment.
    Engine::ComponentHandle<TetriminoView> previous = _views.back();
    Engine::Timers::Start(Engine::TimeKind::Game, TETRIMINO_DISABLE_TRAIL_TIME, 0, [previous] {
      if (auto* view = previous.Get()) view->SetTrailsActive(false);
    });
  }
  auto* view = _viewPool.Collect();
  if (!view) return;
  view->BlockPool = &_blockPool;
  std::weak_ptr<GameLogic> weak = std::static_pointer_cast<GameLogic>(shared_from_this());
  view->OnDestroyed = [weak](TetriminoView* destroyed) {
    if (auto self = weak.lock()) self->OnViewDestroyed(destroyed);
  };
  view->InitiateTetrimino(piece);
  view->SetTrailsActive(false);
  _views.emplace_back(view);
  // The ghost is replaced for each piece, as it draws that piece's shape.
  ReplaceGhost(piece);
  isMoveDownFaster = false;
  isRefreshPreview = true;
  // Each spawned piece allows one hold; Hold clears the flag again.
  isCanHold = true;
  _appearedAt = Engine::Time::UtcNow();
}

void GameLogic::ReplaceGhost(const TetriminoPtr& piece) {
  // The old ghost goes back first, so the pool can hand out that same view again.
  _viewPool.Release(_ghostView.Get());
  auto* ghost = _viewPool.Collect();
  _ghostView = ghost;
  if (!ghost) return;
  ghost->BlockPool = &_blockPool;
  // A pooled view may still carry the callback from its time as a falling piece.
  ghost->OnDestroyed = nullptr;
  ghost->InitiateTetrimino(piece, _ctx.assetsContext.previewBlock);
}

// Swaps the falling piece with the held one, or takes the next from the queue when nothing is
// held. It does not go through Spawn, which would allow another hold at once.
void GameLogic::Hold() {
  if (!IsAction() || !_field) return;
  // Played before the check below, so a refused hold is still heard.
  PlaySound(_ctx.assetsContext.soundsContent.holdFigureSound);
  if (!isCanHold) return;
  auto falling = _field->RemoveCurrentTetrimino();
  if (!falling) return;
  TetriminoPtr next;
  auto held = _ctx.holdedTetrimino ? _ctx.holdedTetrimino->Value() : nullptr;
  if (held) {
    // The held piece kept the rotation and place it was taken at, so it is put back to its spawn
    // state before the field and a view receive it.
    held->SetCurrentRotation(0);
    const auto offset = held->GetInitialPosition(0);
    held->SetCurrentPosition({offset.x + 5, offset.y});
    _field->CreateHoldedTetrimino(held);
    next = held;
  } else {
    next = _field->CreateNewTetrimino();
  }
  if (_ctx.holdedTetrimino) _ctx.holdedTetrimino->SetValue(falling);
  // The last view still shows the piece just removed, so it leaves the list before the new one is
  // appended.
  if (!_views.empty()) {
    _viewPool.Release(_views.back().Get());
    _views.pop_back();
  }
  auto* view = _viewPool.Collect();
  if (view) {
    view->BlockPool = &_blockPool;
    std::weak_ptr<GameLogic> weak = std::static_pointer_cast<GameLogic>(shared_from_this());
    view->OnDestroyed = [weak](TetriminoView* destroyed) {
      if (auto self = weak.lock()) self->OnViewDestroyed(destroyed);
    };
    view->InitiateTetrimino(next);
    _views.emplace_back(view);
  }
  ReplaceGhost(next);
  isMoveDownFaster = false;
  isRefreshPreview = true;
  isCanHold = false;
  _appearedAt = Engine::Time::UtcNow();
  Haptic(HapticTypes::RIGID_IMPACT);
}

void GameLogic::OnDestroyLine(int row) {
  for (auto& handle : _views)
    if (auto* view = handle.Get()) view->DestroyLine(row);
}

// Called for every landing, also with no rows cleared, because the landing itself earns points;
// popup, haptics and explosion sound need at least one row.
void GameLogic::OnDestroyLines(Vector2Int position, int rows) {
  const auto& tuning = _ctx.assetsContext.settings;
  // Both scales are read before the score changes, since a new score can raise the level; this
  // landing counts at the old one.
  const float speed = _ctx.speedScale ? _ctx.speedScale->Value() : 1.0f;
  const float bonus = _ctx.bonusScale ? _ctx.bonusScale->Value() : 1.0f;
  const auto elapsed = Engine::Time::UtcNow() - _appearedAt;
  // Whole seconds only: 3.9 seconds count as 3.
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
  const float points = LandingPoints(tuning, speed, bonus, seconds, rows);
  if (auto* level = Level()) level->AddScore(static_cast<uint32_t>(points));
  // Fractions of a point are dropped. Setting the value may run OnScoreChanged before this
  // function continues.
  if (_ctx.currentScore) _ctx.currentScore->SetValue(_ctx.currentScore->Value() + static_cast<int>(points));
  if (rows <= 0) return;
  if (auto* popups = _ctx.sceneContext.complementPopups.Get()) {
    float x = 0;
    if (auto* fieldView = _ctx.sceneContext.playFieldView.Get())
      x = Engine::Transform::Of(fieldView->gameObject()).Position().x;
    // Rows grow downwards and world y upwards, hence the subtraction: row 15 gives y = 3.
    Engine::Vector3 world{x, 18.0f - static_cast<float>(position.y), 0};
    Engine::Vector3 screen = world;
    if (auto* camera = _ctx.sceneContext.camera.Get()) screen = camera->WorldToScreenPoint(world);
    // Shows the row points alone, without the time bonus added to the score.
    popups->ShowPopup({{screen.x, screen.y}, "+" + std::to_string(LinePoints(tuning, rows))});
  }
  for (int i = 0; i < rows; ++i)
    if (_ctx.callHaptic) _ctx.callHaptic->Notify(HapticTypes::LIGHT_IMPACT);
  const auto& explosions = _ctx.assetsContext.soundsContent.linesExplosionSounds;
  // One row plays index 0 and four rows index 3. The early return above keeps rows at 1 or more,
  // so subtracting 1 cannot wrap around.
  PlaySound(explosions[std::min(static_cast<size_t>(rows), explosions.size()) - 1]);
}

// Raises the level by at most one per score change and publishes that level's scales, which Tick
// and OnDestroyLines read from then on.
void GameLogic::OnScoreChanged(int score) {
  if (!_ctx.currentLevel) return;
  const auto& levels = _ctx.assetsContext.data.levelsData;
  const int current = _ctx.currentLevel->Value();
  const int next = NextLevel(levels, current, score);
  if (next == current) return;
  _ctx.currentLevel->SetValue(next);
  const auto& data = levels[static_cast<size_t>(next)];
  if (_ctx.speedScale) _ctx.speedScale->SetValue(data.speedScale);
  if (_ctx.speedDisplayedScale) _ctx.speedDisplayedScale->SetValue(data.speedDisplayedScale);
  if (_ctx.bonusScale) _ctx.bonusScale->SetValue(data.bonusScale);
  Haptic(HapticTypes::SUCCESS);
}

void GameLogic::OnGameStarted() {
  OnCurrentTetriminoReachBottom();
  Haptic(HapticTypes::LIGHT_IMPACT);
  Haptic(HapticTypes::RIGID_IMPACT);
  _appearedAt = Engine::Time::UtcNow();
}

void GameLogic::OnViewDestroyed(TetriminoView* view) {
  for (auto it = _views.begin(); it != _views.end(); ++it)
    if (it->Get() == view) {
      // Removed from the list before it returns to the pool, so no entry points to a view that may
      // be handed out again.
      _views.erase(it);
      break;
    }
  _viewPool.Release(view);
}

void GameLogic::FinishGame(const std::string& message) {
  if (_ctx.gameState) {
    if (_ctx.gameState->Value() == GameState::GameOver) return;  // one finish per game
    // Set before the popup opens, so a second call during the popup returns above.
    _ctx.gameState->SetValue(GameState::GameOver);
  }
  auto* level = Level();
  if (message.empty()) {
    if (level) level->FinishGame();
    return;
  }
  PlaySound(_ctx.assetsContext.deathTextSound);
  auto* popups = _ctx.sceneContext.deathPopups.Get();
  if (!popups) {
    if (level) level->FinishGame();
    return;
  }
  // The level finishes only when the popup calls back, and the handle covers a level view
  // destroyed by then.
  Engine::ComponentHandle<Games::LevelView> levelHandle = level;
  popups->ShowPopup({{Engine::UI::Screen::Width() * 0.5f, Engine::UI::Screen::Height() * 0.5f}, message},
                    [levelHandle] {
                      if (auto* view = levelHandle.Get()) view->FinishGame();
                    });
}

// Silent when there is no level, so callers need no check of their own.
void GameLogic::PlaySound(const AudioClip& clip) {
  if (auto* level = Level()) level->PlaySound({clip, true, {}, false, 1});
}

void GameLogic::Haptic(HapticTypes type) {
  if (auto* level = Level()) level->CallHaptic(type);
}

}  // namespace Vornek::Quintar::TetrisEngine
