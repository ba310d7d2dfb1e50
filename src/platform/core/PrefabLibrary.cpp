/*
 * Turns JSON prefab descriptions into template object trees in a World. Loading checks the shape
 * of each source, applies "extends", replaces placed children by the trees they name, and then
 * checks references and assets; a faulty prefab is reported and left out while the others carry
 * on. Building creates the whole tree first and sets component fields afterwards, so a path can
 * point at an object created later. Checking and building share applyValue and its helpers: a null
 * address means nothing is written, and a null Linker means names are not looked up. The
 * process-wide LibraryState has no lock, so calls must not overlap between threads.
 */
#include "platform/core/PrefabLibrary.h"

#include "platform/core/AssetRoot.h"
#include "platform/core/DataFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonPointer.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

namespace gf {
namespace {

using json = nlohmann::ordered_json;

constexpr int kFormat = 1;
// Marks the root of a prefab placed inside another, so that its references
// stay relative to its own root. Data files cannot write it: unknown keys
// are refused.
constexpr const char* kScopeKey = "#scope";

// One prefab at its successive stages. Each stage is kept because others read it: a variant or a
// placement starts from another prefab's merged form, while link checks and building use expanded.
// A null merged means that stage has not succeeded.
struct Prefab {
  std::filesystem::path file;
  json raw;
  json merged;    // "extends" applied
  json expanded;  // placed prefabs replaced by their trees
};

struct LibraryState {
  std::filesystem::path dir;
  // Set by loadSources even when sources were refused, so buildTemplate does not load again on
  // each request.
  bool loaded = false;
  std::map<std::string, Prefab> prefabs;  // the sound ones only
  // Handles rather than pointers, so a template that has been destroyed resolves to null instead
  // of dangling.
  std::unordered_map<std::string, Handle> sceneTemplates;
};

LibraryState& library() {
  static LibraryState s;
  return s;
}

// Extends a JSON pointer by one escaped step: "/components" and "a/b" give "/components/a~1b". The
// pointers are used to name the place of a fault.
std::string join(const std::string& ptr, const std::string& key) {
  return ptr + "/" + jsonPointerKey(key);
}
std::string join(const std::string& ptr, size_t index) {
  return ptr + "/" + std::to_string(index);
}

// "AudioSource#voice" names an AudioSource.
std::string typeNameOf(const std::string& componentKey) {
  // Without a '#', find returns npos and substr keeps the whole key. The suffix lets one object
  // list several components of the same type, since JSON keys must differ.
  return componentKey.substr(0, componentKey.find('#'));
}

std::string kindName(const json& j) {
  return j.is_null() ? "null" : j.type_name();
}

// ---------------------------------------------------------------- values

// How references and assets are looked up while a value is applied. Without
// one, only the value's shape is checked (a file on its own, before its
// base and the prefabs it names are known).
struct Linker {
  bool building = false;  // else only checking that every name resolves
  // Both callbacks return false and fill `why` when a name does not resolve. A checking linker
  // leaves `out` alone; a building one stores the handle in it.
  std::function<bool(const std::string& path, const FieldType& t, Value& out, std::string& why)> ref;
  std::function<bool(const std::string& prefab, const FieldType& t, Value& out, std::string& why)> prefabRef;
};

// The first fault met in a prefab. An empty pointer stands for the document's root and is printed
// as "/".
struct Fault {
  std::string pointer;
  std::string reason;
};

// Returns false so that a check can record its fault and leave in one return statement.
bool fail(Fault& f, const std::string& ptr, std::string reason) {
  f.pointer = ptr;
  f.reason = std::move(reason);
  return false;
}

// `out` needs room for maxCount numbers. Entries beyond the array's length keep what the caller
// put there, and a failure may leave `out` partly written.
bool numbers(const json& j, size_t minCount, size_t maxCount, float* out) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

bool scalarValue(const FieldType& t, const json& j, Value& v, std::string& why) {
  // The last default is the alpha of a colour given without one: [1, 0, 0] becomes {1, 0, 0, 1}.
  float n[4] = {0, 0, 0, 1};
  switch (t.kind) {
    case Kind::Bool:
      if (!j.is_boolean()) return why = "expected true or false, found " + kindName(j), false;
      v = j.get<bool>();
      return true;
    case Kind::Int: {
      if (!j.is_number()) return why = "expected a whole number, found " + kindName(j), false;
      const double d = j.get<double>();
      // 3.0 is accepted as 3 and 2.5 is refused. The range is tested before the cast because
      // converting a double that does not fit an int is undefined.
      if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return why = "expected a whole number, found " + j.dump(), false;
      v = static_cast<int>(d);
      return true;
    }
    case Kind::Float:
      if (!j.is_number()) return why = "expected a number, found " + kindName(j), false;
      v = j.get<float>();
      return true;
    case Kind::String:
      if (!j.is_string()) return why = "expected a text, found " + kindName(j), false;
      v = j.get<std::string>();
      return true;
    case Kind::Vec2:
      if (!numbers(j, 2, 2, n)) return why = "expected [x, y]", false;
      v = glm::vec2(n[0], n[1]);
      return true;
    case Kind::Vec3:
      if (!numbers(j, 3, 3, n)) return why = "expected [x, y, z]", false;
      v = glm::vec3(n[0], n[1], n[2]);
      return true;
    case Kind::Quat:
      if (!numbers(j, 3, 3, n)) return why = "expected Euler angles [x, y, z] in degrees", false;
      // The value stays three Euler angles in degrees here; no quaternion is made at this point.
      v = glm::vec3(n[0], n[1], n[2]);
      return true;
    case Kind::Color:
      if (!numbers(j, 3, 4, n)) return why = "expected a colour [r, g, b] or [r, g, b, a]", false;
      v = Color{n[0], n[1], n[2], n[3]};
      return true;
    case Kind::Enum: {
      const EnumNames* names = t.names();
      // An enum is given by name, never by number. The message for a failed match lists the known
      // names, so an author can correct the file without looking at the code.
      if (j.is_string() && names) {
        if (auto value = names->valueOf(j.get<std::string>())) {
          v = EnumValue{*value, names};
          return true;
        }
      }
      std::string known;
      if (names)
        for (const auto& [name, value] : names->entries) known += (known.empty() ? "" : ", ") + name;
      why = "expected one of " + (known.empty() ? std::string("the type's names") : known) + ", found " +
            j.dump();
      return false;
    }
    default:
      why = "this field cannot be set from data";
      return false;
  }
}

// Declared ahead because lists and records call back into it for their elements and fields.
bool applyValue(const FieldType& t, void* addr, const json& j, const std::string& ptr, const Linker* link,
                Fault& fault);

bool applyList(const FieldType& t, void* addr, const json& j, const std::string& ptr, const Linker* link,
               Fault& fault) {
  if (!j.is_array()) return fail(fault, ptr, "expected a list, found " + kindName(j));
  const FieldType* element = t.element();
  if (!element) return fail(fault, ptr, "this list cannot be set from data");
  // The list is sized before t.at hands out element addresses. It takes exactly the length given
  // in the data, so a list replaces the field's earlier contents rather than adding to them.
  if (addr) t.resize(addr, j.size());
  // Elements are applied in order and the first fault stops the loop, so when building, the
  // earlier elements have already been written.
  for (size_t i = 0; i < j.size(); ++i)
    if (!applyValue(*element, addr ? t.at(addr, i) : nullptr, j[i], join(ptr, i), link, fault)) return false;
  return true;
}

bool applyRecord(const FieldType& t, void* addr, const json& j, const std::string& ptr, const Linker* link,
                 Fault& fault) {
  if (!j.is_object()) return fail(fault, ptr, "expected an object of fields, found " + kindName(j));
  const std::vector<FieldInfo>* fields = t.fields();
  // The loop runs over the data's keys, not the type's fields, so fields the data leaves out keep
  // their current values.
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FieldInfo* field = nullptr;
    if (fields)
      for (const FieldInfo& f : *fields)
        if (f.name == it.key()) field = &f;
    // A field without a FieldType is refused with the same message as a misspelt one, as there is
    // no way to apply data to it.
    if (!field || !field->type) return fail(fault, join(ptr, it.key()), "unknown field '" + it.key() + "'");
    if (!applyValue(*field->type, addr ? field->address(addr) : nullptr, it.value(), join(ptr, it.key()),
                    link, fault))
      return false;
  }
  return true;
}

bool refValue(const FieldType& t, const json& j, const std::string& ptr, const Linker* link, Value& v,
              Fault& fault) {
  std::string why;
  if (j.is_string()) {
    // Without a linker any string passes, since the tree it points into may still change through
    // "extends" or placement.
    if (link && !link->ref(j.get<std::string>(), t, v, why)) return fail(fault, ptr, why);
    return true;
  }
  if (j.is_object() && j.size() == 1 && j.contains("prefab") && j["prefab"].is_string()) {
    if (link && !link->prefabRef(j["prefab"].get<std::string>(), t, v, why)) return fail(fault, ptr, why);
    return true;
  }
  return fail(fault, ptr, "expected a path in this prefab, {\"prefab\": NAME} or null, found " + j.dump());
}

bool assetValue(const FieldType& t, const json& j, const std::string& ptr, const Linker* link, Value& v,
                Fault& fault) {
  if (!j.is_string() && !j.is_object())
    return fail(fault, ptr, "expected an asset name or description, found " + kindName(j));
  if (!link) return true;  // assets are looked up once the file has passed
  std::string why;
  // While checking, a name only needs to exist. A description given as an object goes on to
  // assetFromData even then, because building the asset is how its contents are checked.
  if (!link->building && j.is_string()) {
    if (!t.assetExists(j.get<std::string>(), why))
      return fail(fault, ptr, why.empty() ? "no asset named " + j.dump() : why);
    return true;
  }
  std::shared_ptr<Asset> asset =
      j.is_string() ? t.assetNamed(j.get<std::string>(), why) : t.assetFromData(j, why);
  if (!asset) return fail(fault, ptr, why.empty() ? "no asset named " + j.dump() : why);
  v = AssetValue{asset};
  return true;
}

// Applies one JSON value to the field at `addr`, or only checks it when `addr` is null. Lists and
// records recurse; any other kind is first converted to a Value and then stored in one place at
// the end.
bool applyValue(const FieldType& t, void* addr, const json& j, const std::string& ptr, const Linker* link,
                Fault& fault) {
  if (t.kind == Kind::List) return applyList(t, addr, j, ptr, link, fault);
  if (t.kind == Kind::Record) return applyRecord(t, addr, j, ptr, link, fault);
  Value v;
  // For these two kinds null leaves `v` empty, and storing that clears the field. Null for any
  // other single value goes to scalarValue, which refuses it.
  if (j.is_null() && (t.kind == Kind::Ref || t.kind == Kind::Asset)) {
    // cleared
  } else if (t.kind == Kind::Ref) {
    if (!refValue(t, j, ptr, link, v, fault)) return false;
    // Without a linker `v` was never filled, so going on to store it would clear the field instead
    // of setting it.
    if (!link) return true;
  } else if (t.kind == Kind::Asset) {
    if (!assetValue(t, j, ptr, link, v, fault)) return false;
    if (!link) return true;
  } else {
    std::string why;
    if (!scalarValue(t, j, v, why)) return fail(fault, ptr, why);
  }
  // The conversion checked the JSON; set still has the last word on whether the value suits this
  // particular field.
  if (addr && !t.set(addr, v)) return fail(fault, ptr, "the value does not fit the field");
  return true;
}

// A component's field as data may set it: plain fields, and whether the
// component is enabled. Values worked out while the game runs are not kept
// by copies of a template, so data never sets them.
const FieldInfo* settableField(const TypeInfo& type, const std::string& name, std::string& why) {
  const FieldInfo* f = type.findField(name);
  if (!f) {
    why = "unknown field '" + name + "' of " + type.name;
    return nullptr;
  }
  // "enabled" is the one field without a FieldType that data may set, and only through its setter;
  // applyField has a matching branch for it.
  if (!f->type && !(name == "enabled" && f->setter)) {
    why = "'" + name + "' of " + type.name + " is worked out while the game runs; data cannot set it";
    return nullptr;
  }
  return f;
}

// With a null component this only checks. "enabled" goes through the field's setter, whereas typed
// fields are written at their address.
bool applyField(const FieldInfo& f, Component* c, const json& j, const std::string& ptr, const Linker* link,
                Fault& fault) {
  if (f.type) return applyValue(*f.type, c ? f.address(c) : nullptr, j, ptr, link, fault);
  if (!j.is_boolean()) return fail(fault, ptr, "expected true or false, found " + kindName(j));
  if (c) f.set(c, Value{j.get<bool>()});
  return true;
}

// ---------------------------------------------------------------- shape

const std::set<std::string> kObjectKeys = {"name",     "tag",   "layer",      "active",   "position",
                                           "rotation", "scale", "components", "children", "prefab"};

bool checkVector(const json& node, const char* key, const std::string& ptr, Fault& fault) {
  auto it = node.find(key);
  // A missing key is fine, as buildNode supplies a default for it.
  if (it == node.end()) return true;
  float n[3];
  if (!numbers(*it, 3, 3, n)) return fail(fault, join(ptr, key), "expected [x, y, z]");
  return true;
}

// Checks each component against the registered types. Later steps rely on this: checkLinks and
// buildNode dereference TypeRegistry::find for the same keys without testing for null.
bool checkComponents(const json& comps, const std::string& ptr, Fault& fault) {
  if (!comps.is_object()) return fail(fault, ptr, "expected an object of components by type name");
  for (auto it = comps.begin(); it != comps.end(); ++it) {
    const std::string cptr = join(ptr, it.key());
    const std::string typeName = typeNameOf(it.key());
    const TypeInfo* type = TypeRegistry::find(typeName);
    if (!type) return fail(fault, cptr, "unknown component '" + typeName + "'");
    if (typeName == "Transform")
      return fail(fault, cptr, "an object's transform is its position, rotation and scale");
    // Refusing abstract types here means addComponent can be relied on to return a component in
    // buildNode.
    if (!type->create) return fail(fault, cptr, "component '" + typeName + "' cannot be created on its own");
    if (it.value().is_null()) continue;  // removes the base's component
    if (!it.value().is_object())
      return fail(fault, cptr, "expected an object of fields, found " + kindName(it.value()));
    for (auto f = it.value().begin(); f != it.value().end(); ++f) {
      std::string why;
      const FieldInfo* field = settableField(*type, f.key(), why);
      if (!field) return fail(fault, join(cptr, f.key()), why);
      // The null component and null linker limit this to the value's shape; references and assets
      // are checked once the trees are complete.
      if (!applyField(*field, nullptr, f.value(), join(cptr, f.key()), nullptr, fault)) return false;
    }
  }
  return true;
}

// Checks one object and, through its children, the tree below it. The recursion is bounded because
// parseJsonText has already refused text nested deeper than kMostJsonDepth.
bool checkObject(const json& node, const std::string& ptr, bool isRoot, Fault& fault) {
  if (!node.is_object()) return fail(fault, ptr, "expected an object, found " + kindName(node));
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string& k = it.key();
    // These two describe the file as a whole, so they are accepted at the root alone. "prefab" is
    // the reverse: it places a tree as a child, and a root builds on another prefab with
    // "extends".
    if (isRoot && (k == "format" || k == "extends")) continue;
    if (!kObjectKeys.count(k) || (isRoot && k == "prefab"))
      return fail(fault, join(ptr, k), "unknown key '" + k + "'");
  }
  const bool placed = node.contains("prefab");
  if (placed && !node["prefab"].is_string())
    return fail(fault, join(ptr, "prefab"), "expected a prefab name");
  // A placed child may leave its name out, since it then takes the name of the prefab it places.
  if (!isRoot && !placed && !node.contains("name")) return fail(fault, ptr, "a child needs a \"name\"");
  for (const char* key : {"name", "tag"})
    if (node.contains(key) && !node[key].is_string()) return fail(fault, join(ptr, key), "expected a text");
  // This is stricter than an Int field of a component: 3.0 is a floating-point number to the JSON
  // library and is refused here.
  if (node.contains("layer") && !node["layer"].is_number_integer())
    return fail(fault, join(ptr, "layer"), "expected a whole number");
  if (node.contains("active") && !node["active"].is_boolean())
    return fail(fault, join(ptr, "active"), "expected true or false");
  for (const char* key : {"position", "rotation", "scale"})
    if (!checkVector(node, key, ptr, fault)) return false;
  if (node.contains("components") && !checkComponents(node["components"], join(ptr, "components"), fault))
    return false;
  if (node.contains("children")) {
    const json& kids = node["children"];
    if (!kids.is_array()) return fail(fault, join(ptr, "children"), "expected a list of objects");
    for (size_t i = 0; i < kids.size(); ++i)
      if (!checkObject(kids[i], join(join(ptr, "children"), i), false, fault)) return false;
  }
  return true;
}

