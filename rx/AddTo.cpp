/*
 * Ends a subscription when its game object is destroyed, or earlier through the returned handle. A
 * link object joins the two: the owner's destroy listener keeps it alive, while it refers back to
 * the owner only through a handle. Dispose and the listener both take the inner subscription out
 * before disposing it, so whichever runs first wins.
 */
#include "rx/AddTo.h"

#include <memory>
#include <utility>

#include "engine/GameObject.h"

namespace Rx {

namespace {

class ObjectLink final : public IDisposable, public std::enable_shared_from_this<ObjectLink> {
 public:
  ObjectLink(DisposablePtr inner, Engine::GameObject& owner) : inner_(std::move(inner)), owner_(owner.Handle()) {}

  void Attach(Engine::GameObject& owner) {
    // The listener keeps the link alive: the caller may drop the returned handle.
    listener_ = owner.AddDestroyListener([self = shared_from_this()] { self->OwnerDestroyed(); });
  }

  void Dispose() override {
    auto pin = shared_from_this();  // removing the listener drops a reference to us
    // Emptied before any outside call, so a repeated or re-entrant Dispose finds null and returns.
    DisposablePtr inner = std::exchange(inner_, nullptr);
    if (!inner) return;
    if (Engine::GameObject* owner = owner_.Get(); owner && listener_ != 0)
      owner->RemoveDestroyListener(std::exchange(listener_, 0));
    inner->Dispose();
  }

 private:
  void OwnerDestroyed() {
    listener_ = 0;
    if (DisposablePtr inner = std::exchange(inner_, nullptr)) inner->Dispose();
  }

  DisposablePtr inner_;
  Engine::GameObjectHandle owner_;
  Engine::ListenerId listener_ = 0;
};

}  // namespace

DisposablePtr AddTo(DisposablePtr subscription, Engine::GameObject& owner) {
  if (!subscription) return subscription;
  auto link = std::make_shared<ObjectLink>(std::move(subscription), owner);
  // Separate from the constructor because shared_from_this needs a shared_ptr that already owns
  // the link.
  link->Attach(owner);
  return link;
}

DisposablePtr AddTo(DisposablePtr subscription, Engine::Component& owner) {
  return AddTo(std::move(subscription), owner.gameObject());
}

DisposablePtr AddTo(DisposablePtr subscription, CompositeDisposable& owner) {
  // Passes a copy, so bag and caller share the subscription; the bag ignores null.
  owner.Add(subscription);
  return subscription;
}

}  // namespace Rx
