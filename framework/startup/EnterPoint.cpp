/*
 * Fills Root::Ctx by position, so the argument order must match its fields.
 */
#include "framework/startup/EnterPoint.h"

#include "framework/startup/LoadingScreenView.h"

namespace Vornek::Framework {

void EnterPoint::Start() { Root::CreateRoot({mainSceneName, undestructableUiRoot, loadingScreen, handOver}); }

}  // namespace Vornek::Framework
