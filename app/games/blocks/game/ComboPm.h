// Keeps the combo series, its factor and combo mode (the model's ComboState) and publishes
// them on the shared properties: one increase per clearing drop or scoring bonus, one
// failure per drop that clears nothing, a reset per field clear. From the second step of a
// series on it asks for the combo pop-up at the screen centre. Lives as long as the game,
// so a series survives the tutorial giving way to the normal game.
#pragma once

#include <memory>

#include "app/games/blocks/core/Combo.h"
#include "app/games/blocks/game/BlocksMembers.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Blocks {

class ComboPm : public Framework::BaseDisposable {
 public:
  static constexpr const char* COMBO_MESSAGE_TERM = "Blocks/Message.Combo";

  struct Ctx {
    std::shared_ptr<ShowComboEvent> showComboMessageEvent;
    std::shared_ptr<Property<bool>> comboModeActive;
    std::shared_ptr<Property<uint32_t>> comboSeries;
    std::shared_ptr<Property<float>> comboModificator;
    std::shared_ptr<ReadOnlyTrigger> onIncreaseCombo;
    std::shared_ptr<ReadOnlyTrigger> onFailCombo;
    std::shared_ptr<ReadOnlyTrigger> onResetCombo;
    TuningPtr remoteConfig;
  };

  static std::shared_ptr<ComboPm> Create(Ctx ctx);

 private:
  explicit ComboPm(Ctx ctx) : _ctx(std::move(ctx)), _combo(ComboRules::From(*_ctx.remoteConfig)) {}
  void OnIncrease();
  void Publish();

  Ctx _ctx;
  ComboState _combo;
};

}  // namespace Vornek::Quintar::Blocks
