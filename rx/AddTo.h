#pragma once
// Ties a subscription to an owner's lifetime.
//
//   Rx::AddTo(property.Subscribe(...), gameObject);   // ends when the object is destroyed
//   Rx::AddTo(property.Subscribe(...), disposables);  // ends with the bag
//
// The game-object form returns a handle that also ends the subscription early and then
// removes the destroy listener; dropping that handle is fine (the object keeps it).

#include "rx/Disposable.h"

namespace Engine {
class GameObject;
class Component;
}  // namespace Engine

namespace Rx {

DisposablePtr AddTo(DisposablePtr subscription, Engine::GameObject& owner);
// The component's game object.
DisposablePtr AddTo(DisposablePtr subscription, Engine::Component& owner);
// Returns `subscription`; a disposed bag disposes it at once.
DisposablePtr AddTo(DisposablePtr subscription, CompositeDisposable& owner);

}  // namespace Rx
