/*
 * Keeps the progress label and the close button's visibility in step with one reactive data value,
 * and forwards the close click as a command.
 */
#include "app/ui/wallet/MultipleAdShowScreenView.h"

#include "app/ui/theme/UiBind.h"
#include "framework/localization/TextLabelLocalizedTextExtension.h"
#include "framework/text/Formatter.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

void MultipleAdShowScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  UiBind::OnClick(closeButton, [this] {
    if (_ctx.manuallyCloseScreenCommand) _ctx.manuallyCloseScreenCommand->Execute(::Rx::Unit{});
  });
  // Without data the label and the button's visibility are left as they are, but the click bound
  // above still works.
  if (!_ctx.data) return;
  ::Rx::AddTo(Framework::Localization::TextLabelReactiveLocalizedTextExtension::FromReactiveLocalizedText(
                  loadingAdsText, LOADING_ADS_TERM, _ctx.data,
                  [](const std::string& text, const Data& data) {
                    // The numbers go in unchanged: watchNumber 2 and totalCount 5 turn "Loading ad
                    // {0} of {1}" into "Loading ad 2 of 5".
                    return Framework::Text::Formatter::Format(text, data.watchNumber, data.totalCount);
                  }),
              *this);
  ::Rx::AddTo(_ctx.data->Subscribe([this](const Data& data) { UiBind::Show(closeButton, data.closeButtonEnabled); }),
              *this);
}

void MultipleAdShowScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
