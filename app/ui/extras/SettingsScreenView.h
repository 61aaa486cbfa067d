// The in-game settings panel: the sound and haptics toggles; it hides itself once the game starts.
#pragma once

#include "app/ui/extras/SettingsTogglesView.h"
#include "framework/core/ReactiveTrigger.h"

namespace Vornek::Quintar::UI {

class SettingsScreenView : public SettingsTogglesView {
 public:
  void SetCtx(SettingsTogglesView::Ctx ctx,
              std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> gameStartedTrigger);
};

// The application settings panel: the same toggles, always shown.
class ApplicationSettingsScreenView : public SettingsTogglesView {};

}  // namespace Vornek::Quintar::UI
