// The pop-up that explains why the free entry is locked (too many open participations).
// Its owner (the tournament tab, the entry-options tutorial) keeps one open at most:
//   FreeModeLockScreenView::Open(view.freeModeLockScreenView, uiRoot, freeModeLockedScreenView);
// and destroys the open one when it is disposed (FreeModeLockScreenView::Close).
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"

namespace Vornek::Quintar::UI {

class FreeModeLockScreenView : public Framework::BaseComponent {
 public:
  // Editor-set; the explanation is in the view asset.
  Engine::ComponentHandle<Engine::UI::Button> closeButton;

  void SetCtx(std::shared_ptr<::Rx::ReactiveCommand<>> closeCommand);

  // Replaces the owner's open pop-up (`open`) with a new one from `lockTemplate` under `uiRoot`.
  static void Open(const Framework::ViewTemplate& lockTemplate, const Engine::GameObjectHandle& uiRoot,
                   Engine::ComponentHandle<FreeModeLockScreenView>& open);
  static void Close(Engine::ComponentHandle<FreeModeLockScreenView>& open);
};

}  // namespace Vornek::Quintar::UI
