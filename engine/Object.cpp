#include "engine/Object.h"

#include <vector>

#include "engine/VisualState.h"

namespace Engine {
namespace {

// Process-wide, so a handle kept past its runtime still resolves (to null).
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
  uint32_t nextFree = 0;  // 1-based index of the next free slot, 0 = none
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used: a zero id is null
  uint32_t firstFree = 0;
};

Table& TheTable() {
  static Table* table = new Table();  // outlives static teardown
  return *table;
}

detail::ObjectId Register(Object* object) {
  auto& t = TheTable();
  uint32_t index;
  if (t.firstFree != 0) {
    index = t.firstFree;
    t.firstFree = t.slots[index].nextFree;
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  auto& slot = t.slots[index];
  slot.object = object;
  slot.nextFree = 0;
  return {index, slot.generation};
}

void Unregister(detail::ObjectId id) {
  auto& t = TheTable();
  if (id.slot == 0 || id.slot >= t.slots.size()) return;
  auto& slot = t.slots[id.slot];
  if (slot.generation != id.generation) return;
  slot.object = nullptr;
  if (++slot.generation == 0) slot.generation = 1;  // 0 means "no object"
  slot.nextFree = t.firstFree;
  t.firstFree = id.slot;
}

}  // namespace

Object::Object() : id_(Register(this)) { VisualState::MarkChanged(); }

Object::~Object() { Unregister(id_); }

void Object::ReleaseId() {
  Unregister(id_);
  VisualState::MarkChanged();
}

Object* Object::Resolve(detail::ObjectId id) {
  auto& t = TheTable();
  if (id.generation == 0 || id.slot >= t.slots.size()) return nullptr;
  const auto& slot = t.slots[id.slot];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace Engine
