/*
 * Registers one deep-link callback with the engine and writes each URL it brings to the property
 * in the context. SetCtx starts the listening and OnDestroyed ends it.
 */
#include "app/profile/deeplinks/DeepLinkActivatedListener.h"

#include "engine/Application.h"
#include "engine/GameObject.h"

namespace Vornek::Quintar {

void DeepLinkActivatedListener::SetCtx(Ctx ctx) {
  // Without this, a second SetCtx would leave the earlier callback registered and deliver each
  // link twice.
  StopListening();
  _ctx = std::move(ctx);
  // Through a handle: an activation that arrives while this object is being destroyed finds nothing.
  Engine::ComponentHandle<DeepLinkActivatedListener> self = this;
  _listener = Engine::Application::OnDeepLinkActivated([self](const std::string& url) {
    auto* listener = self.Get();
    if (!listener || listener->IsDestroyed() || !listener->_ctx.absoluteUrl) return;
    listener->_ctx.absoluteUrl->SetValue({url, Framework::AbsoluteUrlSourceType::STARTUP});
  });
  gameObject().DontDestroyOnLoad();
}

void DeepLinkActivatedListener::StopListening() {
  if (_listener) Engine::Application::RemoveOnDeepLinkActivated(_listener);
  // Zero means nothing is registered, so stopping again does nothing.
  _listener = 0;
}

void DeepLinkActivatedListener::OnDestroyed() {
  StopListening();
  _ctx = {};
  BaseComponent::OnDestroyed();
}

}  // namespace Vornek::Quintar
