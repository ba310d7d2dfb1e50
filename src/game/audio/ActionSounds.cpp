#include "game/audio/SoundRecipes.h"
#include "platform/audio/SoundParts.h"

namespace gf::game::recipes {

using namespace gf::synth;

Buffer explosion() {
  const float length = seconds::explosion();
  Buffer out = silence(length);
  // The blast front: a hard broadband crack closing down fast.
  mixInto(out,
          filteredNoise(
              0.4f, 301, Band::Low, 0.7f, [](float t) { return glide(t, 0.15f, 9000, 1200); },
              [](float t) { return attackDecay(t, 0.0008f, 0.05f); }),
          0, 1.2f);
  // The pressure wave felt in the chest.
  mixInto(out, thump(1.6f, 90, 28, 0.5f, 0.35f, 0.004f), 0, 1.3f);
  // The roll of the fireball and the air rushing back.
  mixInto(out,
          filteredNoise(
              length, 302, Band::Low, 0.9f, [](float t) { return glide(t, 1.2f, 2500, 140); },
              [](float t) { return attackDecay(t, 0.01f, 0.55f); }),
          0, 1.1f);
  // Debris raining down.
  mixInto(out,
          crackle(
              2.0f, 90, 2600, [](float t) { return bell(t, 0.5f, 2.0f); }, 303),
          0.15f, 0.5f);
  mixInto(out,
          crackle(
              1.5f, 40, 900, [](float t) { return bell(t, 0.3f, 1.5f); }, 304),
          0.3f, 0.4f);
  normalize(out, 1.f);
  softClip(out, 2.5f);
  echoes(out, {{0.28f, 0.25f}, {0.65f, 0.12f}});
  fadeOut(out, 0.8f);
  return out;
}

Buffer knifeSwing() {
  const float length = seconds::knifeSwing();
  Buffer out = silence(length);
  // Air cut by the blade: a narrow band of noise that rises and falls with
  // the blade's speed.
  mixInto(out,
          filteredNoise(
              length, 311, Band::Band, 4.f, [](float t) { return 700.f + 2600.f * bell(t, 0.12f, 0.3f); },
              [](float t) { return bell(t, 0.12f, 0.3f); }),
          0, 1.f);
  mixInto(out,
          filteredNoise(
              length, 312, Band::Band, 1.2f, [](float t) { return 400.f + 900.f * bell(t, 0.13f, 0.3f); },
              [](float t) { return bell(t, 0.1f, 0.28f); }),
          0.01f, 0.5f);
  // The sleeve.
  mixInto(out,
          crackle(
              0.25f, 120, 1800, [](float t) { return bell(t, 0.1f, 0.25f); }, 313),
          0.02f, 0.3f);
  return out;
}

Buffer knifeDraw() {
  Buffer out = silence(seconds::knifeDraw());
  // Steel leaving a sheath: a thin rising scrape that ends in a ring.
  mixInto(out,
          filteredNoise(
              0.2f, 331, Band::Band, 6.f, [](float t) { return 2500.f + 6000.f * t; },
              [](float t) { return bell(t, 0.14f, 0.2f); }),
          0, 0.6f);
  mixInto(out, metalHit(0.15f, {{5200, 0.2f, 0.03f}, {7400, 0.15f, 0.02f}}, 0.2f, 332), 0.17f, 0.4f);
  return out;
}

Buffer knifeHit() {
  Buffer out = silence(seconds::knifeHit());
  // A blade into flesh: a wet, low thud and a short tearing noise.
  mixInto(out, thump(0.15f, 150, 70, 0.03f, 0.03f), 0, 1.f);
  mixInto(out,
          filteredNoise(
              0.18f, 341, Band::Low, 0.9f, [](float t) { return 1800.f - 1200.f * t; },
              [](float t) { return attackDecay(t, 0.002f, 0.04f); }),
          0, 0.7f);
  mixInto(out,
          crackle(
              0.12f, 300, 1400, [](float t) { return expDecay(t, 0.04f); }, 342),
          0.01f, 0.35f);
  return out;
}

Buffer grenadePin() {
  Buffer out = silence(seconds::grenadePin());
  // The ring pulled, the pin sliding out, the spoon held down.
  mixInto(out, metalHit(0.05f, {{3400, 0.3f, 0.008f}, {5100, 0.2f, 0.005f}}, 0.5f, 351), 0);
  mixInto(out,
          filteredNoise(
              0.07f, 352, Band::Band, 5.f, [](float) { return 4200.f; },
              [](float t) { return bell(t, 0.03f, 0.07f); }),
          0.02f, 0.35f);
  mixInto(out, metalHit(0.18f, {{6200, 0.25f, 0.04f}, {8300, 0.2f, 0.03f}}, 0.2f, 353), 0.09f, 0.6f);
  return out;
}

Buffer grenadeThrow() {
  const float length = seconds::grenadeThrow();
  Buffer out = silence(length);
  // The arm's swing, lower and longer than a blade's, and the spoon flying off.
  mixInto(out,
          filteredNoise(
              length, 361, Band::Band, 2.5f, [](float t) { return 350.f + 1300.f * bell(t, 0.2f, 0.4f); },
              [](float t) { return bell(t, 0.2f, 0.4f); }),
          0, 1.f);
  mixInto(out, metalHit(0.12f, {{3900, 0.3f, 0.02f}, {5800, 0.2f, 0.012f}}, 0.4f, 362), 0.22f, 0.5f);
  return out;
}

Buffer footstep(bool running, int variant) {
  constexpr float kWeight[] = {1.f, 0.93f, 1.08f, 0.97f};
  constexpr float kGrit[] = {1.f, 1.15f, 0.88f, 1.06f};
  const int v = ((variant % 4) + 4) % 4;
  const float length = seconds::footstep(running);
  const uint32_t seed = (running ? 321u : 325u) + 40u * static_cast<uint32_t>(v);
  const float cutoff = (running ? 2200.f : 1500.f) * kGrit[v];
  Buffer out = silence(length);
  // Heel, then the sole rolling over grit.
  mixInto(out, thump(0.12f, (running ? 120.f : 100.f) * kWeight[v], 55, 0.03f, running ? 0.025f : 0.035f), 0,
          0.9f);
  mixInto(out,
          filteredNoise(
              length, seed, Band::Low, 0.8f, [=](float) { return cutoff; },
              [=](float t) { return attackDecay(t, 0.002f, running ? 0.03f : 0.045f); }),
          0, running ? 0.8f : 0.6f);
  mixInto(out,
          crackle(
              0.15f, running ? 500.f : 300.f, 3000, [](float t) { return expDecay(t, 0.05f); }, seed + 1),
          running ? 0.005f : 0.03f, 0.35f);
  if (!running)  // the toe coming down after the heel
    mixInto(out, thump(0.08f, 90, 60, 0.02f, 0.02f), 0.06f, 0.35f);
  return out;
}

Buffer jump() {
  const float length = seconds::jump();
  Buffer out = silence(length);
  // Push-off: both feet scuff the ground, clothes rustle, a short breath out.
  mixInto(out, footstep(true), 0, 0.8f);
  mixInto(out,
          crackle(
              0.3f, 200, 1500, [](float t) { return bell(t, 0.08f, 0.3f); }, 331),
          0.02f, 0.3f);
  mixInto(out,
          formantVoice(0.25f,
                       {{0.f, 140, 0.f, 700, 1200, 2500, 0.f, 0.f, 3000},
                        {0.03f, 150, 0.35f, 700, 1200, 2500, 0.7f, 0.05f, 3000},
                        {0.12f, 130, 0.1f, 650, 1150, 2450, 0.5f, 0.f, 3000},
                        {0.25f, 120, 0.f, 600, 1100, 2400, 0.f, 0.f, 3000}},
                       {.jitter = 0.02f}, 332),
          0.03f, 0.6f);
  return out;
}

Buffer landing() {
  const float length = seconds::landing();
  Buffer out = silence(length);
  // The whole body's weight: a deep thud, both soles, gravel spraying.
  mixInto(out, thump(0.35f, 110, 38, 0.06f, 0.07f, 0.002f), 0, 1.f);
  mixInto(out,
          filteredNoise(
              length, 341, Band::Low, 0.7f, [](float t) { return glide(t, 0.1f, 2500, 600); },
              [](float t) { return attackDecay(t, 0.002f, 0.06f); }),
          0, 0.8f);
  mixInto(out,
          crackle(
              0.4f, 700, 3200, [](float t) { return expDecay(t, 0.1f); }, 342),
          0.005f, 0.45f);
  mixInto(out, footstep(false), 0.012f, 0.4f);
  softClip(out, 1.5f);
  return out;
}

}  // namespace gf::game::recipes

