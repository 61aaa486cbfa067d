// One running field clear: opens the clear-field view under the UI root (it goes with the
// entity) and owns the two pop-up commands the view raises at the start of each half, whose
// messages the scene's pop-up screen shows.
#pragma once

#include <memory>
#include <vector>

#include "app/games/blocks/game/BlocksMembers.h"
#include "app/games/blocks/view/ClearFieldAnimationView.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::Blocks {

class ClearFieldAnimationViewEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    TuningPtr remoteConfig;
    Engine::ComponentHandle<PopUpAnimationScreenView> popUpAnimationScreenViewTemplate;  // the scene's own, not a copy
    Framework::ViewTemplate clearFieldViewAsset;  // its root carries a ClearFieldAnimationView
    Engine::GameObjectHandle uiRoot;
    ClearFieldAnimationData data;
    std::vector<BlockConfig> simpleBlockConfigs;
    BlockConfig emptyBlockConfig;
    std::shared_ptr<Field> field;
    Engine::ComponentHandle<FieldView> fieldView;
    std::shared_ptr<Trigger> onClearFieldDoneTrigger;
  };

  static std::shared_ptr<ClearFieldAnimationViewEntity> Create(Ctx ctx);

  // Raised with each half's pop-up (its screen subscribes).
  const std::shared_ptr<PopUpCommand>& OnClearFieldFillStartCommand() const { return _onClearFieldFillStartCommand; }
  const std::shared_ptr<PopUpCommand>& OnClearFieldEmptyStartCommand() const { return _onClearFieldEmptyStartCommand; }

 private:
  explicit ClearFieldAnimationViewEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void CreateAnimationView();

  Ctx _ctx;
  std::shared_ptr<PopUpCommand> _onClearFieldFillStartCommand;
  std::shared_ptr<PopUpCommand> _onClearFieldEmptyStartCommand;
};

}  // namespace Vornek::Quintar::Blocks
