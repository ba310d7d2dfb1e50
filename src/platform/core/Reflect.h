/*
 * Describes C++ types at run time, so that code holding a bare pointer and a name can read, write,
 * copy and remap members and call methods. typeOf picks one FieldType per C++ type and keeps it
 * for the process. GF_COMPONENT gives a class its staticType(), whose first call runs buildType,
 * where the class's own reflect fills a TypeInfo through a ClassBuilder. A write then goes from
 * FieldInfo::set through the address function to FieldType::set, which converts the Value or
 * refuses it. Operation arguments are converted by the same FieldTypes before the method is
 * called.
 */
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Value.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace gf {

class Component;
class GameObject;
struct TypeInfo;

// Maps handles of a template tree to the handles of its copy.
struct RefRemap {
  std::unordered_map<uint64_t, Handle> map;
  // The index takes the high half and the generation the low, so index 1, generation 2 gives
  // 4294967298. Two handles to the same slot with different generations therefore stay different
  // keys.
  static uint64_t key(Handle h) { return (uint64_t(h.index) << 32) | h.generation; }
  void add(Handle from, Handle to) { map[key(from)] = to; }
  Handle operator()(Handle h) const {
    auto it = map.find(key(h));
    // A handle that was never added comes back unchanged, so a reference leading out of the copied
    // tree keeps its original target.
    return it == map.end() ? h : it->second;
  }
};

enum class Kind { Bool, Int, Float, String, Vec2, Vec3, Quat, Color, Enum, Ref, Asset, List, Record, Opaque };

struct FieldInfo;

// Describes how to read, write, copy and walk a value of one C++ type.
class FieldType {
 public:
  explicit FieldType(Kind k) : kind(k) {}
  virtual ~FieldType() = default;
  Kind kind;

  // Lists, records and opaque values keep these two defaults: they read as an empty Value and
  // refuse a write. Lists and records are reached piece by piece instead, through at() and
  // fields().
  virtual Value get(const void* p) const { return {}; }
  virtual bool set(void* p, const Value& v) const { return false; }
  // Both pointers must be to live objects of the described type, because the overrides assign and
  // do not construct. It follows that a reflected member's type must be copy-assignable.
  virtual void copy(void* dst, const void* src) const = 0;
  // References swap their handle here; lists and records pass the call on, so that references
  // nested inside them are reached too.
  virtual void remap(void* p, const RefRemap& m) const {}
  // Lists.
  virtual size_t size(const void* p) const { return 0; }
  virtual void* at(void* p, size_t i) const { return nullptr; }
  virtual const FieldType* element() const { return nullptr; }
  virtual void resize(void* p, size_t n) const {}
  // Records.
  virtual const std::vector<FieldInfo>* fields() const { return nullptr; }
  // Enumerations: the names data files may use.
  virtual const EnumNames* names() const { return nullptr; }
  // References: what they may point at. Null with refersToObject() true is a
  // scene object reference; otherwise the component type.
  virtual const TypeInfo* refComponent() const { return nullptr; }
  virtual bool refersToObject() const { return false; }
  // Assets: the one a data file names ("zombie.strike"), or describes in
  // place ({"box": [1, 1, 1]}). Null with a reason when there is none.
  virtual std::shared_ptr<Asset> assetNamed(const std::string& name, std::string& error) const {
    error = "this field holds no asset";
    return nullptr;
  }
  virtual std::shared_ptr<Asset> assetFromData(const nlohmann::ordered_json& data, std::string& error) const {
    error = "this field holds no asset";
    return nullptr;
  }
  // Whether assetNamed would find it, without building it.
  virtual bool assetExists(const std::string& name, std::string& error) const {
    return assetNamed(name, error) != nullptr;
  }
};

// A named member. Plain fields have a type and an address function; computed
// properties have a getter and an optional setter instead (and are not copied
// by instantiate).
struct FieldInfo {
  std::string name;
  const FieldType* type = nullptr;
  // What owner must point to depends on who built the entry. For a component's field it is the
  // Component base pointer turned into void*, for a record's field the record itself. Passing a
  // pointer to the derived component class is wrong wherever its address differs from that of its
  // Component base.
  std::function<void*(void* owner)> address;
  std::function<Value(void* owner)> getter;
  std::function<bool(void* owner, const Value&)> setter;

  Value get(void* owner) const { return type ? type->get(address(owner)) : getter(owner); }
  // False covers both a value that does not convert and a property without a setter; the two
  // cannot be told apart from the result.
  bool set(void* owner, const Value& v) const {
    if (type) return type->set(address(owner), v);
    return setter ? setter(owner, v) : false;
  }
};

struct OpInfo {
  std::string name;
  size_t arity = 0;
  // Returns false (with a reason) when the arguments do not convert.
  std::function<bool(Component*, const std::vector<Value>&, Value& result, std::string& error)> invoke;
};

struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  std::vector<FieldInfo> fields;  // own fields; base fields live in base
  std::vector<OpInfo> ops;
  // Left empty for abstract classes, so test it before calling.
  std::function<Component*()> create;
  // Lower runs first among components starting in the same frame.
  int executionOrder = 0;

  bool isA(const TypeInfo& other) const;
  const FieldInfo* findField(const std::string& n) const;
  const OpInfo* findOp(const std::string& n) const;
  // Base fields first.
  void forEachField(const std::function<void(const FieldInfo&)>& fn) const;
};

