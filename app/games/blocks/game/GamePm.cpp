/*
 * Runs the course of a game: starts it on the first accepted drop, tracks which panel slots are
 * used, asks for the next wave and ends the game. Spawns fill the slots through Receive and drops
 * empty them through Accept, which schedules Check. Check asks for a wave when all slots are used,
 * then looks for a possible move. Running out of room and the external event both lead to EndGame,
 * unless a field clear is allowed.
 */
#include "app/games/blocks/game/GamePm.h"

#include "app/games/blocks/view/BonusView.h"
#include "app/games/blocks/view/FigureView.h"
#include "engine/ui/Screen.h"
#include "framework/localization/LocalizationChange.h"

namespace Vornek::Quintar::Blocks {

std::shared_ptr<GamePm> GamePm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<GamePm>(new GamePm(std::move(ctx)));
  // The trigger and the delays are created before Wire, which subscribes to the one and whose
  // handlers use the other.
  pm->_outOfFreeSpaceTrigger = pm->AddUnsafe(std::make_shared<Trigger>());
  pm->_delays = pm->AddUnsafe(std::make_shared<Games::GameDelays>());
  pm->Wire();
  return pm;
}

void GamePm::Wire() {
  // `this` in the Pm's own subscriptions and delays, which its disposal ends first.
  if (auto& e = _ctx.onSpawnNewFigure)
    AddUnsafe(e->Subscribe([this](const FigureDataPtr& figure, const int& slot) { Receive(_figuresData, figure, slot); }));
  if (auto& e = _ctx.onSpawnNewBonus)
    AddUnsafe(e->Subscribe([this](const BonusDataPtr& bonus, const int& slot) { Receive(_bonusData, bonus, slot); }));
  if (auto& e = _ctx.onPlaceFigureSuccess)
    AddUnsafe(e->Subscribe([this](const FigureViewHandle& view, const bool& accepted) {
      if (accepted) Accept(_figuresData, view ? view->Figure() : nullptr);
    }));
  if (auto& e = _ctx.onPlaceBonusSuccess)
    AddUnsafe(e->Subscribe([this](const BonusViewHandle& view, const bool& accepted) {
      if (accepted) Accept(_bonusData, view ? view->Bonus() : nullptr);
    }));
  AddUnsafe(_outOfFreeSpaceTrigger->Subscribe([this] { OnOutOfFreeSpace(); }));
  if (auto& e = _ctx.gameOverExternalEvent)
    AddUnsafe(e->Subscribe([this](const GameOverExternalReason&) { EndGame(GAME_OVER_TIME_OVER_TERM); }));
}

// Figures and bonuses keep separate arrays but share the used flags, so a slot counts as open
// again whichever of the two arrives.
template <class Item>
void GamePm::Receive(std::array<Item, PANEL_SLOTS>& slots, const Item& item, int slot) {
  if (slot < 0 || slot >= PANEL_SLOTS) return;
  slots[static_cast<size_t>(slot)] = item;
  _slotPlacedData[static_cast<size_t>(slot)] = false;
}

template <class Item>
void GamePm::Accept(std::array<Item, PANEL_SLOTS>& slots, const Item& item) {
  // The first accepted drop starts the game (and the host's timer) before the line check
  // and before it is counted.
  if (_ctx.gameState && _ctx.gameState->Value() == GameState::Start) {
    // Action is set before the start trigger, so its subscribers already see the running state.
    _ctx.gameState->SetValue(GameState::Action);
    if (_ctx.startGameTrigger) _ctx.startGameTrigger->Notify();
  }
  // Every slot that held the dropped figure (or bonus) is used.
  for (size_t slot = 0; slot < PANEL_SLOTS; ++slot)
    if (item && slots[slot] == item) {
      // Items are compared by pointer. If two slots held the same one, both would be used and
      // placedElements would rise by 2. A null item matches nothing, so empty slots are not
      // counted.
      slots[slot] = nullptr;
      _slotPlacedData[slot] = true;
      if (_ctx.placedElements) _ctx.placedElements->SetValue(_ctx.placedElements->Value() + 1);
    }
  // Delayed so that line clearing, which answers the same drop, can free cells before moves are
  // looked for.
  _delays->After(CHECK_DELAY, [this] { Check(); });
}

void GamePm::Check() {
  bool allPlaced = true;
  for (bool placed : _slotPlacedData) allPlaced = allPlaced && placed;
  if (allPlaced) {
    // Raised before the request, so whoever spawns the wave reads the new number: after wave 3 it
    // finds 4.
    if (_ctx.currentWave) _ctx.currentWave->SetValue(_ctx.currentWave->Value() + 1);
    if (_ctx.onSpawnNewWaveCalled) _ctx.onSpawnNewWaveCalled->Notify();
  }
  // Judged after the wave request, so the new wave must have reached Receive by now, since used
  // slots offer no figure. With flags true, true, false no wave is asked for and the third slot
  // alone decides.
  if (!AnyMoveLeft()) _outOfFreeSpaceTrigger->Notify();
}

// A bonus in hand counts as a move whatever the field looks like; a figure counts only if it fits
// somewhere.
bool GamePm::AnyMoveLeft() const {
  for (const auto& bonus : _bonusData)
    if (bonus) return true;
  for (size_t slot = 0; slot < PANEL_SLOTS; ++slot)
    if (!_slotPlacedData[slot] && _figuresData[slot] && _ctx.field && _ctx.field->CanPlaceFigure(*_figuresData[slot]))
      return true;
  return false;
}

// With field clearing allowed, lack of room does not end the game: the clear is requested and play
// goes on in the same state.
void GamePm::OnOutOfFreeSpace() {
  if (_ctx.fieldClearAllowed) {
    if (_ctx.clearFieldWithAnimationCommand)
      _ctx.clearFieldWithAnimationCommand->Execute(ClearFieldAnimationData{_ctx.fieldClearAnimationDuration});
    return;
  }
  EndGame(GAME_OVER_NO_PLACE_MESSAGE);
}

void GamePm::EndGame(const char* term) {
  // The first reason wins. If time runs out while a Check is pending and that Check finds no room,
  // its call stops here, so the message and the finish come once.
  if (!_ctx.gameState || _ctx.gameState->Value() == GameState::GameOver) return;
  _ctx.gameState->SetValue(GameState::GameOver);
  if (_ctx.stopTimer) _ctx.stopTimer->Notify();
  if (_ctx.showGameOverMessageEvent) {
    // The middle in screen pixels: 1080 by 1920 gives (540, 960).
    const Engine::Vector3 centre{Engine::UI::Screen::Width() * 0.5f, Engine::UI::Screen::Height() * 0.5f, 0};
    _ctx.showGameOverMessageEvent->Notify(Framework::Localization::TranslateForDisplay(term), centre);
  }
  // The finish waits so that the message can be seen first.
  _delays->After(FINISH_DELAY, [this] {
    if (_ctx.finishGameTrigger) _ctx.finishGameTrigger->Notify();
  });
}

}  // namespace Vornek::Quintar::Blocks
