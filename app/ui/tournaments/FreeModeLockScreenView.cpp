/*
 * Opens and closes the lock pop-up through a handle that the caller keeps. Open builds the pop-up
 * from the template and wires its close button to a command that destroys the pop-up's own object.
 */
#include "app/ui/tournaments/FreeModeLockScreenView.h"

#include "app/ui/tournaments/ScreenButtons.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

void FreeModeLockScreenView::SetCtx(std::shared_ptr<::Rx::ReactiveCommand<>> closeCommand) {
  ScreenButtons::Bind(closeButton, closeCommand);
}

void FreeModeLockScreenView::Open(const Framework::ViewTemplate& lockTemplate, const Engine::GameObjectHandle& uiRoot,
                                  Engine::ComponentHandle<FreeModeLockScreenView>& open) {
  // Runs before the checks below, so a missing root or a failed instantiation leaves `open` null
  // instead of pointing at the old pop-up.
  Close(open);
  auto* root = uiRoot.Get();
  if (!root) return;
  auto* view = lockTemplate.Instantiate<FreeModeLockScreenView>(*root);
  if (!view) return;
  // The command lives as long as the pop-up's object.
  auto close = std::make_shared<::Rx::ReactiveCommand<>>();
  Engine::GameObjectHandle object = view->gameObject().Handle();
  ::Rx::AddTo(close->Subscribe([object](const ::Rx::Unit&) { Engine::Destroy(object); }), *view);
  ::Rx::AddTo(close, *view);
  view->SetCtx(close);
  view->gameObject().SetActive(true);
  open = view;
}

void FreeModeLockScreenView::Close(Engine::ComponentHandle<FreeModeLockScreenView>& open) {
  if (auto* view = open.Get()) Engine::Destroy(&view->gameObject());
  open = nullptr;
}

}  // namespace Vornek::Quintar::UI
