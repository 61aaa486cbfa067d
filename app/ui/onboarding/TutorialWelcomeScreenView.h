// A one-button welcome with the terms links, and a one-button tutorial view: each button
// works once (it disables itself) and calls the screen's close action.
#pragma once

#include <functional>

#include "app/ui/menu/RichTextHyperlinks.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"

namespace Vornek::Quintar::UI {

class TutorialWelcomeScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::function<void()> onClose;
  };

  // Editor-set.
  Engine::ComponentHandle<Engine::UI::Button> button;
  Engine::ComponentHandle<RichTextHyperlinks> termsHyperlinks;

  RichTextHyperlinks* TermsHyperlinks() const { return termsHyperlinks.Get(); }
  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

class TutorialScreenView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::function<void()> onClose;
  };

  Engine::ComponentHandle<Engine::UI::Button> button;  // editor-set

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
