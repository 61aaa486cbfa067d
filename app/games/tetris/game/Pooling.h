// Reused scene objects: a pool hands out a released object before it makes a new one from
// its template, and released objects are only deactivated, never destroyed during a game.
//
//   Tetris::Pooling::Pooling<TetriminoBlockView> blocks;
//   blocks.Initialize(blockTemplate, nullptr);
//   auto* block = blocks.Collect(&pieceView->gameObject(), Engine::Vector3{}, false);
//   blocks.Release(block);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/transform/Transform.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::Tetris::Pooling {

class IPooling {
 public:
  virtual ~IPooling() = default;
  virtual std::string objectName() const = 0;
  virtual bool isUsing() const = 0;
  virtual void setIsUsing(bool value) = 0;
  virtual void OnCollect() = 0;
  virtual void OnRelease() = 0;
};

// Ties the in-use flag to the object's active state. A subclass that overrides OnCollect or
// OnRelease has to call the base version, or the flag goes stale and Collect hands out a busy
// object or passes over a free one.
class PoolingObject : public Engine::Component, public IPooling {
 public:
  std::string objectName() const override { return ""; }
  bool isUsing() const override { return _isUsing; }
  // Changes the flag alone; the object is neither shown nor hidden.
  void setIsUsing(bool value) override { _isUsing = value; }
  void OnCollect() override {
    _isUsing = true;
    gameObject().SetActive(true);
  }
  void OnRelease() override {
    _isUsing = false;
    gameObject().SetActive(false);
  }

 private:
  bool _isUsing = false;
};

template <class T>
class Pooling {
 public:
  bool createMoreIfNeeded = true;

  void Initialize(Framework::ViewTemplate reference, Engine::GameObject* parent) {
    Initialize(0, std::move(reference), parent, {}, false);
  }
  void Initialize(int amount, Framework::ViewTemplate reference, Engine::GameObject* parent, Engine::Vector3 position,
                  bool startState) {
    // The parent, start position and template are set before the loop because CreateObject reads
    // them.
    mParent = Engine::GameObjectHandle(parent);
    mStartPos = position;
    referenceObject = std::move(reference);
    _objects.clear();
    for (int i = 0; i < amount; ++i) {
      auto* object = CreateObject(nullptr, std::nullopt);
      if (!object) continue;
      _objects.emplace_back(object);
      // With startState true the objects begin in use, so Collect passes over them until they are
      // released.
      if (startState) object->OnCollect();
      else object->OnRelease();
    }
  }

  // The first free object, or a new one when allowed; none when neither.
  T* Collect(Engine::GameObject* parent = nullptr, std::optional<Engine::Vector3> position = std::nullopt,
             bool worldPosition = false) {
    T* found = nullptr;
    // A linear search. A destroyed object's handle yields null and is skipped, but it stays in the
    // list.
    for (auto& handle : _objects)
      if (auto* object = handle.Get(); object && !object->isUsing()) {
        found = object;
        break;
      }
    if (!found && createMoreIfNeeded) {
      found = CreateObject(parent, position);
      if (found) _objects.emplace_back(found);
    }
    if (!found) return nullptr;
    Engine::GameObject* newParent = parent ? parent : mParent.Get();
    // Parent first, since a local position is relative to it.
    found->gameObject().SetParent(newParent);
    auto& transform = Engine::Transform::Of(found->gameObject());
    const Engine::Vector3 at = position.value_or(mStartPos);
    if (worldPosition) transform.SetPosition(at);
    else transform.SetLocalPosition(at);
    // Comes last, so a reused object becomes active only at its new place.
    found->OnCollect();
    return found;
  }

  void Release(T* object) {
    if (object) object->OnRelease();
  }
  void ReleaseAll() {
    // Objects that are already free get OnRelease again, so an override must bear repeated calls.
    for (auto& handle : _objects) Release(handle.Get());
  }

  std::vector<T*> GetAllWithState(bool inUse) const {
    std::vector<T*> out;
    for (auto& handle : _objects)
      if (auto* object = handle.Get(); object && object->isUsing() == inUse) out.push_back(object);
    return out;
  }

  // Counts handles, free and in use alike, including those whose object has since been destroyed.
  size_t Count() const { return _objects.size(); }

  // Makes an object but does not add it to the list; the caller does that, or it could not be
  // collected again. Returns null when the template yields no T.
  T* CreateObject(Engine::GameObject* parent, std::optional<Engine::Vector3> position) {
    Engine::GameObject* under = parent ? parent : mParent.Get();
    Engine::GameObjectHandle holder;
    if (!under) {
      // A root object: built under a scratch parent, then moved to the scene's top.
      holder = Engine::GameObject::Create("PoolRoot");
      under = holder.Get();
    }
    T* object = referenceObject.template Instantiate<T>(*under);
    if (holder) {
      // Moved out first, so that it does not go when the scratch parent is destroyed.
      if (object) object->gameObject().SetParent(nullptr);
      Engine::Destroy(holder.Get());
    }
    if (!object) return nullptr;
    auto& transform = Engine::Transform::Of(object->gameObject());
    transform.SetLocalPosition(position.value_or(mStartPos));
    // The size is read before the caller adds the object, so the first gets suffix 0 and the
    // second 1.
    object->gameObject().SetName(object->gameObject().Name() + std::to_string(_objects.size()));
    return object;
  }

 private:
  Engine::GameObjectHandle mParent;
  Engine::Vector3 mStartPos;
  Framework::ViewTemplate referenceObject;
  std::vector<Engine::ComponentHandle<T>> _objects;
};

}  // namespace Vornek::Quintar::Tetris::Pooling
