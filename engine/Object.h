// Base of engine objects (game objects and components). Every object owns a slot in a
// process-wide table (slot + generation, after Godot's ObjectID): a handle stores the
// pair and resolves to null once the object's memory is gone. Main thread only.
#pragma once

#include <cstdint>

namespace Engine {

namespace detail {
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0: no object
  friend bool operator==(const ObjectId&, const ObjectId&) = default;
};
class World;
}  // namespace detail

class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  detail::ObjectId Id() const { return id_; }
  // The live object behind an id, or null once it was freed (or the id is stale).
  static Object* Resolve(detail::ObjectId id);

 protected:
  Object();

 private:
  friend class detail::World;
  // Handles go null before any destructor runs (a destructor may still look them up).
  void ReleaseId();

  detail::ObjectId id_;
};

}  // namespace Engine