namespace gf::game::recipes {

Buffer playerHurt() {
  const float length = seconds::playerHurt();
  Buffer out = silence(length);
  // The blow lands in the chest, and the breath goes out of the player in a
  // short grunt: a human throat, lower and cleaner than the dead's.
  mixInto(out, thump(0.2f, 95, 45, 0.03f, 0.05f, 0.002f), 0, 0.9f);
  const Throat player{.pitch = 0.62f, .formants = 0.95f, .creak = 0.25f, .weight = 1.f, .seed = 910};
  mixInto(out, enemyHurt(player), 0.015f, 0.85f);
  softClip(out, 1.4f);
  return out;
}

}  // namespace gf::game::recipes

namespace gf::game::recipes {

Buffer headshot() {
  Buffer out = silence(seconds::headshot());
  // Bone cracking under the round, a wet burst, and a bright ring on top that
  // the player learns to hear as "that one was in the head".
  mixInto(out,
          filteredNoise(
              0.08f, 371, Band::Band, 1.2f, [](float t) { return 3800.f - 2200.f * t; },
              [](float t) { return attackDecay(t, 0.0008f, 0.018f); }),
          0, 1.f);
  mixInto(out, thump(0.12f, 190, 80, 0.025f, 0.03f), 0, 0.7f);
  mixInto(out,
          filteredNoise(
              0.25f, 372, Band::Low, 0.8f, [](float t) { return 1400.f - 1000.f * t; },
              [](float t) { return attackDecay(t, 0.003f, 0.06f); }),
          0.01f, 0.55f);
  mixInto(out, metalHit(0.3f, {{2350, 0.45f, 0.05f}, {3520, 0.3f, 0.035f}, {5300, 0.2f, 0.02f}}, 0.3f, 373),
          0.004f, 0.5f);
  softClip(out, 1.4f);
  return out;
}

}  // namespace gf::game::recipes
