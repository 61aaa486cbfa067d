/*
 * Keeps the object tree and the state derived from it. A parent owns its children, the World holds
 * each scene's roots, and every object caches whether it is active and destroyed in its hierarchy.
 * Changes of activity or parent end in RefreshHierarchyState, which carries those flags down the
 * tree. Creation, detaching and destruction go through the World, while lookups walk the tree
 * directly.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/detail/World.h"

namespace Engine {

using detail::CurrentWorld;
using detail::RequireWorld;

// ---- handles ----

GameObjectHandle::GameObjectHandle(const GameObject* object) {
  if (object) id_ = object->Id();
}

// The cast relies on the constructor, which takes ids from GameObjects only.
GameObject* GameObjectHandle::Get() const { return static_cast<GameObject*>(Object::Resolve(id_)); }

// ---- component ----

Component::~Component() = default;

// The owner is null until AttachComponent sets it, so a component counts as inactive in its own
// constructor.
bool Component::IsActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy(); }

bool Component::IsDestroyed() const {
  return destroyRequested_ || tornDown_ || (gameObject_ && gameObject_->IsDestroyed());
}

// ---- game object ----

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObjectHandle GameObject::Create(std::string name, GameObject* parent) {
  return RequireWorld("GameObject::Create").CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  VisualState::Set(activeSelf_, active);
  RefreshHierarchyState();
}

// Activating a child under an inactive parent changes its own flag but not the derived one, so the
// walk stops there.
void GameObject::RefreshHierarchyState() {
  if (state_ == State::Freeing) return;  // its memory is going: the flags say destroyed already
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  const bool destroyed = state_ != State::Alive || (parent_ && parent_->destroyedInHierarchy_);
  // The children's flags follow from these two: unchanged here, unchanged below.
  if (active == activeInHierarchy_ && destroyed == destroyedInHierarchy_) return;
  // Both flags are stored before the recursion, because the children read them from their parent.
  activeInHierarchy_ = active;
  destroyedInHierarchy_ = destroyed;
  for (auto& child : children_) child->RefreshHierarchyState();
}

GameObject* GameObject::Root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

// Returns the owning list itself, so reordering it reorders the tree. The object's own scene id is
// used only while it is a root.
std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
  if (parent_) return parent_->children_;
  return RequireWorld("GameObject").RootsOf(sceneId_);
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_) return;
  // A cycle would cut the subtree off from its root and make every walk up the parents endless.
  if (parent == this || (parent && parent->IsChildOf(*this))) {
    Log::Write(LogLevel::Error, "cannot parent \"" + name_ + "\" under itself or its own descendant");
    return;
  }
  // The comparison depends on the order of the State values: TearingDown and all later ones refuse
  // the move.
  if (state_ >= State::TearingDown || (parent && parent->state_ >= State::TearingDown)) {
    Log::Write(LogLevel::Warning, "cannot reparent \"" + name_ + "\" while it is being destroyed");
    return;
  }
  auto& world = RequireWorld("GameObject::SetParent");
  // Read before the object leaves its place, since a child finds its scene through its root.
  const uint64_t sceneId = GetScene().Id();
  auto owned = world.Detach(this);
  if (!owned) return;
  VisualState::MarkChanged();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    // As a root it needs a scene id of its own; the one it had as a child may be out of date.
    sceneId_ = sceneId;
    world.RootsOf(sceneId).push_back(std::move(owned));
  }
  // Runs once the new links are in place, as the flags depend on the new parent.
  RefreshHierarchyState();
}

GameObject* GameObject::GetChild(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

// A copy of the list, so the caller may reorder or reparent children while going through it. The
// pointers do not own the objects.
std::vector<GameObject*> GameObject::Children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

size_t GameObject::SiblingIndex() const {
  auto& siblings = Siblings();
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return i;
  // Also the answer when the object is not in the list, so 0 alone does not prove it is first.
  return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
  auto& siblings = Siblings();
  const size_t from = SiblingIndex();
  if (siblings.empty()) return;
  // An index past the end means the last place, which SetAsLastSibling uses by passing the list's
  // size.
  const size_t to = std::min(index, siblings.size() - 1);
  if (from != to) VisualState::MarkChanged();
  // Rotating keeps the others in order: in A B C D, moving 0 to 2 gives B C A D, and moving 3 to 1
  // gives A D B C.
  if (from < to)
    std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
  else if (to < from)
    std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(Siblings().size()); }

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

// Takes one name per step, so "Panel/Title" looks for "Title" among the children of "Panel".
// Inactive children are found too. The first child with a matching name is followed, without
// trying later ones of the same name.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* current = this;
  while (current && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (auto& child : current->children_)
      if (child->name_ == name) {
        next = child.get();
        break;
      }
    current = next;
  }
  // An empty path never leaves this object and gives null.
  return current == this ? nullptr : const_cast<GameObject*>(current);
}

bool GameObject::AttachComponent(std::unique_ptr<Component> component) {
  if (state_ == State::Freeing) {
    Log::Write(LogLevel::Error, "cannot add a component to \"" + name_ +
                                    "\", whose memory is being freed (engine work from a destructor)");
    return false;
  }
  Component* raw = component.get();
  // The owner is set and the component stored before OnCreated runs, so the hook can already use
  // its object.
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  auto& world = RequireWorld("GameObject::AddComponent");
  world.OnComponentAttached(raw);
  world.RunComponentHook("OnCreated", raw, [raw] { raw->OnCreated(); });
  return true;
}

Scene GameObject::GetScene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return Scene(o->sceneId_);
}

// Moves the whole tree, because a child is owned by its parent and cannot be kept without it.
void GameObject::DontDestroyOnLoad() {
  if (parent_)
    Log::Write(LogLevel::Warning, "DontDestroyOnLoad on \"" + name_ + "\", which is not a root: its root survives loads");
  RequireWorld("GameObject::DontDestroyOnLoad").MoveToSurvivors(Root());
}

ListenerId GameObject::AddDestroyListener(std::function<void()> listener) {
  return destroyListeners_.Add(std::move(listener));
}

void GameObject::RemoveDestroyListener(ListenerId id) { destroyListeners_.Remove(id); }

namespace {

// Depth first, an object before its children. Testing the object's own flag is enough: the walk
// starts at a root and never enters an inactive subtree.
GameObject* FindActive(GameObject* object, std::string_view name) {
  if (!object->ActiveSelf()) return nullptr;
  if (object->Name() == name) return object;
  for (size_t i = 0; i < object->ChildCount(); ++i)
    if (auto* found = FindActive(object->GetChild(i), name)) return found;
  return nullptr;
}

void CollectTagged(GameObject* object, std::string_view tag, std::vector<GameObject*>& out) {
  if (!object->ActiveSelf()) return;
  if (object->CompareTag(tag)) out.push_back(object);
  for (size_t i = 0; i < object->ChildCount(); ++i) CollectTagged(object->GetChild(i), tag, out);
}

}  // namespace

// The name is compared as a whole, so a '/' has no special meaning here, unlike in FindChild.
GameObject* GameObject::Find(std::string_view name) {
  auto* world = CurrentWorld();
  if (!world) return nullptr;
  for (auto& scene : world->Scenes())
    for (auto& root : scene->roots)
      if (auto* found = FindActive(root.get(), name)) return found;
  return nullptr;
}

// Inactive roots are included, unlike in the searches by name and tag.
std::vector<GameObject*> GameObject::RootObjects() {
  std::vector<GameObject*> out;
  if (auto* world = CurrentWorld())
    for (auto& scene : world->Scenes())
      for (auto& root : scene->roots) out.push_back(root.get());
  return out;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  if (auto* world = CurrentWorld())
    for (auto& scene : world->Scenes())
      for (auto& root : scene->roots) CollectTagged(root.get(), tag, out);
  return out;
}

// ---- destruction ----

void Destroy(GameObject* object) {
  // Only a request, carried out later by the World; without a world the call does nothing.
  if (auto* world = CurrentWorld()) world->RequestDestroy(object);
}
void Destroy(const GameObjectHandle& handle) { Destroy(handle.Get()); }
void Destroy(Component* component) {
  if (auto* world = CurrentWorld()) world->RequestDestroy(component);
}

void DestroyImmediate(GameObject* object) {
  // Asks the World to destroy the object now, so raw pointers to it must not be used afterwards.
  if (auto* world = CurrentWorld()) world->DestroyNow(object);
}
void DestroyImmediate(const GameObjectHandle& handle) { DestroyImmediate(handle.Get()); }
void DestroyImmediate(Component* component) {
  if (auto* world = CurrentWorld()) world->DestroyNow(component);
}

}  // namespace Engine
