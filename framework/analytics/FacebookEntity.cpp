/*
 * Activates the app through the Facebook SDK, initialising it first if needed.
 */
#include "framework/analytics/FacebookEntity.h"

#include "sdk/facebook/Facebook.h"

namespace Vornek::Framework::Analytics {

std::shared_ptr<FacebookEntity> FacebookEntity::Create() { return std::make_shared<FacebookEntity>(); }

FacebookEntity::FacebookEntity() {
  auto& facebook = Sdk::Facebook::Current();
  if (facebook.IsInitialized()) {
    facebook.ActivateApp();
    return;
  }
  // Captures nothing, so it does not depend on this entity's lifetime; readiness is checked again
  // before activating.
  facebook.Init([] {
    auto& sdk = Sdk::Facebook::Current();
    if (sdk.IsInitialized()) sdk.ActivateApp();
  });
}

}  // namespace Vornek::Framework::Analytics