// ---------------------------------------------------------------- variants

// `over` laid on `base`: see the header for the rules.
json overlay(const json& base, const json& over) {
  // Works on a copy, because one base may serve several variants and placements.
  json out = base;
  for (auto it = over.begin(); it != over.end(); ++it) {
    const std::string& k = it.key();
    // These keys say where a tree comes from rather than what it holds. Dropping "prefab" also
    // keeps an expanded node from looking like one still to be placed.
    if (k == "format" || k == "extends" || k == "prefab") continue;
    if (k == "components") {
      json& comps = out["components"];
      if (!comps.is_object()) comps = json::object();
      for (auto c = it.value().begin(); c != it.value().end(); ++c) {
        if (c.value().is_null()) {
          comps.erase(c.key());
        } else if (comps.contains(c.key())) {
          // Merging is by whole field: a base of {"range": 5, "color": C} under {"range": 9} gives
          // range 9 and keeps C. A list or record value replaces the base's value entirely.
          for (auto f = c.value().begin(); f != c.value().end(); ++f) comps[c.key()][f.key()] = f.value();
        } else {
          comps[c.key()] = c.value();
        }
      }
    } else if (k == "children") {
      json& kids = out["children"];
      if (!kids.is_array()) kids = json::array();
      for (const json& child : it.value()) {
        // Children are matched by name, and a match is overlaid recursively in its place in the
        // list. A child without a name matches nothing and is appended.
        auto same = std::find_if(kids.begin(), kids.end(), [&](const json& existing) {
          return child.contains("name") && existing.value("name", std::string()) == child["name"];
        });
        if (same != kids.end())
          *same = overlay(*same, child);
        else
          kids.push_back(child);
      }
    } else {
      out[k] = it.value();
    }
  }
  return out;
}

