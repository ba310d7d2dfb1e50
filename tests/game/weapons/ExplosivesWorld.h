/*
 * Sets up a world in which explosives can be tested against bodies. It builds on WeaponWorld, adds
 * sound and in-memory preferences, and makes a template called Blast that explosives can spawn as
 * their effect. Helpers then place floating bodies, a ground and a music player, and steps() moves
 * everything on in fixed steps so that tests can count time exactly.
 */
#pragma once

#include "WeaponWorld.h"
#include "game/audio/Sound_Manager.h"
#include "game/enemies/HealthManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemMultiplier.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/PreferenceStore.h"

#include <memory>
#include <string>

namespace gf::game::testing {

// Weapons against bodies: physics stepped one fixed step at a time, an
// explosion effect template, and the bodies blasts tell apart.
class ExplosivesWorld : public WeaponWorld {
 protected:
  // At 0.02 s a step, 50 steps make one second and a fuse of 4 s takes 200.
  static constexpr float kStep = 0.02f;

  ExplosivesWorld() {
    // Only a plain pointer is handed over and the fixture keeps the store, so the destructor has
    // to clear it before the store is destroyed.
    gf::setCurrentPrefs(store.get());
    world.addService<gf::AudioService>();
    blast = &world.createTemplate("Blast");
    // The particle system starts at size 1 and the multiplier is 2, so a copy showing size 2
    // proves that it was played through the multiplier.
    blast->addComponent<gf::ParticleSystemMultiplier>()->multiplier = 2;
    world.createObject("Fire", blast).addComponent<gf::ParticleSystem>()->startSize = 1;
  }
  ~ExplosivesWorld() override { gf::setCurrentPrefs(nullptr); }

  // One physics step per frame.
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.step(kStep);
  }

  // Null while no copy exists, so tests use it both to see that a blast has happened and where.
  gf::GameObject* blastCopy() const { return world.find("Blast(Clone)"); }

  // A floating body with one ball-shaped collider, optionally with a
  // HealthManager.
  gf::GameObject& bodyAt(const std::string& name, const glm::vec3& position, bool withBody = true,
                         bool withHealth = true) {
    gf::GameObject& g = world.createObject(name);
    g.transform().setPosition(position);
    g.addComponent<gf::SphereCollider>()->radius = 0.4f;
    if (withBody) {
      auto* body = g.addComponent<gf::Rigidbody>();
      // Without gravity, a change of velocity can only come from what the test does to the body.
      body->useGravity = false;
      body->mass = 2;
    }
    if (withHealth) g.addComponent<HealthManager>()->health = 250;
    return g;
  }
  // Needs a body made with withHealth, and velocity() one made with withBody, as neither checks
  // for a missing component.
  static float health(gf::GameObject& g) { return g.getComponent<HealthManager>()->health; }
  static glm::vec3 velocity(gf::GameObject& g) { return g.getComponent<gf::Rigidbody>()->velocity; }

  gf::GameObject& groundAt(float y) {
    gf::GameObject& ground = world.createObject("Ground");
    // The box is 1 high and centred half a unit below y, so its top face lies exactly at y.
    ground.transform().setPosition({0, y - 0.5f, 0});
    ground.addComponent<gf::BoxCollider>()->size = {40, 1, 40};
    return ground;
  }

  // The music player with four short effects, the third the explosion.
  Sound_Manager& musicPlayer() {
    // The sources and clips are all assigned inside the batch, so the player is fully wired by the
    // time it ends.
    world.beginBatch();
    gf::GameObject& root = world.createObject("Sound_Manager");
    auto* player = root.addComponent<Sound_Manager>();
    player->SFXAudio = world.createObject("SFXAudio", &root).addComponent<gf::AudioSource>();
    player->BGAudio = world.createObject("BGAudio", &root).addComponent<gf::AudioSource>();
    for (const char* name : {"click", "popup", "boom", "win"})
      player->SFX.push_back(std::make_shared<gf::AudioClip>(name, 1, std::vector<float>(441, 0.1f)));
    // The background list shares its clip with the first effect, so no fifth clip is needed.
    player->BG = {player->SFX[0]};
    world.endBatch();
    return *player;
  }

  std::unique_ptr<gf::PreferenceStore> store = gf::PreferenceStore::openInMemory();
  gf::GameObject* blast;
};

}  // namespace gf::game::testing
