// A loaded scene: a named set of root objects. A Scene value is a light reference that
// becomes invalid when the scene is unloaded. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
namespace detail {
class World;
}

class Scene {
 public:
  Scene() = default;

  bool IsValid() const;  // loaded (or being built)
  std::string Name() const;
  uint64_t Id() const { return id_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  GameObject* FindGameObject(std::string_view name) const;  // any depth, inactive included

  // First component of type T in the scene, inactive objects included.
  template <class T>
  T* FindComponent() const;
  template <class T>
  std::vector<T*> FindComponents() const;

  friend bool operator==(const Scene&, const Scene&) = default;

 private:
  friend class detail::World;
  friend class GameObject;
  explicit Scene(uint64_t id) : id_(id) {}
  uint64_t id_ = 0;
};

}  // namespace Engine

#include "engine/GameObject.h"

namespace Engine {

template <class T>
T* Scene::FindComponent() const {
  for (GameObject* root : GetRootGameObjects())
    if (auto* t = root->FindComponent<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindComponents() const {
  std::vector<T*> out;
  for (GameObject* root : GetRootGameObjects()) {
    auto part = root->GetComponentsInChildren<T>(true);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

}  // namespace Engine
