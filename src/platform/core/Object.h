#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gf {

// Handle into the process-wide object table. A handle stays valid for
// comparison forever; it resolves to nothing once its object is gone, which is
// what makes every cross-object reference in the game safe.
struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(const Handle&, const Handle&) = default;
};

class Object;

namespace detail {
struct ObjectSlot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
// The object table's slots as they stand, published so that resolving a
// handle (every weak reference's read) is a couple of loads, not a call.
struct ObjectSlots {
  const ObjectSlot* data = nullptr;
  size_t size = 0;
};
inline ObjectSlots g_objectSlots;
}  // namespace detail

// Base of everything a weak reference may point at (scene objects and
// components). Not copyable: identity matters.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle handle() const { return handle_; }
  // Resolves a handle; nullptr when the object has been destroyed.
  static Object* resolve(Handle h);
  // Number of live objects, for leak checks.
  static size_t liveCount();

 private:
  Handle handle_;
};

inline Object* Object::resolve(Handle h) {
  if (!h) return nullptr;
  const detail::ObjectSlots& t = detail::g_objectSlots;
  if (h.index >= t.size) return nullptr;
  const detail::ObjectSlot& s = t.data[h.index];
  return s.generation == h.generation ? s.object : nullptr;
}

}  // namespace gf
