/*
 * Joins the game's rules to the scene. Init builds the tiles, random source and scheduler, then
 * the logic, and only then listens to the level. From there the level's start and pause events and
 * the calls to Move go into the logic, and its Listener calls come back here to become tile
 * animations, sounds, haptics, score and boost progress. Tiles are held row by row, so the logic's
 * cell index is also the index in _allTiles. The end passes through OnGameOver, which reports to
 * the level at once or after the death popup.
 */
#include "app/games/game2048/game/GameManager.h"

#include "app/games/game2048/game/AutoGridLayout.h"
#include "app/games/host/ListExtension.h"
#include "engine/ui/Screen.h"

namespace Vornek::Quintar::Game2048 {

void GameManager::Init(ScoreSettings scoreSettings, uint64_t seed) {
  // A second call keeps the running game: its settings and seed are ignored.
  if (_logic) return;
  CheckSettings(scoreSettings);
  // The tiles must exist first, because the logic's constructor already reports its two starting
  // 2s through OnTileNumberChanged and OnTileAppeared.
  Board();
  _random = std::make_unique<Games::EngineRandom>(seed);
  _scheduler = std::make_unique<Games::EngineScheduler>();
  if (auto* panel = _boosterPanel.Get()) {
    // Copied here, before scoreSettings is moved into the logic; the panel also needs its level
    // count before the first SetBoosterProgress.
    panel->_scoreSettings = scoreSettings;
    panel->_soundsContent = soundsContent;
    panel->_levelView = levelView;
  }
  _logic = std::make_unique<Game2048Logic>(Game2048Logic::Settings{std::move(scoreSettings), delay, RowsCount},
                                           *_random, *_scheduler, static_cast<Listener&>(*this));
  if (auto* panel = _boosterPanel.Get()) panel->SetBoosterProgress(_logic->BoostTotalLevel());
  if (auto* tutorial = tutorialView.Get()) tutorial->Hide();
  // `this` in callbacks of the level, removed when this component goes.
  if (auto* level = levelView.Get())
    _levelListeners.Add(
        *level, [this] { StartGame(); }, [this](bool paused) { _logic->UpdatePause(paused); },
        [this](GameOverExternalReason reason) { OnGameOverExternal(reason); });
}

void GameManager::OnDestroyed() {
  if (_scheduler) _scheduler->Dispose();
  _levelListeners.Remove();
  BaseComponent::OnDestroyed();
}

void GameManager::Board() {
  auto* field = GameField.Get();
  if (!field) throw Game2048ConfigError("The 2048 scene has no game field");
  _allTiles.clear();
  for (int r = 0; r < RowsCount; ++r)
    for (int c = 0; c < RowsCount; ++c) {
      auto* tile = tileAsset.Instantiate<Tile>(*field);
      if (!tile) throw Game2048ConfigError("The 2048 tile template makes no Tile");
      tile->gameObject().SetName("Tile(" + std::to_string(r) + "," + std::to_string(c) + ")");
      tile->SetEmpty();
      tile->SetVisible(false);
      _allTiles.emplace_back(tile);
    }
  if (auto* layout = field->GetComponent<AutoGridLayout>()) layout->Fit();
}

// Null for an index outside the board or a tile that no longer exists, so callers test the result.
Tile* GameManager::TileAt(int index) const {
  if (index < 0 || index >= static_cast<int>(_allTiles.size())) return nullptr;
  return _allTiles[static_cast<size_t>(index)].Get();
}

void GameManager::StartGame() {
  if (_logic) _logic->StartGame();
}

void GameManager::Move(MoveDirection direction) {
  if (_logic) _logic->Move(direction);
}

void GameManager::Play(const AudioClip& clip) const {
  if (auto* level = levelView.Get()) level->PlaySound(OneShot(clip));
}

void GameManager::Haptic(Haptics::HapticTypes type) const {
  if (auto* level = levelView.Get()) level->CallHaptic(type);
}

void GameManager::OnTileNumberChanged(int index, int32_t number) {
  auto* tile = TileAt(index);
  if (!tile) return;
  tile->SetNumber(number);
  tile->ApplyStyle(number);
  tile->SetVisible(number != 0);
}

void GameManager::OnTileAppeared(int index) {
  if (auto* tile = TileAt(index)) tile->PlayAppearAnimation();
}

// The tile at `to` already shows the number, so it is the one animated, starting from the offset
// of `from`. With RowsCount 4, a slide from 5 to 4 gives dc = 1 and dr = 0, one step to the right;
// from 8 to 4 gives dr = 1 and a negative y, because rows count downwards while y grows upwards.
void GameManager::OnTileMovedFrom(int to, int from) {
  auto* tile = TileAt(to);
  auto* field = GameField.Get();
  auto* layout = field ? field->GetComponent<AutoGridLayout>() : nullptr;
  if (!tile || !layout) return;
  const Engine::Vector2 step = layout->CellSize() + layout->Spacing();
  const int dc = from % RowsCount - to % RowsCount, dr = from / RowsCount - to / RowsCount;
  tile->MoveFrom({static_cast<float>(dc) * step.x, -static_cast<float>(dr) * step.y});
}

void GameManager::OnTileMerged(int index, int32_t) {
  if (!soundsContent.mergeNumberSounds.empty())
    Play(Games::Common::ListExtension::GetRandom(soundsContent.mergeNumberSounds));
  if (auto* tile = TileAt(index)) tile->PlayMergedAnimation();
}

void GameManager::OnNewMaxNumber(int32_t, const std::string& praise) {
  Play(soundsContent.newMaxNumberSound);
  Haptic(Haptics::HapticTypes::SUCCESS);
  if (auto* popups = complimentPopups.Get())
    popups->ShowPopup({{static_cast<float>(Engine::UI::Screen::Width()) * 0.5f,
                        static_cast<float>(Engine::UI::Screen::Height()) * 2.0f / 3.0f},
                       praise});
}

void GameManager::OnAddScore(uint32_t points) {
  if (auto* level = levelView.Get()) level->AddScore(points);
}

void GameManager::OnBoostProgress(float fraction) {
  if (auto* panel = _boosterPanel.Get()) panel->SetBoosterProgress(fraction);
}

void GameManager::OnMoveStarted() {
  if (!soundsContent.slideNumbersSounds.empty())
    Play(Games::Common::ListExtension::GetRandom(soundsContent.slideNumbersSounds));
  Haptic(Haptics::HapticTypes::RIGID_IMPACT);
  if (auto* tutorial = tutorialView.Get()) tutorial->Hide();
}

void GameManager::OnShowTutorial() {
  if (auto* tutorial = tutorialView.Get()) tutorial->Show();
}

void GameManager::OnGameOverExternal(GameOverExternalReason reason) {
  // Used without a null test because the level's listeners are added only once _logic is built.
  // Reasons other than time running out count as EXTERNAL.
  _logic->GameOver(reason == GameOverExternalReason::GAME_TIME_IS_UP ? GameOverReason::TIME_IS_UP
                                                                     : GameOverReason::EXTERNAL);
}

void GameManager::FinishGame() const {
  if (auto* level = levelView.Get()) level->FinishGame();
}

void GameManager::OnGameOver(GameOverReason reason) {
  if (reason == GameOverReason::EXTERNAL) {
    FinishGame();
    return;
  }
  Play(deathTextSound);
  auto* popups = deathPopups.Get();
  if (!popups) {
    // Without a popup nothing would call back later, so the game finishes now.
    FinishGame();
    return;
  }
  // The popup may close after this component is gone; the handle then gives null, where a captured
  // `this` would dangle.
  Engine::ComponentHandle<GameManager> self = this;
  popups->ShowPopup({{static_cast<float>(Engine::UI::Screen::Width()) * 0.5f,
                      static_cast<float>(Engine::UI::Screen::Height()) * 0.5f},
                     reason == GameOverReason::TIME_IS_UP ? TIME_IS_UP_MESSAGE : MOVES_BLOCKED_MESSAGE},
                    [self] {
                      if (auto* manager = self.Get()) manager->FinishGame();
                    });
}

}  // namespace Vornek::Quintar::Game2048
