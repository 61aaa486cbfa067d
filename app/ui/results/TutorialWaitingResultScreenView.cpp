#include "app/ui/results/TutorialWaitingResultScreenView.h"

#include "app/ui/tournaments/ScreenButtons.h"
#include "rx/AddTo.h"
#include "rx/Timers.h"

namespace Vornek::Quintar::UI {

void TutorialWaitingResultScreenView::SetCtx(std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand) {
  ScreenButtons::Bind(closeScreenButton, closeScreenCommand);
  ShowContentDelayed(*this, content, showContentDelay);
}

void TutorialWaitingResultScreenView::ShowContentDelayed(Framework::BaseComponent& view,
                                                         const Engine::GameObjectHandle& content, float delay) {
  if (auto* c = content.Get()) c->SetActive(false);
  ::Rx::AddTo(::Rx::Observable::Timer(Engine::TimeKind::Real, delay)->Subscribe([content](const ::Rx::Unit&) {
    if (auto* c = content.Get()) c->SetActive(true);
  }),
              view);
}

}  // namespace Vornek::Quintar::UI
