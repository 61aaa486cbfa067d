/*
 * Fills the place and reward labels once from the given context and passes the close button's
 * click on to the context's command; a label or button that isn't set is skipped.
 */
#include "app/ui/onboarding/TutorialWinScreenView.h"

#include "framework/text/Formatter.h"

namespace Vornek::Quintar::UI {

void TutorialWinScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (auto* text = placeText.Get()) text->SetText("Place " + std::to_string(_ctx.place));
  if (auto* text = rewardText.Get()) {
    std::string shown = "$" + Framework::Text::Formatter::ToString(_ctx.reward.tokens, "0.##");
    // With 5 tokens and 3 medals the label reads "$5 + 3 medals", without medals just "$5".
    if (_ctx.reward.medals > 0) shown += " + " + std::to_string(_ctx.reward.medals) + " medals";
    text->SetText(shown);
  }
  if (auto* button = closeButton.Get())
    button->AddOnClick([this] {
      if (_ctx.closeScreenCommand) _ctx.closeScreenCommand->Execute(::Rx::Unit{});
    });
}

void TutorialWinScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
