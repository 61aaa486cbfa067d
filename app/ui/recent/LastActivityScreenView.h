// The last-activities screen's view: the history list, the push-notification switch above it
// and the close button. While notifications are on, the switch is hidden and the list grows
// into its place. Turning the switch on before the system prompt was ever shown asks the
// push-permission flow instead of changing the flag; that flow's answer sets the switch.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/ui/menu/Switch.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class LastActivityScreenView : public Framework::BaseComponent {
 public:
  static constexpr const char* PUSH_SOURCE = "last_activity";
  using PromptEvent = Framework::Rx::ReactiveEvent<std::string, std::function<void(bool)>>;

  struct Ctx {
    std::shared_ptr<::Rx::ReactiveProperty<bool>> notificationsDisabled;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> notificationsSystemPromptShown;
    std::shared_ptr<PromptEvent> promptUserForPushNotifications;
    std::shared_ptr<::Rx::ReactiveCommand<>> closeScreenCommand;
  };

  // Editor-set. The row template makes ActivityElementViews.
  Engine::ComponentHandle<Switch> notificationsSwitch;
  Engine::ComponentHandle<Engine::UI::RectTransform> activitiesScrollView;
  Framework::ViewTemplate activityElementViewTemplate;
  Engine::GameObjectHandle activityElementsRoot;
  Engine::ComponentHandle<Engine::UI::Button> closeScreenButton;

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void OnSwitchChanged(bool on);
  bool NotificationsDisabled() const;

  Ctx _ctx;
  bool _showingAnswer = false;
};

}  // namespace Vornek::Quintar::UI