// Carries the candidates through merging and expansion. A refused prefab stays in `candidates`, so
// its file can still be named in messages, and is marked in `refused`. `errors` belongs to the
// caller and must be set before the first refusal.
struct Loader {
  std::map<std::string, Prefab> candidates;  // files that read and passed their shape check
  std::map<std::string, std::string> refused;
  std::vector<std::string>* errors;

  // Only the first refusal of a prefab is recorded, so one fault reached by several routes is
  // reported once.
  void refuse(const std::string& name, const std::string& message) {
    if (refused.count(name)) return;
    refused[name] = message;
    errors->push_back(message);
  }
  std::string where(const std::string& name, const std::string& ptr) {
    return candidates.at(name).file.string() + ": " + (ptr.empty() ? "/" : ptr) + ": ";
  }

  // Fills in `merged` for one prefab, merging its base first. `chain` holds the names now being
  // merged, beginning with the one the caller asked for. A finished prefab returns at once, so the
  // order of the calls does not matter.
  bool merge(const std::string& name, std::vector<std::string>& chain) {
    Prefab& p = candidates.at(name);
    if (!p.merged.is_null()) return true;
    if (refused.count(name)) return false;
    if (!p.raw.contains("extends")) {
      p.merged = p.raw;
      p.merged.erase("format");
      if (!p.merged.contains("name")) p.merged["name"] = name;
      return true;
    }
    const json& ext = p.raw["extends"];
    if (!ext.is_string()) return refuse(name, where(name, "/extends") + "expected a prefab name"), false;
    const std::string base = ext.get<std::string>();
    // If A extends B and B extends A, starting at A gives the chain [A, B]; B's base A is found in
    // it, and the message ends "A -> B -> A". B is refused, and then A because its base was.
    if (std::find(chain.begin(), chain.end(), base) != chain.end() || base == name) {
      std::string cycle;
      for (const auto& c : chain) cycle += c + " -> ";
      return refuse(name, where(name, "/extends") + "\"extends\" goes round in a cycle: " + cycle + base),
             false;
    }
    // A base whose file failed to parse or failed its shape check is not a candidate either, so it
    // also ends up here.
    if (!candidates.count(base))
      return refuse(name, where(name, "/extends") + "no prefab named '" + base + "' to extend"), false;
    chain.push_back(base);
    const bool ok = merge(base, chain);
    chain.pop_back();
    if (!ok) return refuse(name, where(name, "/extends") + "its base '" + base + "' was refused"), false;
    // The base's merged form already contains its own bases, so a longer chain of variants needs
    // no extra work.
    p.merged = overlay(candidates.at(base).merged, p.raw);
    // The overlay has copied the base's name; a variant that gives none is named after its own
    // file instead.
    if (!p.raw.contains("name")) p.merged["name"] = name;
    return true;
  }