// Every component type by name, and the class-wide references the game
// exposes ("DDOL.Inst").
class TypeRegistry {
 public:
  static const TypeInfo* find(const std::string& name);
  static std::vector<const TypeInfo*> all();
  static void addLazy(const char* name, const TypeInfo& (*get)());
  static void addStaticRef(const std::string& name, std::function<Handle()> get);
  static std::function<Handle()> staticRef(const std::string& name);
};

namespace detail {
// Non-template helpers so reference conversion needs no complete GameObject.
Object* asGameObject(Object* o);
Object* componentOn(Object* o, const TypeInfo& t);
const TypeInfo& componentTypeInfo();
}  // namespace detail

template <class T>
const FieldType* typeOf();

namespace detail {

template <class T, Kind K>
class ScalarType : public FieldType {
 public:
  ScalarType() : FieldType(K) {}
  Value get(const void* p) const override {
    // A rotation travels in a Value as Euler angles in degrees, and set() turns them back. Reading
    // gives angles from 0 up to 360, so a yaw written as -90 reads back as 270.
    if constexpr (std::is_same_v<T, glm::quat>) {
      return Value{quatToEuler(*static_cast<const T*>(p))};
    } else {
      return Value{*static_cast<const T*>(p)};
    }
  }
  bool set(void* p, const Value& v) const override;
  void copy(void* dst, const void* src) const override {
    *static_cast<T*>(dst) = *static_cast<const T*>(src);
  }
  static glm::vec3 quatToEuler(const glm::quat& q);
};

glm::vec3 eulerFromQuat(const glm::quat& q);
glm::quat quatFromEuler(const glm::vec3& degrees);
bool setScalar(bool& dst, const Value& v);
bool setScalar(int& dst, const Value& v);
bool setScalar(float& dst, const Value& v);
bool setScalar(std::string& dst, const Value& v);
bool setScalar(glm::vec2& dst, const Value& v);
bool setScalar(glm::vec3& dst, const Value& v);
bool setScalar(glm::quat& dst, const Value& v);
bool setScalar(Color& dst, const Value& v);

// Defined below the setScalar overloads on purpose: for types such as bool or int, the overloads
// are found only if they are declared before the template's body.
template <class T, Kind K>
bool ScalarType<T, K>::set(void* p, const Value& v) const {
  return setScalar(*static_cast<T*>(p), v);
}
template <class T, Kind K>
glm::vec3 ScalarType<T, K>::quatToEuler(const glm::quat& q) {
  return eulerFromQuat(q);
}

template <class E>
class EnumType : public FieldType {
 public:
  EnumType() : FieldType(Kind::Enum) {}
  Value get(const void* p) const override {
    // The null pointer is never followed. It only selects, by its type, the enumNames overload
    // that GF_ENUM_NAMES declared for E.
    return Value{
        EnumValue{static_cast<int>(*static_cast<const E*>(p)), &enumNames(static_cast<E*>(nullptr))}};
  }
  bool set(void* p, const Value& v) const override {
    const EnumNames& names = enumNames(static_cast<E*>(nullptr));
    if (auto* e = std::get_if<EnumValue>(&v)) {
      *static_cast<E*>(p) = static_cast<E>(e->value);
      return true;
    }
    // Text has to match a declared name, and an unknown one is refused here rather than tried as a
    // number below. With the names {"BIO", 0} and {"MECH", 1}, "MECH" stores 1 and "MECHA" leaves
    // the member as it was.
    if (auto* s = std::get_if<std::string>(&v)) {
      if (auto n = names.valueOf(*s)) {
        *static_cast<E*>(p) = static_cast<E>(*n);
        return true;
      }
      return false;
    }
    if (auto i = asInt(v)) {
      *static_cast<E*>(p) = static_cast<E>(*i);
      return true;
    }
    return false;
  }
  void copy(void* dst, const void* src) const override {
    *static_cast<E*>(dst) = *static_cast<const E*>(src);
  }
  const EnumNames* names() const override { return &enumNames(static_cast<E*>(nullptr)); }
};

template <class T>
const TypeInfo& refTargetType() {
  // Component takes its description from a free function, so the branch must be decided at compile
  // time; for other classes the one GF_COMPONENT generates is used.
  if constexpr (std::is_same_v<T, Component>)
    return componentTypeInfo();
  else
    return T::staticType();
}

template <class T>
class RefType : public FieldType {
 public:
  RefType() : FieldType(Kind::Ref) {}
  Value get(const void* p) const override { return Value{RefValue{static_cast<const Ref<T>*>(p)->handle()}}; }
  // Converts between objects and components as needed: a component given to an object reference
  // yields its owner, and an object given to a component reference yields the matching component
  // on it. An empty value clears the reference. A live target without the wanted component is
  // refused and the old reference stays.
  bool set(void* p, const Value& v) const override {
    auto& dst = *static_cast<Ref<T>*>(p);
    if (std::holds_alternative<std::monostate>(v)) {
      dst.reset();
      return true;
    }
    auto* r = std::get_if<RefValue>(&v);
    if (!r) return false;
    Object* o = Object::resolve(r->handle);
    // A handle whose target is already gone counts as a successful write of nothing, not as a type
    // error.
    if (!o) {
      dst.reset();
      return true;
    }
    Object* target;
    if constexpr (std::is_same_v<T, GameObject>)
      target = asGameObject(o);
    else
      target = componentOn(o, refTargetType<T>());
    if (!target) return false;
    // The lookup above has established the target's type, which is what fromHandle asks its caller
    // to vouch for.
    dst = Ref<T>::fromHandle(target->handle());
    return true;
  }
  void copy(void* dst, const void* src) const override {
    *static_cast<Ref<T>*>(dst) = *static_cast<const Ref<T>*>(src);
  }
  // Works on the bare handles without resolving them or checking types, so the map must pair each
  // handle with one of the same type.
  void remap(void* p, const RefRemap& m) const override {
    auto& r = *static_cast<Ref<T>*>(p);
    r = Ref<T>::fromHandle(m(r.handle()));
  }
  bool refersToObject() const override { return std::is_same_v<T, GameObject>; }
  const TypeInfo* refComponent() const override {
    if constexpr (std::is_same_v<T, GameObject>)
      return nullptr;
    else
      return &refTargetType<T>();
  }
};

template <class A>
class AssetType : public FieldType {
 public:
  AssetType() : FieldType(Kind::Asset) {}
  Value get(const void* p) const override {
    return Value{AssetValue{std::static_pointer_cast<Asset>(*static_cast<const std::shared_ptr<A>*>(p))}};
  }
  bool set(void* p, const Value& v) const override {
    auto& dst = *static_cast<std::shared_ptr<A>*>(p);
    if (std::holds_alternative<std::monostate>(v)) {
      dst.reset();
      return true;
    }
    auto* a = std::get_if<AssetValue>(&v);
    if (!a) return false;
    auto cast = std::dynamic_pointer_cast<A>(a->asset);
    // The cast gives null both for an empty asset and for one of another class. Testing the
    // original tells them apart: the empty one clears the member, the wrong class is refused.
    if (a->asset && !cast) return false;
    dst = cast;
    return true;
  }
  void copy(void* dst, const void* src) const override {
    *static_cast<std::shared_ptr<A>*>(dst) = *static_cast<const std::shared_ptr<A>*>(src);
  }
  // An asset class opts in to data files with static functions of these
  // shapes: byName(name, error) and fromData(json, error).
  std::shared_ptr<Asset> assetNamed(const std::string& name, std::string& error) const override {
    if constexpr (requires { A::byName(name, error); }) {
      return A::byName(name, error);
    } else {
      error = "assets of this kind cannot be named in data";
      return nullptr;
    }
  }
  std::shared_ptr<Asset> assetFromData(const nlohmann::ordered_json& data,
                                       std::string& error) const override {
    if constexpr (requires { A::fromData(data, error); }) {
      return A::fromData(data, error);
    } else {
      error = "assets of this kind cannot be described in data";
      return nullptr;
    }
  }
  // Kinds that are costly to build (synthesised sounds) say cheaply whether
  // a name exists with a static exists(name, error).
  bool assetExists(const std::string& name, std::string& error) const override {
    if constexpr (requires { A::exists(name, error); })
      return A::exists(name, error);
    else
      return assetNamed(name, error) != nullptr;
  }
};

// Elements are handed out by address, which std::vector<bool> cannot do, so a reflected member of
// that type does not compile.
template <class T>
class ListType : public FieldType {
 public:
  ListType() : FieldType(Kind::List) {}
  void copy(void* dst, const void* src) const override {
    *static_cast<std::vector<T>*>(dst) = *static_cast<const std::vector<T>*>(src);
  }
  void remap(void* p, const RefRemap& m) const override {
    auto& v = *static_cast<std::vector<T>*>(p);
    // The element type is looked up at each use, not in the constructor. A record may hold a list
    // of its own type, and asking for that record's type while it is still being described would
    // re-enter the initialiser of the static in typeOf.
    const FieldType* e = typeOf<T>();
    for (auto& x : v) e->remap(&x, m);
  }
  size_t size(const void* p) const override { return static_cast<const std::vector<T>*>(p)->size(); }
  // The pointer lasts only until the vector reallocates, so fetch it again after a resize. An
  // index past the end gives null.
  void* at(void* p, size_t i) const override {
    auto& v = *static_cast<std::vector<T>*>(p);
    return i < v.size() ? static_cast<void*>(&v[i]) : nullptr;
  }
  const FieldType* element() const override { return typeOf<T>(); }
  void resize(void* p, size_t n) const override { static_cast<std::vector<T>*>(p)->resize(n); }
};

template <class R>
class RecordType : public FieldType {
 public:
  RecordType();
  // Assigns the whole struct, so members that reflect does not list are copied as well.
  void copy(void* dst, const void* src) const override {
    *static_cast<R*>(dst) = *static_cast<const R*>(src);
  }
  void remap(void* p, const RefRemap& m) const override {
    for (const auto& f : fields_)
      if (f.type) f.type->remap(f.address(p), m);
  }
  const std::vector<FieldInfo>* fields() const override { return &fields_; }
  std::vector<FieldInfo> fields_;
};

// A value whose writes its owner hears of (WatchedValue): reflected as the
// value it holds, every write going through its own assignment.
template <class T>
concept IsWatched = requires {
  typename T::Watched;
};

template <class W>
class WatchedType : public FieldType {
 public:
  using V = typename W::Watched;
  WatchedType() : FieldType(typeOf<V>()->kind) {}
  Value get(const void* p) const override {
    // The cast goes through W first because V is a base of W, and the compiler can then adjust the
    // address if the base does not sit at its start.
    return typeOf<V>()->get(static_cast<const V*>(static_cast<const W*>(p)));
  }
  bool set(void* p, const Value& v) const override {
    // The conversion works on a plain copy, since writing through a V pointer into the member
    // would bypass W's assignment. A refused value never reaches the member, and an accepted one
    // is assigned once.
    V value = *static_cast<W*>(p);
    if (!typeOf<V>()->set(&value, v)) return false;
    *static_cast<W*>(p) = value;
    return true;
  }
  // The source is narrowed to V so that the assignment chosen is the one from a plain value, the
  // same as in set().
  void copy(void* dst, const void* src) const override {
    *static_cast<W*>(dst) = static_cast<const V&>(*static_cast<const W*>(src));
  }
};

// Anything that is none of the above: copied on instantiate, not reflected.
template <class T>
class OpaqueType : public FieldType {
 public:
  OpaqueType() : FieldType(Kind::Opaque) {}
  void copy(void* dst, const void* src) const override {
    *static_cast<T*>(dst) = *static_cast<const T*>(src);
  }
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
  using Elem = T;
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {
  using Elem = T;
};

// Evaluated lazily, unlike `IsShared<T>::value && is_base_of<.., Elem>`,
// which would name Elem for non-pointer types.
template <class T>
struct IsAssetPtr : std::false_type {};
// A shared_ptr to a class not derived from Asset gives false and ends up opaque: copied, but not
// readable or writable by name. T must be a complete class here for the base test to compile.
template <class T>
struct IsAssetPtr<std::shared_ptr<T>> : std::is_base_of<Asset, T> {};

// An enumeration without GF_ENUM_NAMES fails this and is treated as opaque. The names must be
// declared before typeOf is first used on the enumeration, as the answer must not change later in
// the program.
template <class T>
concept HasEnumNames = std::is_enum_v<T> && requires {
  enumNames(static_cast<T*>(nullptr));
};

}  // namespace detail

template <class R>
class RecordBuilder {
 public:
  explicit RecordBuilder(std::vector<FieldInfo>& out) : out_(out) {}
  template <class F>
  RecordBuilder& field(const char* name, F R::*member) {
    // The owner is the record itself, so one cast is enough here, unlike the two steps a
    // component's field needs.
    out_.push_back(FieldInfo{
        name, typeOf<F>(), [member](void* o) -> void* { return &(static_cast<R*>(o)->*member); }, {}, {}});
    return *this;
  }

