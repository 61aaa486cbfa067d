// The falling-blocks game in play: gravity, the player's moves, the fast drop, the ghost,
// hold, landing, scoring and levels over the rules model. It talks to the app only through
// the scene's LevelView (points, sounds, haptics, the finish) and listens to its pause and
// external game-over. Main thread only; the per-frame tick runs while not paused and in
// Action.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/games/tetris/core/PlayField.h"
#include "app/games/tetris/game/GameSettings.h"
#include "app/games/tetris/game/Pooling.h"
#include "app/games/tetris/game/TetriminoView.h"
#include "app/games/tetris/game/TetrisContexts.h"
#include "app/games/tetris/game/TetrisPanels.h"
#include "app/profile/haptics/HapticTypes.h"
#include "engine/CallbackList.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::TetrisEngine {

class GameLogic : public Framework::BaseDisposable {
 public:
  static constexpr const char* JSON_PATH = "SupportFiles/GameSettings";
  static constexpr double TETRIMINO_DISABLE_TRAIL_TIME = 0.5;
  static constexpr int FAST_DROP_ROWS_PER_FRAME = 4;

  template <class T>
  using Property = std::shared_ptr<::Rx::ReactiveProperty<T>>;

  struct Ctx {
    Property<Tetris::GameState> gameState;
    Property<int> currentLevel;
    Property<int> currentScore;
    Property<float> speedScale;
    Property<float> speedDisplayedScale;
    Property<float> bonusScale;
    Property<std::shared_ptr<PlayField>> playfield;
    Property<Tetris::TetriminoQueue> nextTetriminos;
    Property<Tetris::TetriminoPtr> holdedTetrimino;
    std::shared_ptr<Framework::Rx::ReactiveTrigger> onHoldTetriminoCalled;
    std::shared_ptr<Framework::Rx::ReactiveEvent<Haptics::HapticTypes>> callHaptic;
    SceneContext sceneContext;
    AssetsContext assetsContext;
  };

  // Throws TetrisSettingsError for a missing or bad settings resource (the game then does
  // not start).
  static std::shared_ptr<GameLogic> Create(Ctx ctx);

  // For the scene's look and tests: the falling piece's view, the ghost's, every piece view.
  Tetris::TetriminoView* FallingView() const;
  Tetris::TetriminoView* GhostView() const { return _ghostView.Get(); }
  size_t PieceViewCount() const { return _views.size(); }
  const std::shared_ptr<PlayField>& Field() const { return _field; }

  // The finish with its message: "" ends at once, otherwise after the death pop-up.
  void FinishGame(const std::string& message);

 protected:
  void OnDispose() override;

 private:
  explicit GameLogic(Ctx ctx) : _ctx(std::move(ctx)) {}

  void InitGameSettings();
  void StartGame();
  void Tick();
  void HandleInput(PlayField& field, TetriminosPiece::Tetrimino& piece);
  void FastDrop(PlayField& field, TetriminosPiece::Tetrimino& piece);
  void RefreshGhost();
  void OnCurrentTetriminoReachBottom();
  void Spawn(TetriminosPiece::TetriminoPtr piece);
  void ReplaceGhost(const TetriminosPiece::TetriminoPtr& piece);
  void Hold();
  void OnDestroyLines(Vector2Int position, int rows);
  void OnScoreChanged(int score);
  void OnGameStarted();
  void OnDestroyLine(int row);
  void OnViewDestroyed(Tetris::TetriminoView* view);
  void PlaySound(const AudioClip& clip);
  void Haptic(Haptics::HapticTypes type);
  bool IsAction() const { return _ctx.gameState && _ctx.gameState->Value() == Tetris::GameState::Action; }
  Games::LevelView* Level() const { return _ctx.sceneContext.levelView.Get(); }

  Ctx _ctx;
  GameSettings _settings;
  std::shared_ptr<PlayField> _field;
  Tetris::Pooling::Pooling<Tetris::TetriminoBlockView> _blockPool;
  Tetris::Pooling::Pooling<Tetris::TetriminoView> _viewPool;
  std::vector<Engine::ComponentHandle<Tetris::TetriminoView>> _views;  // the last one is the falling piece's
  Engine::ComponentHandle<Tetris::TetriminoView> _ghostView;
  double _stepTimer = 0;
  bool isMoveDownFaster = false;
  bool isRefreshPreview = false;
  bool isCanHold = true;
  bool isPaused = false;
  std::chrono::system_clock::time_point _appearedAt;
  Engine::ListenerId _pausedListener = 0;
  Engine::ListenerId _gameOverListener = 0;
};

}  // namespace Vornek::Quintar::TetrisEngine
