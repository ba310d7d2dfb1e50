/*
 * Turns names from scripts into live objects and fields and reads, writes or calls them through
 * the type registry. resolveTarget finds the starting object; walk then moves a Cursor along the
 * dotted path, with step for a name and index for a bracketed number. get lets the walk finish and
 * reads where it ended, while set stops one part early, because a write needs the owner of the
 * field and not a copy of its value. step and read test a Cursor's value first, then its pointer,
 * then its object.
 */
#include "platform/script/Inspector.h"

#include <charconv>
#include <sstream>

namespace gf {
namespace {

GameObject* asObject(Object* o) {
  return dynamic_cast<GameObject*>(o);
}
Component* asComponent(Object* o) {
  return dynamic_cast<Component*>(o);
}

// "name[2][0]" -> "name", {2, 0}
bool splitIndices(const std::string& seg, std::string& name, std::vector<long>& idx) {
  size_t b = seg.find('[');
  name = seg.substr(0, b);
  while (b != std::string::npos) {
    size_t e = seg.find(']', b);
    if (e == std::string::npos) return false;
    long v = 0;
    auto s = seg.substr(b + 1, e - b - 1);
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text between the brackets must be one number, so "[]" and "[2x]" are refused. idx
    // may already hold earlier indices when this fails.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    idx.push_back(v);
    b = seg.find('[', e);
  }
  return true;
}

// Cuts a path at its dots, except dots inside brackets: "a.b[0].c" gives "a", "b[0]" and "c".
std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> out;
  std::string cur;
  int depth = 0;
  for (char ch : path) {
    if (ch == '[') ++depth;
    if (ch == ']') --depth;
    if (ch == '.' && depth == 0) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  // The last segment is added even when it is empty, so an empty path gives one empty segment and
  // not none; walk then takes no step and get returns the root itself.
  out.push_back(cur);
  return out;
}

std::optional<float> component(const Value& v, const std::string& name) {
  if (auto* p = std::get_if<glm::vec3>(&v)) {
    if (name == "x") return p->x;
    if (name == "y") return p->y;
    if (name == "z") return p->z;
  }
  if (auto* p = std::get_if<glm::vec2>(&v)) {
    if (name == "x") return p->x;
    if (name == "y") return p->y;
  }
  if (auto* c = std::get_if<Color>(&v)) {
    if (name == "r") return c->r;
    if (name == "g") return c->g;
    if (name == "b") return c->b;
    if (name == "a") return c->a;
  }
  return std::nullopt;
}

// The component of a type on the object (or on the object of a component).
Component* componentOf(Object* base, const std::string& typeName, std::string& error) {
  const TypeInfo* t = TypeRegistry::find(typeName);
  if (!t) {
    error = "unknown component type '" + typeName + "'";
    return nullptr;
  }
  GameObject* g = asObject(detail::asGameObject(base));
  Component* c = g ? g->getComponent(*t) : nullptr;
  if (!c) error = "no " + typeName + " on " + (g ? g->path() : std::string("none"));
  return c;
}

}  // namespace

Object* Inspector::resolveTarget(const std::string& targetIn, std::string& error) const {
  // TARGET>Type>Type... picks components left to right. Walked in a loop, so
  // a script line of any length cannot exhaust the stack.
  const size_t firstGt = targetIn.find('>');
  if (firstGt != std::string::npos) {
    // The part before the first '>' holds no other '>', so this call goes one level deep. For
    // "@Chasing>NavMeshAgent" it resolves "@Chasing", and the loop then starts at position 9 with
    // "NavMeshAgent".
    Object* current = resolveTarget(targetIn.substr(0, firstGt), error);
    size_t from = firstGt + 1;
    while (current) {
      const size_t next = targetIn.find('>', from);
      const std::string typeName = targetIn.substr(from, next == std::string::npos ? next : next - from);
      current = componentOf(current, typeName, error);
      if (next == std::string::npos) break;
      from = next + 1;
    }
    return current;
  }
  const std::string& target = targetIn;
  if (!target.empty() && target[0] == '@') {
    std::string name;
    std::vector<long> idx;
    if (!splitIndices(target.substr(1), name, idx) || idx.size() > 1) {
      error = "malformed target '" + target + "'";
      return nullptr;
    }
    const TypeInfo* t = TypeRegistry::find(name);
    if (!t) {
      error = "unknown component type '" + name + "'";
      return nullptr;
    }
    auto live = world_.liveComponents(*t);
    long k = idx.empty() ? 0 : idx[0];
    // A negative index counts from the end: with 3 live components, -1 becomes 2. With none live,
    // both 0 and -1 fail the range check below.
    if (k < 0) k += static_cast<long>(live.size());
    if (k < 0 || k >= static_cast<long>(live.size())) {
      error = "no live " + name + (idx.empty() ? "" : " at index " + std::to_string(idx[0]));
      return nullptr;
    }
    return live[static_cast<size_t>(k)];
  }
  // The last colon splits the target, so the path before it may hold colons of its own.
  const size_t colon = target.rfind(':');
  if (colon != std::string::npos) {
    const std::string path = target.substr(0, colon), typeName = target.substr(colon + 1);
    GameObject* g = world_.findAny(path);
    if (!g) {
      error = "no object at '" + path + "'";
      return nullptr;
    }
    const TypeInfo* t = TypeRegistry::find(typeName);
    if (!t) {
      error = "unknown component type '" + typeName + "'";
      return nullptr;
    }
    Component* c = g->getComponent(*t);
    if (!c) error = "no " + typeName + " on " + path;
    return c;
  }
  // Static names are tried before object paths, so a registered one wins over an object of the
  // same name. A static that resolves to nothing is an error and does not fall back to the path.
  if (auto ref = TypeRegistry::staticRef(target)) {
    Object* o = Object::resolve(ref());
    if (!o) error = target + " is empty";
    return o;
  }
  if (GameObject* g = world_.findAny(target)) return g;
  error = "unknown target '" + target + "'";
  return nullptr;
}

// On false the cursor may already have moved to a referenced object, so the walk must end there.
bool Inspector::step(Cursor& c, const std::string& name, std::string& error) const {
  if (c.value) {
    if (auto* r = std::get_if<RefValue>(&*c.value)) {
      Object* o = Object::resolve(r->handle);
      if (!o) {
        error = "'" + name + "' of a reference that is none";
        return false;
      }
      // A reference is followed without a segment of its own: the cursor moves to the object and
      // the same name is tried there. It now holds only an object, so this repeats once.
      c = Cursor::at(o);
      return step(c, name, error);
    }
    if (auto f = component(*c.value, name)) {
      c.value = Value{*f};
      return true;
    }
    error = "no field '" + name + "' on a value " + formatValue(*c.value);
    return false;
  }
  if (c.ptr) {
    switch (c.type->kind) {
      case Kind::Ref: {
        c = Cursor::of(c.type->get(c.ptr));
        return step(c, name, error);
      }
      case Kind::List:
        if (name == "count" || name == "Count" || name == "Length") {
          c.value = Value{static_cast<int>(c.type->size(c.ptr))};
          return true;
        }
        break;
      case Kind::Record:
        for (const auto& f : *c.type->fields())
          if (f.name == name) {
            // A field with a type has storage, so the cursor moves into it and deeper parts can be
            // reached by address. One without is only a result of its getter; ptr must then be
            // cleared, but after the getter has used it.
            if (f.type) {
              c.ptr = f.address(c.ptr);
              c.type = f.type;
            } else {
              c.value = f.getter(c.ptr);
              c.ptr = nullptr;
            }
            return true;
          }
        break;
      default:
        if (auto f = component(c.type->get(c.ptr), name)) {
          c = Cursor::of(Value{*f});
          return true;
        }
    }
    error = "no field '" + name + "'";
    return false;
  }
  // The names built in here come before component types, so a type registered under one of them
  // cannot be reached by this path. For names that give a value, object stays set, since value is
  // looked at first.
  if (GameObject* g = asObject(c.object)) {
    if (name == "name")
      c.value = Value{g->name};
    else if (name == "tag")
      c.value = Value{g->tag};
    else if (name == "active" || name == "activeSelf")
      c.value = Value{g->activeSelf()};
    else if (name == "activeInHierarchy")
      c.value = Value{g->activeInHierarchy()};
    else if (name == "position")
      c.value = Value{g->transform().position()};
    else if (name == "scale" || name == "localScale")
      c.value = Value{g->transform().localScale};
    else if (name == "rotation")
      c.value = Value{g->transform().eulerAngles()};
    else if (name == "transform")
      c.object = &g->transform();
    else if (name == "parent")
      c.value = Value{RefValue{g->parent() ? g->parent()->handle() : Handle{}}};
    else if (const TypeInfo* t = TypeRegistry::find(name)) {
      Component* comp = g->getComponent(*t);
      if (!comp) {
        error = "no " + name + " on " + g->path();
        return false;
      }
      c.object = comp;
    } else {
      error = "no field '" + name + "' on object " + g->path();
      return false;
    }
    return true;
  }
  if (Component* comp = asComponent(c.object)) {
    if (const FieldInfo* f = comp->type().findField(name)) {
      if (f->type) {
        c.ptr = f->address(comp);
        c.type = f->type;
        c.object = nullptr;
      } else {
        c.value = f->get(comp);
        c.object = nullptr;
      }
      return true;
    }
    if (name == "gameObject") {
      c.object = &comp->gameObject();
      return true;
    }
    // Object-level names also work on components (".name", ".active").
    Cursor oc = Cursor::at(&comp->gameObject());
    // The step runs on a second cursor, so a failed try leaves c as it was, and its message is
    // dropped for one naming the component type. "enabled" is kept out, so that a component
    // without such a field gives an error and not an answer from its object.
    std::string ignored;
    if (name != "enabled" && step(oc, name, ignored)) {
      c = oc;
      return true;
    }
    error = "no field '" + name + "' on " + comp->type().name;
    return false;
  }
  error = "no field '" + name + "'";
  return false;
}

bool Inspector::index(Cursor& c, long i, std::string& error) const {
  if (!c.ptr || c.type->kind != Kind::List) {
    error = "indexing something that is not a list";
    return false;
  }
  const long n = static_cast<long>(c.type->size(c.ptr));
  if (i < 0) i += n;
  if (i < 0 || i >= n) {
    error = "index " + std::to_string(i) + " out of range (count " + std::to_string(n) + ")";
    return false;
  }
  // The element's address must be taken before type changes, because the list's type is the one
  // that can find it. For "name[2][0]" the next call then works on the inner list.
  c.ptr = c.type->at(c.ptr, static_cast<size_t>(i));
  c.type = c.type->element();
  return true;
}

// Follows the path from root. With stopBeforeLast the cursor stays on the owner of the last part,
// and last names that part: "Zombie_Numbers[2]" steps to Zombie_Numbers and leaves "[2]", while
// "target.tag" steps to target and leaves "tag".
bool Inspector::walk(Object* root, const std::string& path, Cursor& out, std::string& last,
                     bool stopBeforeLast, std::string& error) const {
  out = Cursor::at(root);
  auto segs = splitPath(path);
  for (size_t s = 0; s < segs.size(); ++s) {
    std::string name;
    std::vector<long> idx;
    if (!splitIndices(segs[s], name, idx)) {
      error = "malformed field '" + segs[s] + "'";
      return false;
    }
    const bool isLast = s + 1 == segs.size();
    if (isLast && stopBeforeLast && idx.empty()) {
      last = name;
      return true;
    }
    if (!name.empty() && !step(out, name, error)) return false;
    for (size_t k = 0; k < idx.size(); ++k) {
      if (isLast && stopBeforeLast && k + 1 == idx.size()) {
        last = "[" + std::to_string(idx[k]) + "]";
        return true;
      }
      if (!index(out, idx[k], error)) return false;
    }
  }
  return true;
}

// A list reads as its count and an object as a reference to it; an empty cursor gives an empty
// Value.
Value Inspector::read(const Cursor& c) const {
  if (c.value) return *c.value;
  if (c.ptr) {
    if (c.type->kind == Kind::List) return Value{static_cast<int>(c.type->size(c.ptr))};
    return c.type->get(c.ptr);
  }
  if (c.object) return Value{RefValue{c.object->handle()}};
  return {};
}

std::optional<Value> Inspector::get(Object* root, const std::string& path, std::string& error) const {
  Cursor c;
  std::string last;
  if (!walk(root, path, c, last, false, error)) return std::nullopt;
  return read(c);
}

namespace {
// Scripts write vectors and colours as one text of numbers ("1 0 2").
std::optional<Value> reinterpret(const Value& v) {
  auto* s = std::get_if<std::string>(&v);
  if (!s) return std::nullopt;
  std::istringstream in(*s);
  std::vector<float> n;
  float f;
  while (in >> f) n.push_back(f);
  // The loop must have ended at the end of the text. In "1 0 x" the last word stops it earlier,
  // and the text is then no vector.
  if (!in.eof()) return std::nullopt;
  if (n.size() == 2) return Value{glm::vec2(n[0], n[1])};
  if (n.size() == 3) return Value{glm::vec3(n[0], n[1], n[2])};
  if (n.size() == 4) return Value{Color(n[0], n[1], n[2], n[3])};
  return std::nullopt;
}
}  // namespace

bool Inspector::set(Object* root, const std::string& path, const Value& valueIn, std::string& error) const {
  Cursor c;
  std::string last;
  if (!walk(root, path, c, last, true, error)) return false;
  Value value = valueIn;
  // A text naming an object sets a reference.
  auto trySet = [&](auto&& setter) {
    // The value is tried as it stands first, so a field that accepts the text "1 0 2" keeps it as
    // text. Only after a refusal is it tried as numbers, and last as the path of an object.
    if (setter(value)) return true;
    if (auto alt = reinterpret(value); alt && setter(*alt)) return true;
    if (auto* s = std::get_if<std::string>(&value))
      if (GameObject* g = world_.findAny(*s); g && setter(Value{RefValue{g->handle()}})) return true;
    return false;
  };
  // walk puts a leading '[' only on an index, since a name ends before its first '['. stol stops
  // at the ']', so "[-1]" gives -1.
  if (!last.empty() && last[0] == '[') {
    long i = std::stol(last.substr(1));
    if (!index(c, i, error)) return false;
    const FieldType* t = c.type;
    void* p = c.ptr;
    if (trySet([&](const Value& v) { return t->set(p, v); })) return true;
    error = "cannot set element to " + formatValue(value);
    return false;
  }
  if (c.ptr && c.type->kind == Kind::Record) {
    for (const auto& f : *c.type->fields())
      if (f.name == last) {
        void* owner = c.ptr;
        if (trySet([&](const Value& v) { return f.set(owner, v); })) return true;
        error = "cannot set '" + last + "' to " + formatValue(value);
        return false;
      }
    error = "no field '" + last + "'";
    return false;
  }
  if (c.ptr && c.type->kind == Kind::Ref) {
    // Turns the stored reference into a value, so the block below can follow it to the object that
    // owns the field.
    c = Cursor::of(c.type->get(c.ptr));
  }
  if (c.value) {
    if (auto* r = std::get_if<RefValue>(&*c.value)) {
      c = Cursor::at(Object::resolve(r->handle));
      if (!c.object) {
        error = "setting a field of a reference that is none";
        return false;
      }
    } else {
      // "position.x" on an object ends here: step left a copy of the vector in value, and a change
      // to it would not reach the transform.
      error = "cannot set a part of a computed value";
      return false;
    }
  }
  if (GameObject* g = asObject(c.object)) {
    if (last == "active") {
      auto b = asBool(value);
      if (!b) return error = "active takes true or false", false;
      g->setActive(*b);
      return true;
    }
    if (last == "name") {
      auto s = asText(value);
      if (!s) return error = "name takes a text", false;
      g->name = *s;
      return true;
    }
    if (last == "tag") {
      auto s = asText(value);
      if (!s) return error = "tag takes a text", false;
      g->tag = *s;
      return true;
    }
    if (last == "position" || last == "scale" || last == "rotation") {
      Value v = value;
      if (auto alt = reinterpret(value)) v = *alt;
      auto* p = std::get_if<glm::vec3>(&v);
      if (!p) return error = last + " takes three numbers", false;
      if (last == "position")
        g->transform().setPosition(*p);
      else if (last == "scale")
        g->transform().localScale = *p;
      else
        g->transform().setEulerAngles(*p);
      return true;
    }
    error = "no settable field '" + last + "' on object " + g->path();
    return false;
  }
  if (Component* comp = asComponent(c.object)) {
    const FieldInfo* f = comp->type().findField(last);
    // last is a plain name and the new root is the object, so this second call takes the branch
    // above and goes no deeper.
    if (!f) {
      // Object-level names on a component's object.
      return set(&comp->gameObject(), last, value, error);
    }
    if (trySet([&](const Value& v) { return f->set(comp, v); })) return true;
    error = "cannot set '" + last + "' to " + formatValue(value);
    return false;
  }
  error = "nothing to set";
  return false;
}

// Looks through the target's components in order. The first whose type has the operation decides
// the result, and a failure there is final. Components being destroyed are passed over.
bool Inspector::call(Object* target, const std::string& op, const std::vector<Value>& args, Value& result,
                     std::string& error) const {
  std::vector<Component*> candidates;
  if (Component* c = asComponent(target))
    candidates.push_back(c);
  else if (GameObject* g = asObject(target))
    for (auto& c : g->components()) candidates.push_back(c.get());
  for (Component* c : candidates) {
    if (c->isDestroying()) continue;
    if (const OpInfo* o = c->type().findOp(op)) return o->invoke(c, args, result, error);
  }
  error = "no operation '" + op + "'";
  return false;
}

// A component target is asked first, then its object's components in order, so a component without
// a label can be named to reach the label beside it.
std::optional<std::string> Inspector::labelText(Object* target) const {
  std::vector<Component*> candidates;
  if (Component* c = asComponent(target)) candidates.push_back(c);
  GameObject* g = asObject(detail::asGameObject(target));
  if (g)
    for (auto& c : g->components()) candidates.push_back(c.get());
  for (Component* c : candidates) {
    const FieldInfo* f = c->type().findField("text");
    if (!f) continue;
    Value v = f->get(c);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
  }
  return std::nullopt;
}

}  // namespace gf
