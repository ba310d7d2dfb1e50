#pragma once

#include "platform/core/Object.h"

#include <type_traits>

namespace gf {

class GameObject;

// A weak reference to a scene object or a component. It never dangles: once
// the target is destroyed, get() returns nullptr.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->handle() : Handle{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return static_cast<T*>(Object::resolve(handle_)); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  Handle handle() const { return handle_; }
  // Raw handle assignment for reflection and remapping; the caller vouches
  // for the target's type.
  static Ref fromHandle(Handle h) {
    Ref r;
    r.handle_ = h;
    return r;
  }
  void reset() { handle_ = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  Handle handle_;
};

using ObjRef = Ref<GameObject>;

}  // namespace gf
