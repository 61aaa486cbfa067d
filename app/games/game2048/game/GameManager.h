// The 2048 game in its scene: builds the board's tiles under the field, runs the flow
// (Game2048Logic) on the game clock and shows what it tells: numbers and their styles, the
// slides, merges and new tiles, the praise for a new largest number, the boost bar, the
// swipe hint and the end (a pop-up, then the level's finish). It listens to the level's
// start, pause and external game over; moves come from the input components.
#pragma once

#include <memory>
#include <vector>

#include "app/games/game2048/core/Game2048Logic.h"
#include "app/games/game2048/game/BoosterPanel.h"
#include "app/games/game2048/game/Game2048Sounds.h"
#include "app/games/game2048/game/Tile.h"
#include "app/games/game2048/game/TutorialView.h"
#include "app/games/host/EngineCoreAdapters.h"
#include "app/games/host/LevelView.h"
#include "app/games/host/LevelViewListeners.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/popups/PopupScreenView.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::Game2048 {

class GameManager : public Framework::BaseComponent, private Listener {
 public:
  static constexpr const char* TIME_IS_UP_MESSAGE = "TIME IS UP!";
  static constexpr const char* MOVES_BLOCKED_MESSAGE = "MOVES ARE BLOCKED";

  // Editor-set.
  double delay = 0.8;
  int RowsCount = 4;
  Engine::GameObjectHandle GameField;  // carries the board's layout
  Framework::ViewTemplate tileAsset;   // its root carries a Tile
  Engine::ComponentHandle<Games::LevelView> levelView;
  SoundsContent soundsContent;
  AudioClip deathTextSound;
  Engine::ComponentHandle<BoosterPanel> _boosterPanel;
  Engine::ComponentHandle<Framework::UI::PopupScreenView> complimentPopups;
  Engine::ComponentHandle<Framework::UI::PopupScreenView> deathPopups;
  Engine::ComponentHandle<TutorialView> tutorialView;

  // Builds the board with its two 2s and waits for the level's start. Throws
  // Game2048ConfigError for unusable settings. Once.
  void Init(ScoreSettings scoreSettings, uint64_t seed);

  // Starts play (the prepare screen's countdown; the level's start does the same). Only
  // while preparing.
  void StartGame();
  // Ignored unless playing with no move running.
  void Move(MoveDirection direction);

  const Game2048Logic* Logic() const { return _logic.get(); }
  Game2048Logic* MutableLogic() { return _logic.get(); }  // tests set boards
  Tile* TileAt(int index) const;

 protected:
  void OnDestroyed() override;

 private:
  void Board();
  void OnGameOverExternal(GameOverExternalReason reason);
  void FinishGame() const;
  void Play(const AudioClip& clip) const;
  void Haptic(Haptics::HapticTypes type) const;

  void OnTileNumberChanged(int index, int32_t number) override;
  void OnTileAppeared(int index) override;
  void OnTileMovedFrom(int to, int from) override;
  void OnTileMerged(int index, int32_t number) override;
  void OnNewMaxNumber(int32_t number, const std::string& praise) override;
  void OnAddScore(uint32_t points) override;
  void OnBoostProgress(float fraction) override;
  void OnMoveStarted() override;
  void OnShowTutorial() override;
  void OnGameOver(GameOverReason reason) override;

  std::vector<Engine::ComponentHandle<Tile>> _allTiles;  // r * RowsCount + c
  std::unique_ptr<Games::EngineRandom> _random;
  std::unique_ptr<Games::EngineScheduler> _scheduler;
  std::unique_ptr<Game2048Logic> _logic;
  Games::LevelViewListeners _levelListeners;
};

}  // namespace Vornek::Quintar::Game2048