  // Places prefabs named by children, each laid over with what the child
  // entry says, and marks their roots as scopes of their own.
  bool expand(json& node, const std::string& owner, const std::string& ptr, std::vector<std::string>& chain) {
    if (node.contains("prefab")) {
      const std::string placed = node["prefab"].get<std::string>();
      // A prefab that contained itself would expand without end. The chain holds just the prefabs
      // enclosing this node, so placing the same one twice side by side is allowed.
      if (std::find(chain.begin(), chain.end(), placed) != chain.end())
        return refuse(owner,
                      where(owner, ptr + "/prefab") + "prefab '" + placed + "' is placed inside itself"),
               false;
      if (!candidates.count(placed) || refused.count(placed) || candidates.at(placed).merged.is_null())
        return refuse(owner, where(owner, ptr + "/prefab") + "no usable prefab named '" + placed + "'"),
               false;
      json entry = node;
      // Starts from the placed prefab's merged form, not its expanded one, so the result does not
      // depend on which prefabs were expanded earlier; its own placed children are expanded below.
      node = overlay(candidates.at(placed).merged, entry);
      // The mark also covers fields set by the child entry: their paths start at the placed root,
      // not at the prefab that contains the entry.
      node[kScopeKey] = true;
      chain.push_back(placed);
      const bool ok = expandChildren(node, owner, ptr, chain);
      chain.pop_back();
      return ok;
    }
    return expandChildren(node, owner, ptr, chain);
  }
  bool expandChildren(json& node, const std::string& owner, const std::string& ptr,
                      std::vector<std::string>& chain) {
    if (!node.contains("children")) return true;
    json& kids = node["children"];
    for (size_t i = 0; i < kids.size(); ++i)
      if (!expand(kids[i], owner, join(join(ptr, "children"), i), chain)) return false;
    return true;
  }
};