 private:
  std::vector<FieldInfo>& out_;
};

template <class T>
const FieldType* typeOf() {
  using namespace detail;
  // The first matching branch wins and its object is never freed, so the pointers stored in
  // FieldInfo stay valid until the process ends. For std::vector<Ref<GameObject>> the vector
  // branch gives a ListType, whose element() asks typeOf again and gets a RefType<GameObject>.
  static const FieldType* type = []() -> const FieldType* {
    if constexpr (std::is_same_v<T, bool>)
      return new ScalarType<T, Kind::Bool>();
    else if constexpr (std::is_same_v<T, int>)
      return new ScalarType<T, Kind::Int>();
    else if constexpr (std::is_same_v<T, float>)
      return new ScalarType<T, Kind::Float>();
    else if constexpr (std::is_same_v<T, std::string>)
      return new ScalarType<T, Kind::String>();
    else if constexpr (std::is_same_v<T, glm::vec2>)
      return new ScalarType<T, Kind::Vec2>();
    else if constexpr (std::is_same_v<T, glm::vec3>)
      return new ScalarType<T, Kind::Vec3>();
    else if constexpr (std::is_same_v<T, glm::quat>)
      return new ScalarType<T, Kind::Quat>();
    else if constexpr (std::is_same_v<T, Color>)
      return new ScalarType<T, Kind::Color>();
    else if constexpr (IsWatched<T>)
      return new WatchedType<T>();
    else if constexpr (HasEnumNames<T>)
      return new EnumType<T>();
    else if constexpr (IsRef<T>::value)
      return new RefType<typename IsRef<T>::Target>();
    else if constexpr (IsAssetPtr<T>::value)
      return new AssetType<typename IsShared<T>::Elem>();
    else if constexpr (IsVector<T>::value)
      return new ListType<typename IsVector<T>::Elem>();
    else if constexpr (requires(RecordBuilder<T> & b) { T::reflect(b); })
      return new RecordType<T>();
    else
      return new OpaqueType<T>();
  }();
  return type;
}

// Placed after typeOf and RecordBuilder because running reflect needs both. It fills fields_ once,
// when typeOf<R>() is first called.
template <class R>
detail::RecordType<R>::RecordType() : FieldType(Kind::Record) {
  RecordBuilder<R> b(fields_);
  R::reflect(b);
}

namespace detail {
template <class A>
bool convertArg(const Value& v, A& out) {
  using D = std::decay_t<A>;
  // A parameter declared as Value takes the argument as it is, with no conversion that could fail.
  if constexpr (std::is_same_v<D, Value>) {
    out = v;
    return true;
  } else {
    // Conversion goes into a temporary, so a refused argument leaves out untouched. D must be
    // default-constructible.
    D tmp{};
    if (!typeOf<D>()->set(&tmp, v)) return false;
    out = std::move(tmp);
    return true;
  }
}

template <class R>
Value toValue(R&& r) {
  using D = std::decay_t<R>;
  if constexpr (std::is_same_v<D, Value>)
    return r;
  else {
    // get() needs the address of a plain D, while the method may have returned a temporary or a
    // reference, hence the copy. A list or record result has no Value form and comes out empty.
    D copy = r;
    return typeOf<D>()->get(&copy);
  }
}

template <class T, class Ret, class... Args, size_t... I>
bool invokeOp(Ret (T::*fn)(Args...), T* self, const std::vector<Value>& args, Value& result,
              std::string& error, std::index_sequence<I...>) {
  // Holds the arguments by value for the length of the call, so a method taking const std::string&
  // is bound to a string that lives here. Changes made through a non-const reference parameter do
  // not reach the caller.
  std::tuple<std::decay_t<Args>...> converted;
  // The fold below runs left to right, and once ok is false the remaining arguments are skipped.
  // If the second of three fails, the error reads "argument 2 does not convert" and the third is
  // not tried; the method is called only when all have converted.
  bool ok = true;
  ((ok = ok && (convertArg(args[I], std::get<I>(converted)) ||
                (error = "argument " + std::to_string(I + 1) + " does not convert", false))),
   ...);
  if (!ok) return false;
  if constexpr (std::is_void_v<Ret>) {
    (self->*fn)(std::get<I>(converted)...);
    result = {};
  } else {
    result = toValue((self->*fn)(std::get<I>(converted)...));
  }
  return true;
}
}  // namespace detail

// What a component class tells the engine about itself, once.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(TypeInfo& info) : info_(info) {}

