#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace gf {
class ModelRenderer;
}

namespace gf::game {

class HealthManager;

// Gives each zombie its own look when it starts: height, build, skin tone,
// shirt and trousers, and a gait, drawn from a stream of its own. The stream
// is keyed by the run's seed, the frame and the spot it rose at, so a seeded
// run replays the same crowd while the shared generator the spawner draws
// from is never touched. Colours come from short palettes (prefab data) so
// the whole crowd still draws in a handful of instanced batches.
class ZombieLook : public gf::Component {
  GF_COMPONENT(ZombieLook, gf::Component)
 public:
  glm::vec2 heightRange{0.9f, 1.1f};
  glm::vec2 buildRange{0.9f, 1.12f};
  // Palettes: "r g b; r g b; ..." with each channel in 0..1.
  std::string skinTones;
  std::string shirtColors;
  std::string trouserColors;
  // The model materials the palettes paint.
  std::string skinMaterial = "skin";
  std::string shirtMaterial = "shirt";
  std::string trouserMaterial = "trousers";
  // Odds of each gait; the rest walk the model's plain cycle.
  float limpChance = 0.25f;
  float shambleChance = 0.25f;

  // What was drawn (read by tests and the inspector).
  float height = 1;
  float build = 1;
  int skin = -1;
  int shirt = -1;
  int trousers = -1;
  std::string gait;

  void start() override;
  // Once dead, the body falls the way the killing blow threw it: the model's
  // "Death" clip varied by the zone's name ("DeathHead", "DeathLegs").
  void update() override;

  static void reflect(ClassBuilder<ZombieLook>& c);

 private:
  uint64_t streamKey() const;
  bool fell_ = false;
  // Watched every frame for the fall; looked up again only when gone.
  Ref<HealthManager> health_;
  int pick(std::mt19937_64& stream, const std::string& palette, const std::string& materialName,
           const char* field, gf::ModelRenderer* renderer);
};

// Reads a palette ("r g b; r g b"). Returns false, leaving `out` empty, when
// an entry is not three numbers in 0..1.
bool parsePalette(const std::string& text, std::vector<gf::Color>& out);

}  // namespace gf::game
