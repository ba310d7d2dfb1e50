#pragma once

#include <concepts>

namespace gf {

// A value that tells its owner when it is written. It is the glm type it
// holds (it derives from it), so reads, glm functions and operators work on
// it unchanged; assigning it whole or with a compound operator notifies the
// owner. Writing one component (`.y = 2`) goes unseen: assign the whole
// value instead. A copy of it is a plain value, tied to no owner. glm
// functions that also accept a bare scalar (glm::length, glm::abs) pick that
// overload for this type: pass `.value()` to them.
template <class T, class Owner>
class WatchedValue : public T {
 public:
  using Watched = T;

  WatchedValue(Owner* owner, const T& value) : T(value), owner_(owner) {}
  WatchedValue(const WatchedValue& other) : T(other), owner_(nullptr) {}
  WatchedValue& operator=(const WatchedValue& other) { return *this = static_cast<const T&>(other); }
  WatchedValue& operator=(const T& value) {
    static_cast<T&>(*this) = value;
    changed();
    return *this;
  }
  template <class U>
  WatchedValue& operator+=(const U& u) {
    static_cast<T&>(*this) += u;
    changed();
    return *this;
  }
  template <class U>
  WatchedValue& operator-=(const U& u) {
    static_cast<T&>(*this) -= u;
    changed();
    return *this;
  }
  template <class U>
  WatchedValue& operator*=(const U& u) {
    static_cast<T&>(*this) *= u;
    changed();
    return *this;
  }
  template <class U>
  WatchedValue& operator/=(const U& u) {
    static_cast<T&>(*this) /= u;
    changed();
    return *this;
  }

  const T& value() const { return *this; }

 private:
  void changed() {
    if (owner_) owner_->watchedValueChanged(this);
  }
  Owner* owner_;
};

}  // namespace gf
