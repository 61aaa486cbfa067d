// Turns the platform's deep-link activations (a link that opened or reactivated the running
// app) into the root's `absoluteUrl`, as {url, STARTUP}. The root puts it on an engine object
// of its own, which the listener keeps over scene loads.
//
//   auto* listener = GameObject::Create("DeepLinkActivatedListener")->AddComponent<DeepLinkActivatedListener>();
//   listener->SetCtx({absoluteUrl});
#pragma once

#include <memory>
#include <string>

#include "engine/CallbackList.h"
#include "framework/core/BaseComponent.h"
#include "framework/startup/StartupSettings.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar {

class DeepLinkActivatedListener : public Framework::BaseComponent {
 public:
  static constexpr const char* OBJECT_NAME = "DeepLinkActivatedListener";

  struct Ctx {
    std::shared_ptr<::Rx::ReactiveProperty<Framework::AbsoluteUrlData>> absoluteUrl;
  };

  void SetCtx(Ctx ctx);

 protected:
  void OnDestroyed() override;

 private:
  void StopListening();

  Ctx _ctx;
  Engine::ListenerId _listener = 0;
};

}  // namespace Vornek::Quintar
