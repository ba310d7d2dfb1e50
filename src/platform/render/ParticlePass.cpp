/*
 * Turns the visible particles of active systems into quads facing the camera and draws them in at
 * most two calls, one per blend mode. draw() has gather() fill two vertex lists, uploads them back
 * to back into one buffer, alpha blended first, and draws each range with its own blend function.
 * init() must have succeeded on a current GL context before draw(), since it makes the program,
 * vertex array and buffer used there. Particles are not sorted by depth.
 */
#include "platform/render/ParticlePass.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/ParticleLook.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cstddef>

namespace gf {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// A soft round dot: no texture needed for smoke, sparks or blood.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float d = length(vUv * 2.0 - 1.0);
  float a = smoothstep(1.0, 0.35, d);
  if (a <= 0.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

}  // namespace

// A handle of 0 means init() never got as far as making it. The GL context must still be current
// here.
ParticlePass::~ParticlePass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
}

bool ParticlePass::init(std::string& error) {
  // Built first, so a shader that fails to compile leaves no vertex array or buffer behind.
  if (!program_.build("particles", kVertex, kFragment, error)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Attributes 0, 1 and 2 match the layout locations in kVertex. The vertex array remembers them
  // together with the buffer bound now, so the buffer has to be bound before the pointers are set.
  const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, r)));
  glBindVertexArray(0);
  return true;
}

void ParticlePass::gather(const World& world, const glm::mat4& view) {
  alpha_.clear();
  additive_.clear();
  // Looked up by name so a build without the particle library still draws.
  static const TypeInfo* systemType = TypeRegistry::find("ParticleSystem");
  if (!systemType) return;
  // The first two rows of the view's rotation are the camera's right and up axes in world space.
  // glm indexes by column first, so a row is read across the columns.
  const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
  const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
  for (Component* c : world.liveComponents(*systemType)) {
    auto* ps = static_cast<ParticleSystem*>(c);
    if (!ps->gameObject().activeInHierarchy() || ps->particles().empty()) continue;
    const auto* look = ps->gameObject().getComponent<ParticleLook>();
    const bool additive = look && look->blend == ParticleBlend::Additive;
    const float fadeOut = look ? std::clamp(look->fadeOut, 0.f, 1.f) : 0.5f;
    std::vector<QuadVertex>& out = additive ? additive_ : alpha_;
    for (const Particle& p : ps->particles()) {
      // A particle without a positive lifetime counts as at its end, which hides it whenever
      // fadeOut is above 0.
      const float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1.f;
      float fade = 1;
      // With fadeOut 0.5, a particle aged 1.5 of 2 seconds has life 0.75 and fade 0.25 / 0.5 =
      // 0.5. A fadeOut of 0 skips the division and keeps full opacity to the end.
      if (fadeOut > 0 && life > 1 - fadeOut) fade = (1 - life) / fadeOut;
      const float a = p.color.a * fade;
      // An alpha this low is less than one step of an 8-bit channel (1/255 is about 0.0039).
      if (a <= 0.003f || p.size <= 0) continue;
      const glm::vec3 rx = right * (p.size * 0.5f), uy = up * (p.size * 0.5f);
      const glm::vec3 corners[4] = {p.position - rx - uy, p.position + rx - uy, p.position + rx + uy,
                                    p.position - rx + uy};
      const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      // Two triangles sharing the diagonal from corner 0 to corner 2. draw() relies on these six
      // vertices per particle for its count.
      for (int k : {0, 1, 2, 0, 2, 3})
        out.push_back({corners[k].x, corners[k].y, corners[k].z, uv[k][0], uv[k][1], p.color.r, p.color.g,
                       p.color.b, a});
    }
  }
}

int ParticlePass::draw(const World& world, const glm::mat4& view, const glm::mat4& projection,
                       int& drawCalls) {
  gather(world, view);
  const size_t total = alpha_.size() + additive_.size();
  if (total == 0) return 0;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Counted in vertices and at least doubled when it grows: from 600, a need of 700 gives 1200 and
  // a need of 2000 gives 2000.
  if (total > capacity_) capacity_ = std::max(total, capacity_ * 2);
  // Passing no data asks for fresh storage, so the driver need not wait for earlier draws still
  // reading the old contents.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(QuadVertex)), nullptr,
               GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(alpha_.size() * sizeof(QuadVertex)),
                  alpha_.data());
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(alpha_.size() * sizeof(QuadVertex)),
                  static_cast<GLsizeiptr>(additive_.size() * sizeof(QuadVertex)), additive_.data());
  program_.use();
  program_.set("uViewProj", projection * view);
  glEnable(GL_DEPTH_TEST);
  // Particles are hidden by the scene in front of them but write no depth, or the clear corners of
  // one quad would cut holes in those behind it.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  if (!alpha_.empty()) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(alpha_.size()));
    ++drawCalls;
  }
  if (!additive_.empty()) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(alpha_.size()), static_cast<GLsizei>(additive_.size()));
    ++drawCalls;
  }
  // Clearing the depth buffer obeys this mask too, so it must not stay off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return static_cast<int>(total / 6);
}

}  // namespace gf
