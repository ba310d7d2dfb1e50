/*
 * Looks up what component classes have described about themselves, and converts between the
 * engine's Value and plain C++ members. Lookups by name walk from a type up through its bases, so
 * a derived declaration hides a base one of the same name. The registry holds getter functions
 * rather than finished descriptions: a class is described when its getter first runs, and that run
 * also registers its class-wide references. The conversions in detail report success as a bool and
 * leave the target alone on failure.
 */
#include "platform/core/Reflect.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace gf {

bool TypeInfo::isA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

const FieldInfo* TypeInfo::findField(const std::string& n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const OpInfo* TypeInfo::findOp(const std::string& n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& o : t->ops)
      if (o.name == n) return &o;
  return nullptr;
}

void TypeInfo::forEachField(const std::function<void(const FieldInfo&)>& fn) const {
  if (base) base->forEachField(fn);
  for (const auto& f : fields) fn(f);
}

namespace {
struct Registry {
  std::map<std::string, const TypeInfo& (*)()> lazy;
  std::map<std::string, std::function<Handle()>> statics;
};
// A function-local static, because registrations run from static initialisers in other object
// files and may come before this file's own globals exist.
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

const TypeInfo* TypeRegistry::find(const std::string& name) {
  auto& r = registry();
  auto it = r.lazy.find(name);
  // Calling the getter describes the class on its first lookup.
  if (it != r.lazy.end()) return &it->second();
  if (name == "Component") return &detail::componentTypeInfo();
  return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::all() {
  std::vector<const TypeInfo*> out;
  for (auto& [n, get] : registry().lazy) out.push_back(&get());
  return out;
}

void TypeRegistry::addLazy(const char* name, const TypeInfo& (*get)()) {
  auto [it, inserted] = registry().lazy.emplace(name, get);
  // The same getter arriving twice is normal, since a static initialiser and a generated register
  // function may both add it; a different getter is reported and the first one stays.
  if (!inserted && it->second != get) Log::errorf("component type {} is declared twice", name);
}

void TypeRegistry::addStaticRef(const std::string& name, std::function<Handle()> get) {
  registry().statics[name] = std::move(get);
}

std::function<Handle()> TypeRegistry::staticRef(const std::string& name) {
  auto& s = registry().statics;
  auto it = s.find(name);
  if (it != s.end()) return it->second;
  // Class-wide references register when their class is first described;
  // describing every class once makes all of them reachable by name.
  for (auto& [n, get] : registry().lazy) get();
  it = s.find(name);
  return it == s.end() ? std::function<Handle()>{} : it->second;
}

namespace detail {

Object* asGameObject(Object* o) {
  if (auto* g = dynamic_cast<GameObject*>(o)) return g;
  if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
  return nullptr;
}

Object* componentOn(Object* o, const TypeInfo& t) {
  // A component that already is a t answers for itself; otherwise its owner is searched, so a
  // sibling can stand in for the one wanted.
  if (auto* c = dynamic_cast<Component*>(o)) {
    if (c->type().isA(t)) return c;
    o = &c->gameObject();
  }
  if (auto* g = dynamic_cast<GameObject*>(o)) return g->getComponent(t);
  return nullptr;
}

// Rotation order of Euler angles: z, then x, then y (yaw outermost), so that
// "rotation.y" is the heading a designer expects.
glm::quat quatFromEuler(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 eulerFromQuat(const glm::quat& qIn) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // m = Ry * Rx * Rz; column-major m[col][row].
  const float sx = -m[2][1];
  float x, y, z;
  if (std::fabs(sx) < 0.99999f) {
    x = std::asin(std::clamp(sx, -1.f, 1.f));
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Pitch is within about a quarter degree of straight up or down. Yaw and roll then turn about
    // the same axis and cannot be told apart, so the whole turn is given to yaw and roll is zero.
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  auto wrap = [](float deg) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 by the addition. 359.9996 snaps to 360
    // and the last line brings it to 0.
    deg = std::fmod(deg, 360.f);
    if (deg < 0) deg += 360.f;
    // Snap float noise so printed angles stay readable.
    float r = std::round(deg);
    if (std::fabs(deg - r) < 1e-3f) deg = r;
    return deg >= 360.f ? deg - 360.f : deg;
  };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

bool setScalar(bool& dst, const Value& v) {
  auto b = asBool(v);
  if (b) dst = *b;
  return b.has_value();
}
bool setScalar(int& dst, const Value& v) {
  auto i = asInt(v);
  if (i) dst = *i;
  return i.has_value();
}
bool setScalar(float& dst, const Value& v) {
  auto f = asFloat(v);
  if (f) dst = *f;
  return f.has_value();
}
bool setScalar(std::string& dst, const Value& v) {
  auto s = asText(v);
  if (s) dst = *s;
  return s.has_value();
}
bool setScalar(glm::vec2& dst, const Value& v) {
  if (auto* p = std::get_if<glm::vec2>(&v)) {
    dst = *p;
    return true;
  }
  if (auto* p = std::get_if<glm::vec3>(&v)) {
    dst = {p->x, p->y};
    return true;
  }
  return false;
}
bool setScalar(glm::vec3& dst, const Value& v) {
  if (auto* p = std::get_if<glm::vec3>(&v)) {
    dst = *p;
    return true;
  }
  if (auto* p = std::get_if<glm::vec2>(&v)) {
    dst = {p->x, p->y, 0};
    return true;
  }
  return false;
}
bool setScalar(glm::quat& dst, const Value& v) {
  // Goes through the vec3 conversion, so a two-component value is taken as x and y degrees with z
  // at 0.
  glm::vec3 e;
  if (!setScalar(e, v)) return false;
  dst = quatFromEuler(e);
  return true;
}
bool setScalar(Color& dst, const Value& v) {
  if (auto* c = std::get_if<Color>(&v)) {
    dst = *c;
    return true;
  }
  return false;
}

}  // namespace detail
}  // namespace gf

namespace gf {
std::string objectPath(Handle h) {
  Object* o = Object::resolve(h);
  if (!o) return "none";
  // A component's handle gives the path of the object it sits on.
  if (auto* g = dynamic_cast<GameObject*>(detail::asGameObject(o))) return g->path();
  return "none";
}
}  // namespace gf
