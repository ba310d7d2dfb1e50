#pragma once

#include "platform/core/World.h"

#include <optional>
#include <string>

namespace gf {

// Reads and writes object state by name, the way scripts and bug reports name
// it: targets ("@EnemySpawner", "@Zombie[-1]", "UI/InGameUI:Text",
// "DDOL.Inst", "@Chasing>NavMeshAgent", or a plain object path) and field
// paths ("counter", "Zombie_Numbers[2]", "list.count", "Lvl_txt.text",
// "target.position.x").
class Inspector {
 public:
  explicit Inspector(World& world) : world_(world) {}
  World& world() const { return world_; }

  // A GameObject or a Component; nullptr with a reason when nothing matches.
  Object* resolveTarget(const std::string& target, std::string& error) const;
  std::optional<Value> get(Object* root, const std::string& path, std::string& error) const;
  bool set(Object* root, const std::string& path, const Value& value, std::string& error) const;
  // Calls an operation on the target component (or the first component of a
  // target object that has it).
  bool call(Object* target, const std::string& op, const std::vector<Value>& args, Value& result,
            std::string& error) const;
  // The label text shown on an object (the first component with a text field).
  std::optional<std::string> labelText(Object* target) const;

 private:
  struct Cursor {
    Object* object = nullptr;  // a GameObject or Component when ptr is null
    void* ptr = nullptr;
    const FieldType* type = nullptr;
    std::optional<Value> value;  // a computed value (property or component of a vector)

    static Cursor at(Object* o) {
      Cursor c;
      c.object = o;
      return c;
    }
    static Cursor of(Value v) {
      Cursor c;
      c.value = std::move(v);
      return c;
    }
  };
  bool step(Cursor& c, const std::string& name, std::string& error) const;
  bool index(Cursor& c, long i, std::string& error) const;
  bool walk(Object* root, const std::string& path, Cursor& out, std::string& last, bool stopBeforeLast,
            std::string& error) const;
  Value read(const Cursor& c) const;
  World& world_;
};

}  // namespace gf
