/*
 * Draws a field of lit cubes with one instanced call a frame in a hidden window and reports the
 * median frame time. runCubeProbe sets up SDL and the GL context, builds one cube mesh and a
 * buffer of per-cube offsets, compiles the two shaders, then times the frames. Each frame gets a
 * new matrix from viewProjection while the buffers stay as they were uploaded. A failure in setup
 * clears one flag that skips the drawing, and control still reaches the shared clean-up at the
 * end.
 */
#include "CubeProbe.h"

#include <epoxy/gl.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <vector>

namespace probe {
namespace {

// Each cube is turned about the vertical axis by its offset's w, then moved by xyz. The normal
// takes the same turn and needs no inverse transpose, since a pure rotation keeps angles and
// lengths. The sine of the position varies the colour by up to 0.1 from cube to cube.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aOffset;  // xyz position, w turn (radians)
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vColor;
void main() {
  float c = cos(aOffset.w), s = sin(aOffset.w);
  vec3 p = vec3(c * aPosition.x + s * aPosition.z, aPosition.y, -s * aPosition.x + c * aPosition.z);
  vNormal = vec3(c * aNormal.x + s * aNormal.z, aNormal.y, -s * aNormal.x + c * aNormal.z);
  vColor = vec3(0.45, 0.5, 0.4) + 0.1 * sin(aOffset.xyz);
  gl_Position = uViewProj * vec4(p + aOffset.xyz, 1.0);
}
)";

// A face turned away from the sun keeps a quarter of its colour, and one facing it straight on
// gets all of it. uSunDir is not normalised here, so the caller must pass a vector of about unit
// length.
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vColor;
out vec4 fragColor;
uniform vec3 uSunDir;
void main() {
  float sun = max(dot(normalize(vNormal), uSunDir), 0.0);
  fragColor = vec4(vColor * (0.25 + 0.75 * sun), 1.0);
}
)";

struct CubeVertex {
  std::array<float, 3> position;
  std::array<float, 3> normal;
};

// 24 corners (a normal per face) and 36 indices, half a metre a side.
void cube(std::vector<CubeVertex>& vertices, std::vector<unsigned>& indices) {
  // h is half the extent: corners lie at -0.5 and 0.5 on each axis.
  const float h = 0.5f;
  const std::array<std::array<float, 3>, 6> normals = {
      {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
  for (const auto& n : normals) {
    // Two axes across the face.
    const std::array<float, 3> u = n[1] != 0 ? std::array<float, 3>{1, 0, 0} : std::array<float, 3>{0, 1, 0};
    // v is n cross u, which makes u cross v point along n. The corners below therefore run
    // counter-clockwise seen from outside, the winding GL treats as front by default; the reverse
    // order would be lost to face culling.
    const std::array<float, 3> v = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2],
                                    n[0] * u[1] - n[1] * u[0]};
    const auto base = static_cast<unsigned>(vertices.size());
    for (const auto& [a, b] : std::array<std::pair<float, float>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}) {
      CubeVertex c{};
      for (int k = 0; k < 3; ++k) c.position[k] = h * (n[k] + a * u[k] + b * v[k]);
      c.normal = n;
      vertices.push_back(c);
    }
    for (unsigned i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  }
}

// The shader handle is returned even when compiling fails, so the caller can still delete it.
// error is written only on failure, which lets one string serve several calls: still empty at the
// end means all of them compiled.
GLuint compile(GLenum kind, const char* source, std::string& error) {
  const GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string("probe shader: ") + log;
  }
  return s;
}

// Column-major view-projection of a camera at `eye` looking at `at`.
std::array<float, 16> viewProjection(std::array<float, 3> eye, std::array<float, 3> at, float aspect) {
  auto sub = [](auto a, auto b) { return std::array<float, 3>{a[0] - b[0], a[1] - b[1], a[2] - b[2]}; };
  auto cross = [](auto a, auto b) {
    return std::array<float, 3>{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                                a[0] * b[1] - a[1] * b[0]};
  };
  auto norm = [](std::array<float, 3> a) {
    const float l = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    return std::array<float, 3>{a[0] / l, a[1] / l, a[2] / l};
  };
  auto dot = [](auto a, auto b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
  const auto f = norm(sub(at, eye));
  // The world's up axis is fixed as +y, so a view straight up or down, or an eye equal to its
  // target, would give a zero vector here or above and a division by zero.
  const auto s = norm(cross(f, std::array<float, 3>{0, 1, 0}));
  const auto u = cross(s, f);
  const float fovY = 60.f * 3.14159265f / 180.f, n = 0.1f, fa = 400.f;
  const float t = 1.f / std::tan(fovY / 2);
  // Rows of the view matrix, then projection times view.
  const std::array<std::array<float, 4>, 4> view = {{{s[0], s[1], s[2], -dot(s, eye)},
                                                     {u[0], u[1], u[2], -dot(u, eye)},
                                                     {-f[0], -f[1], -f[2], dot(f, eye)},
                                                     {0, 0, 0, 1}}};
  // Right-handed view space looks down -z. A point at z = -0.1 gets clip z -0.1 and w 0.1, so
  // depth -1; a point at z = -400 comes out at +1.
  const std::array<std::array<float, 4>, 4> proj = {{{t / aspect, 0, 0, 0},
                                                     {0, t, 0, 0},
                                                     {0, 0, (fa + n) / (n - fa), 2 * fa * n / (n - fa)},
                                                     {0, 0, -1, 0}}};
  std::array<float, 16> out{};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += proj[r][k] * view[k][c];
      // The sums are worked out by row and column but stored column by column, as the untransposed
      // uniform upload expects.
      out[c * 4 + r] = sum;
    }
  return out;
}

}  // namespace