// A reference path: the object's path and the component type it names.
// "Muzzle/Flash:Light" names the Light of that object, which a field that
// takes any component needs (its type alone would name the Transform);
// without ":Type" the field's own type is meant.
struct RefTarget {
  // Relative to the scope's root; empty or "." means the root itself.
  std::string object;
  const TypeInfo* component = nullptr;  // null: the object itself
};

bool refTarget(const std::string& path, const FieldType& t, RefTarget& out, std::string& why) {
  out.component = t.refComponent();
  // The last colon separates the type, so ":Light" means the Light on the scope's root, with an
  // empty object path.
  const size_t colon = path.rfind(':');
  if (colon == std::string::npos) {
    out.object = path;
    return true;
  }
  out.object = path.substr(0, colon);
  const std::string typeName = path.substr(colon + 1);
  if (!out.component) return why = "'" + path + "' names a component; this field holds an object", false;
  const TypeInfo* named = TypeRegistry::find(typeName);
  if (!named) return why = "no component type named '" + typeName + "'", false;
  // The named type may only narrow the field's own type, so whatever is found can be stored in the
  // field.
  if (!named->isA(*out.component))
    return why = typeName + " is not a " + out.component->name + ", which this field holds", false;
  out.component = named;
  return true;
}

// The node at `path` below `scope` ("" is `scope` itself).
const json* nodeAt(const json& scope, const std::string& path) {
  // Follows the path through the JSON by child names, much as GameObject::find later does through
  // the built objects. The first child with a matching name is taken at each step.
  const json* node = &scope;
  std::stringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part.empty() || part == ".") continue;
    const json* next = nullptr;
    if (node->contains("children"))
      for (const json& child : (*node)["children"])
        if (child.value("name", std::string()) == part) {
          next = &child;
          break;
        }
    if (!next) return nullptr;
    node = next;
  }
  return node;
}

