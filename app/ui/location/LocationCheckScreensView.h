// The container of the location message screens: their four templates (kept hidden; each
// screen is a new instance) and a rich-text label whose "support" link opens a mail to
// support.
#pragma once

#include <functional>

#include "app/ui/menu/RichTextHyperlinks.h"
#include "engine/GameObject.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class LocationCheckScreensView : public Framework::BaseComponent {
 public:
  struct Ctx {
    std::function<void()> openSupportMail;
  };

  static constexpr const char* SUPPORT_LINK_ID = "support";

  // Editor-set.
  Framework::ViewTemplate locationRequestScreenViewTemplate;
  Framework::ViewTemplate locationNotAllowScreenViewTemplate;
  Framework::ViewTemplate locationRejectedScreenViewTemplate;
  Framework::ViewTemplate locationNotAllowWithSettingsScreenViewTemplate;
  Engine::ComponentHandle<RichTextHyperlinks> hyperlinks;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