bool runCubeProbe(int triangles, int frames, int width, int height, CubeProbeResult& result,
                  std::string& error) {
  // The hint must be set before the video subsystem starts, because the driver is chosen then.
  // Override priority makes it win over an environment variable.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no video: ") + SDL_GetError();
    return false;
  }
  // These attributes apply to windows and contexts created afterwards, so they have to come before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window =
      SDL_CreateWindow("cube probe", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  bool ok = context != nullptr;
  if (!ok) error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();

  if (ok) {
    std::vector<CubeVertex> vertices;
    std::vector<unsigned> indices;
    cube(vertices, indices);
    // Rounds down to whole cubes, with at least one: 1000 triangles give 83 cubes, so 996 are
    // drawn and reported.
    const int cubes = std::max(1, triangles / 12);
    // A square field of cubes on the ground, 1.6 m apart, the camera at one
    // edge looking across it so it fills the lower screen as a level would.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(cubes))));
    std::vector<std::array<float, 4>> offsets;
    for (int i = 0; i < cubes; ++i) {
      // Cubes fill rows of `side`, centred roughly on x = 0 and running away from the camera along
      // +z. With 83 cubes side is 10 and x runs from -8 to 6.4. A turned cube reaches at most 0.71
      // from its centre, so neighbours 1.6 apart never touch.
      const float x = (static_cast<float>(i % side) - static_cast<float>(side) / 2) * 1.6f;
      const float z = static_cast<float>(i / side) * 1.6f;
      offsets.push_back({x, 0.5f, z, static_cast<float>(i) * 0.37f});
    }
    const float depth = static_cast<float>(side) * 1.6f;

    std::string shaderError;
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertex, shaderError);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, kFragment, shaderError);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!shaderError.empty() || !linked) {
      error = shaderError.empty() ? "probe program does not link" : shaderError;
      ok = false;
    }

    GLuint vao = 0, buffers[3] = {};
    glGenVertexArrays(1, &vao);
    glGenBuffers(3, buffers);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(CubeVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(CubeVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(CubeVertex),
                          reinterpret_cast<void*>(offsetof(CubeVertex, normal)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)),
                 indices.data(), GL_STATIC_DRAW);
    // An attribute pointer remembers the array buffer bound when it is set, so the offsets must be
    // bound before attribute 2 is described. The divisor of 1 then advances it once per cube
    // instead of once per vertex.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[2]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(offsets.size() * sizeof(offsets[0])),
                 offsets.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(offsets[0]), nullptr);
    glVertexAttribDivisor(2, 1);

    glUseProgram(program);
    const float sun[3] = {0.4f, 0.8f, -0.45f};
    glUniform3fv(glGetUniformLocation(program, "uSunDir"), 1, sun);
    const GLint viewProjAt = glGetUniformLocation(program, "uViewProj");
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glViewport(0, 0, width, height);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);

    std::vector<double> times;
    const int warmUp = 5;
    for (int frame = 0; ok && frame < frames + warmUp; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      // A slow sway so no two frames are the same picture.
      const float sway = std::sin(static_cast<float>(frame) * 0.05f) * 2.f;
      const auto vp = viewProjection({sway, 6.f, -4.f}, {0.f, 0.f, depth * 0.35f}, aspect);
      glUniformMatrix4fv(viewProjAt, 1, GL_FALSE, vp.data());
      glClearColor(0.16f, 0.17f, 0.24f, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr,
                              cubes);
      SDL_GL_SwapWindow(window);
      // Waits until the GPU has finished, so the time covers the drawing itself and not just the
      // queuing of commands.
      glFinish();
      if (frame >= warmUp)
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (ok && !times.empty()) {
      // Only the middle element needs its sorted place. With an even count this takes the upper of
      // the two middle times, for example the third smallest of four.
      std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
      result.triangles = cubes * 12;
      result.cubes = cubes;
      result.medianMs = times[times.size() / 2];
      result.fps = result.medianMs > 0 ? 1000.0 / result.medianMs : 0;
    }
    // GL objects are released while the context is still current; the context, the window and the
    // subsystem follow in that order.
    glDeleteBuffers(3, buffers);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
  }
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return ok;
}

}  // namespace probe
