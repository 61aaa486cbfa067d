// The Blocks game's shared reactive state, created once by BlocksGameEntity and handed to
// each rule, view and entity through its own Ctx. Registered with the entity, so the game's
// disposal ends every subscription on them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/games/blocks/core/BlocksRemoteConfigVariant.h"
#include "app/games/blocks/core/Field.h"
#include "app/games/blocks/view/BlocksViewTypes.h"
#include "app/games/blocks/view/FieldView.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::Blocks {

// ClearFieldPm hands this value unchanged to the animation entity, which passes the duration on as
// the first value of the view's context.
struct ClearFieldAnimationData {
  float duration = 0;  // seconds
  bool operator==(const ClearFieldAnimationData&) const = default;
};

using TuningPtr = std::shared_ptr<const BlocksRemoteConfigVariant>;
using ClearFieldCommand = ::Rx::ReactiveCommand<ClearFieldAnimationData>;
// Points, second line (empty: the plain score pop-up) and world position of a score pop-up.
using ShowScoreEvent = Event<uint32_t, std::string, Engine::Vector3>;
// Series, text and screen position of a combo pop-up.
using ShowComboEvent = Event<uint32_t, std::string, Engine::Vector3>;

// Lets the default initialisers below name their type once. Each call makes a separate object, so
// two BlocksMembers built from the defaults share no event or property.
template <class T, class... A>
std::shared_ptr<T> Make(A&&... args) {
  return std::make_shared<T>(std::forward<A>(args)...);
}

// Copying this struct copies the pointers, so a copy still speaks to the same events and
// properties. field and fieldView are the two members without an initialiser: they stay unset
// until the owner assigns them, and code that runs earlier has to allow for that.
struct BlocksMembers {
  std::shared_ptr<Property<GameState>> gameState = Make<Property<GameState>>(GameState::Start);
  std::shared_ptr<CallHapticEvent> callHaptic = Make<CallHapticEvent>();  // queued to the host's
  // Starts open. ClearFieldPm closes it for a field clear and opens it again on the done trigger
  // or at game over, so another writer has to reckon with both.
  std::shared_ptr<Property<bool>> inputAllowed = Make<Property<bool>>(true);
  std::shared_ptr<Event<std::string, Engine::Vector3>> showGameOverMessage = Make<Event<std::string, Engine::Vector3>>();
  std::shared_ptr<ShowScoreEvent> showAddScoreEvent = Make<ShowScoreEvent>();
  std::shared_ptr<ShowComboEvent> showComboMessageEvent = Make<ShowComboEvent>();
  std::shared_ptr<Event<std::function<void()>>> showTutorialScreenEvent = Make<Event<std::function<void()>>>();
  std::shared_ptr<Field> field;
  Engine::ComponentHandle<FieldView> fieldView;
  std::shared_ptr<Property<int32_t>> currentWave = Make<Property<int32_t>>(0);
  std::shared_ptr<Property<int32_t>> placedElements = Make<Property<int32_t>>(0);
  std::shared_ptr<Trigger> onSpawnNewWaveCalled = Make<Trigger>();
  std::shared_ptr<Event<FigureDataPtr, int>> onSpawnNewFigure = Make<Event<FigureDataPtr, int>>();
  std::shared_ptr<Event<BonusDataPtr, int>> onSpawnNewBonus = Make<Event<BonusDataPtr, int>>();
  std::shared_ptr<FigureInputEvent> onTakeFigure = Make<FigureInputEvent>();
  std::shared_ptr<FigureInputEvent> onDragFigure = Make<FigureInputEvent>();
  std::shared_ptr<FigureInputEvent> onPlaceFigure = Make<FigureInputEvent>();
  std::shared_ptr<FigurePlacedEvent> onPlaceFigureSuccess = Make<FigurePlacedEvent>();
  std::shared_ptr<BonusInputEvent> onTakeBonus = Make<BonusInputEvent>();
  std::shared_ptr<BonusInputEvent> onDragBonus = Make<BonusInputEvent>();
  std::shared_ptr<BonusInputEvent> onPlaceBonus = Make<BonusInputEvent>();
  // BonusPm raises this before it changes the field, so a subscriber still finds the cells as they
  // were at the drop.
  std::shared_ptr<BonusPlacedEvent> onPlaceBonusSuccess = Make<BonusPlacedEvent>();
  // On an increase ComboPm sets the series and the factor before this flag, so a subscriber woken
  // by true already reads the new values of both.
  std::shared_ptr<Property<bool>> comboActive = Make<Property<bool>>(false);
  std::shared_ptr<Property<uint32_t>> comboSeries = Make<Property<uint32_t>>(0u);
  std::shared_ptr<Property<float>> comboModificator = Make<Property<float>>(0.0f);
  std::shared_ptr<Trigger> onIncreaseCombo = Make<Trigger>();
  std::shared_ptr<Trigger> onSkipCombo = Make<Trigger>();
  std::shared_ptr<Trigger> onResetCombo = Make<Trigger>();
  // Marks a clear that ran to its end. One cut short by game over skips it, and input is then
  // reopened through the change of gameState.
  std::shared_ptr<Trigger> onClearFieldDoneTrigger = Make<Trigger>();
  std::shared_ptr<ClearFieldCommand> clearFieldWithAnimationCommand = Make<ClearFieldCommand>();

  // Calls `add` with every member, in the order above (the owner registers them).
  template <class Add>
  void ForEach(Add&& add) const {
    // The list is kept by hand: a new reactive member has to be added here too, or the owner never
    // gets to register it. field and fieldView are not passed. The pointer types differ, so `add`
    // has to be generic.
    add(gameState);
    add(callHaptic);
    add(inputAllowed);
    add(showGameOverMessage);
    add(showAddScoreEvent);
    add(showComboMessageEvent);
    add(showTutorialScreenEvent);
    add(currentWave);
    add(placedElements);
    add(onSpawnNewWaveCalled);
    add(onSpawnNewFigure);
    add(onSpawnNewBonus);
    add(onTakeFigure);
    add(onDragFigure);
    add(onPlaceFigure);
    add(onPlaceFigureSuccess);
    add(onTakeBonus);
    add(onDragBonus);
    add(onPlaceBonus);
    add(onPlaceBonusSuccess);
    add(comboActive);
    add(comboSeries);
    add(comboModificator);
    add(onIncreaseCombo);
    add(onSkipCombo);
    add(onResetCombo);
    add(onClearFieldDoneTrigger);
    add(clearFieldWithAnimationCommand);
  }
};

}  // namespace Vornek::Quintar::Blocks