bool nodeHas(const json& node, const TypeInfo& type) {
  // Objects have a Transform without listing it, and checkComponents refuses one in the data, so
  // it has to be answered separately.
  if (type.name == "Transform") return true;
  if (!node.contains("components")) return false;
  for (auto it = node["components"].begin(); it != node["components"].end(); ++it) {
    const TypeInfo* t = TypeRegistry::find(typeNameOf(it.key()));
    if (t && t->isA(type)) return true;
  }
  return false;
}

// Checks the references and assets of a whole expanded prefab tree.
bool checkLinks(const json& node, const json& scope, const std::string& ptr, Fault& fault) {
  // A placed root becomes the scope for itself and everything below it, until a deeper placed root
  // takes over. buildNode picks scopes by the same rule, so a path is checked against the tree in
  // which it will be resolved.
  const json& here = node.contains(kScopeKey) ? node : scope;
  Linker link;
  link.ref = [&here](const std::string& path, const FieldType& t, Value&, std::string& why) {
    RefTarget ref;
    if (!refTarget(path, t, ref, why)) return false;
    const json* target = nodeAt(here, ref.object);
    if (!target) return why = "no object '" + ref.object + "' in this prefab", false;
    if (ref.component && !nodeHas(*target, *ref.component))
      return why = "object '" + ref.object + "' has no " + ref.component->name, false;
    return true;
  };
  link.prefabRef = [](const std::string& name, const FieldType& t, Value&, std::string& why) {
    // Looks in the library rather than among the loader's candidates, so loadSources has to copy
    // the prefabs there before it calls checkLinks.
    if (!library().prefabs.count(name)) return why = "no usable prefab named '" + name + "'", false;
    if (const TypeInfo* want = t.refComponent(); want && !nodeHas(library().prefabs.at(name).expanded, *want))
      return why = "prefab '" + name + "' has no " + want->name + " at its root", false;
    return true;
  };
  if (node.contains("components"))
    for (auto it = node["components"].begin(); it != node["components"].end(); ++it) {
      const TypeInfo& type = *TypeRegistry::find(typeNameOf(it.key()));
      const std::string cptr = join(join(ptr, "components"), it.key());
      for (auto f = it.value().begin(); f != it.value().end(); ++f) {
        std::string why;
        const FieldInfo* field = settableField(type, f.key(), why);
        // `field` is not tested because checkComponents has already accepted each of these keys.
        if (!applyField(*field, nullptr, f.value(), join(cptr, f.key()), &link, fault)) return false;
      }
    }
  if (node.contains("children"))
    for (size_t i = 0; i < node["children"].size(); ++i)
      if (!checkLinks(node["children"][i], here, join(join(ptr, "children"), i), fault)) return false;
  return true;
}

// ---------------------------------------------------------------- building

struct PendingField {
  // A field value waiting for the tree to be complete. `value` points into the prefab's expanded
  // JSON, so the library must not be reloaded or cleared while entries are pending. `scope` is the
  // object from which reference paths start.
  Component* component;
  const FieldInfo* field;
  const json* value;
  GameObject* scope;
  std::string pointer;
};

GameObject& buildNode(World& world, const json& node, GameObject* parent, GameObject* scope,
                      std::vector<PendingField>& pending, const std::string& ptr) {
  // Creates this node and its subtree as templates, parent before children. Component fields are
  // only queued in `pending`, because a reference may name an object that does not exist yet.
  GameObject& g = world.createTemplate(node.value("name", std::string("Object")), parent);
  // With no scope yet this is the root of the whole build; a marked node starts a scope of its own
  // for its subtree.
  if (!scope || node.contains(kScopeKey)) scope = &g;
  g.tag = node.value("tag", g.tag);
  g.layer = node.value("layer", g.layer);
  if (node.contains("active")) g.setActive(node["active"].get<bool>());
  auto vec = [&](const char* key, glm::vec3 fallback) {
    if (!node.contains(key)) return fallback;
    const json& v = node[key];
    return glm::vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
  };
  // The pose is local to the parent, and a key the data leaves out gets the neutral value: no
  // offset, no rotation, a scale of 1.
  g.transform().localPosition = vec("position", glm::vec3(0));
  g.transform().localRotation = detail::quatFromEuler(vec("rotation", glm::vec3(0)));
  g.transform().localScale = vec("scale", glm::vec3(1));
  if (node.contains("components"))
    for (auto it = node["components"].begin(); it != node["components"].end(); ++it) {
      const TypeInfo& type = *TypeRegistry::find(typeNameOf(it.key()));
      Component* c = g.addComponent(type);
      const std::string cptr = join(join(ptr, "components"), it.key());
      for (auto f = it.value().begin(); f != it.value().end(); ++f)
        pending.push_back({c, type.findField(f.key()), &f.value(), scope, join(cptr, f.key())});
    }
  if (node.contains("children"))
    for (size_t i = 0; i < node["children"].size(); ++i)
      buildNode(world, node["children"][i], &g, scope, pending, join(join(ptr, "children"), i));
  return g;
}

