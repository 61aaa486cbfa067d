// A behaviour attached to a GameObject. Override the hooks: OnCreated (at AddComponent),
// Start (before the first update), Update, FixedUpdate, LateUpdate, OnDestroyed (when the
// component or its object is really destroyed, at the end of the frame). Hold components
// across frames through ComponentHandle<T>, which resolves to null once it is freed.
// A destructor does no engine work on its own object (see GameObject.h): do it in OnDestroyed.
// The frame hooks (Start, Update, FixedUpdate, LateUpdate) are private: an override runs
// from the frame loop only, and a component whose class does not override one costs nothing
// for it after its first frame (the base hook takes it off that hook's list).
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/Object.h"
#include "engine/VisualState.h"

namespace Engine {

class GameObject;
namespace detail {
class World;
}

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { VisualState::Set(enabled_, enabled); }
  bool IsActiveAndEnabled() const;
  // Destroy requested (on the component or its object) or done.
  bool IsDestroyed() const;

 protected:
  Component() = default;

  virtual void OnCreated() {}
  virtual void OnDestroyed() {}

 private:
  friend class GameObject;
  friend class detail::World;
  // The frame loop's lists a component sits on, in attach order.
  enum HookList : unsigned char { kStartList, kFixedUpdateList, kUpdateList, kLateUpdateList, kHookListCount };
  static constexpr uint32_t kNoIndex = std::numeric_limits<uint32_t>::max();

  virtual void Start() {}
  virtual void Update() { hooksMissing_ |= 1u << kUpdateList; }
  virtual void FixedUpdate() { hooksMissing_ |= 1u << kFixedUpdateList; }
  virtual void LateUpdate() { hooksMissing_ |= 1u << kLateUpdateList; }

  // Not destroyed and active and enabled: the frame loop's check, without walking parents.
  bool Runs() const;

  GameObject* gameObject_ = nullptr;
  uint32_t listIndex_[kHookListCount] = {kNoIndex, kNoIndex, kNoIndex, kNoIndex};
  unsigned char hooksMissing_ = 0;  // bit per list: the base hook ran, the class has none
  bool listed_ = false;             // on the lists (else still waiting to be merged)
  bool enabled_ = true;
  bool started_ = false;
  bool destroyRequested_ = false;
  bool tornDown_ = false;
};

// Weak reference to a component: Get() is null once the component's memory is gone
// (destroyed at the end of a frame, or immediately).
// T may be incomplete where a handle is only declared or stored.
template <class T>
class ComponentHandle {
 public:
  ComponentHandle() = default;
  ComponentHandle(const T* component) {  // NOLINT: implicit like a pointer
    static_assert(std::is_base_of_v<Component, T>);
    if (component) id_ = static_cast<const Component*>(component)->Id();
  }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  ComponentHandle(const ComponentHandle<U>& other) : ComponentHandle(other.Get()) {}

  T* Get() const { return static_cast<T*>(static_cast<Component*>(Object::Resolve(id_))); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() { id_ = {}; }
  friend bool operator==(const ComponentHandle&, const ComponentHandle&) = default;

 private:
  detail::ObjectId id_;
};

}  // namespace Engine
