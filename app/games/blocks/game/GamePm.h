// The Blocks game's flow: keeps what the three panel slots hold, starts the game at the
// first accepted drop (state Action, the host's timer), asks for the next wave once every
// slot is used, and ends the game when no move is left (unless the tuning clears the
// field instead) or when the host says the time is up. Every check after a drop waits
// CHECK_DELAY of game time. The end comes once: state GameOver, the host's timer stopped,
// the end message, and 3 s of game time later the host's finish (its game-over screen).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/games/blocks/core/Panel.h"
#include "app/games/blocks/game/BlocksMembers.h"
#include "app/games/host/GameDelays.h"
#include "app/games/host/GameOverExternalReason.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Blocks {

class GamePm : public Framework::BaseDisposable {
 public:
  static constexpr double CHECK_DELAY = 0.1;
  static constexpr double FINISH_DELAY = 3;
  static constexpr const char* GAME_OVER_TIME_OVER_TERM = "Blocks/GameOver.Time";
  static constexpr const char* GAME_OVER_NO_PLACE_MESSAGE = "Blocks/GameOver.NoPlace";

  struct Ctx {
    std::shared_ptr<ReadOnlyEvent<GameOverExternalReason>> gameOverExternalEvent;
    std::shared_ptr<Trigger> startGameTrigger;
    std::shared_ptr<Trigger> finishGameTrigger;
    std::shared_ptr<Property<GameState>> gameState;
    std::shared_ptr<Trigger> stopTimer;
    std::shared_ptr<const Field> field;
    Engine::ComponentHandle<FieldView> fieldView;
    std::shared_ptr<Trigger> onSpawnNewWaveCalled;
    std::shared_ptr<Property<int32_t>> currentWave;
    std::shared_ptr<Property<int32_t>> placedElements;
    std::shared_ptr<ReadOnlyEvent<FigureDataPtr, int>> onSpawnNewFigure;
    std::shared_ptr<ReadOnlyEvent<BonusDataPtr, int>> onSpawnNewBonus;
    std::shared_ptr<ReadOnlyEvent<FigureViewHandle, bool>> onPlaceFigureSuccess;
    std::shared_ptr<ReadOnlyEvent<BonusViewHandle, bool>> onPlaceBonusSuccess;
    bool fieldClearAllowed = false;
    float fieldClearAnimationDuration = 0;
    std::shared_ptr<ClearFieldCommand> clearFieldWithAnimationCommand;
    std::shared_ptr<Event<std::string, Engine::Vector3>> showGameOverMessageEvent;
  };

  static std::shared_ptr<GamePm> Create(Ctx ctx);

  // What the slots hold (none: empty).
  const FigureDataPtr& SlotFigure(int slot) const { return _figuresData.at(static_cast<size_t>(slot)); }
  const BonusDataPtr& SlotBonus(int slot) const { return _bonusData.at(static_cast<size_t>(slot)); }
  bool SlotPlaced(int slot) const { return _slotPlacedData.at(static_cast<size_t>(slot)); }

 private:
  explicit GamePm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Wire();
  template <class Item>
  void Receive(std::array<Item, PANEL_SLOTS>& slots, const Item& item, int slot);
  template <class Item>
  void Accept(std::array<Item, PANEL_SLOTS>& slots, const Item& item);
  void Check();
  bool AnyMoveLeft() const;
  void OnOutOfFreeSpace();
  void EndGame(const char* term);

  Ctx _ctx;
  std::array<FigureDataPtr, PANEL_SLOTS> _figuresData;
  std::array<BonusDataPtr, PANEL_SLOTS> _bonusData;
  std::array<bool, PANEL_SLOTS> _slotPlacedData{true, true, true};  // an empty panel counts as placed
  std::shared_ptr<Trigger> _outOfFreeSpaceTrigger;
  std::shared_ptr<Games::GameDelays> _delays;
};

}  // namespace Vornek::Quintar::Blocks