Handle componentOrObject(GameObject& target, const TypeInfo* component) {
  if (component) {
    // A component that is not there gives the null handle, so the reference ends up empty.
    Component* c = target.getComponent(*component);
    return c ? c->handle() : Handle{};
  }
  return target.handle();
}

}  // namespace

bool PrefabLibrary::loadAll(std::vector<std::string>& errors) {
  return loadAll(assetRoot() / "prefabs", errors);
}

bool PrefabLibrary::loadAll(const std::filesystem::path& dir, std::vector<std::string>& errors) {
  // The caller's list may already hold errors, so success is judged by whether it grew.
  const size_t before = errors.size();
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec) {
    // A listing that failed part way is dropped whole, so the library never holds an arbitrary
    // part of the folder.
    files.clear();
    errors.push_back(dir.string() + ": cannot list the prefab folder: " + ec.message());
  }
  // Directory order is unspecified; sorting makes the order of the reported errors the same on
  // each run.
  std::sort(files.begin(), files.end());
  std::vector<Source> sources;
  for (const auto& file : files) {
    Source source{file, {}};
    if (DataFileProblem problem; !readDataFile(file, source.text, problem)) {
      errors.push_back(file.string() + ": " + problem.message());
      // An unreadable file is reported and skipped, and the rest are still loaded.
      continue;
    }
    sources.push_back(std::move(source));
  }
  loadSources(sources, errors);
  // Has to follow loadSources, which clears the folder along with the rest of the old state.
  library().dir = dir;
  return errors.size() == before;
}

// Replaces the whole library with what these sources hold, even if some are refused. The stages
// run over all prefabs one after another, because each needs the previous stage's result from
// other prefabs. Returns true when no error was added.
bool PrefabLibrary::loadSources(const std::vector<Source>& sources, std::vector<std::string>& errors) {
  LibraryState& lib = library();
  lib.prefabs.clear();
  // This forgets the templates made so far but does not destroy them; the next request for a name
  // builds a new one from the new data.
  lib.sceneTemplates.clear();
  lib.dir.clear();
  lib.loaded = true;
  const size_t before = errors.size();
  Loader loader;
  loader.errors = &errors;

  for (const Source& source : sources) {
    const std::filesystem::path& file = source.file;
    // A prefab is known by its file name without folder or extension: "props/Barrel.json" is
    // "Barrel".
    const std::string name = file.stem().string();
    json raw;
    if (DataFileProblem problem; !parseJsonText(source.text, raw, problem)) {
      errors.push_back(file.string() + ": " + problem.message());
      continue;
    }
    Fault fault;
    if (!raw.is_object()) {
      errors.push_back(file.string() + ": /: expected an object");
      continue;
    }
    if (!raw.contains("format") || raw["format"] != kFormat) {
      errors.push_back(file.string() + ": /format: expected \"format\": " + std::to_string(kFormat) +
                       (raw.contains("format") ? ", found " + raw["format"].dump() : ""));
      continue;
    }
    if (!checkObject(raw, "", true, fault)) {
      errors.push_back(file.string() + ": " + (fault.pointer.empty() ? "/" : fault.pointer) + ": " +
                       fault.reason);
      continue;
    }
    // Keyed by name, so of two sources with the same file stem the later one is kept.
    loader.candidates[name] = Prefab{file, std::move(raw), {}, {}};
  }

  // Merging is finished for all candidates before any expansion, since a placed child reads the
  // merged form of another prefab.
  for (auto& [name, p] : loader.candidates) {
    std::vector<std::string> chain{name};
    loader.merge(name, chain);
  }
  for (auto& [name, p] : loader.candidates) {
    if (loader.refused.count(name)) continue;
    // Expands a copy, leaving `merged` with its placements unexpanded for the other prefabs that
    // place this one. The root cannot hold "prefab", so the work starts at its children.
    p.expanded = p.merged;
    std::vector<std::string> chain{name};
    loader.expandChildren(p.expanded, name, "", chain);
  }
  // References may name other prefabs, so a refusal can spread: check until
  // nothing more is refused.
  for (auto& [name, p] : loader.candidates)
    if (!loader.refused.count(name)) lib.prefabs[name] = p;
  // Say A refers to B and B to a missing C. The first pass accepts A and then removes B, the
  // second removes A, and the third finds nothing to change. Each repeated pass has removed at
  // least one prefab, so the loop ends.
  for (bool changed = true; changed;) {
    changed = false;
    for (auto it = lib.prefabs.begin(); it != lib.prefabs.end();) {
      Fault fault;
      if (checkLinks(it->second.expanded, it->second.expanded, "", fault)) {
        ++it;
        continue;
      }
      loader.refuse(it->first, it->second.file.string() + ": " +
                                   (fault.pointer.empty() ? "/" : fault.pointer) + ": " + fault.reason);
      // erase returns the following entry, which keeps the iteration valid.
      it = lib.prefabs.erase(it);
      changed = true;
    }
  }
  return errors.size() == before;
}

