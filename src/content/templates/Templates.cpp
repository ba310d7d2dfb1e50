#include "content/templates/Templates.h"

#include "content/templates/ZombieController.h"
#include "game/enemies/Chasing.h"
#include "game/enemies/EnemyDamage.h"
#include "game/enemies/Health.h"
#include "game/enemies/HealthManager.h"
#include "game/flow/KillReward.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/character/CharacterRules.h"
#include "platform/character/FirstPersonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ModelRenderer.h"

namespace gf::content {
namespace {

using gf::game::EnemyDamage;
using gf::game::HealthManager;

constexpr float kZombieHeight = 1.8f;
constexpr float kTorsoHeight = 1.1f;
constexpr float kPlayerHeight = 1.8f;
constexpr float kEyeHeight = 1.6f;

// A hit zone: a solid collider tagged "HitedEnemy" whose damage goes down the
// chain to the body's health, scaled by `factor`.
gf::GameObject& addHitZone(gf::World& world, gf::GameObject& body, const char* name, float factor) {
  gf::GameObject& zone = world.createTemplate(name, &body);
  zone.tag = "HitedEnemy";
  auto* link = zone.addComponent<HealthManager>();
  link->referer = body.getComponent<HealthManager>();
  link->damageFactor = factor;
  // The weapon's damage is the whole hit: no bonus on top.
  zone.addComponent<EnemyDamage>()->damage = 0;
  return zone;
}

}  // namespace

gf::GameObject& buildZombieTemplate(gf::World& world) {
  gf::GameObject& z = world.createTemplate("Zombie");

  // Kinematic: the agent moves the body, and bombs push it through this body.
  auto* body = z.addComponent<gf::Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  // The body's own collider is a small core inside the torso zone: explosions
  // find the zombie through it, while rays from outside always meet a hit zone
  // first. (A trigger outline would cost an overlap test every physics step.)
  auto* core = z.addComponent<gf::SphereCollider>();
  core->radius = 0.15f;
  core->center = {0, kTorsoHeight, 0};

  auto* agent = z.addComponent<gf::NavMeshAgent>();
  agent->speed = 1;
  agent->angularSpeed = 200;
  agent->acceleration = 8;
  agent->stoppingDistance = 1.2f;  // inside striking reach of the player
  agent->radius = 0.35f;
  agent->height = kZombieHeight;

  z.addComponent<gf::Animator>()->controller = zombieController();

  auto* voice = z.addComponent<gf::AudioSource>();
  voice->spatialBlend = 1;
  voice->minDistance = 2;
  voice->maxDistance = 40;

  auto* health = z.addComponent<HealthManager>();
  health->health = 100;
  health->removeColliderOnDeath = true;  // the fallen no longer stop shots

  auto* chase = z.addComponent<gf::game::Chasing>();
  chase->attackSound = gf::SoundLibrary::get("zombie.strike");
  chase->deathSound = gf::SoundLibrary::get("zombie.death");

  z.addComponent<gf::game::KillReward>();

  auto* figure = z.addComponent<gf::ModelRenderer>();
  figure->model = gf::ModelLibrary::get("zombie");

  gf::GameObject& head = addHitZone(world, z, "Head", 2);
  head.transform().localPosition = {0, 1.6f, 0};
  auto* skull = head.addComponent<gf::SphereCollider>();
  skull->radius = 0.18f;

  gf::GameObject& torso = addHitZone(world, z, "Torso", 1);
  torso.transform().localPosition = {0, kTorsoHeight, 0};
  auto* chest = torso.addComponent<gf::CapsuleCollider>();
  // Reaches the skull, so no shot passes through the neck.
  chest->radius = 0.24f;
  chest->height = 0.8f;

  gf::GameObject& legs = addHitZone(world, z, "Legs", 1);
  legs.transform().localPosition = {0, 0.45f, 0};
  auto* hips = legs.addComponent<gf::CapsuleCollider>();
  hips->radius = 0.2f;
  hips->height = 0.9f;

  return z;
}

namespace {

// The player walks and looks only while its integer health is at least 1.
std::shared_ptr<gf::CharacterRules> playerRules() {
  auto rules = std::make_shared<gf::CharacterRules>("player");
  rules->bind = [](gf::FirstPersonController& controller) {
    gf::Ref<gf::game::Health> health = controller.getComponent<gf::game::Health>();
    if (!health) {
      gf::Log::errorf("'{}' has no Health; its movement is not stopped by death",
                      controller.gameObject().path());
      return;
    }
    controller.canAct = [health] { return health && health->health >= 1; };
  };
  return rules;
}

}  // namespace

gf::GameObject& buildPlayerTemplate(gf::World& world) {
  gf::GameObject& p = world.createTemplate("Player");
  p.tag = "Player";

  // Ten kilograms: the controller's impulses and the grounded drag then
  // settle at its target speeds.
  auto* body = p.addComponent<gf::Rigidbody>();
  body->mass = 10;
  body->freezeRotation = true;
  auto* capsule = p.addComponent<gf::CapsuleCollider>();
  capsule->radius = 0.4f;
  capsule->height = kPlayerHeight;
  capsule->center = {0, kPlayerHeight / 2, 0};

  p.addComponent<HealthManager>()->isPlayer = true;
  p.addComponent<gf::game::Health>();
  p.addComponent<gf::AudioSource>();

  gf::GameObject& eyes = world.createTemplate("FirstPersonCharacter", &p);
  eyes.tag = "MainCamera";
  eyes.transform().localPosition = {0, kEyeHeight, 0};
  auto* camera = eyes.addComponent<gf::Camera>();
  camera->isMain = true;
  eyes.addComponent<gf::AudioListener>();

  gf::GameObject& hands = world.createTemplate("WeaponHolder", &eyes);
  hands.transform().localPosition = {0, 0, 0};

  auto* controller = p.addComponent<gf::FirstPersonController>();
  controller->m_Capsule = capsule;
  controller->cam = camera;
  controller->rules = playerRules();

  return p;
}

}  // namespace gf::content
