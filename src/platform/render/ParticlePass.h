#pragma once
// Private to the renderer: particles as camera-facing quads.

#include "platform/render/GlProgram.h"

#include <glm/mat4x4.hpp>

#include <string>
#include <vector>

namespace gf {

class World;

class ParticlePass {
 public:
  ParticlePass() = default;
  ~ParticlePass();
  bool init(std::string& error);
  // Returns the number of particles drawn.
  int draw(const World& world, const glm::mat4& view, const glm::mat4& projection, int& drawCalls);

 private:
  struct QuadVertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
  };
  void gather(const World& world, const glm::mat4& view);
  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0;
  size_t capacity_ = 0;
  std::vector<QuadVertex> alpha_;
  std::vector<QuadVertex> additive_;
};

}  // namespace gf
