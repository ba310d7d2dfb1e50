#include "content/weapons/Guns.h"

#include "game/weapons/GunControlBehavior.h"
#include "game/weapons/GunControlSystem.h"
#include "game/weapons/ParticleSystemGun.h"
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

// Every behaviour of the arms has a trigger of the same name; "NONE" sends
// an empty gun back to rest instead of a dry shot.
std::shared_ptr<gf::AnimatorController> armsController(float shotSeconds, float reloadSeconds) {
  auto c = std::make_shared<gf::AnimatorController>("FpArms");
  c->defaultState = "Get";
  struct StateSpec {
    const char* name;
    float length;
    bool loop;
  };
  const StateSpec states[] = {{"Idle", 2, true},
                              {"IdleOther", 3, false},
                              {"Walk", 0.9f, true},
                              {"Run", 0.6f, true},
                              {"Aiming", 2, true},
                              {"AimingWalk", 0.9f, true},
                              {"Shot", shotSeconds, false},
                              {"AimingShot", shotSeconds, false},
                              {"Recharge", reloadSeconds, false},
                              {"Hide", 0.4f, false},
                              {"Get", 0.5f, false}};
  for (const StateSpec& s : states) {
    c->addState(s.name, s.length, s.loop);
    c->addParameter(s.name, gf::AnimatorParameterType::Trigger);
    c->addAnyStateTransition(s.name).conditions.push_back({s.name});
  }
  c->addParameter("NONE", gf::AnimatorParameterType::Trigger);
  c->addAnyStateTransition("Idle").conditions.push_back({"NONE"});
  // One-shot states settle back where the arms rest.
  for (const char* from : {"IdleOther", "Shot", "Recharge", "Get"}) {
    auto& t = c->addTransition(from, "Idle");
    t.hasExitTime = true;
    t.exitTime = 1;
  }
  auto& aimed = c->addTransition("AimingShot", "Aiming");
  aimed.hasExitTime = true;
  aimed.exitTime = 1;
  return c;
}

gf::GameObject& childOf(gf::World& world, gf::GameObject& parent, const std::string& name) {
  return parent.isTemplate() ? world.createTemplate(name, &parent) : world.createObject(name, &parent);
}

// Scene templates live at the root so that copies of a player template keep
// pointing at them instead of at copies of their own.
gf::GameObject& sceneTemplate(gf::World& world, const std::string& name) {
  for (gf::GameObject* g : world.allObjects())
    if (g->isTemplate() && !g->parent() && g->name == name && !g->isDestroying()) return *g;
  return world.createTemplate(name);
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

gf::GameObject& buildPistol(gf::World& world, gf::GameObject& weaponHolder) {
  gf::GameObject& gun = childOf(world, weaponHolder, "Glock");
  // The model is laid out in the holder's (the camera's) space.
  gun.transform().localPosition = {0, 0, 0};

  auto* animator = gun.addComponent<gf::Animator>();
  animator->controller = armsController(0.35f, 1.6f);
  auto* figure = gun.addComponent<gf::ModelRenderer>();
  figure->model = gf::ModelLibrary::get("fp_glock");
  figure->castShadows = false;

  auto* ammo = gun.addComponent<gf::game::WeaponAmmo>();
  ammo->maximalBullet = 12;
  ammo->bulletCount = 12;
  ammo->Magazine = 5;
  ammo->Unlimited = true;  // the pistol never runs dry

  auto* shotSound = gun.addComponent<gf::AudioSource>();
  shotSound->clip = gf::SoundLibrary::get("gun.pistol.shot");

  gf::GameObject& muzzle = childOf(world, gun, "Muzzle");
  muzzle.transform().localPosition = {0.2f, -0.2f, 0.85f};  // the barrel's end on the model
  auto* hitTest = muzzle.addComponent<gf::game::GunControlSystem>();
  hitTest->transfObj = &weaponHolder;
  hitTest->rangeshot = 60;
  hitTest->random = true;
  hitTest->minRadius = 0.05f;
  hitTest->radius = 0.6f;  // within about 0.6 degrees of the sight line
  hitTest->timeBettwen = 0.2f;
  hitTest->gunDamage = 25;
  hitTest->timeFlash = 0.06f;
  hitTest->ParticleHited = &bulletHitTemplate(world);

  gf::GameObject& flash = childOf(world, muzzle, "Flash");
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

  gf::GameObject& port = childOf(world, gun, "CasingPort");
  port.transform().localPosition = {0.22f, -0.19f, 0.7f};
  gf::GameObject& throwAim = childOf(world, gun, "CasingAim");
  throwAim.transform().localPosition = {0.7f, 0.1f, 0.6f};
  auto* effects = gun.addComponent<gf::game::ParticleSystemGun>();
  effects->EnableParticleSystem = true;
  effects->PartSystem = sparks;
  effects->newPositionBuh = &port;
  effects->movePositionBuh = &throwAim;
  effects->newBush = &casingTemplate(world);
  effects->deltaForce = 0.04f;  // about 2 m/s for a 10 g casing

  auto* action = gun.addComponent<gf::game::GunControlBehavior>();
  action->partSysContr = effects;
  action->gunContrlSys = hitTest;
  action->animList = {{"Shot", 0.1f, 0.3f, shotSound}, {"AimingShot", 0.1f, 0.3f, shotSound}};
  return gun;
}

}  // namespace gf::content
