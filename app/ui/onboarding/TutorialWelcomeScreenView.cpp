#include "app/ui/onboarding/TutorialWelcomeScreenView.h"

namespace Vornek::Quintar::UI {

namespace {
// The button goes out of play at its first press, before the action runs (which may close
// the screen).
void BindOnce(const Engine::ComponentHandle<Engine::UI::Button>& handle, std::function<void()>* onClose) {
  auto* button = handle.Get();
  if (!button) return;
  Engine::ComponentHandle<Engine::UI::Button> own = handle;
  button->AddOnClick([own, onClose] {
    auto* b = own.Get();
    if (!b || !b->Interactable()) return;
    b->SetInteractable(false);
    if (*onClose) (*onClose)();
  });
}
}  // namespace

void TutorialWelcomeScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  BindOnce(button, &_ctx.onClose);
}

void TutorialWelcomeScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

void TutorialScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  BindOnce(button, &_ctx.onClose);
}

void TutorialScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
