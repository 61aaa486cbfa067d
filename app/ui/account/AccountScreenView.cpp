#include "app/ui/account/AccountScreenView.h"

#include "rx/AddTo.h"
#include "sdk/clipboard/Clipboard.h"

namespace Vornek::Quintar::UI {

using namespace AccountViewParts;

namespace {
void Execute(const std::shared_ptr<::Rx::ReactiveCommand<>>& command) {
  if (command) command->Execute();
}
}  // namespace

void AccountScreenView::SetCtx(Ctx ctx) {
  _ctx = std::move(ctx);
  if (_ctx.id)
    ::Rx::AddTo(_ctx.id->Subscribe([this](const std::string& id) {
      if (auto* text = idText.Get()) text->SetText(ID_PREFIX + id);
    }),
                *this);
  OnClick(closeButton, [this] { Fire(_ctx.closeSubscreenTrigger); });
  OnClick(logoutButton, [this] { Fire(_ctx.signOutTrigger); });
  OnClick(changePasswordButton, [this] { Execute(_ctx.showChangePasswordScreenCommand); });
  OnClick(deleteAccountButton, [this] { Execute(_ctx.showDeleteAccountScreenCommand); });
  OnClick(privacyPolicyButton, [this] { Fire(_ctx.showPrivacyPolicy); });
  OnClick(termsButton, [this] { Fire(_ctx.showTerms); });
  OnClick(legalButton, [this] { Fire(_ctx.showLegal); });
  OnClick(copyIdButton, [this] {
    if (_ctx.id) Sdk::Clipboard::Current().SetText(_ctx.id->Value());
  });
}

void AccountScreenView::OnDestroyed() {
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar::UI
