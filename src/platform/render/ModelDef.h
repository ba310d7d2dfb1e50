#pragma once

#include "platform/core/Asset.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace gf {

// One rigid piece of an articulated figure, hinged at its joint.
struct ModelPart {
  std::string name;
  int parent = -1;             // an earlier part, or -1 for the root
  glm::vec3 joint{0};          // the joint in the parent's space (model space for the root)
  std::shared_ptr<Mesh> mesh;  // in the joint's space
  std::shared_ptr<Material> material;
  // A cheaper stand-in drawn beyond the model's farBeyond (null: the mesh).
  std::shared_ptr<Mesh> farMesh;
  // The same figure in fewer triangles, drawn between the model's
  // middleBeyond and farBeyond (null: the mesh).
  std::shared_ptr<Mesh> middleMesh;
};

// A pose at one phase of a state's cycle: joint rotations (Euler degrees,
// z then x then y, as Transform) by part index, a shift of the root, and
// shifts of single joints in their parent's space (a magazine dropping out,
// a slide or a bolt running back).
struct PoseKey {
  float time = 0;                    // 0..1
  std::vector<glm::vec3> rotations;  // one per part; parts left out are at rest
  glm::vec3 rootOffset{0};
  std::vector<glm::vec3> offsets;  // one per part (or none); parts left out stay on their joint
};

// The keyframes of one animation state. A looping clip wraps from its last
// key back to its first; a one-shot clip holds its last key.
struct PoseClip {
  std::vector<PoseKey> keys;
  bool loop = true;
};

struct Pose {
  std::vector<glm::quat> rotations;
  glm::vec3 rootOffset{0};
  std::vector<glm::vec3> offsets;  // joint shifts by part index; empty when none moves
};

// An articulated low-poly figure and the table of its poses by animation
// state name. New states are new table rows, never new code: a model is data
// (see load()).
class ModelDef : public Asset {
 public:
  explicit ModelDef(std::string name = {}) : Asset(std::move(name)) {}

  std::vector<ModelPart> parts;
  // Beyond this many metres from the camera, parts with a far mesh draw it:
  // a crowd keeps its rounded figures up close and its frame rate far off.
  float farBeyond = 0;
  // Beyond this many metres (and up to farBeyond), parts with a middle mesh
  // draw it: at a few metres a rounded limb needs no more than six sides.
  float middleBeyond = 0;
  int partIndex(const std::string& partName) const;
  // Returns the part's index.
  int addPart(ModelPart part);

  void setClip(const std::string& state, PoseClip clip);
  // The clip for a state: by full name ("BaseLayer.Walk"), then by its last
  // dotted segment ("Walk"), then through the aliases, then the fallback
  // clip (null when the model has none).
  const PoseClip* findClip(const std::string& state) const;
  void setAlias(const std::string& state, const std::string& clip) { aliases_[state] = clip; }
  void setFallback(const std::string& clip) { fallback_ = clip; }
  bool hasClip(const std::string& state) const { return clips_.count(state) > 0; }
  std::vector<std::string> clipNames() const;

  // Samples a clip at a normalised time (1.0 per cycle; looping clips use its
  // fraction, one-shot clips clamp at 1).
  Pose sample(const PoseClip* clip, float normalizedTime) const;
  Pose restPose() const;
  // Model-space matrix of every part for a pose.
  void partMatrices(const Pose& pose, std::vector<glm::mat4>& out) const;

  // Reads a model from its JSON description. On failure returns null and
  // says why in `error`.
  static std::shared_ptr<ModelDef> parse(const std::string& json, std::string& error);
  // The same over a document already parsed.
  static std::shared_ptr<ModelDef> fromDocument(const nlohmann::json& doc, std::string& error);
  static std::shared_ptr<ModelDef> load(const std::string& path, std::string& error);
  // Data files name models of the library.
  static std::shared_ptr<ModelDef> byName(const std::string& name, std::string& error);

 private:
  std::unordered_map<std::string, PoseClip> clips_;
  std::unordered_map<std::string, std::string> aliases_;
  std::string fallback_;
};

// Models of the asset folder (assets/render/models/<name>.json), loaded once.
class ModelLibrary {
 public:
  // Null (and one logged error) when the model is missing or malformed.
  static std::shared_ptr<ModelDef> get(const std::string& name);
  // The same without logging: the reason goes to `error`.
  static std::shared_ptr<ModelDef> find(const std::string& name, std::string& error);
  static void setDirectory(const std::string& dir);
};

}  // namespace gf
