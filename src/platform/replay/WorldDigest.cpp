/*
 * Reduces the state of a world to 64-bit digests and puts differences into words. digestFrame()
 * keeps objects, store, random state and clock apart, so that describeDifference() can name the
 * part that went astray. digestFields() goes through the components' reflected fields, and
 * describeStoreDifference() finds the first store key that differs. The digests compare exact bits
 * and depend on the order of visiting, so a replay must reach the same values in the same order.
 */
#include "platform/replay/WorldDigest.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <map>
#include <sstream>
#include <type_traits>
#include <vector>

namespace gf::replay {
namespace {

// A digest of the exact bytes fed to it, eight at a time (it runs over every
// object every frame of a recording, so it has to be cheap).
class Digest {
 public:
  Digest& bytes(const void* p, size_t n) {
    const auto* c = static_cast<const unsigned char*>(p);
    // Eleven bytes make one word of eight and a tail of three. memcpy lets the data start at any
    // address.
    for (; n >= 8; c += 8, n -= 8) {
      uint64_t w;
      std::memcpy(&w, c, 8);
      mix(w);
    }
    // At most seven bytes are left, so the length and the bytes fit in 64 bits together. When
    // nothing is left, a zero is still mixed in.
    uint64_t tail = n;  // the length too, so that "ab" + "c" and "a" + "bc" differ
    for (size_t i = 0; i < n; ++i) tail = (tail << 8) | c[i];
    mix(tail);
    return *this;
  }
  template <class T>
  requires std::is_arithmetic_v<T> Digest& add(T v) { return bytes(&v, sizeof v); }
  // The full length goes first, since the tail holds only the remainder after whole words.
  Digest& add(const std::string& s) { return add(s.size()).bytes(s.data(), s.size()); }
  // Hashed as it lies in memory, which suits only types without padding: padding bytes may differ
  // between equal values.
  Digest& add(const glm::vec3& v) { return bytes(&v, sizeof v); }
  Digest& add(const glm::quat& q) { return bytes(&q, sizeof q); }
  uint64_t value() const { return h_; }

 private:
  void mix(uint64_t w) {
    // A multiplication carries a difference only towards higher bits; the shift brings it down
    // again, so the next one can spread it further.
    h_ = (h_ ^ w) * 0x9E3779B97F4A7C15ull;
    h_ ^= h_ >> 29;
  }
  // Recorded digests are compared with ones computed later, so changing this start value or the
  // mixing makes existing recordings differ.
  uint64_t h_ = 14695981039346656037ull;
};

uint64_t digestStore(const StoreContents& entries) {
  Digest d;
  for (const auto& [key, value] : entries) {
    // The type's index sets an integer 0 apart from a float 0, whose bytes are the same. Entries
    // count in the order given: the same pairs in another order give another digest.
    d.add(key).add(value.index());
    std::visit([&](const auto& v) { d.add(v); }, value);
  }
  return d.value();
}

// A type without a branch below adds only its index, so changes in its value would go unnoticed.
void addValue(Digest& d, const Value& v) {
  d.add(v.index());
  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::string>)
          d.add(x);
        else if constexpr (std::is_same_v<T, glm::vec2>)
          d.add(x.x).add(x.y);
        else if constexpr (std::is_same_v<T, glm::vec3>)
          d.add(x);
        else if constexpr (std::is_same_v<T, Color>)
          d.add(x.r).add(x.g).add(x.b).add(x.a);
        else if constexpr (std::is_same_v<T, EnumValue>)
          d.add(x.value);
        else if constexpr (std::is_same_v<T, RefValue>)
          // Handles number objects per process; only whether it is set is the run's own.
          d.add(Object::resolve(x.handle) != nullptr);
      },
      v);
}

// Chooses the fields digestFields() covers. A new kind stays out until it is listed here, and it
// also needs a branch in addValue() unless it is read directly, as Quat is.
bool plainKind(Kind k) {
  switch (k) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::Float:
    case Kind::String:
    case Kind::Vec2:
    case Kind::Vec3:
    case Kind::Quat:
    case Kind::Color:
    case Kind::Enum:
    case Kind::Ref:
      return true;
    default:
      return false;
  }
}

// Quotes and the float mark show the type: the text 5 appears as "5", the integer as 5. Otherwise
// a difference in type alone could print the same value twice.
std::string storedText(const PreferenceStore::Stored& v) {
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::string>)
          return fmt::format("\"{}\"", x);
        else if constexpr (std::is_same_v<T, float>)
          return fmt::format("{} (float)", x);
        else
          return fmt::format("{}", x);
      },
      v);
}

}  // namespace

