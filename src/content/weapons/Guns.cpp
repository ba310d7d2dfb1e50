#include "content/weapons/Guns.h"

#include "content/weapons/WeaponParts.h"
#include "game/weapons/GunControlBehavior.h"
#include "game/weapons/GunControlSystem.h"
#include "game/weapons/ParticleSystemGun.h"
#include "game/weapons/ParticleSystemShootGun.h"
#include "game/weapons/TimedRemoval.h"
#include "game/weapons/WeaponAmmo.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"

#include <memory>
#include <string>

namespace gf::content {
namespace {

// What sets one gun model apart from another.
struct GunTraits {
  const char* name;   // the weapon holder's child, named as weapon switching expects
  const char* model;  // arms and gun, from the model library
  const char* shotSound;
  float shotSeconds;  // one playback of the fire animation
  bool automatic;     // the fire animation loops, one shot per loop
  float reloadSeconds;
  bool reloadLoops;  // one load per loop (a one-at-a-time loader)
  glm::vec3 muzzle;  // the barrel's end on the model, in the holder's space
  // Ammunition.
  int bullets;
  int magazines;
  int capacity;
  bool oneBullet;
  bool unlimited;
  // Hit test.
  float rangeshot;
  float minRadius;
  float radius;
  float reselectSeconds;
  int damage;
  bool shotgunEjector;
};

// The gun numbers' own handling: the pistol never runs dry, the automatic
// guns trade accuracy for rate, the pump gun hits hard, close and loads shell
// by shell.
// clang-format off
constexpr GunTraits kGlock{.name = "Glock", .model = "fp_glock", .shotSound = "gun.pistol.shot",
                           .shotSeconds = 0.35f, .automatic = false, .reloadSeconds = 1.6f, .reloadLoops = false,
                           .muzzle = {0.2f, -0.2f, 0.85f}, .bullets = 12, .magazines = 5, .capacity = 12,
                           .oneBullet = false, .unlimited = true, .rangeshot = 60, .minRadius = 0.05f,
                           .radius = 0.6f, .reselectSeconds = 0.2f, .damage = 25, .shotgunEjector = false};
constexpr GunTraits kAkm{.name = "AKM", .model = "fp_akm", .shotSound = "gun.rifle.shot",
                         .shotSeconds = 0.1f, .automatic = true, .reloadSeconds = 2.2f, .reloadLoops = false,
                         .muzzle = {0.2f, -0.195f, 1.25f}, .bullets = 30, .magazines = 4, .capacity = 30,
                         .oneBullet = false, .unlimited = false, .rangeshot = 80, .minRadius = 0.1f,
                         .radius = 1.2f, .reselectSeconds = 0.1f, .damage = 35, .shotgunEjector = false};
constexpr GunTraits kMp5k{.name = "MP5K", .model = "fp_mp5k", .shotSound = "gun.smg.shot",
                          .shotSeconds = 0.075f, .automatic = true, .reloadSeconds = 1.8f, .reloadLoops = false,
                          .muzzle = {0.2f, -0.2f, 0.98f}, .bullets = 30, .magazines = 5, .capacity = 30,
                          .oneBullet = false, .unlimited = false, .rangeshot = 50, .minRadius = 0.1f,
                          .radius = 1.5f, .reselectSeconds = 0.1f, .damage = 20, .shotgunEjector = false};
constexpr GunTraits kM870{.name = "M870", .model = "fp_m870", .shotSound = "gun.shotgun.shot",
                          .shotSeconds = 0.9f, .automatic = false, .reloadSeconds = 0.6f, .reloadLoops = true,
                          .muzzle = {0.2f, -0.19f, 1.33f}, .bullets = 6, .magazines = 24, .capacity = 1,
                          .oneBullet = true, .unlimited = false, .rangeshot = 30, .minRadius = 0.2f,
                          .radius = 1.5f, .reselectSeconds = 0.3f, .damage = 60, .shotgunEjector = true};
// clang-format on

// Every behaviour of the arms has a trigger of the same name; "NONE" sends
// an empty gun back to rest instead of a dry shot.
std::shared_ptr<gf::AnimatorController> armsController(const GunTraits& traits) {
  auto c = std::make_shared<gf::AnimatorController>(std::string("FpArms.") + traits.name);
  c->defaultState = "Get";
  struct StateRow {
    const char* name;
    float length;
    bool loop;
  };
  const StateRow states[] = {{"Idle", 2, true},
                             {"IdleOther", 3, false},
                             {"Walk", 0.9f, true},
                             {"Run", 0.6f, true},
                             {"Aiming", 2, true},
                             {"AimingWalk", 0.9f, true},
                             {"Shot", traits.shotSeconds, traits.automatic},
                             {"AimingShot", traits.shotSeconds, traits.automatic},
                             {"Recharge", traits.reloadSeconds, traits.reloadLoops},
                             {"Hide", 0.4f, false},
                             {"Get", 0.5f, false}};
  for (const StateRow& s : states) {
    c->addState(s.name, s.length, s.loop);
    c->addParameter(s.name, gf::AnimatorParameterType::Trigger);
    c->addAnyStateTransition(s.name).conditions.push_back({s.name});
  }
  c->addParameter("NONE", gf::AnimatorParameterType::Trigger);
  c->addAnyStateTransition("Idle").conditions.push_back({"NONE"});
  // One-shot states settle back where the arms rest; looping ones play until
  // the behaviour changes.
  for (const StateRow& s : states) {
    if (s.loop || std::string(s.name) == "Hide") continue;
    const bool aimed = std::string(s.name) == "AimingShot";
    auto& t = c->addTransition(s.name, aimed ? "Aiming" : "Idle");
    t.hasExitTime = true;
    t.exitTime = 1;
  }
  return c;
}

gf::GameObject& bulletHitTemplate(gf::World& world) {
  gf::GameObject& hit = sceneTemplate(world, "BulletHit");
  if (hit.getComponent<gf::ParticleSystem>()) return hit;
  auto* burst = hit.addComponent<gf::ParticleSystem>();
  burst->loop = false;
  burst->duration = 0.2f;
  burst->emissionRate = 0;
  burst->burstCount = 12;
  burst->startLifetime = 0.4f;
  burst->startSpeed = 2.5f;
  burst->startSize = 0.05f;
  burst->startColor = {0.45f, 0.05f, 0.03f, 1};
  burst->gravityModifier = 1;
  burst->shapeAngle = 60;
  hit.addComponent<gf::game::TimedRemoval>()->lifetime = 1;
  return hit;
}

gf::GameObject& casingTemplate(gf::World& world) {
  gf::GameObject& casing = sceneTemplate(world, "Casing");
  if (casing.getComponent<gf::Rigidbody>()) return casing;
  const glm::vec3 size{0.01f, 0.01f, 0.025f};
  auto* look = casing.addComponent<gf::MeshRenderer>();
  look->mesh = gf::meshes::box(size);
  look->material = std::make_shared<gf::Material>("brass", gf::Color{0.8f, 0.62f, 0.2f, 1});
  look->castShadows = false;
  auto* body = casing.addComponent<gf::Rigidbody>();
  body->mass = 0.01f;
  casing.addComponent<gf::BoxCollider>()->size = size;
  casing.addComponent<gf::game::TimedRemoval>()->lifetime = 3;
  return casing;
}

}  // namespace

namespace {

gf::GameObject& buildGun(gf::World& world, gf::GameObject& weaponHolder, const GunTraits& traits) {
  gf::GameObject& gun = weaponChild(world, weaponHolder, traits.name);
  // The model is laid out in the holder's (the camera's) space.
  gun.transform().localPosition = {0, 0, 0};

  auto* animator = gun.addComponent<gf::Animator>();
  animator->controller = armsController(traits);
  auto* figure = gun.addComponent<gf::ModelRenderer>();
  figure->model = gf::ModelLibrary::get(traits.model);
  figure->castShadows = false;

  auto* ammo = gun.addComponent<gf::game::WeaponAmmo>();
  ammo->bulletCount = traits.bullets;
  ammo->Magazine = traits.magazines;
  ammo->maximalBullet = traits.capacity;
  ammo->maximalBulletGun = traits.oneBullet ? traits.bullets : traits.capacity;
  ammo->OneBullet = traits.oneBullet;
  ammo->Unlimited = traits.unlimited;

  auto* shotSound = gun.addComponent<gf::AudioSource>();
  shotSound->clip = gf::SoundLibrary::get(traits.shotSound);

  gf::GameObject& muzzle = weaponChild(world, gun, "Muzzle");
  muzzle.transform().localPosition = traits.muzzle;
  auto* hitTest = muzzle.addComponent<gf::game::GunControlSystem>();
  hitTest->transfObj = &weaponHolder;
  hitTest->rangeshot = traits.rangeshot;
  hitTest->random = true;
  hitTest->minRadius = traits.minRadius;
  hitTest->radius = traits.radius;
  hitTest->timeBettwen = traits.reselectSeconds;
  hitTest->gunDamage = traits.damage;
  hitTest->timeFlash = 0.06f;
  hitTest->ParticleHited = &bulletHitTemplate(world);

  gf::GameObject& flash = weaponChild(world, muzzle, "Flash");
  auto* light = flash.addComponent<gf::Light>();
  light->lightType = gf::LightType::Point;
  light->color = {1, 0.75f, 0.35f, 1};
  light->intensity = 3;
  light->range = 6;
  light->setEnabled(false);
  hitTest->ligth = light;
  auto* sparks = flash.addComponent<gf::ParticleSystem>();
  sparks->playOnAwake = false;
  sparks->loop = false;
  sparks->duration = 0.05f;
  sparks->emissionRate = 0;
  sparks->burstCount = 6;
  sparks->startLifetime = 0.06f;
  sparks->startSpeed = 3;
  sparks->startSize = 0.04f;
  sparks->startColor = {1, 0.8f, 0.3f, 1};
  sparks->shapeAngle = 15;

  gf::GameObject& port = weaponChild(world, gun, "CasingPort");
  port.transform().localPosition = traits.muzzle + glm::vec3(0.02f, 0.01f, -0.15f);
  gf::GameObject& throwAim = weaponChild(world, gun, "CasingAim");
  throwAim.transform().localPosition = traits.muzzle + glm::vec3(0.5f, 0.3f, -0.25f);
  auto* effects = traits.shotgunEjector ? gun.addComponent<gf::game::ParticleSystemShootGun>()
                                        : gun.addComponent<gf::game::ParticleSystemGun>();
  effects->EnableParticleSystem = true;
  effects->PartSystem = sparks;
  effects->newPositionBuh = &port;
  effects->movePositionBuh = &throwAim;
  effects->newBush = &casingTemplate(world);
  effects->deltaForce = 0.04f;  // about 2 m/s for a 10 g casing

  auto* action = gun.addComponent<gf::game::GunControlBehavior>();
  action->partSysContr = effects;
  action->gunContrlSys = hitTest;
  // Automatic fire acts early in each short loop; the casing leaves halfway.
  const float at = traits.automatic ? 0.05f : 0.1f;
  const float casingAt = traits.automatic ? 0.5f : 0.3f;
  action->animList = {{"Shot", at, casingAt, shotSound}, {"AimingShot", at, casingAt, shotSound}};
  return gun;
}

}  // namespace

gf::GameObject& buildPistol(gf::World& world, gf::GameObject& weaponHolder) {
  return buildGun(world, weaponHolder, kGlock);
}
gf::GameObject& buildRifle(gf::World& world, gf::GameObject& weaponHolder) {
  return buildGun(world, weaponHolder, kAkm);
}
gf::GameObject& buildSubmachineGun(gf::World& world, gf::GameObject& weaponHolder) {
  return buildGun(world, weaponHolder, kMp5k);
}
gf::GameObject& buildShotgun(gf::World& world, gf::GameObject& weaponHolder) {
  return buildGun(world, weaponHolder, kM870);
}

}  // namespace gf::content
