#include "app/ui/menu/RichTextHyperlinks.h"

#include "engine/GameObject.h"

namespace Vornek::Quintar::UI {

void RichTextHyperlinks::OnCreated() {
  // The label finds the link under the pointer itself and reports its id.
  _label = gameObject().GetComponent<Engine::UI::Text>();
  if (auto* label = _label.Get()) {
    Engine::ComponentHandle<RichTextHyperlinks> self = this;
    _listener = label->OnLinkClicked().Add([self](const std::string& id) {
      auto* view = self.Get();
      if (!view) return;
      if (auto call = view->onLinkClick) call(id);
    });
  }
}

void RichTextHyperlinks::OnDestroyed() {
  if (auto* label = _label.Get()) label->OnLinkClicked().Remove(_listener);
  onLinkClick = nullptr;
}

}  // namespace Vornek::Quintar::UI