  template <class F, class Owner>
  ClassBuilder& field(const char* name, F Owner::*member) {
    // The void* was made from a Component*, so it must be cast back to exactly that before going
    // down to T; a direct cast to T* would give a wrong address if Component is not T's first
    // base. The member may belong to a base class of T.
    info_.fields.push_back(FieldInfo{
        name,
        typeOf<F>(),
        [member](void* o) -> void* { return &(static_cast<T*>(static_cast<Component*>(o))->*member); },
        {},
        {}});
    return *this;
  }
  // A computed property; `set` may be null for read-only ones.
  ClassBuilder& property(const char* name, std::function<Value(T&)> get,
                         std::function<bool(T&, const Value&)> set = {}) {
    FieldInfo f;
    f.name = name;
    f.getter = [get](void* o) { return get(*static_cast<T*>(static_cast<Component*>(o))); };
    // Without a set function the setter stays empty, which FieldInfo::set reports as a refused
    // write.
    if (set)
      f.setter = [set](void* o, const Value& v) {
        return set(*static_cast<T*>(static_cast<Component*>(o)), v);
      };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  // Accepts non-const member functions, including those inherited from a base of T; a const method
  // has another pointer type and does not match.
  template <class Owner, class Ret, class... Args>
  ClassBuilder& op(const char* name, Ret (Owner::*fn)(Args...)) {
    OpInfo o;
    o.name = name;
    o.arity = sizeof...(Args);
    o.invoke = [fn](Component* c, const std::vector<Value>& args, Value& result, std::string& error) {
      // This check must come first, because invokeOp indexes args by parameter position without
      // looking at its size.
      if (args.size() != sizeof...(Args)) {
        error =
            "expects " + std::to_string(sizeof...(Args)) + " argument(s), got " + std::to_string(args.size());
        return false;
      }
      return detail::invokeOp<Owner, Ret, Args...>(fn, static_cast<T*>(c), args, result, error,
                                                   std::index_sequence_for<Args...>{});
    };
    info_.ops.push_back(std::move(o));
    return *this;
  }
  // A class-wide reference (`static inline Ref<Foo> instance;`) that scripts
  // may name as "Foo.instance".
  template <class R>
  ClassBuilder& staticRef(const char* name, Ref<R>* ref) {
    // Keeps the address of the reference and reads its handle at each call, so the name follows
    // later assignments. The Ref must therefore live as long as the registry, as a static member
    // does.
    TypeRegistry::addStaticRef(info_.name + "." + name, [ref] { return ref->handle(); });
    return *this;
  }
  // Replaces the order inherited from the base class; classes derived from this one start from the
  // new value.
  ClassBuilder& order(int executionOrder) {
    info_.executionOrder = executionOrder;
    return *this;
  }

 private:
  TypeInfo& info_;
};

namespace detail {
template <class T, class Base>
const TypeInfo& buildType(const char* name) {
  auto* info = new TypeInfo();  // lives for the process, like the class itself
  info->name = name;
  // Asking for the base's description builds it first if needed, so the chain is complete from the
  // root down before T adds its own fields.
  info->base = &refTargetType<Base>();
  // Copied before reflect runs, so that a call to order() there can override it. The name is
  // likewise set first, because staticRef builds its key from it.
  info->executionOrder = info->base->executionOrder;
  if constexpr (!std::is_abstract_v<T>) info->create = [] { return static_cast<Component*>(new T()); };
  ClassBuilder<T> b(*info);
  // The cast demands a reflect taking ClassBuilder<T> itself. A class without its own inherits its
  // base's, which takes the base's builder and fails the test, so the base's fields are not listed
  // a second time under T.
  if constexpr (requires { static_cast<void (*)(ClassBuilder<T>&)>(&T::reflect); }) T::reflect(b);
  return *info;
}
// Returns a value only so that the call can initialise a static member. It stores the getter
// without running it, so no class is described during static initialisation.
inline bool registerLazy(const char* name, const TypeInfo& (*get)()) {
  TypeRegistry::addLazy(name, get);
  return true;
}
}  // namespace detail

}  // namespace gf

