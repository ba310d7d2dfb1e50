// Two runs of the gameplay scene from one seed end in the same state, to the
// bit: where every zombie stands and faces, where the player is, what each
// figure's pose is. Replays and scenario checks rest on this.
#include "content/Scenes.h"
#include "game/enemies/Chasing.h"
#include "game/enemies/HealthManager.h"
#include "game/flow/DDOL.h"
#include "game/flow/EnemySpawner.h"
#include "game/flow/Level_Controller.h"
#include "platform/anim/AnimationService.h"
#include "platform/app/AppServices.h"
#include "platform/app/LocalAdProvider.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/nav/NavMeshService.h"
#include "platform/particles/ParticleService.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/UiService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Floats of the end state, compared as bits.
std::vector<float> playLevelEndState(bool readPosesEveryFrame) {
  auto store = gf::PreferenceStore::openInMemory();
  gf::setCurrentPrefs(store.get());
  gf::Log::setEcho(false);
  gf::Random::seed(7);
  std::vector<float> out;
  {
    gf::World w;
    w.addService<gf::InputService>();
    w.addService<gf::AppServices>();
    w.addService<gf::LocalAdProvider>();
    w.addService<gf::PhysicsWorld>();
    w.addService<gf::NavMeshService>();
    w.addService<gf::AnimationService>();
    w.addService<gf::ParticleService>();
    w.addService<gf::UiService>();
    w.addService<gf::AudioService>();
    w.addService<gf::RenderSettings>();
    gf::content::registerGameScenes(w);
    w.loadSceneNow("Home");
    for (int i = 0; i < 30; ++i) w.step(kFrame);
    if (auto* ctx = gf::game::DDOL::Inst.get()) ctx->Selected_Level = 12;
    w.loadSceneNow("Play");
    w.step(kFrame);
    auto* spawner = gf::game::EnemySpawner::instance.get();
    gf::GameObject* player = w.find("Player(Clone)");
    if (!spawner || !player) {
      ADD_FAILURE() << "the gameplay scene has no spawner or player";
      return out;
    }
    spawner->respawnDuration = 0;
    spawner->WaitForMatchStart = true;
    player->getComponent<gf::game::HealthManager>()->health = 1e9f;
    const glm::vec3 centre = player->transform().position();
    for (int i = 0; i < 5 * 60; ++i) {
      const float a = 3.0f * kFrame * static_cast<float>(i) / 5.0f;
      player->transform().setPosition(centre + glm::vec3(std::cos(a), 0, std::sin(a)) * 5.0f);
      w.step(kFrame);
      // A reader between frames (as a drawn run's renderer is) must not
      // change what the simulation does.
      if (readPosesEveryFrame)
        for (gf::ModelRenderer* r : w.findObjectsOfType<gf::ModelRenderer>()) (void)r->partMatrices();
    }
    auto push = [&](const glm::vec3& v) { out.insert(out.end(), {v.x, v.y, v.z}); };
    push(player->transform().position());
    int zombies = 0;
    for (gf::game::Chasing* z : w.findObjectsOfType<gf::game::Chasing>()) {
      ++zombies;
      push(z->transform().position());
      const glm::quat q = z->transform().rotation();
      out.insert(out.end(), {q.w, q.x, q.y, q.z});
      if (auto* model = z->getComponent<gf::ModelRenderer>()) {
        for (const glm::mat4& m : model->partMatrices()) push(glm::vec3(m[3]));
        out.push_back(model->playingTime());
      }
    }
    EXPECT_GT(zombies, 5) << "the spawner let zombies in";
  }
  gf::setCurrentPrefs(nullptr);
  gf::Log::setEcho(true);
  return out;
}

TEST(SameSeedSameLevel, TwoRunsOfTheGameplaySceneEndAlikeToTheBit) {
  const std::vector<float> first = playLevelEndState(false);
  const std::vector<float> second = playLevelEndState(false);
  // Poses read every frame in one run and only at the end in the other: the
  // figures are posed when read, and that must not show.
  const std::vector<float> read = playLevelEndState(true);
  ASSERT_FALSE(first.empty());
  for (const auto* other : {&second, &read}) {
    ASSERT_EQ(first.size(), other->size());
    EXPECT_EQ(std::memcmp(first.data(), other->data(), first.size() * sizeof(float)), 0);
  }
}

}  // namespace
