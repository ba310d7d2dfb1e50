#pragma once

#include "platform/core/Reflect.h"

#include <string>

namespace gf {

// A call made from scene data: operation `method` of the `target` component,
// with no argument, a value argument, or a scene object as argument
// (`objectArgument` wins when set). Operations are the reflected ones, so the
// scene names them exactly as the component declares them.
struct PersistentCall {
  Ref<Component> target;
  std::string method;
  Value argument;  // numbers, texts, flags
  ObjRef objectArgument;

  // Calls it; false with a reason (the target is gone, no such operation, the
  // argument does not convert).
  bool invoke(std::string& why) const;

  static void reflect(RecordBuilder<PersistentCall>& r) {
    r.field("target", &PersistentCall::target)
        .field("method", &PersistentCall::method)
        .field("objectArgument", &PersistentCall::objectArgument);
  }
};

// Invokes each call in order, logging an error naming each one that fails.
void invokeAll(const std::vector<PersistentCall>& calls, const std::string& owner);

}  // namespace gf
