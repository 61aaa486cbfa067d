/*
 * Sets up the close button, the push switch and the list's place under or instead of it. SetCtx
 * reads the disabled flag once to choose the layout; later switch changes go through
 * OnSwitchChanged, which either writes the flag or hands the question to the permission flow.
 */
#include "app/ui/recent/LastActivityScreenView.h"

#include <cmath>

namespace Vornek::Quintar::UI {

// A missing property counts as notifications on, which hides the switch.
bool LastActivityScreenView::NotificationsDisabled() const {
  return _ctx.notificationsDisabled && _ctx.notificationsDisabled->Value();
}

void LastActivityScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (auto* button = closeScreenButton.Get())
    button->AddOnClick([this] {
      if (_ctx.closeScreenCommand) _ctx.closeScreenCommand->Execute();
    });
  auto* toggle = notificationsSwitch.Get();
  if (!toggle) return;
  // Set before the handler is attached, so the starting position isn't taken for the player's
  // change.
  toggle->SetActive(!NotificationsDisabled());
  toggle->OnActiveChanged = [this](bool on) { OnSwitchChanged(on); };
  if (NotificationsDisabled()) return;
  // Notifications are on: the list takes the switch's place.
  auto* list = activitiesScrollView.Get();
  auto& switchRect = Engine::UI::RectTransform::Of(toggle->gameObject());
  if (list) {
    // Measured before the list moves. With the switch at y 300 and the list at 200, the list takes
    // the switch's anchored y and a height of 600 becomes 700.
    const float distance = std::abs(switchRect.Position().y - list->Position().y);
    list->SetAnchoredPosition({list->AnchoredPosition().x, switchRect.AnchoredPosition().y});
    list->SetSizeDelta({list->SizeDelta().x, list->SizeDelta().y + distance});
  }
  toggle->gameObject().SetActive(false);
}

void LastActivityScreenView::OnSwitchChanged(bool on) {
  if (_showingAnswer) return;
  const bool promptShown = _ctx.notificationsSystemPromptShown && _ctx.notificationsSystemPromptShown->Value();
  if (!NotificationsDisabled() || promptShown) {
    if (_ctx.notificationsDisabled) _ctx.notificationsDisabled->SetValue(!on);
    return;
  }
  if (!_ctx.promptUserForPushNotifications) return;
  // The push-permission flow decides; the switch then shows what it decided. Showing it
  // must not count as the player's change: a refusal would ask again at once.
  Engine::ComponentHandle<LastActivityScreenView> self = this;
  _ctx.promptUserForPushNotifications->Notify(PUSH_SOURCE, [self](bool) {
    auto* view = self.Get();
    auto* toggle = view ? view->notificationsSwitch.Get() : nullptr;
    if (!toggle) return;
    view->_showingAnswer = true;
    toggle->SetActive(!view->NotificationsDisabled());
    view->_showingAnswer = false;
  });
}

void LastActivityScreenView::OnDestroyed() {
  // The handler captures this, so it is detached before the view goes.
  if (auto* toggle = notificationsSwitch.Get()) toggle->OnActiveChanged = nullptr;
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
