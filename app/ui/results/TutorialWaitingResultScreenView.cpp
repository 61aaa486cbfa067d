/*
 * Wires the close button of the first waiting pop-up and delays its content. The delay is a static
 * helper so that the other tutorial pop-up can share it.
 */
#include "app/ui/results/TutorialWaitingResultScreenView.h"

#include "rx/AddTo.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::UI {

void TutorialWaitingResultScreenView::SetCtx(std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand) {
  if (auto* button = closeScreenButton.Get()) {
    // The handler holds the command weakly, so a click after its owner has released it does
    // nothing.
    std::weak_ptr<::Rx::ReactiveCommand<>> weak = closeScreenCommand;
    button->AddOnClick([weak] {
      if (auto command = weak.lock()) command->Execute();
    });
  }
  ShowContentDelayed(*this, content, showContentDelay);
}

void TutorialWaitingResultScreenView::ShowContentDelayed(Framework::BaseComponent& view,
                                                         const Engine::GameObjectHandle& content, float delay) {
  if (auto* c = content.Get()) c->SetActive(false);
  ::Rx::AddTo(::Rx::Observable::Timer(Engine::TimeKind::Real, delay)->Subscribe([content](const ::Rx::Unit&) {
    // The handle is resolved again because the object may have gone during the delay.
    if (auto* c = content.Get()) c->SetActive(true);
  }),
              view);
}

}  // namespace Vornek::Quintar::UI
