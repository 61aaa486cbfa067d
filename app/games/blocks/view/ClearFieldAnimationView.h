// The field clear that replaces game over when no figure fits: the field fills row by row
// from the bottom with random Simple blocks, then empties row by row from the top, each row
// duration / 16 seconds of game time apart (two routines, one after the other, through a
// RoutineQueue), and raises the done trigger at the end; with a duration of 0 it empties the
// field at once, in the same frame. Each half asks for its pop-up through its command.
// Destroying the view stops it where it is (no done trigger).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/games/blocks/core/Field.h"
#include "app/games/blocks/view/BlocksViewTypes.h"
#include "app/games/blocks/view/FieldView.h"
#include "app/games/blocks/view/PopUpAnimationView.h"
#include "app/games/blocks/view/RoutineQueue.h"
#include "framework/core/BaseComponent.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::Blocks {

using PopUpCommand = ::Rx::ReactiveCommand<PopUpAnimationSettings>;

class ClearFieldAnimationView : public Framework::BaseComponent {
 public:
  static constexpr const char* NO_SPACE_MESSAGE_TERM = "Blocks/Message.NoSpace";
  static constexpr const char* CLEAR_FIELD_MESSAGE_TERM = "Blocks/Message.ClearField";
  static constexpr float DEFAULT_POP_UP_SCALE_IN_DURATION = 0.2f;

  struct Ctx {
    float duration = 0;  // seconds
    std::vector<BlockConfig> simpleBlockConfigs;
    BlockConfig emptyBlockConfig;
    std::shared_ptr<Field> field;
    Engine::ComponentHandle<FieldView> fieldView;
    std::shared_ptr<Trigger> onClearFieldDoneTrigger;
    std::shared_ptr<PopUpCommand> onClearFieldFillStartCommand;
    std::shared_ptr<PopUpCommand> onClearFieldEmptyStartCommand;
  };

  // Starts the animation.
  void SetCtx(Ctx ctx);

  // A cell takes the config's id and type with no points (its position stays), and its
  // view the config's sprite.
  static void UpdateFieldBlock(Field& field, FieldView* fieldView, CellPos cell, const BlockConfig& config);

  // The routines the animation is made of (each step returns its wait, none at the end).
  Routine FillNoSpaceLeftWithAnimationAnimation(double rowDelay);
  Routine ClearFieldWithAnimation(double rowDelay, std::function<void()> onComplete);
  Routine ClearFieldFast(std::function<void()> onComplete);

 protected:
  void OnCreated() override { ReleaseOnDestroy(_ctx, _queue); }

 private:
  void Run(float duration);
  // Steps the routine now and after each of its waits, while this view lives.
  void StartRoutine(Routine routine);
  void Complete();
  PopUpAnimationSettings PopUp(const char* term, float scaleIn, float showTime) const;

  Ctx _ctx;
  Engine::Vector2 _popUpAnimationPosition;
  float _scaleInDuration = DEFAULT_POP_UP_SCALE_IN_DURATION;
  float _popUpShowTime = 0;
  std::unique_ptr<RoutineQueue> _queue;
};

}  // namespace Vornek::Quintar::Blocks
