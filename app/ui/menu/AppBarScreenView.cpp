/*
 * Binds the bar's buttons and texts to the commands and reactive values of its Ctx. SetCtx stores
 * the Ctx before it adds handlers and subscriptions, because a click reads its command from _ctx
 * at that moment. AddTo ties the subscriptions to this component, and OnDestroyed empties the Ctx.
 */
#include "app/ui/menu/AppBarScreenView.h"

#include "framework/text/Formatter.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

namespace {
void SetActive(const Engine::GameObjectHandle& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}
}  // namespace

void AppBarScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (auto* button = openNotificationsScreenButton.Get())
    button->AddOnClick([this] {
      if (_ctx.openNotificationsScreenCommand) _ctx.openNotificationsScreenCommand->Execute();
    });
  if (auto* button = openShopButton.Get())
    button->AddOnClick([this] {
      if (_ctx.openShopScreenCommand) _ctx.openShopScreenCommand->Execute(UI::ShowScreenCtx{SHOP_SOURCE});
    });
  if (auto* button = openProfileSettingsButton.Get())
    button->AddOnClick([this] {
      if (_ctx.openProfileSettingsScreenCommand) _ctx.openProfileSettingsScreenCommand->Execute();
    });
  if (_ctx.newActivitiesCount)
    ::Rx::AddTo(_ctx.newActivitiesCount->Subscribe([this](const int32_t& count) { ShowNewActivitiesCount(count); }),
                *this);
  if (_ctx.tokens)
    ::Rx::AddTo(_ctx.tokens->Subscribe([this](const double& tokens) {
      // Two decimals at all times, so 12.5 tokens read "$12.50".
      if (auto* text = tokensText.Get()) text->SetText("$" + Framework::Text::Formatter::ToString(tokens, "0.00"));
    }),
                *this);
}

void AppBarScreenView::ShowNewActivitiesCount(int32_t count) {
  // A negative count shows neither the bell's empty nor its badge state.
  SetActive(emptyNotificationsContainer, count == 0);
  // A count of 3 hides the empty bell and shows the other one with a badge reading 3. At 0 the
  // text is still set, but its container is hidden.
  SetActive(notEmptyNotificationsContainer, count > 0);
  SetActive(newActivitiesCountContainer, count > 0);
  if (auto* text = newActivitiesCountText.Get()) text->SetText(std::to_string(count));
}

void AppBarScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
