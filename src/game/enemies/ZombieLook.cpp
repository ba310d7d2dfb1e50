/*
 * Gives a zombie a random height, build, colouring and walk when it starts, and changes its clip
 * variant once more when it dies. start() seeds a private stream and draws from it in a fixed
 * order, so the same seed, frame and position give the same look for the same settings. Colours
 * reach the renderer as material overrides taken from a shared cache. update() then polls the
 * health and, at death, hands over the name of the zone that took the last blow.
 */
#include "game/enemies/ZombieLook.h"

#include "game/enemies/HealthManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/ModelRenderer.h"

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>

namespace gf::game {
namespace {

uint64_t mix(uint64_t x) {
  // splitmix64's finaliser: neighbouring keys give unrelated streams.
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// Uses the raw bits rather than a rounded number, so positions that differ only in their last
// digit still give different keys.
uint64_t bitsOf(float f) {
  uint32_t u = 0;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

float draw(std::mt19937_64& stream, float a, float b) {
  return a + (b - a) * std::uniform_real_distribution<float>(0, 1)(stream);
}

// One material per model material and colour, shared by every zombie that
// draws that colour; the renderer draws a material's colours together.
std::shared_ptr<gf::Material> paintedMaterial(const gf::Material& base, const gf::Color& color) {
  // Entries stay for the life of the program, so the map grows with the distinct pairs of material
  // and colour, not with the number of zombies. The material's id in the key keeps apart materials
  // of equal colour that have different textures.
  static std::map<std::string, std::shared_ptr<gf::Material>> painted;
  std::ostringstream key;
  key << base.id() << ':' << color.r << ' ' << color.g << ' ' << color.b;
  auto& slot = painted[key.str()];
  if (!slot) {
    // A fresh material (not a copy) so it gets an id of its own.
    slot = std::make_shared<gf::Material>(base.name, color, base.shading);
    slot->texture = base.texture;
    slot->emissive = base.emissive;
    slot->unlit = base.unlit;
  }
  return slot;
}

}  // namespace

// The text "0.5 0.4 0.3;0.2 0.2 0.2" gives two opaque colours. One bad entry empties the whole
// list, and so does an empty entry between two semicolons; a semicolon as the very last character
// is accepted, because getline yields nothing after it. Empty text returns false.
bool parsePalette(const std::string& text, std::vector<gf::Color>& out) {
  out.clear();
  std::stringstream entries(text);
  std::string entry;
  while (std::getline(entries, entry, ';')) {
    std::istringstream in(entry);
    float c[3];
    if (!(in >> c[0] >> c[1] >> c[2])) {
      out.clear();
      return false;
    }
    std::string rest;
    // Reading one more word catches a fourth number or stray text after the three channels.
    if (in >> rest) {
      out.clear();
      return false;
    }
    for (float v : c)
      if (!(v >= 0 && v <= 1)) {
        out.clear();
        return false;
      }
    out.push_back({c[0], c[1], c[2], 1});
  }
  return !out.empty();
}

void ZombieLook::reflect(ClassBuilder<ZombieLook>& c) {
  c.field("heightRange", &ZombieLook::heightRange)
      .field("buildRange", &ZombieLook::buildRange)
      .field("skinTones", &ZombieLook::skinTones)
      .field("shirtColors", &ZombieLook::shirtColors)
      .field("trouserColors", &ZombieLook::trouserColors)
      .field("skinMaterial", &ZombieLook::skinMaterial)
      .field("shirtMaterial", &ZombieLook::shirtMaterial)
      .field("trouserMaterial", &ZombieLook::trouserMaterial)
      .field("limpChance", &ZombieLook::limpChance)
      .field("shambleChance", &ZombieLook::shambleChance)
      .field("height", &ZombieLook::height)
      .field("build", &ZombieLook::build)
      .field("skin", &ZombieLook::skin)
      .field("shirt", &ZombieLook::shirt)
      .field("trousers", &ZombieLook::trousers)
      .field("gait", &ZombieLook::gait);
}

// Mixing after each input makes the order count, so swapping x and z gives another key. Zombies
// that start in the same frame are told apart by position alone.
uint64_t ZombieLook::streamKey() const {
  const glm::vec3 p = transform().position();
  uint64_t k = mix(gf::Random::seedValue());
  k = mix(k ^ static_cast<uint64_t>(world().time().frameCount));
  k = mix(k ^ bitsOf(p.x));
  k = mix(k ^ bitsOf(p.y));
  return mix(k ^ bitsOf(p.z));
}

// Returns the index into the palette, or -1 when the palette cannot be read. The index is returned
// even when there is no model or no matching material to put the colour on.
int ZombieLook::pick(std::mt19937_64& stream, const std::string& palette, const std::string& materialName,
                     const char* field, gf::ModelRenderer* renderer) {
  // Drawn whatever the palette holds, so one bad palette does not reshuffle
  // the rest of the look.
  const uint64_t roll = stream();
  std::vector<gf::Color> colors;
  if (!parsePalette(palette, colors)) {
    reportOnce(std::string("ZombieLook: \"") + field +
               "\" is not a list of \"r g b\" colours in 0..1; colour left as modelled");
    return -1;
  }
  // A successful parse has at least one colour, so the divisor is never 0.
  const int index = static_cast<int>(roll % colors.size());
  if (!renderer || !renderer->model) return index;
  const int part = [&] {
    // The first part with the material is enough: it supplies the texture and shading to copy,
    // while the override itself goes by material name.
    for (size_t i = 0; i < renderer->model->parts.size(); ++i) {
      const auto& m = renderer->model->parts[i].material;
      if (m && m->name == materialName) return static_cast<int>(i);
    }
    return -1;
  }();
  if (part < 0) {
    reportOnce("ZombieLook: model " + renderer->model->name + " has no material \"" + materialName +
               "\" for " + field);
    return index;
  }
  const auto& base = *renderer->model->parts[static_cast<size_t>(part)].material;
  renderer->overrideMaterial(materialName, paintedMaterial(base, colors[static_cast<size_t>(index)]));
  return index;
}

void ZombieLook::start() {
  std::mt19937_64 stream(streamKey());
  auto* renderer = getComponent<gf::ModelRenderer>();
  if (!renderer) reportOnce("ZombieLook on '" + gameObject().path() + "' has no ModelRenderer to dress");

  // The order of these draws is part of the result: a new draw placed between them would change
  // the values after it for a given seed.
  height = draw(stream, heightRange.x, heightRange.y);
  build = draw(stream, buildRange.x, buildRange.y);
  skin = pick(stream, skinTones, skinMaterial, "skinTones", renderer);
  shirt = pick(stream, shirtColors, shirtMaterial, "shirtColors", renderer);
  trousers = pick(stream, trouserColors, trouserMaterial, "trouserColors", renderer);
  const float gaitRoll = draw(stream, 0, 1);
  // With chances of 0.3 and 0.2, a roll of 0.25 limps, 0.4 shambles and 0.7 leaves the variant
  // empty.
  gait = gaitRoll < limpChance ? "Limp" : gaitRoll < limpChance + shambleChance ? "Shamble" : "";

  if (!renderer) return;
  // A heavier build is wider and deeper but not taller.
  renderer->scale = {height * build, height, height * build};
  renderer->clipVariant = gait;
}

void ZombieLook::update() {
  if (fell_) return;
  HealthManager* health = health_.get();
  // Looked up again on each update until found, so a HealthManager added after start() is still
  // noticed.
  if (!health) {
    health = getComponent<HealthManager>();
    health_ = health;
  }
  if (!health || !health->IsDead()) return;
  fell_ = true;
  // An empty zone name, left by a blow straight to the body, also replaces the gait, so a limp
  // does not carry over into the fall.
  if (auto* renderer = getComponent<gf::ModelRenderer>()) renderer->clipVariant = health->killingZone();
}

}  // namespace gf::game