FrameCheck digestFrame(const World& world, const PreferenceStore& store) {
  FrameCheck c;
  const Time& t = world.time();
  c.frame = t.frameCount;
  Digest objects;
  objects.add(world.activeSceneName());
  for (const GameObject* g : world.allObjects()) {
    // Empty entries are neither counted nor hashed.
    if (!g) continue;
    ++c.objectCount;
    const Transform& tr = g->transform();
    // Transforms are local, so moving a parent changes its own values here and not those of its
    // children.
    objects.add(g->name).add(g->activeSelf()).add(tr.localPosition).add(tr.localRotation).add(tr.localScale);
  }
  c.objects = objects.value();
  c.store = digestStore(store.entries());
  std::ostringstream state;
  state << Random::engine();
  // Covers the whole engine state, so one extra draw shows even when no object has used the number
  // yet.
  c.random = Digest().add(Random::seedValue()).add(state.str()).value();
  // The frame count is hashed here and also kept in the check, so a wrong count is reported both
  // as the clock and as a number.
  c.clock = Digest()
                .add(t.time)
                .add(t.unscaledTime)
                .add(t.fixedTime)
                .add(t.timeScale)
                .add(t.fixedDeltaTime)
                .add(t.frameCount)
                .value();
  return c;
}

uint64_t digestFields(const World& world) {
  Digest d;
  for (const GameObject* g : world.allObjects()) {
    if (!g) continue;
    for (const auto& component : g->components()) {
      Component* c = component.get();
      const TypeInfo& type = c->type();
      // Added even when a component has no field to hash, so one component more or less changes
      // the digest.
      d.add(type.name);
      type.forEachField([&](const FieldInfo& f) {
        // Fields of other kinds leave no trace, not even their name.
        if (!f.type || !plainKind(f.type->kind)) return;
        d.add(f.name);
        if (f.type->kind == Kind::Quat) {
          // Rotations read back as Euler angles; the exact bits are the quaternion's.
          d.add(*static_cast<const glm::quat*>(f.address(c)));
          // Leaves only the lambda; the walk goes on with the next field.
          return;
        }
        addValue(d, f.get(c));
      });
    }
  }
  return d.value();
}

// Gives an empty text when every part agrees. With only the random state and clock differing it
// gives "the random state, the game clock".
std::string describeDifference(const FrameCheck& replayed, const FrameCheck& recorded) {
  std::vector<std::string> parts;
  if (replayed.objects != recorded.objects || replayed.objectCount != recorded.objectCount)
    parts.push_back(fmt::format("the objects and their positions ({} objects, recorded {})",
                                replayed.objectCount, recorded.objectCount));
  if (replayed.store != recorded.store) parts.push_back("the store's contents");
  if (replayed.random != recorded.random) parts.push_back("the random state");
  if (replayed.clock != recorded.clock) parts.push_back("the game clock");
  if (replayed.frame != recorded.frame)
    parts.push_back(fmt::format("the frame count ({}, recorded {})", replayed.frame, recorded.frame));
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? ", " : "") + parts[i];
  return out;
}

std::string describeStoreDifference(const StoreContents& replayed, const StoreContents& recorded) {
  // Sorted copies let the two stores be walked side by side, whatever order their entries came in.
  const std::map<std::string, PreferenceStore::Stored> a(replayed.begin(), replayed.end());
  const std::map<std::string, PreferenceStore::Stored> b(recorded.begin(), recorded.end());
  auto ia = a.begin();
  auto ib = b.begin();
  // The smaller key is the one missing from the other side. With a and c replayed against a and b
  // recorded, a matches, then b comes before c and is reported absent. Only the first difference
  // in key order is returned.
  while (ia != a.end() || ib != b.end()) {
    if (ib == b.end() || (ia != a.end() && ia->first < ib->first))
      return fmt::format("store key \"{}\" is {}, recorded absent", ia->first, storedText(ia->second));
    if (ia == a.end() || ib->first < ia->first)
      return fmt::format("store key \"{}\" is absent, recorded {}", ib->first, storedText(ib->second));
    // Variants compare their type first, so an integer 1 against a float 1 counts as a difference.
    if (ia->second != ib->second)
      return fmt::format("store key \"{}\" is {}, recorded {}", ia->first, storedText(ia->second),
                         storedText(ib->second));
    ++ia, ++ib;
  }
  return {};
}

}  // namespace gf::replay
