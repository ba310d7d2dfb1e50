/*
 * Turns JSON model files into articulated models and computes their poses. ModelLibrary::find()
 * looks in its cache, has readModelJson() merge the chain of "extends" files, and passes the
 * result to fromDocument(), which reads materials, parts, clips and aliases in that order because
 * each may name something read before it. Faults in the data are thrown as ParseError and come out
 * as null with a message. For drawing, findClip() picks a clip, sample() blends its keys into a
 * Pose and partMatrices() turns that into matrices, relying on parents being stored before their
 * children.
 */
#include "platform/render/ModelDef.h"

#include "platform/core/AssetRoot.h"
#include "platform/core/DataFile.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <sstream>

namespace gf {
namespace {

using nlohmann::json;

// A number that stays finite as a float: 1e39 would become infinity and
// every matrix of the model NaN, so the model would vanish while it plays.
bool readFloat(const json& j, float& out) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

// Reads [x, y, z] (or a single number for all three).
bool readVec3(const json& j, glm::vec3& out) {
  if (float all; readFloat(j, all)) {
    out = glm::vec3(all);
    return true;
  }
  if (!j.is_array() || j.size() != 3) return false;
  // A bad later number leaves the earlier ones already written, so a caller must not use `out`
  // after false.
  for (int i = 0; i < 3; ++i)
    if (!readFloat(j[i], out[i])) return false;
  return true;
}

bool readColor(const json& j, Color& out) {
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
  // Alpha stays 1 when only three numbers are given, and `out` is written only once all of them
  // are good.
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < j.size(); ++i)
    if (!readFloat(j[i], c[i])) return false;
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

// Thrown by the reading helpers here and caught in fromDocument(). It is not a std::exception, so
// a new caller of those helpers must catch it by this type.
struct ParseError {
  std::string what;
};

glm::vec3 vec3At(const json& obj, const char* key, glm::vec3 fallback, const std::string& where) {
  // Only a missing key gives the fallback; a key with a bad value is an error, so a slip in the
  // file does not pass silently.
  if (!obj.contains(key)) return fallback;
  glm::vec3 v;
  if (!readVec3(obj[key], v)) throw ParseError{where + ": \"" + key + "\" must be a number or [x, y, z]"};
  return v;
}

// A round shape's segment count as written, at most `mostSegments`.
int segmentsOf(const json& s, int mostSegments, const std::string& where) {
  // Low-poly figures need few segments; a typo of a huge count must not
  // build a mesh of millions of triangles.
  // Read as a double first: a count like 1e20 does not fit an int.
  if (s.contains("segments") && !s["segments"].is_number())
    throw ParseError{where + ": \"segments\" must be a number"};
  // Held to 3 to 48 while still a double, then to the level's cap: 1e20 becomes 48, and 8 under a
  // cap of 8. The caps passed in are 3 or more, so the result still makes a solid.
  const double written = std::clamp(s.value("segments", 8.0), 3.0, 48.0);
  return static_cast<int>(std::min(written, static_cast<double>(mostSegments)));
}

// How finely round shapes are built: a middle level of detail is the same
// shapes with fewer sides, and capsules whose ends hide in a joint with
// fewer rings to their poles.
struct ShapeDetail {
  // The defaults mean full detail, since segmentsOf() stops at 48 anyway.
  int mostSegments = 48;
  int capRings = 0;  // 0: as many as the segments need
};

std::shared_ptr<Mesh> shapeMesh(const json& s, const std::string& where, ShapeDetail detail) {
  auto floats = [&](const char* key, size_t n) {
    const json& v = s[key];
    std::vector<float> out;
    // A list of one may be written as a bare number, so "sphere": 0.5 and "sphere": [0.5] mean the
    // same.
    if (float one; n == 1 && readFloat(v, one)) return std::vector<float>{one};
    if (!v.is_array() || v.size() != n)
      throw ParseError{where + ": \"" + key + "\" needs " + std::to_string(n) + " numbers"};
    for (const json& x : v) {
      float f;
      if (!readFloat(x, f)) throw ParseError{where + ": \"" + key + "\" needs numbers"};
      out.push_back(f);
    }
    return out;
  };
  const int segments = segmentsOf(s, detail.mostSegments, where);
  // The first key found in this order wins: a shape with both "box" and "sphere" is a box.
  if (s.contains("box")) return meshes::box(vec3At(s, "box", {}, where));
  if (s.contains("sphere")) {
    // Rings follow the segments: 8 segments give 5 rings, and 3 give the minimum of 3.
    return meshes::sphere(floats("sphere", 1)[0], segments, std::max(segments / 2 + 1, 3));
  }
  if (s.contains("capsule")) {
    auto v = floats("capsule", 2);
    return meshes::capsule(v[0], v[1], segments, {1, 1, 1, 1}, detail.capRings);
  }
  if (s.contains("cylinder")) {
    auto v = floats("cylinder", 2);
    return meshes::cylinder(v[0], v[1], segments);
  }
  if (s.contains("cone")) {
    auto v = floats("cone", 3);
    return meshes::frustum(v[0], v[1], v[2], segments);
  }
  throw ParseError{where + ": a shape needs one of box, sphere, capsule, cylinder, cone"};
}

// A model's or a part's count under `key` from `least` to `most`, or
// `inherited` when it has none.
int countOf(const json& obj, const char* key, int least, int most, int inherited, const std::string& what,
            const std::string& where) {
  // A fraction within the range is cut off, so 7.9 counts as 7. A written 0 is below the least
  // value and refused, so a part cannot use it to cancel the model's "middleSegments".
  if (!obj.contains(key)) return inherited;
  float count = 0;
  if (!readFloat(obj[key], count) ||
      !(count >= static_cast<float>(least) && count <= static_cast<float>(most)))
    throw ParseError{where + ": \"" + key + "\" must be a count of " + what + " from " +
                     std::to_string(least) + " to " + std::to_string(most)};
  return static_cast<int>(count);
}

// A member that must be an array or an object, or an empty one when absent.
const json& member(const json& obj, const char* key, bool wantArray, const std::string& where) {
  // Static because a reference is returned, and a local would be gone by then. A member that
  // exists is returned as a reference into `obj`, which must outlive its use.
  static const json emptyArray = json::array();
  static const json emptyObject = json::object();
  auto it = obj.find(key);
  if (it == obj.end()) return wantArray ? emptyArray : emptyObject;
  if (wantArray ? !it->is_array() : !it->is_object())
    throw ParseError{where + ": \"" + key + "\" must be " + (wantArray ? "an array" : "an object")};
  return *it;
}

// Every shape becomes a mesh at load, and every part a draw: a model past
// these is a mistake (or an attack), never a figure of this game's style.
constexpr std::size_t kMostModelBytes = 1024 * 1024;
constexpr std::size_t kMostParts = 256;
constexpr std::size_t kMostShapes = 2048;
constexpr std::size_t kMostClipKeys = 4096;

// Runs before the first mesh is built, so an oversized model costs no more than its parsing.
// Members of the wrong type are passed over here and left to the checks in fromDocument().
void checkSize(const json& doc) {
  const auto parts = doc.find("parts");
  if (parts == doc.end() || !parts->is_array()) return;
  if (parts->size() > kMostParts)
    throw ParseError{"has " + std::to_string(parts->size()) + " parts; a model may have at most " +
                     std::to_string(kMostParts)};
  std::size_t shapes = 0;
  // All three levels of detail count together, over all parts, because each listed shape is built
  // into a mesh.
  for (const json& p : *parts)
    if (p.is_object())
      for (const char* key : {"shapes", "middleShapes", "farShapes"})
        if (auto s = p.find(key); s != p.end() && s->is_array()) shapes += s->size();
  if (shapes > kMostShapes)
    throw ParseError{"has " + std::to_string(shapes) + " shapes; a model may have at most " +
                     std::to_string(kMostShapes)};
  std::size_t keys = 0;
  if (auto clips = doc.find("clips"); clips != doc.end() && clips->is_object())
    for (const json& c : *clips)
      if (c.is_object())
        if (auto k = c.find("keys"); k != c.end() && k->is_array()) keys += k->size();
  if (keys > kMostClipKeys)
    throw ParseError{"has " + std::to_string(keys) + " clip keys; a model may have at most " +
                     std::to_string(kMostClipKeys)};
}

// The library's type errors read "[json.exception.type_error.302] type must
// be string, but is number"; the tag means nothing to a designer.
std::string typeFault(const json::exception& e) {
  std::string reason = e.what();
  // Cuts after the first "] ", so the message above becomes "type must be string, but is number";
  // text without a tag is kept whole.
  if (auto close = reason.find("] "); close != std::string::npos) reason = reason.substr(close + 2);
  return "a value has the wrong type (" + reason + ")";
}

glm::quat eulerQuat(glm::vec3 degrees) {
  return quatFromEuler(degrees);
}

}  // namespace

// A linear search that gives the first match. fromDocument() refuses a repeated name, so in a
// parsed model it is the only one.
int ModelDef::partIndex(const std::string& partName) const {
  for (size_t i = 0; i < parts.size(); ++i)
    if (parts[i].name == partName) return static_cast<int>(i);
  return -1;
}

int ModelDef::addPart(ModelPart part) {
  // A parent must already be in the list. The third part gets index 2, so a parent of 2 or more
  // would be itself or a later part, and it becomes a root instead. partMatrices() depends on this
  // order.
  if (part.parent >= static_cast<int>(parts.size())) part.parent = -1;
  parts.push_back(std::move(part));
  return static_cast<int>(parts.size()) - 1;
}

void ModelDef::setClip(const std::string& state, PoseClip clip) {
  // sample() needs the keys in time order. The sort is stable, so keys at the same time stay in
  // the order they were given, and the clamping below cannot upset the order.
  std::stable_sort(clip.keys.begin(), clip.keys.end(),
                   [](const PoseKey& a, const PoseKey& b) { return a.time < b.time; });
  for (PoseKey& k : clip.keys) {
    k.time = std::clamp(k.time, 0.f, 1.f);
    // Gives each key one entry per part known now, so add the parts before the clips. Parts added
    // later stay at rest in this clip.
    k.rotations.resize(parts.size(), glm::vec3(0));
    k.offsets.resize(parts.size(), glm::vec3(0));
  }
  clips_[state] = std::move(clip);
}

const PoseClip* ModelDef::findClip(const std::string& state) const {
  auto lookup = [&](const std::string& n) -> const PoseClip* {
    auto it = clips_.find(n);
    return it == clips_.end() ? nullptr : &it->second;
  };
  auto viaAlias = [&](const std::string& n) -> const PoseClip* {
    auto it = aliases_.find(n);
    // An alias leads straight to a clip, never to another alias.
    return it == aliases_.end() ? nullptr : lookup(it->second);
  };
  const size_t dot = state.rfind('.');
  const std::string shortName = dot == std::string::npos ? state : state.substr(dot + 1);
  // "Base.Run" is tried as a clip, then as an alias, then "Run" in the same way. Only when all
  // four fail does the fallback clip apply.
  for (const std::string& n : {state, shortName}) {
    if (const PoseClip* c = lookup(n)) return c;
    if (const PoseClip* c = viaAlias(n)) return c;
  }
  return fallback_.empty() ? nullptr : lookup(fallback_);
}

std::vector<std::string> ModelDef::clipNames() const {
  std::vector<std::string> out;
  for (const auto& [n, c] : clips_) out.push_back(n);
  std::sort(out.begin(), out.end());
  return out;
}

Pose ModelDef::restPose() const {
  Pose p;
  // glm::quat takes w first, so this is the identity: no turn.
  p.rotations.assign(parts.size(), glm::quat(1, 0, 0, 0));
  p.offsets.assign(parts.size(), glm::vec3(0));
  return p;
}

// Picks the two keys around the time, `a` and `b`, and blends from one to the other by `w`.
// Without a clip or keys the result is the rest pose; with a single key both are that key, and the
// time makes no difference.
Pose ModelDef::sample(const PoseClip* clip, float normalizedTime) const {
  Pose p = restPose();
  if (!clip || clip->keys.empty()) return p;
  const std::vector<PoseKey>& keys = clip->keys;
  // NaN or infinity would spread through the weight into every matrix, so it counts as the start
  // of the clip.
  if (!std::isfinite(normalizedTime)) normalizedTime = 0;

  const PoseKey* a = &keys.front();
  const PoseKey* b = a;
  float w = 0;
  if (clip->loop) {
    // Keeps the part within one cycle: 2.25 becomes 0.25, and -0.25 becomes 0.75.
    const float phase = normalizedTime - std::floor(normalizedTime);
    if (phase < keys.front().time || phase >= keys.back().time) {
      // Wrap from the last key over the end of the cycle to the first.
      a = &keys.back();
      b = &keys.front();
      // With keys at 0.2 and 0.8 the gap over the wrap is 0.4. Phase 0.9 is 0.1 into it, so w =
      // 0.25; phase 0.1 is 0.3 into it, so w = 0.75.
      const float span = 1 - a->time + b->time;
      const float into = phase >= a->time ? phase - a->time : phase + 1 - a->time;
      // Keys at 0 and 1 leave no gap, and the last key is then used unblended rather than dividing
      // by zero.
      w = span > 1e-6f ? into / span : 0;
    } else {
      // The test above made sure that a later key exists. Of several keys at the same time, the
      // last one starts the next stretch.
      for (size_t i = 0; i + 1 < keys.size(); ++i)
        if (phase < keys[i + 1].time) {
          a = &keys[i];
          b = &keys[i + 1];
          const float span = b->time - a->time;
          w = span > 1e-6f ? (phase - a->time) / span : 0;
          break;
        }
    }
  } else {
    const float t = std::clamp(normalizedTime, 0.f, 1.f);
    // A clip that does not loop holds its last pose from the last key onwards.
    if (t >= keys.back().time) {
      a = b = &keys.back();
    } else {
      for (size_t i = 0; i + 1 < keys.size(); ++i)
        if (t < keys[i + 1].time) {
          a = &keys[i];
          b = &keys[i + 1];
          const float span = b->time - a->time;
          // Before the first key the difference is negative; cutting it to 0 holds the first pose
          // until that key's time.
          w = span > 1e-6f ? std::max(t - a->time, 0.f) / span : 0;
          break;
        }
    }
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    const glm::vec3 ra = i < a->rotations.size() ? a->rotations[i] : glm::vec3(0);
    const glm::vec3 rb = i < b->rotations.size() ? b->rotations[i] : glm::vec3(0);
    // The angles are blended in degrees before they become a quaternion, so the path follows the
    // numbers: halfway from 350 to 10 is 180, not 0. To turn the short way, write the second key
    // as 370.
    p.rotations[i] = eulerQuat(ra + (rb - ra) * w);
    const glm::vec3 oa = i < a->offsets.size() ? a->offsets[i] : glm::vec3(0);
    const glm::vec3 ob = i < b->offsets.size() ? b->offsets[i] : glm::vec3(0);
    p.offsets[i] = oa + (ob - oa) * w;
  }
  p.rootOffset = a->rootOffset + (b->rootOffset - a->rootOffset) * w;
  return p;
}

// The matrices are in model space, one per part. A pose with fewer entries than parts is accepted,
// and the parts beyond its end stay at rest.
void ModelDef::partMatrices(const Pose& pose, std::vector<glm::mat4>& out) const {
  out.resize(parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    const ModelPart& part = parts[i];
    const glm::quat r = i < pose.rotations.size() ? pose.rotations[i] : glm::quat(1, 0, 0, 0);
    glm::vec3 joint = part.joint;
    if (i < pose.offsets.size()) joint += pose.offsets[i];
    // Only parts without a parent take the root offset; the others receive it through their
    // parent's matrix.
    if (part.parent < 0) joint += pose.rootOffset;
    // Turns the part about its joint, then moves it there. If a root at (0, 1, 0) turns 90 degrees
    // about Z, a child with joint (1, 0, 0) comes to (0, 2, 0).
    const glm::mat4 local = glm::translate(glm::mat4(1), joint) * glm::mat4_cast(r);
    // Parents always come first, so their matrices are ready.
    out[i] = part.parent >= 0 && part.parent < static_cast<int>(i) ? out[part.parent] * local : local;
  }
}

// Takes the text as a complete model: "extends" is not followed here, only by the library.
std::shared_ptr<ModelDef> ModelDef::parse(const std::string& text, std::string& error) {
  json doc;
  if (DataFileProblem problem; !parseJsonText(text, doc, problem)) {
    error = problem.message();
    return nullptr;
  }
  return fromDocument(doc, error);
}

std::shared_ptr<ModelDef> ModelDef::fromDocument(const json& doc, std::string& error) {
  if (!doc.is_object()) {
    error = "not a JSON object";
    return nullptr;
  }
  // The part or clip being read, so a value of the wrong type is named by it.
  std::string where = "model";
  try {
    // Must come first, before anything is built from the document.
    checkSize(doc);
    auto model = std::make_shared<ModelDef>(doc.value("name", std::string("model")));
    // Parts that name the same material share one object.
    std::map<std::string, std::shared_ptr<Material>> materials;
    if (doc.contains("materials")) {
      if (!doc["materials"].is_object()) throw ParseError{"\"materials\" must be an object"};
      for (const auto& [name, m] : doc["materials"].items()) {
        auto mat = std::make_shared<Material>(name);
        if (m.contains("albedo") && !readColor(m["albedo"], mat->albedo))
          throw ParseError{"material " + name + ": bad \"albedo\""};
        if (m.contains("emissive") && !readColor(m["emissive"], mat->emissive))
          throw ParseError{"material " + name + ": bad \"emissive\""};
        const std::string shading = m.value("shading", std::string("flat"));
        if (shading != "flat" && shading != "smooth")
          throw ParseError{"material " + name + ": shading is \"flat\" or \"smooth\""};
        mat->shading = shading == "smooth" ? Shading::Smooth : Shading::Flat;
        materials[name] = mat;
      }
    }
    // The middle level's cap on round shapes' sides (none: no middle level
    // unless a part gives its own middleShapes or cap).
    const int middleSegments = countOf(doc, "middleSegments", 3, 48, 0, "sides", "model");
    if (!doc.contains("parts") || !doc["parts"].is_array() || doc["parts"].empty())
      throw ParseError{"\"parts\" must be a non-empty array"};
    for (const json& p : doc["parts"]) {
      ModelPart part;
      where = "part " + std::to_string(model->parts.size() + 1);
      if (!p.is_object()) throw ParseError{where + " is not an object"};
      part.name = p.value("name", std::string());
      // From here on messages use the part's name; a part without a usable one is known by its
      // position, counted from 1.
      if (!part.name.empty()) where = "part " + part.name;
      if (part.name.empty()) throw ParseError{"every part needs a \"name\""};
      if (model->partIndex(part.name) >= 0) throw ParseError{"part " + part.name + " appears twice"};
      const std::string parent = p.value("parent", std::string());
      if (!parent.empty()) {
        // Searches only the parts already added, so a part cannot hang on itself or on a later
        // one, and no cycle can form.
        part.parent = model->partIndex(parent);
        if (part.parent < 0)
          throw ParseError{"part " + part.name + ": parent " + parent + " must come before it"};
      }
      part.joint = vec3At(p, "joint", glm::vec3(0), "part " + part.name);
      // Joins all shapes listed under `key` into one mesh in the part's space. A missing or empty
      // list gives null, which leaves the part as a bare joint that can still carry others.
      auto build = [&](const char* key, ShapeDetail detail, const char* suffix) -> std::shared_ptr<Mesh> {
        std::vector<meshes::MeshPart> pieces;
        for (const json& s : member(p, key, true, "part " + part.name)) {
          meshes::MeshPart piece;
          piece.mesh = shapeMesh(s, where, detail);
          const glm::vec3 at = vec3At(s, "at", glm::vec3(0), where);
          const glm::vec3 rot = vec3At(s, "rotate", glm::vec3(0), where);
          // A scale squashes a round shape into an oval (a torso, a skull).
          const glm::vec3 scale = vec3At(s, "scale", glm::vec3(1), where);
          // appendTransformed() inverts this matrix, which a zero scale would make impossible, and
          // a negative scale would mirror the shape.
          if (!(scale.x > 0 && scale.y > 0 && scale.z > 0))
            throw ParseError{where + ": \"scale\" must be above zero on every axis"};
          // Applied from the right: scale, rotate, then move. With scale 2 and "at" (0, 3, 0), the
          // point (1, 0, 0) goes to (2, 3, 0).
          piece.transform = glm::translate(glm::mat4(1), at) * glm::mat4_cast(eulerQuat(rot)) *
                            glm::scale(glm::mat4(1), scale);
          if (s.contains("color") && !readColor(s["color"], piece.tint))
            throw ParseError{where + ": bad \"color\""};
          pieces.push_back(piece);
        }
        if (pieces.empty()) return nullptr;
        auto mesh = meshes::compound(pieces);
        mesh->name = model->name + "/" + part.name + suffix;
        return mesh;
      };
      // Built before the middle level, which is compared with it below.
      part.mesh = build("shapes", {}, "");
      part.farMesh = build("farShapes", {}, "/far");
      // A part's own count goes before the model's. Zero means no cap was given.
      const ShapeDetail middle{countOf(p, "middleSegments", 3, 48, middleSegments, "sides", where),
                               countOf(p, "middleRings", 1, 8, 0, "rings", where)};
      if (p.contains("middleShapes")) {
        part.middleMesh = build("middleShapes", {}, "/middle");
      } else if ((middle.mostSegments > 0 || middle.capRings > 0) && part.mesh) {
        // The same shapes again with fewer sides; when only rings are capped, 48 leaves the sides
        // as written. A part made only of boxes gains nothing, as a box always has 12 triangles,
        // so its middle mesh is dropped.
        part.middleMesh =
            build("shapes", {middle.mostSegments > 0 ? middle.mostSegments : 48, middle.capRings}, "/middle");
        // A part with nothing to coarsen draws its own mesh: one batch, not two.
        if (part.middleMesh->triangleCount() >= part.mesh->triangleCount()) part.middleMesh = nullptr;
      }
      if (p.contains("material")) {
        auto it = materials.find(p["material"].get<std::string>());
        if (it == materials.end()) throw ParseError{"part " + part.name + ": unknown material"};
        part.material = it->second;
      }
      model->addPart(std::move(part));
    }
    if (doc.contains("clips")) {
      if (!doc["clips"].is_object()) throw ParseError{"\"clips\" must be an object"};
      for (const auto& [state, c] : doc["clips"].items()) {
        where = "clip " + state;
        if (!c.is_object()) throw ParseError{where + " is not an object"};
        PoseClip clip;
        clip.loop = c.value("loop", true);
        for (const json& k : member(c, "keys", true, "clip " + state)) {
          PoseKey key;
          key.time = 0;
          if (k.contains("t") && !readFloat(k["t"], key.time))
            throw ParseError{"clip " + state + ": \"t\" must be a number"};
          // Each key starts from rest: a part it does not mention goes back to zero there instead
          // of keeping the previous key's value.
          key.rotations.assign(model->parts.size(), glm::vec3(0));
          key.offsets.assign(model->parts.size(), glm::vec3(0));
          key.rootOffset = vec3At(k, "root", glm::vec3(0), "clip " + state);
          // "moves" shifts a part's joint and "joints" turns the part about it; both are looked up
          // by part name, which is why clips are read after the parts.
          for (const auto& [joint, shift] : member(k, "moves", false, "clip " + state).items()) {
            const int idx = model->partIndex(joint);
            if (idx < 0) throw ParseError{"clip " + state + ": unknown moved part " + joint};
            if (!readVec3(shift, key.offsets[idx]))
              throw ParseError{"clip " + state + ": move of " + joint + " needs [x, y, z] metres"};
          }
          for (const auto& [joint, euler] : member(k, "joints", false, "clip " + state).items()) {
            const int idx = model->partIndex(joint);
            if (idx < 0) throw ParseError{"clip " + state + ": unknown joint " + joint};
            if (!readVec3(euler, key.rotations[idx]))
              throw ParseError{"clip " + state + ": joint " + joint + " needs [x, y, z] degrees"};
          }
          clip.keys.push_back(std::move(key));
        }
        if (clip.keys.empty()) throw ParseError{"clip " + state + " has no keys"};
        model->setClip(state, std::move(clip));
      }
    }
    where = "model";
    // Read after the clips, because the target must be an existing clip. An alias of an alias is
    // refused.
    for (const auto& [state, target] : member(doc, "aliases", false, "model").items()) {
      if (!target.is_string() || !model->hasClip(target.get<std::string>()))
        throw ParseError{"alias " + state + " names no clip"};
      model->setAlias(state, target.get<std::string>());
    }
    if (doc.contains("farBeyond")) {
      if (!readFloat(doc["farBeyond"], model->farBeyond) || !(model->farBeyond >= 0))
        throw ParseError{"\"farBeyond\" must be a distance in metres, 0 or more"};
    }
    if (doc.contains("middleBeyond")) {
      // Read after "farBeyond", which it is compared with: 20 is refused when the far level starts
      // at 15, but accepted when that is 0.
      if (!readFloat(doc["middleBeyond"], model->middleBeyond) || !(model->middleBeyond >= 0))
        throw ParseError{"\"middleBeyond\" must be a distance in metres, 0 or more"};
      // A middle level past the far one would never show: a slip in the file.
      if (model->farBeyond > 0 && model->middleBeyond >= model->farBeyond)
        throw ParseError{"\"middleBeyond\" must be nearer than \"farBeyond\""};
    }
    if (doc.contains("fallback")) {
      const std::string fb = doc["fallback"].get<std::string>();
      if (!model->hasClip(fb)) throw ParseError{"fallback clip " + fb + " does not exist"};
      model->setFallback(fb);
    }
    return model;
  } catch (const ParseError& e) {
    // These messages already say where the fault is; the library's below do not, so `where` is put
    // in front.
    error = e.what;
  } catch (const json::exception& e) {
    error = where + ": " + typeFault(e);
  }
  return nullptr;
}

// Reads a single file afresh each time, past the library's cache and without following "extends".
std::shared_ptr<ModelDef> ModelDef::load(const std::string& path, std::string& error) {
  json doc;
  if (DataFileProblem problem; !readJsonFile(path, doc, problem, kMostModelBytes)) {
    error = path + ": " + problem.message();
    return nullptr;
  }
  auto model = fromDocument(doc, error);
  if (!model) error = path + ": " + error;
  return model;
}

namespace {
// The mutex guards both the directory and the cache. A null entry in the cache marks a model that
// failed to load.
struct LibraryState {
  std::mutex mutex;
  std::string directory = (assetRoot() / "render" / "models").string();
  std::map<std::string, std::shared_ptr<ModelDef>> cache;
};
LibraryState& library() {
  // Created on first use, so the asset root is not asked for during static initialisation.
  static LibraryState s;
  return s;
}

// A model file may start from another ("extends": "fp_arms"): it inherits the
// base's parts, materials, clips and aliases, adds its own parts after the
// base's and replaces parts, clips, materials and aliases of the same name.
bool readModelJson(const std::string& dir, const std::string& name, int depth, json& out,
                   std::string& error) {
  // The first file has depth 0, so a chain may hold five files. This also ends a chain in which a
  // model extends itself.
  if (depth > 4) {
    error = "models extend each other too deeply (at " + name + ")";
    return false;
  }
  const std::string path = dir + "/" + name + ".json";
  json doc;
  if (DataFileProblem problem; !readJsonFile(path, doc, problem, kMostModelBytes)) {
    error = path + ": " + problem.message();
    return false;
  }
  if (!doc.is_object()) {
    error = path + ": not a JSON object";
    return false;
  }
  auto ext = doc.find("extends");
  if (ext == doc.end()) {
    out = std::move(doc);
    return true;
  }
  if (!ext->is_string()) {
    error = path + ": \"extends\" must name a model";
    return false;
  }
  json base;
  // The base is merged completely first, so what is laid over it below already includes its own
  // bases.
  if (!readModelJson(dir, ext->get<std::string>(), depth + 1, base, error)) return false;
  for (const char* key : {"materials", "clips", "aliases"}) {
    if (!doc.contains(key)) continue;
    if (!doc[key].is_object() || (base.contains(key) && !base[key].is_object())) {
      error = path + ": \"" + key + "\" must be an object";
      return false;
    }
    // An entry is replaced whole, not merged: a clip of the same name loses all of the base's
    // keys.
    for (const auto& [k, v] : doc[key].items()) base[key][k] = v;
  }
  if (doc.contains("parts")) {
    if (!doc["parts"].is_array()) {
      error = path + ": \"parts\" must be an array";
      return false;
    }
    for (const json& p : doc["parts"]) {
      // A part of the base's name is the base's part re-placed (a long gun's
      // left hand under its fore-end): it keeps its place, so parts hung on
      // it stay after it.
      auto same = std::find_if(base["parts"].begin(), base["parts"].end(), [&](const json& q) {
        // The two defaults differ so that parts without a name never match each other; such a part
        // is appended and then refused by fromDocument().
        return q.is_object() && p.is_object() &&
               q.value("name", std::string()) == p.value("name", std::string("?"));
      });
      if (same != base["parts"].end())
        *same = p;
      else
        base["parts"].push_back(p);
    }
  }
  for (const char* key : {"name", "fallback", "farBeyond", "middleBeyond", "middleSegments"})
    if (doc.contains(key)) base[key] = doc[key];
  // Otherwise the model would go by its base's name.
  if (!doc.contains("name")) base["name"] = name;
  out = std::move(base);
  return true;
}

}  // namespace

// The lock is held during the whole load, so two threads asking for the same model build it once
// and share the result. Nothing called from here may come back to the library, as the mutex is not
// recursive.
std::shared_ptr<ModelDef> ModelLibrary::find(const std::string& name, std::string& error) {
  LibraryState& lib = library();
  std::lock_guard lock(lib.mutex);
  if (auto it = lib.cache.find(name); it != lib.cache.end()) {
    // The full reason was given at the first attempt; later callers get this short form and null.
    if (!it->second) error = "model " + name + " is unusable (see the log)";
    return it->second;
  }
  json doc;
  std::shared_ptr<ModelDef> model;
  std::string why;
  if (readModelJson(lib.directory, name, 0, doc, why)) {
    model = ModelDef::fromDocument(doc, why);
    // A figure with no shape would play its part unseen: a zombie that
    // bites while nobody can see it.
    if (model && std::none_of(model->parts.begin(), model->parts.end(),
                              [](const ModelPart& p) { return p.mesh != nullptr; })) {
      // Only full-detail meshes count, so a model with nothing but "farShapes" is refused as well.
      why = "draws nothing (no part has a shape)";
      model = nullptr;
    }
    if (!model) why = lib.directory + "/" + name + ".json: " + why;
  }
  if (!model) {
    Log::errorf("Model {} is unusable: {}", name, why);
    error = "model " + name + " is unusable: " + why;
  }
  // A failed load is remembered too, so the error is said once.
  lib.cache[name] = model;
  return model;
}

// Drops the message: a caller sees only null, and the reason is in the log.
std::shared_ptr<ModelDef> ModelLibrary::get(const std::string& name) {
  std::string error;
  return find(name, error);
}

std::shared_ptr<ModelDef> ModelDef::byName(const std::string& name, std::string& error) {
  return ModelLibrary::find(name, error);
}

void ModelLibrary::setDirectory(const std::string& dir) {
  LibraryState& lib = library();
  std::lock_guard lock(lib.mutex);
  lib.directory = dir;
  // Models from the old directory must not answer for the new one, and failed names get another
  // try. Models already handed out live on with their holders.
  lib.cache.clear();
}

}  // namespace gf
