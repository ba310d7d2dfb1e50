/*
 * Runs calls described by data. The target's reflected type is searched for the operation by name,
 * its arity decides whether an argument goes along, and a failure comes back as text. invokeAll
 * logs that text and carries on with the next call.
 */
#include "platform/ui/PersistentCall.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace gf {

bool PersistentCall::invoke(std::string& why) const {
  Component* c = target.get();
  if (!c) {
    why = "its target is missing";
    return false;
  }
  const OpInfo* op = c->type().findOp(method);
  if (!op) {
    why = c->type().name + " has no operation '" + method + "'";
    return false;
  }
  // Stays empty for an operation without parameters, even when the call carries an argument; the
  // arity is checked here, before the operation runs.
  std::vector<Value> args;
  if (op->arity == 1)
    args.push_back(objectArgument ? Value{RefValue{objectArgument.handle()}} : argument);
  else if (op->arity > 1) {
    why = c->type().name + "." + method + " takes " + std::to_string(op->arity) +
          " arguments; a call passes at most one";
    return false;
  }
  Value result;
  std::string error;
  if (!op->invoke(c, args, result, error)) {
    why = c->type().name + "." + method + ": " + error;
    return false;
  }
  return true;
}

void invokeAll(const std::vector<PersistentCall>& calls, const std::string& owner) {
  // A call may destroy the owner and its list; work on a copy.
  const std::vector<PersistentCall> copy = calls;
  for (const PersistentCall& call : copy) {
    std::string why;
    if (!call.invoke(why)) Log::errorf("{}: call '{}' skipped: {}", owner, call.method, why);
  }
}

}  // namespace gf
