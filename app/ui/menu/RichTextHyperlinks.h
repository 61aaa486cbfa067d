// Turns a click on a link of the rich-text label on the same object into a call of
// onLinkClick with the link's id; a click beside every link does nothing. The screen that
// owns the label sets onLinkClick.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace Vornek::Quintar::UI {

class RichTextHyperlinks : public Engine::Component {
 public:
  std::function<void(const std::string&)> onLinkClick;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  Engine::ComponentHandle<Engine::UI::Text> _label;
  Engine::ListenerId _listener = 0;
};

}  // namespace Vornek::Quintar::UI
