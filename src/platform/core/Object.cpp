#include "platform/core/Object.h"

namespace gf {
namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
struct Table {
  std::vector<Slot> slots{1};  // slot 0 is never used so a zero handle is null
  std::vector<uint32_t> free;
  size_t live = 0;
};
Table& table() {
  static Table t;
  return t;
}
}  // namespace

Object::Object() {
  auto& t = table();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  t.slots[index].object = this;
  handle_ = {index, t.slots[index].generation};
  ++t.live;
}

Object::~Object() {
  auto& t = table();
  Slot& s = t.slots[handle_.index];
  s.object = nullptr;
  // Generation 0 is reserved for "null"; skip it on wrap-around.
  if (++s.generation == 0) s.generation = 1;
  t.free.push_back(handle_.index);
  --t.live;
}

Object* Object::resolve(Handle h) {
  if (!h) return nullptr;
  auto& t = table();
  if (h.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[h.index];
  return s.generation == h.generation ? s.object : nullptr;
}

size_t Object::liveCount() {
  return table().live;
}

}  // namespace gf