bool PrefabLibrary::has(const std::string& name) {
  return library().prefabs.count(name) > 0;
}

std::vector<std::string> PrefabLibrary::names() {
  std::vector<std::string> out;
  for (const auto& [name, p] : library().prefabs) out.push_back(name);
  return out;
}

void PrefabLibrary::clear() {
  // Resets `loaded` too, so the next buildTemplate reads the asset folder again. Templates already
  // built stay in their worlds.
  library() = LibraryState{};
}

GameObject* PrefabLibrary::buildTemplate(World& world, const std::string& name, GameObject* parent) {
  // The result is not recorded as the scene's template, so each call builds a separate tree.
  return buildTemplate(world, name, parent, false);
}

GameObject* PrefabLibrary::buildTemplate(World& world, const std::string& name, GameObject* parent,
                                         bool asSceneTemplate) {
  LibraryState& lib = library();
  // The first use loads the default folder if nothing was loaded before. Errors are logged rather
  // than returned, and the prefabs that passed remain usable.
  if (!lib.loaded) {
    std::vector<std::string> errors;
    if (!loadAll(errors))
      for (const auto& e : errors) Log::error(e);
  }
  auto it = lib.prefabs.find(name);
  if (it == lib.prefabs.end()) {
    Log::errorf("no usable prefab named '{}' in {}", name, lib.dir.string());
    return nullptr;
  }
  const Prefab& prefab = it->second;
  std::vector<PendingField> pending;
  GameObject& root = buildNode(world, prefab.expanded, parent, nullptr, pending, "");
  // Known as the scene's copy before its fields are set: a prefab that names
  // itself ({"prefab": "Barrel"} inside Barrel), or two that name each other,
  // then find this one instead of building another without end.
  if (asSceneTemplate) lib.sceneTemplates[name] = root.handle();
  // The tree is complete by now, so a path may lead to any object in it, whatever the order in
  // which they were created.
  for (const PendingField& p : pending) {
    Linker link;
    link.building = true;
    link.ref = [&p](const std::string& path, const FieldType& t, Value& out, std::string& why) {
      RefTarget ref;
      if (!refTarget(path, t, ref, why)) return false;
      // An empty path or "." is the scope's root itself, so a field can refer to a component on
      // its own prefab's root.
      GameObject* target = ref.object.empty() || ref.object == "." ? p.scope : p.scope->find(ref.object);
      if (!target) return why = "no object '" + ref.object + "'", false;
      out = RefValue{componentOrObject(*target, ref.component)};
      return true;
    };
    link.prefabRef = [&world](const std::string& other, const FieldType& t, Value& out, std::string& why) {
      // This can build another template while this one's fields are still being set. Each name is
      // recorded before its own fields are applied, so a circle of prefab references finds the
      // recorded one and stops.
      GameObject* target = sceneTemplate(world, other);
      if (!target) return why = "no prefab '" + other + "'", false;
      out = RefValue{componentOrObject(*target, t.refComponent())};
      return true;
    };
    Fault fault;
    // Checked at load; a fault here means an asset changed since.
    if (!applyField(*p.field, p.component, *p.value, p.pointer, &link, fault))
      Log::errorf("{}: {}: {}", prefab.file.string(), fault.pointer, fault.reason);
  }
  return &root;
}

// Returns the one shared template of this name for the world, building it when needed. Repeated
// spawns and references from other prefabs therefore use the same tree.
GameObject* PrefabLibrary::sceneTemplate(World& world, const std::string& name) {
  LibraryState& lib = library();
  auto it = lib.sceneTemplates.find(name);
  if (it != lib.sceneTemplates.end()) {
    auto* g = dynamic_cast<GameObject*>(Object::resolve(it->second));
    // A recorded template counts only if it still lives, belongs to this world and is not being
    // destroyed; otherwise a new one is built and takes over the entry.
    if (g && &g->world() == &world && !g->isDestroying()) return g;
  }
  return buildTemplate(world, name, nullptr, true);
}

GameObject* PrefabLibrary::spawn(World& world, const std::string& name, GameObject* parent) {
  GameObject* tmpl = sceneTemplate(world, name);
  if (!tmpl) return nullptr;
  // The position and identity rotation (w comes first) are placeholders: the template's local pose
  // is copied just below, so the new object sits relative to `parent` as the prefab's data says.
  GameObject* g = world.instantiate(*tmpl, {0, 0, 0}, {1, 0, 0, 0}, parent);
  g->name = tmpl->name;
  g->transform().localPosition = tmpl->transform().localPosition;
  g->transform().localRotation = tmpl->transform().localRotation;
  return g;
}

// Uses the given pose in place of the one in the prefab's data and passes no parent. Returns null
// when the prefab cannot be built.
GameObject* PrefabLibrary::spawn(World& world, const std::string& name, const glm::vec3& position,
                                 const glm::quat& rotation) {
  GameObject* tmpl = sceneTemplate(world, name);
  return tmpl ? world.instantiate(*tmpl, position, rotation) : nullptr;
}

}  // namespace gf