// Declares a component class to the engine. Put it first in the class body;
// add `static void reflect(gf::ClassBuilder<T>&)` to describe fields and
// operations. Declare component classes in headers: each library's generated
// register<Lib>Types() (cmake/ComponentTypes.cmake) lists every GF_COMPONENT
// of its headers, which is what guarantees a type is known by name. The
// static initialiser below also registers the type, but only when the linker
// keeps its object file.
#define GF_COMPONENT(T, BASE)                                                              \
 public:                                                                                   \
  using Super = BASE;                                                                      \
  static const ::gf::TypeInfo& staticType() {                                              \
    static const ::gf::TypeInfo& info = ::gf::detail::buildType<T, BASE>(#T);              \
    return info;                                                                           \
  }                                                                                        \
  const ::gf::TypeInfo& type() const override {                                            \
    return staticType();                                                                   \
  }                                                                                        \
                                                                                           \
 private:                                                                                  \
  inline static const bool gfRegistered_ = ::gf::detail::registerLazy(#T, &T::staticType); \
                                                                                           \
 public:

// Names of an enumeration for reflection: GF_ENUM_NAMES(Type_Enemy, {"BIO", 0}, {"MECH", 1})
#define GF_ENUM_NAMES(E, ...)                          \
  inline const ::gf::EnumNames& enumNames(E*) {        \
    static const ::gf::EnumNames names{{__VA_ARGS__}}; \
    return names;                                      \
  }
