/*
 * Makes a show/hide switch mask or unmask its password field.
 */
#include "app/ui/account/AccountViewParts.h"

namespace Vornek::Quintar::UI::AccountViewParts {

void BindVisibility(const Engine::ComponentHandle<Switch>& visibleSwitch,
                    const Engine::ComponentHandle<Engine::UI::InputField>& field) {
  auto* s = visibleSwitch.Get();
  if (!s) return;
  // The handle is looked up at each change, so a field gone by then is skipped.
  s->OnActiveChanged = [field](bool visible) {
    auto* f = field.Get();
    if (!f) return;
    using Type = Engine::UI::InputField::ContentType;
    f->SetContentType(visible ? Type::Standard : Type::Password);
  };
}

}  // namespace Vornek::Quintar::UI::AccountViewParts
