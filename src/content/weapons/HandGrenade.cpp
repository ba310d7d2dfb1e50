/*
 * Assembles the hand grenade weapon in code: the arms, the grenade they hold, its ammunition and
 * sound, and the components that carry out a throw. The action refers to the swing sound and the
 * thrower, and the thrower to the release point and the grenade template, so each part is made
 * before the one that points at it. The thrown body is a root template, filled on first use and
 * shared by later builds.
 */
#include "content/weapons/HandGrenade.h"

#include "content/weapons/WeaponParts.h"
#include "game/weapons/GunControlBehavior.h"
#include "game/weapons/ParticleSystemGrenadeHand.h"
#include "game/weapons/WeaponAmmo.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"

#include <memory>

namespace gf::content {
namespace {

constexpr float kGrenadeRadius = 0.045f;

// Each state has a trigger of the same name that reaches it from any state, so setting "Run" plays
// Run. The controller starts in "Get", which passes to Idle after its 0.5 s.
std::shared_ptr<gf::AnimatorController> throwingArms() {
  auto c = std::make_shared<gf::AnimatorController>("FpArms.Hands_Grenade");
  c->defaultState = "Get";
  struct StateRow {
    const char* name;
    float length;
    bool loop;
  };
  const StateRow states[] = {{"Idle", 2, true},      {"Walk", 0.9f, true},  {"Run", 0.6f, true},
                             {"Throw", 1.0f, false}, {"Hide", 0.4f, false}, {"Get", 0.5f, false}};
  for (const StateRow& s : states) {
    c->addState(s.name, s.length, s.loop);
    c->addParameter(s.name, gf::AnimatorParameterType::Trigger);
    c->addAnyStateTransition(s.name).conditions.push_back({s.name});
  }
  // A second trigger into Idle, beside the one named after the state.
  c->addParameter("NONE", gf::AnimatorParameterType::Trigger);
  c->addAnyStateTransition("Idle").conditions.push_back({"NONE"});
  // Throw and Get return to Idle by themselves at the end of their clips. Hide has no such exit
  // and stays until another trigger is set.
  for (const char* from : {"Throw", "Get"}) {
    auto& t = c->addTransition(from, "Idle");
    t.hasExitTime = true;
    t.exitTime = 1;
  }
  return c;
}

// Used for both the held and the thrown grenade, so the two look the same size; the radius also
// sets the collider.
std::shared_ptr<gf::Mesh> grenadeMesh() {
  return gf::meshes::sphere(kGrenadeRadius, 10, 6, {0.25f, 0.32f, 0.2f, 1});
}

gf::GameObject& thrownGrenadeTemplate(gf::World& world) {
  gf::GameObject& grenade = sceneTemplate(world, "HandGrenade");
  // The Rigidbody marks a template that is already filled. Without this check a second build would
  // add the mesh, body and collider again.
  if (grenade.getComponent<gf::Rigidbody>()) return grenade;
  auto* look = grenade.addComponent<gf::MeshRenderer>();
  look->mesh = grenadeMesh();
  look->material = std::make_shared<gf::Material>("grenade", gf::Color{1, 1, 1, 1});
  grenade.addComponent<gf::Rigidbody>()->mass = 0.4f;
  grenade.addComponent<gf::SphereCollider>()->radius = kGrenadeRadius;
  return grenade;
}

}  // namespace

gf::GameObject& buildHandGrenade(gf::World& world, gf::GameObject& weaponHolder) {
  gf::GameObject& hands = weaponChild(world, weaponHolder, "Hands_Grenade");
  hands.addComponent<gf::Animator>()->controller = throwingArms();
  auto* arms = hands.addComponent<gf::ModelRenderer>();
  arms->model = gf::ModelLibrary::get("fp_arms");
  arms->castShadows = false;

  gf::GameObject& held = weaponChild(world, hands, "GrenadeMesh");
  held.transform().localPosition = {0.2f, -0.24f, 0.68f};  // in the right hand
  auto* heldLook = held.addComponent<gf::MeshRenderer>();
  heldLook->mesh = grenadeMesh();
  heldLook->material = std::make_shared<gf::Material>("grenade", gf::Color{1, 1, 1, 1});
  heldLook->castShadows = false;

  // The count of grenades is the stored bomb count, spent by the fire button:
  // the weapon itself never runs dry.
  auto* ammo = hands.addComponent<gf::game::WeaponAmmo>();
  ammo->Unlimited = true;

  auto* swing = hands.addComponent<gf::AudioSource>();
  swing->clip = gf::SoundLibrary::get("weapon.knife.swing");

  // Same sideways offset as the held grenade, but 0.14 higher and 0.02 further forward, so the
  // throw starts close to where the grenade was seen.
  gf::GameObject& release = weaponChild(world, hands, "ThrowPoint");
  release.transform().localPosition = {0.2f, -0.1f, 0.7f};
  release.transform().localRotation = gf::quatFromEuler({-20, 0, 0});  // a little upwards
  auto* thrower = hands.addComponent<gf::game::ParticleSystemGrenadeHand>();
  thrower->newPositionEndGun = &release;
  thrower->Grenade = &thrownGrenadeTemplate(world);
  // 5 divided by the template's mass of 0.4 gives 12.5, so changing either number changes the
  // speed of the throw.
  thrower->deltaForce = 5;  // about 12 m/s for a 400 g grenade

  auto* action = hands.addComponent<gf::game::GunControlBehavior>();
  action->partSysContr = thrower;
  action->GunConrlSysEnable = false;  // a throw casts no shot ray
  // With the Throw state 1 s long, the fractions 0.3 and 0.45 fall 0.3 s and 0.45 s into it.
  action->animList = {{"Throw", 0.3f, 0.45f, swing}};
  return hands;
}

}  // namespace gf::content
