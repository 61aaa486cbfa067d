// Clears the field when the game flow asks (no figure fits and the tuning allows a clear
// instead of game over): blocks input, resets the combo, runs one clear-field animation
// (ending one that still runs) and reports the game's n-th clear to analytics. Input comes
// back when the animation is done, or when the game ends during it (the animation then
// stops where it is, without its done trigger).
#pragma once

#include <memory>
#include <vector>

#include "app/games/blocks/game/BlocksMembers.h"
#include "app/games/blocks/game/ClearFieldAnimationViewEntity.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::Blocks {

class ClearFieldPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    TuningPtr remoteConfig;
    Engine::ComponentHandle<PopUpAnimationScreenView> popUpAnimationScreenViewTemplate;
    Framework::ViewTemplate clearFieldViewTemplate;
    Engine::GameObjectHandle uiRoot;
    std::shared_ptr<ReadOnlyProperty<bool>> gamePaused;
    std::shared_ptr<ReadOnlyProperty<GameState>> gameState;
    std::vector<BlockConfig> blockConfigs;
    std::shared_ptr<Field> field;
    Engine::ComponentHandle<FieldView> fieldView;
    std::shared_ptr<Property<bool>> inputAllowed;
    std::shared_ptr<Trigger> onResetCombo;
    std::shared_ptr<Trigger> onClearFieldDoneTrigger;
    std::shared_ptr<ClearFieldCommand> clearFieldWithAnimationCommand;
    std::shared_ptr<Analytics::QuintarAnalyticsService> analytics;
  };

  static std::shared_ptr<ClearFieldPm> Create(Ctx ctx);

  void ClearFieldWithAnimation(const ClearFieldAnimationData& data);
  void OnGameStateChanged(GameState state);
  void StopAnimation();
  uint32_t ClearCount() const { return _clearCount; }

 private:
  explicit ClearFieldPm(Ctx ctx);
  std::shared_ptr<ClearFieldAnimationViewEntity> CreateAnimationEntity(const ClearFieldAnimationData& data);

  Ctx _ctx;
  std::vector<BlockConfig> _simpleBlockConfigs;
  BlockConfig _emptyBlockConfig;
  std::shared_ptr<ClearFieldAnimationViewEntity> _clearFieldAnimation;
  uint32_t _clearCount = 0;
};

}  // namespace Vornek::Quintar::Blocks
