// An engine object: a name, a tag, an active flag, a place in a hierarchy (parent,
// children in sibling order) and components. Create objects with GameObject::Create; the
// engine owns them (a parent owns its children, a scene its roots). Destroy() takes effect
// at the end of the frame, so a handler may destroy its own object and keep running.
//
// Engine work on a dying object belongs in its hooks (OnDestroyed, destroy listeners), which
// may still add children and components (they are torn down too). A destructor runs while
// the object's memory goes: adding a component to it or creating a child under it is refused
// with a logged error (AddComponent returns null, Create a null handle).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/VisualState.h"

namespace Engine {

class GameObject;
class Scene;

// Weak reference to a game object: Get() is null once the object's memory is gone.
class GameObjectHandle {
 public:
  GameObjectHandle() = default;
  GameObjectHandle(const GameObject* object);  // NOLINT: implicit like a pointer

  GameObject* Get() const;
  GameObject* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() { id_ = {}; }
  friend bool operator==(const GameObjectHandle&, const GameObjectHandle&) = default;

 private:
  detail::ObjectId id_;
};

class GameObject final : public Object {
 public:
  // A null parent makes a root of the scene being built, else of the active scene.
  static GameObjectHandle Create(std::string name = "GameObject", GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  GameObject* Parent() const { return parent_; }
  GameObject* Root();
  // Null makes it a root of its scene. Refused (logged) when it would make a cycle.
  void SetParent(GameObject* parent);
  size_t ChildCount() const { return children_.size(); }
  GameObject* GetChild(size_t index) const;
  std::vector<GameObject*> Children() const;
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);  // clamped to the last place
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const GameObject& ancestor) const;
  // Child by name, or a path of names below this object ("Panel/Button").
  GameObject* FindChild(std::string_view path) const;

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    return AttachComponent(std::move(component)) ? raw : nullptr;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    CollectComponents<T>(out, false, true);
    return out;
  }
  // This object, then its descendants depth-first in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    return FindInTree<T>(includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    if (includeInactive || ActiveInHierarchy()) CollectComponents<T>(out, true, includeInactive);
    return out;
  }
  // Like GetComponentInChildren, inactive objects included (finding wired views).
  template <class T>
  T* FindComponent() const {
    return FindInTree<T>(true);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  size_t ComponentCount() const { return components_.size(); }

  Scene GetScene() const;
  // Moves this object's root to the scene that survives scene loads.
  void DontDestroyOnLoad();

  // Called once when the object is really destroyed (end of frame), before its memory goes.
  ListenerId AddDestroyListener(std::function<void()> listener);
  void RemoveDestroyListener(ListenerId id);
  bool IsDestroyed() const { return destroyedInHierarchy_; }  // on this object or an ancestor

  GameObjectHandle Handle() const { return GameObjectHandle(this); }

  // First active object with this name in the loaded scenes (roots first, then depth-first).
  static GameObject* Find(std::string_view name);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // First component of type T in the loaded scenes, the objects that survive scene loads
  // included (roots in scene order, then depth-first); inactive ones only when asked.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* root : RootObjects()) {
      if (!includeInactive && !root->activeSelf_) continue;
      if (auto* t = root->FindInTree<T>(includeInactive)) return t;
    }
    return nullptr;
  }

 private:
  friend class detail::World;
  friend class Scene;
  // In this order: Freeing (hooks done, memory going) refuses everything TearingDown does and more.
  enum class State : unsigned char { Alive, DestroyRequested, TearingDown, Freeing };

  explicit GameObject(std::string name);
  // The roots of every loaded scene, survivors included; for the current call only.
  static std::vector<GameObject*> RootObjects();
  bool AttachComponent(std::unique_ptr<Component> component);  // false: refused, and destroyed
  std::vector<std::unique_ptr<GameObject>>& Siblings() const;
  // Recomputes the cached hierarchy flags from the parent's, down the subtree where they
  // change: call after the active flag, the state or the parent changed.
  void RefreshHierarchyState();

  template <class T>
  T* FindInTree(bool includeInactive) const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      if (auto* t = child->FindInTree<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void CollectComponents(std::vector<T*>& out, bool recurse, bool includeInactive) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
    if (!recurse) return;
    for (auto& child : children_)
      if (includeInactive || child->activeSelf_) child->CollectComponents<T>(out, true, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  // Kept current on every change, so the frame loop never walks the parents.
  bool activeInHierarchy_ = true;
  bool destroyedInHierarchy_ = false;  // state_ is not Alive here or in an ancestor
  State state_ = State::Alive;
  bool hooksRan_ = false;
  GameObject* parent_ = nullptr;
  uint64_t sceneId_ = 0;  // roots only; a child's scene is its root's
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  CallbackList<> destroyListeners_{"destroy listener"};
};

// Deferred to the end of the frame: hooks run then, children go with their parent,
// handles go null after it. A second call is a no-op.
void Destroy(GameObject* object);
void Destroy(const GameObjectHandle& handle);
void Destroy(Component* component);
template <class T>
void Destroy(const ComponentHandle<T>& handle) {
  Destroy(static_cast<Component*>(handle.Get()));
}

// Now, hooks included (teardown, tests). On an object or component whose own hook is on the
// stack (an Update destroying its own object, a child's OnDestroyed destroying its parent)
// it acts as Destroy, so that hook's memory stays until the end of the frame.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(const GameObjectHandle& handle);
void DestroyImmediate(Component* component);

}  // namespace Engine

#include "engine/Scene.h"
