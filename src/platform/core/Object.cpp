#include "platform/core/Object.h"

namespace gf {
namespace {
using Slot = detail::ObjectSlot;
struct Table {
  std::vector<Slot> slots{1};  // slot 0 is never used so a zero handle is null
  std::vector<uint32_t> free;
  size_t live = 0;
  Table() { publish(); }
  // Nothing resolves into the table once it is gone at exit.
  ~Table() { detail::g_objectSlots = {}; }
  void publish() const { detail::g_objectSlots = {slots.data(), slots.size()}; }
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
    t.publish();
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

size_t Object::liveCount() {
  return table().live;
}

}  // namespace gf
