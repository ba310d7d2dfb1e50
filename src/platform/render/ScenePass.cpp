#include "platform/render/ScenePass.h"

#include "platform/core/Log.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <string>
#include <unordered_map>

namespace gf {
namespace {

// Point and spot lights, shared by the per-vertex and the per-pixel programs.
const char* kLocalLights = R"(const int MAX_LIGHTS = 16;
uniform int uLightCount;
uniform vec4 uLightPosRange[MAX_LIGHTS];
uniform vec4 uLightColor[MAX_LIGHTS];
uniform vec4 uLightDirCos[MAX_LIGHTS];

vec3 localLights(vec3 p, vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uLightCount; ++i) {
    vec3 d = uLightPosRange[i].xyz - p;
    float dist = length(d);
    float range = uLightPosRange[i].w;
    if (dist >= range) continue;
    vec3 l = d / max(dist, 1e-4);
    float fall = 1.0 - dist / range;
    fall *= fall;
    float cone = 1.0;
    if (uLightDirCos[i].w > -1.5) {
      float c = dot(-l, uLightDirCos[i].xyz);
      cone = smoothstep(uLightDirCos[i].w, mix(uLightDirCos[i].w, 1.0, 0.25), c);
    }
    // Wrapped diffuse keeps the far side of a shape from going flat black.
    sum += uLightColor[i].rgb * clamp(dot(n, l) * 0.8 + 0.2, 0.0, 1.0) * fall * cone;
  }
  return sum;
}
)";

// The lit shaders name the shared light code by a placeholder line.
std::string withLocalLights(std::string source) {
  const std::string mark = "@LOCAL_LIGHTS@\n";
  const auto at = source.find(mark);
  if (at != std::string::npos) source.replace(at, mark.size(), kLocalLights);
  return source;
}

// The software rasteriser pays per pixel for every value handed from the
// vertex to the fragment program, and for every operation on it. So all
// that is the same across a face to within interpolation (colours, ambient,
// sheen, fog) is combined per vertex into three colours, and the pixel only
// adds the sun (and, on coarse shapes, the near lights):
//   colour = texel * (vLit + vBase * direct) + vAdd
// where vBase is the surface colour already dimmed by fog, vLit its ambient
// part, and vAdd the sheen, glow and fog colour. Untextured, vLit is folded
// into vAdd.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aProbeColor;
layout(location = 9) in vec4 aProbeDirection;
// Per instance, so materials alike but for their colour share one draw.
layout(location = 10) in vec4 aAlbedo;
uniform mat4 uViewProj;
uniform mat4 uSunViewProj;
uniform vec3 uCameraPos;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform float uReflection;
uniform float uFogDensity;
uniform vec3 uFogColor;
uniform vec3 uEmissive;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vSunCoord;
out vec3 vBase;
out float vAlpha;
out vec3 vLit;
out vec3 vAdd;
// Everything but the sun is worked out per vertex: on low-poly shapes that
// looks the same as per pixel and costs a fraction on a software rasteriser.
@LOCAL_LIGHTS@
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vec3 n = normalize(mat3(aModel) * aNormal);
  vNormal = n;
  vUv = aUv;
  // The sun's projection is orthographic (w is 1), so its map coordinates
  // interpolate straight across the face.
  vSunCoord = (uSunViewProj * world).xyz * 0.5 + 0.5;
  vec3 toEye = uCameraPos - world.xyz;
  float dist = length(toEye);
  float f = uFogDensity * dist;
  float fog = exp(-f * f);
  vec4 base = aAlbedo * aColor;
  vBase = base.rgb * fog;
  vAlpha = base.a;
#ifdef UNLIT
  vLit = vBase;
  vAdd = (1.0 - fog) * uFogColor + fog * uEmissive;
#else
  vec3 local = vec3(0.0);
#if defined(PROBE_LIGHTS)
  local = aProbeColor.rgb * clamp(dot(n, aProbeDirection.xyz) * 0.8 + 0.2, 0.0, 1.0);
#elif defined(VERTEX_LIGHTS)
  local = localLights(world.xyz, n);
#endif
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + local;
  vLit = vBase * ambient;
  // A faint sky sheen at grazing angles gives shapes an edge against the dark.
  float grazing = 1.0 - abs(dot(n, toEye / max(dist, 1e-4)));
  vec3 sheen = uSkyAmbient * (grazing * grazing * grazing * 0.35 * uReflection);
  vAdd = (1.0 - fog) * uFogColor + fog * (sheen + uEmissive);
#endif
#ifndef TEXTURED
  vAdd += vLit;
#endif
  gl_Position = uViewProj * world;
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vSunCoord;
in vec3 vBase;
in float vAlpha;
in vec3 vLit;
in vec3 vAdd;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadow;
uniform vec3 uSunDir;  // towards the light
uniform vec3 uSunColor;
uniform bool uNever;  // never set: false
// Only the program for coarse meshes carries the per-pixel lights.
#ifdef PIXEL_LIGHTS
@LOCAL_LIGHTS@
#endif

float sunShadow(float facing) {
#ifndef SHADOWED
  return 1.0;
#else
  vec3 p = vSunCoord;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float bias = 0.002 + 0.004 * (1.0 - facing);
  // Linear filtering of the depth comparison gives a 2x2 soft edge in one tap.
  return texture(uShadow, vec3(p.xy, p.z - bias));
#endif
}

void main() {
  vec3 color = vAdd;
  float alpha = vAlpha;
#ifdef TEXTURED
  vec4 texel = texture(uTexture, vUv);
  alpha *= texel.a;
#endif
#ifndef UNLIT
  {
#ifdef FLAT
    // Our world has +Z going into the screen, so screen up x screen right faces the viewer.
    vec3 n = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
#else
    vec3 n = normalize(vNormal);
#endif
    float facing = dot(n, uSunDir);
    vec3 direct = facing > 0.0 ? uSunColor * (facing * sunShadow(facing)) : vec3(0.0);
#ifdef PIXEL_LIGHTS
    direct += localLights(vWorld, n);
#endif
#ifdef TEXTURED
    color += texel.rgb * (vLit + vBase * direct);
#else
    color += vBase * direct;
#endif
  }
#elif defined(TEXTURED)
  color += texel.rgb * vLit;
#endif
#if defined(UNLIT) && !defined(TEXTURED)
  // Never taken (uNever stays false), but it makes untextured unlit pixels
  // read the same inputs as the lit ones. The software rasteriser compiles
  // its triangle setup once for each layout of a program's inputs, several
  // milliseconds each and never kept on disk, so a first frame with both
  // kinds of shape now builds one setup instead of two.
  if (uNever) color += vNormal + vSunCoord + vBase;
#endif
  fragColor = vec4(color, alpha);
}
)";

const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * aModel * vec4(aPosition, 1.0); }
)";

const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// A full-screen triangle at the far plane: a dusk gradient from the fog
// colour at the horizon to a deep zenith, and a soft glow where the sun or
// moon sits.
const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInvViewProj;
noperspective out vec4 vFar;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  // Linear across the screen, so it may be interpolated and divided per pixel.
  vFar = uInvViewProj * vec4(p, 1.0, 1.0);
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
noperspective in vec4 vFar;
out vec4 fragColor;
uniform vec3 uCameraPos;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
void main() {
  vec3 dir = normalize(vFar.xyz / vFar.w - uCameraPos);
  float up = clamp(dir.y, 0.0, 1.0);
  vec3 sky = mix(uHorizon, uZenith, up * (2.0 - up));
  float g = max(dot(dir, uSunDir), 0.0);
  float g2 = g * g, g4 = g2 * g2, g8 = g4 * g4;
  sky += uSunColor * (g8 * g8 * g8) * 0.35;
  fragColor = vec4(sky, 1.0);
}
)";

// The view's six planes from its matrix's rows (Gribb and Hartmann), normals
// inwards and of unit length, so a point's signed distance is dot + w.
std::array<glm::vec4, 6> frustumPlanes(const glm::mat4& vp) {
  const glm::mat4 t = glm::transpose(vp);
  std::array<glm::vec4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                     t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (glm::vec4& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-8f);
  return planes;
}

glm::vec3 rgb(const Color& c) {
  return {c.r, c.g, c.b};
}

}  // namespace

ScenePass::~ScenePass() {
  for (auto& [id, m] : meshes_) release(m);
  for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  if (shadowBuffer_) glDeleteBuffers(1, &shadowBuffer_);
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  if (shadowTex_) glDeleteTextures(1, &shadowTex_);
  if (stillFbo_) glDeleteFramebuffers(1, &stillFbo_);
  if (stillTex_) glDeleteTextures(1, &stillTex_);
  if (whiteTex_) glDeleteTextures(1, &whiteTex_);
}

namespace {

std::string withDefine(std::string source, const char* name) {
  return source.insert(source.find('\n') + 1, std::string("#define ") + name + "\n");
}

}  // namespace

ScenePass::LitProgram* ScenePass::litProgram(LightWay way, const Material& material, bool shadowed) {
  // Unlit pixels take neither the normal, the sun nor any light: those
  // switches, and the way of lighting, would only make copies of one program
  // (each a shader compiled for the first frame that shows it). They share
  // the way whose vertices do no light work.
  const bool unlit = material.unlit;
  if (unlit) way = LightWay::Pixel;
  const bool flat = !unlit && material.shading == Shading::Flat;
  const bool textured = material.texture != nullptr;
  const bool shadows = !unlit && shadowed;
  const int key =
      static_cast<int>(way) << 4 | (unlit ? 8 : 0) | (flat ? 4 : 0) | (textured ? 2 : 0) | (shadows ? 1 : 0);
  std::unique_ptr<LitProgram>& slot = litPrograms_[key];
  if (slot) return slot->built ? slot.get() : nullptr;
  slot = std::make_unique<LitProgram>();
  std::string vertex = withLocalLights(kLitVertex);
  std::string fragment = withLocalLights(kLitFragment);
  if (way == LightWay::Vertex) vertex = withDefine(vertex, "VERTEX_LIGHTS");
  if (way == LightWay::Probe) vertex = withDefine(vertex, "PROBE_LIGHTS");
  if (way == LightWay::Pixel) fragment = withDefine(fragment, "PIXEL_LIGHTS");
  if (unlit) fragment = withDefine(fragment, "UNLIT");
  if (unlit) vertex = withDefine(vertex, "UNLIT");
  if (flat) fragment = withDefine(fragment, "FLAT");
  if (textured) fragment = withDefine(fragment, "TEXTURED");
  if (textured) vertex = withDefine(vertex, "TEXTURED");
  if (shadows) fragment = withDefine(fragment, "SHADOWED");
  const std::string name = fmt::format("lit program {}", key);
  std::string error;
  slot->built = slot->program.build(name.c_str(), vertex.c_str(), fragment.c_str(), error);
  if (!slot->built) {
    Log::errorf("Renderer: the {} does not build; what it draws is left out: {}", name, error);
    return nullptr;
  }
  GlProgram& p = slot->program;
  p.use();
  p.set("uTexture", 0);
  p.set("uShadow", 1);
  return slot.get();
}

void ScenePass::prepare(LitProgram& lp, const Material& mat) {
  GlProgram& p = lp.program;
  if (lp.frame != frame_) {
    lp.frame = frame_;
    lp.material = nullptr;
    const FrameUniforms& f = frameUniforms_;
    p.set("uViewProj", f.viewProj);
    p.set("uSunViewProj", f.sunViewProj);
    p.set("uSunDir", f.sunDir);
    p.set("uSunColor", f.sunColor);
    p.set("uSkyAmbient", f.skyAmbient);
    p.set("uGroundAmbient", f.groundAmbient);
    p.set("uReflection", f.reflection);
    p.set("uCameraPos", f.cameraPos);
    p.set("uFogColor", f.fogColor);
    p.set("uFogDensity", f.fogDensity);
    // The lights' values change from frame to frame under the same mask.
    lp.boundLights = ~0u;
  }
  if (lp.material != &mat) {
    lp.material = &mat;
    p.set("uEmissive", rgb(mat.emissive));
  }
}

bool ScenePass::init(std::string& error) {
  // The commonest material's program, built now so that a fault in the lit
  // shaders' shared text shows at start-up. The other ways of lighting
  // differ by their switches alone and are built when first drawn: each is
  // most of a millisecond of the start that the first frame may not need.
  if (!litProgram(LightWay::Vertex, Material{}, true)) {
    error = "a lit program does not build (see the log)";
    return false;
  }
  if (!depth_.build("depth", kDepthVertex, kDepthFragment, error)) return false;
  if (!sky_.build("sky", kSkyVertex, kSkyFragment, error)) return false;
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &emptyVao_);

  glGenTextures(1, &shadowTex_);
  sizeDepthTexture(shadowTex_, shadowSize_);
  shadowTexSize_ = shadowSize_;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  // The still layer is only drawn into and copied from: sized when first used.
  glGenTextures(1, &stillTex_);
  glBindTexture(GL_TEXTURE_2D, stillTex_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  sizeDepthTexture(stillTex_, 1);
  for (auto [fbo, texture] : {std::pair{&shadowFbo_, shadowTex_}, std::pair{&stillFbo_, stillTex_}}) {
    glGenFramebuffers(1, fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, *fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
      error = "a shadow map framebuffer is incomplete";
      return false;
    }
  }

  const unsigned char white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTex_);
  glBindTexture(GL_TEXTURE_2D, whiteTex_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return true;
}

namespace {

struct CornerHash {
  size_t operator()(const std::array<float, 3>& p) const {
    uint64_t h = 0;
    for (float c : p) h = (h ^ std::bit_cast<uint32_t>(c)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h ^ (h >> 29));
  }
};

}  // namespace

ScenePass::GpuMesh* ScenePass::meshFor(const std::shared_ptr<Mesh>& mesh) {
  GpuMesh& g = meshes_[mesh->id()];
  if (g.vao && g.version == mesh->version()) return &g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glGenVertexArrays(1, &g.shadowVao);
    glGenBuffers(1, &g.shadowVbo);
    glGenBuffers(1, &g.shadowIbo);
  }
  g.source = mesh;
  g.version = mesh->version();
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Vertex)),
               mesh->vertices.data(), GL_STATIC_DRAW);
  // Indices that point past the vertices would read garbage on the GPU.
  std::vector<uint32_t> safe = mesh->indices;
  const uint32_t count = static_cast<uint32_t>(mesh->vertices.size());
  for (uint32_t& i : safe)
    if (i >= count) i = 0;
  safe.resize(safe.size() / 3 * 3);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(safe.size() * sizeof(uint32_t)), safe.data(),
               GL_STATIC_DRAW);
  g.indexCount = static_cast<GLsizei>(safe.size());
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  for (GLuint a = 4; a < 11; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }

  std::vector<glm::vec3> corners;
  std::vector<uint32_t> cornerIndex;
  // Hashed rather than ordered: a scene's first frame uploads every mesh,
  // the terrain's thousands of vertices among them. Corners keep the order
  // they are first met in, and -0 is 0, as an ordered map had them.
  std::unordered_map<std::array<float, 3>, uint32_t, CornerHash> seen;
  seen.reserve(mesh->vertices.size());
  std::vector<uint32_t> remap(mesh->vertices.size());
  for (size_t i = 0; i < mesh->vertices.size(); ++i) {
    const glm::vec3 p = mesh->vertices[i].position + glm::vec3(0.f);
    auto [it, added] = seen.try_emplace({p.x, p.y, p.z}, static_cast<uint32_t>(corners.size()));
    if (added) corners.push_back(mesh->vertices[i].position);
    remap[i] = it->second;
  }
  for (uint32_t i : safe) cornerIndex.push_back(remap[i]);
  glBindVertexArray(g.shadowVao);
  glBindBuffer(GL_ARRAY_BUFFER, g.shadowVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(glm::vec3)), corners.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.shadowIbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(cornerIndex.size() * sizeof(uint32_t)),
               cornerIndex.data(), GL_STATIC_DRAW);
  g.shadowIndexCount = static_cast<GLsizei>(cornerIndex.size());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
  for (int c = 0; c < 4; ++c) {
    glEnableVertexAttribArray(4 + c);
    glVertexAttribDivisor(4 + c, 1);
  }
  glBindVertexArray(0);
  return &g;
}

void ScenePass::release(GpuMesh& m) {
  glDeleteVertexArrays(1, &m.vao);
  glDeleteBuffers(1, &m.vbo);
  glDeleteBuffers(1, &m.ibo);
  glDeleteVertexArrays(1, &m.shadowVao);
  glDeleteBuffers(1, &m.shadowVbo);
  glDeleteBuffers(1, &m.shadowIbo);
}

void ScenePass::bindInstances(GLuint vao, GLuint buffer, size_t firstInstance, bool litAttributes) {
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const size_t base = firstInstance * sizeof(DrawInstance);
  for (int c = 0; c < 4; ++c)
    glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                          reinterpret_cast<void*>(base + sizeof(glm::vec4) * static_cast<size_t>(c)));
  if (!litAttributes) return;
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                        reinterpret_cast<void*>(base + offsetof(DrawInstance, probeColor)));
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                        reinterpret_cast<void*>(base + offsetof(DrawInstance, probeDirection)));
  glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                        reinterpret_cast<void*>(base + offsetof(DrawInstance, albedo)));
}

void ScenePass::uploadInstances(const DrawList& list) {
  size_t total = 0;
  batchStart_.clear();
  for (const DrawBatch& b : list.batches) {
    batchStart_.push_back(total);
    total += b.instances.size();
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  if (total > instanceCapacity_) {
    instanceCapacity_ = std::max(total, instanceCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(DrawInstance)), nullptr,
                 GL_DYNAMIC_DRAW);
  } else {
    // Orphan last frame's storage so the driver need not wait for it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(DrawInstance)), nullptr,
                 GL_DYNAMIC_DRAW);
  }
  for (size_t i = 0; i < list.batches.size(); ++i) {
    const auto& inst = list.batches[i].instances;
    if (inst.empty()) continue;
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(batchStart_[i] * sizeof(DrawInstance)),
                    static_cast<GLsizeiptr>(inst.size() * sizeof(DrawInstance)), inst.data());
  }
}

void ScenePass::sizeDepthTexture(GLuint texture, int size) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
}

void ScenePass::setShadowMapSize(int size) {
  shadowSize_ = std::max(size, 0);
  if (shadowSize_ == 0 || shadowSize_ == shadowTexSize_ || !shadowTex_) return;
  sizeDepthTexture(shadowTex_, shadowSize_);
  shadowTexSize_ = shadowSize_;
  shadowIsStillCopy_ = false;
}

glm::mat4 ScenePass::sunMatrix(const LightItem& sun, const SceneView& view) {
  // Shadows cover the stretch in front of the camera where they read best.
  const float radius = kShadowRadius;
  const glm::vec3 centre = view.cameraPosition + view.cameraForward * (radius * 0.6f);
  const glm::vec3 dir = glm::normalize(sun.direction);
  const glm::vec3 up = std::abs(dir.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // The turn from the light's direction alone, so it is the same to the
  // bit wherever the camera stands.
  glm::mat4 lightView = glm::lookAt(glm::vec3(0), dir, up);
  const glm::vec3 eye = centre - dir * (radius * 2.f);
  const glm::vec3 origin = -(glm::mat3(lightView) * eye);
  // Snap across to whole texels so shadow edges do not crawl as the camera
  // moves; the map's content then slides by whole texels, and the still
  // casters' layer drawn for one place serves the next.
  // Along the light the box keeps its place until the view has moved the
  // layer's margin: its depth reaches far past anything that casts, and the
  // layer's depths stay those of the frame's map.
  const float texel = 2 * radius / static_cast<float>(std::max(shadowSize_, 1));
  sunTexel_ = glm::ivec2(glm::floor(glm::vec2(origin) / texel));
  const bool sameTurn = glm::mat3(lightView) == glm::mat3(sunView_);
  if (!sameTurn || std::abs(origin.z - sunDepth_) > stillMarginMetres()) sunDepth_ = origin.z;
  lightView[3] = glm::vec4(glm::vec2(sunTexel_) * texel, sunDepth_, 1);
  sunView_ = lightView;
  return glm::ortho(-radius, radius, -radius, radius, kShadowNear, kShadowFar) * lightView;
}

void ScenePass::gatherCasters(const DrawList& list, Casters which, const glm::mat4& lightViewProj,
                              float halfWidth, const std::array<glm::vec4, 6>* viewPlanes) {
  // Only casters inside the light's box: a big level keeps most of itself
  // out of the shadow map. The box is orthographic, so a sphere's extent in
  // its coordinates is the radius over the half-size. Of those, only casters
  // whose shadow can reach the camera's view: the sphere swept away from
  // the sun across the whole box must meet the view's frustum.
  shadowScratch_.clear();
  shadowRanges_.assign(list.batches.size(), {0, 0});
  const float depthScale = 2.f / kShadowFar;
  const glm::vec3 sweep = glm::normalize(list.sun.direction) * kShadowFar;
  auto castsIntoView = [&](const glm::vec3& c, float r) {
    if (!viewPlanes) return true;
    for (const glm::vec4& p : *viewPlanes) {
      const glm::vec3 n(p);
      if (std::max(glm::dot(n, c), glm::dot(n, c + sweep)) + p.w < -r) return false;
    }
    return true;
  };
  for (size_t i = 0; i < list.batches.size(); ++i) {
    const DrawBatch& b = list.batches[i];
    if (!b.castShadows || b.material->unlit) continue;
    const glm::vec3 centre = (b.mesh->boundsMin() + b.mesh->boundsMax()) * 0.5f;
    const float meshRadius = glm::length(b.mesh->boundsMax() - b.mesh->boundsMin()) * 0.5f;
    shadowRanges_[i].first = shadowScratch_.size();
    auto gather = [&](const std::vector<DrawInstance>& set, const std::vector<uint8_t>& still) {
      for (size_t k = 0; k < set.size(); ++k) {
        const bool isStill = k < still.size() && still[k];
        if ((which == Casters::Still && !isStill) || (which == Casters::Moving && isStill)) continue;
        const DrawInstance& inst = set[k];
        const glm::vec3 world(inst.model * glm::vec4(centre, 1));
        const glm::vec3 c = glm::vec3(lightViewProj * glm::vec4(world, 1));
        const float scale =
            std::max({glm::length(glm::vec3(inst.model[0])), glm::length(glm::vec3(inst.model[1])),
                      glm::length(glm::vec3(inst.model[2]))});
        const float r = meshRadius * scale;
        const float rx = r / halfWidth, rz = r * depthScale;
        if (std::abs(c.x) > 1 + rx || std::abs(c.y) > 1 + rx || c.z > 1 + rz || c.z < -1 - rz) continue;
        if (!castsIntoView(world, r)) continue;
        shadowScratch_.push_back(inst);
      }
    };
    gather(b.instances, b.instanceStill);
    gather(b.shadowOnly, b.shadowOnlyStill);
    shadowRanges_[i].second = shadowScratch_.size() - shadowRanges_[i].first;
  }
}

void ScenePass::drawCasters(const DrawList& list, const glm::mat4& lightViewProj, PassCounts& counts) {
  if (!shadowBuffer_) glGenBuffers(1, &shadowBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer_);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(std::max<size_t>(shadowScratch_.size(), 1) * sizeof(DrawInstance)),
               shadowScratch_.empty() ? nullptr : shadowScratch_.data(), GL_STREAM_DRAW);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.f);
  // Back faces only: half the triangles to set up, and the depth stored is
  // that of the far side, which keeps lit faces free of self-shadowing.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_FRONT);
  depth_.use();
  depth_.set("uViewProj", lightViewProj);
  for (size_t i = 0; i < list.batches.size(); ++i) {
    const auto [first, count] = shadowRanges_[i];
    if (count == 0) continue;
    GpuMesh* m = meshFor(list.batches[i].mesh);
    bindInstances(m->shadowVao, shadowBuffer_, first, false);
    glDrawElementsInstanced(GL_TRIANGLES, m->shadowIndexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++counts.drawCalls;
    counts.shadowTriangles += m->shadowIndexCount / 3 * static_cast<int>(count);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

float ScenePass::stillMarginMetres() const {
  return 2 * kShadowRadius / static_cast<float>(std::max(shadowSize_, 1)) * static_cast<float>(stillMargin());
}

bool ScenePass::stillLayerHolds(const DrawList& list) const {
  const StillLayer& l = stillLayer_;
  const int margin = stillMargin();
  // The view's turn and place along the light must match exactly; across
  // it may have slid by up to the margin.
  const glm::ivec2 slide = glm::abs(l.texel - sunTexel_);
  return l.valid && l.size == shadowSize_ && l.signature == list.stillSignature &&
         l.casters == list.stillCasterCount && glm::mat3(l.view) == glm::mat3(sunView_) &&
         l.view[3].z == sunView_[3].z && slide.x <= margin && slide.y <= margin;
}

void ScenePass::redrawStillLayer(const DrawList& list, PassCounts& counts) {
  const int margin = stillMargin();
  const int size = shadowSize_ + 2 * margin;
  if (stillTexSize_ != size) {
    sizeDepthTexture(stillTex_, size);
    stillTexSize_ = size;
  }
  // The frame's box widened across by the margin, through the same view.
  const float half = kShadowRadius + stillMarginMetres();
  const glm::mat4 viewProj = glm::ortho(-half, half, -half, half, kShadowNear, kShadowFar) * sunView_;
  // Whatever the camera's view, so the layer serves it as it turns.
  gatherCasters(list, Casters::Still, viewProj, half, nullptr);
  glBindFramebuffer(GL_FRAMEBUFFER, stillFbo_);
  glViewport(0, 0, size, size);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  drawCasters(list, viewProj, counts);
  stillLayer_ = {true, sunView_, sunTexel_, shadowSize_, list.stillSignature, list.stillCasterCount};
  counts.stillShadowsRedrawn = true;
  shadowIsStillCopy_ = false;
}

void ScenePass::drawShadows(const DrawList& list, const glm::mat4& cameraViewProj, PassCounts& counts) {
  const glm::mat4 lightViewProj = frameUniforms_.sunViewProj;
  const std::array<glm::vec4, 6> planes = frustumPlanes(cameraViewProj);
  bool layered = list.stillCasterCount > 0;
  if (layered && !stillLayerHolds(list)) {
    // Drawn anew two frames running (a sun that keeps turning, a view that
    // jumps far), the wider layer costs more than it saves: this frame
    // draws every caster itself.
    if (stillRedrawnLastFrame_)
      layered = false;
    else
      redrawStillLayer(list, counts);
  }
  stillRedrawnLastFrame_ = counts.stillShadowsRedrawn;
  gatherCasters(list, layered ? Casters::Moving : Casters::All, lightViewProj, kShadowRadius, &planes);
  // The still layer's texels under this frame's map: the view has slid by
  // whole texels since the layer was drawn.
  const glm::ivec2 offset = glm::ivec2(stillMargin()) + stillLayer_.texel - sunTexel_;
  if (layered && shadowScratch_.empty() && shadowIsStillCopy_ && offset == shadowCopyOffset_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, shadowSize_, shadowSize_);
  glDepthMask(GL_TRUE);
  if (layered) {
    // A copy between like depth textures: a fraction of a millisecond on
    // the software rasteriser, where a pass writing depth takes many.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFbo_);
    glBlitFramebuffer(offset.x, offset.y, offset.x + shadowSize_, offset.y + shadowSize_, 0, 0, shadowSize_,
                      shadowSize_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  shadowIsStillCopy_ = layered && shadowScratch_.empty();
  shadowCopyOffset_ = offset;
  if (!shadowScratch_.empty()) drawCasters(list, lightViewProj, counts);
}

void ScenePass::buildTiles(const glm::mat4& viewProj, int width, int height, int count) {
  tiles_.clear();
  for (int row = 0; row < kTileRows; ++row)
    for (int col = 0; col < kTileColumns; ++col) {
      ScreenTile t;
      t.x = width * col / kTileColumns;
      t.y = height * row / kTileRows;
      t.width = width * (col + 1) / kTileColumns - t.x;
      t.height = height * (row + 1) / kTileRows - t.y;
      tiles_.push_back(t);
    }
  for (int i = 0; i < count; ++i) {
    if (!(lightsInView_ & (1u << i))) continue;
    // The screen rectangle of the box round the light's sphere; a box
    // reaching behind the eye may cover anything.
    const glm::vec3 c(lightPosRange_[i]);
    const float r = lightPosRange_[i].w;
    glm::vec2 lo(1e9f), hi(-1e9f);
    bool behind = false;
    for (int corner = 0; corner < 8 && !behind; ++corner) {
      const glm::vec3 q = c + r * glm::vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
      const glm::vec4 clip = viewProj * glm::vec4(q, 1);
      if (clip.w <= 1e-3f) {
        behind = true;
        break;
      }
      const glm::vec2 ndc = glm::vec2(clip) / clip.w;
      lo = glm::min(lo, ndc);
      hi = glm::max(hi, ndc);
    }
    if (behind) lo = glm::vec2(-1), hi = glm::vec2(1);
    // In pixels, a pixel wider each way against rounding.
    const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
    const glm::vec2 pLo = (lo * 0.5f + 0.5f) * size - 1.f, pHi = (hi * 0.5f + 0.5f) * size + 1.f;
    for (ScreenTile& t : tiles_)
      if (pHi.x >= static_cast<float>(t.x) && pLo.x <= static_cast<float>(t.x + t.width) &&
          pHi.y >= static_cast<float>(t.y) && pLo.y <= static_cast<float>(t.y + t.height))
        t.lights |= 1u << i;
  }
}

const std::vector<ScenePass::ScreenTile>& ScenePass::tilesFor(uint32_t lights) {
  rowSpans_.clear();
  for (int row = 0; row < kTileRows; ++row)
    for (int col = 0; col < kTileColumns; ++col) {
      ScreenTile t = tiles_[static_cast<size_t>(row * kTileColumns + col)];
      t.lights &= lights;
      if (col > 0 && rowSpans_.back().lights == t.lights)
        rowSpans_.back().width = t.x + t.width - rowSpans_.back().x;
      else
        rowSpans_.push_back(t);
    }
  joinedTiles_.clear();
  for (const ScreenTile& span : rowSpans_) {
    auto above = std::find_if(joinedTiles_.begin(), joinedTiles_.end(), [&](const ScreenTile& t) {
      return t.x == span.x && t.width == span.width && t.lights == span.lights && t.y + t.height == span.y;
    });
    if (above != joinedTiles_.end())
      above->height += span.height;
    else
      joinedTiles_.push_back(span);
  }
  return joinedTiles_;
}

uint32_t ScenePass::lightsReaching(const DrawBatch& b, int count) const {
  const uint32_t all = lightsInView_;
  if (count == 0 || all == 0) return 0;
  const glm::vec3 centre = (b.mesh->boundsMin() + b.mesh->boundsMax()) * 0.5f;
  const float meshRadius = glm::length(b.mesh->boundsMax() - b.mesh->boundsMin()) * 0.5f;
  uint32_t mask = 0;
  const size_t visible = std::min(b.visibleCount, b.instances.size());
  for (size_t k = 0; k < visible && mask != all; ++k) {
    const glm::mat4& m = b.instances[k].model;
    const glm::vec3 c(m * glm::vec4(centre, 1));
    const float r = meshRadius * std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                                           glm::length(glm::vec3(m[2]))});
    for (int i = 0; i < count; ++i) {
      if (!(all & (1u << i))) continue;
      // A light adds nothing beyond its range, so one whose sphere misses
      // the instance's is skipped without changing a pixel.
      const float reach = r + lightPosRange_[i].w;
      const glm::vec3 d = glm::vec3(lightPosRange_[i]) - c;
      if (glm::dot(d, d) < reach * reach) mask |= 1u << i;
    }
  }
  return mask;
}

void ScenePass::useLights(LitProgram& lp, uint32_t mask) {
  if (lp.boundLights == mask) return;
  lp.boundLights = mask;
  GlProgram& p = lp.program;
  glm::vec4 posRange[kMaxLights], color[kMaxLights], dirCos[kMaxLights];
  int n = 0;
  for (int i = 0; i < kMaxLights; ++i) {
    if (!(mask & (1u << i))) continue;
    posRange[n] = lightPosRange_[i];
    color[n] = lightColor_[i];
    dirCos[n] = lightDirCos_[i];
    ++n;
  }
  p.set("uLightCount", n);
  if (n == 0) return;
  glUniform4fv(p.location("uLightPosRange"), n, &posRange[0][0]);
  glUniform4fv(p.location("uLightColor"), n, &color[0][0]);
  glUniform4fv(p.location("uLightDirCos"), n, &dirCos[0][0]);
}

void ScenePass::draw(const DrawList& list, const SceneView& view, const RenderSettings* settings,
                     PassCounts& counts) {
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  uploadInstances(list);

  static const SceneLighting kDefaultLighting;
  const SceneLighting& lighting = settings ? static_cast<const SceneLighting&>(*settings) : kDefaultLighting;
  const float ambient = lighting.ambientIntensity;
  const float reflection = lighting.reflectionIntensity;
  const Color sky = lighting.ambientSkyColor;
  const Color ground = lighting.ambientGroundColor;
  const bool fogOn = lighting.fog;
  const Color fogColor = lighting.fogColor;
  const float fogDensity = lighting.fogDensity;

  const bool shadowed = list.hasSun && list.sun.shadows && shadowSize_ > 0;
  const glm::mat4 sunVP = list.hasSun ? sunMatrix(list.sun, view) : glm::mat4(1);
  frameUniforms_.sunViewProj = sunVP;
  if (shadowed) drawShadows(list, view.projection * view.view, counts);

  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(0, 0, view.width, view.height);
  const glm::mat4 viewProj = view.projection * view.view;
  const glm::vec3 sunDir = list.hasSun ? -glm::normalize(list.sun.direction) : glm::vec3(0, 1, 0);
  const glm::vec3 sunColor = list.hasSun ? list.sun.color : glm::vec3(0);

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Meshes wind counter-clockwise round their outward normals; our view keeps
  // +X on the right while looking along +Z, a mirror, so on screen front faces
  // turn clockwise.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);

  const int count = static_cast<int>(std::min<size_t>(list.lights.size(), kMaxLights));
  // A light whose sphere lies wholly outside the view lights nothing in it.
  const std::array<glm::vec4, 6> viewPlanes = frustumPlanes(viewProj);
  lightsInView_ = 0;
  for (int i = 0; i < count; ++i) {
    const LightItem& l = list.lights[static_cast<size_t>(i)];
    if (std::all_of(viewPlanes.begin(), viewPlanes.end(),
                    [&](const glm::vec4& p) { return glm::dot(glm::vec3(p), l.position) + p.w >= -l.range; }))
      lightsInView_ |= 1u << i;
    lightPosRange_[i] = glm::vec4(l.position, l.range);
    lightColor_[i] = glm::vec4(l.color, 1);
    lightDirCos_[i] = glm::vec4(l.direction, l.type == 2 ? l.cosCutoff : -2.f);
  }
  buildTiles(viewProj, view.width, view.height, count);
  ++frame_;
  frameUniforms_ = {viewProj,
                    sunVP,
                    sunDir,
                    sunColor,
                    rgb(sky) * ambient,
                    rgb(ground) * ambient,
                    view.cameraPosition,
                    rgb(fogColor),
                    reflection,
                    fogOn ? fogDensity : 0.f};
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  glActiveTexture(GL_TEXTURE0);

  // Opaque small things first: they are mostly in front of the big ones
  // (figures on the ground), whose hidden pixels the depth test then skips.
  // See-through materials come after the sky, blended and not hiding what is
  // behind them.
  auto seeThrough = [](const DrawBatch& b) { return b.material->albedo.a < 0.999f; };
  order_.clear();
  for (size_t i = 0; i < list.batches.size(); ++i)
    if (list.batches[i].probeLit && !seeThrough(list.batches[i])) order_.push_back(i);
  for (size_t i = 0; i < list.batches.size(); ++i)
    if (!list.batches[i].probeLit && !list.batches[i].pixelLit && !seeThrough(list.batches[i]))
      order_.push_back(i);
  // Big coarse shapes last of the opaque ones, behind the rest, in their
  // own program.
  for (size_t i = 0; i < list.batches.size(); ++i)
    if (list.batches[i].pixelLit && !seeThrough(list.batches[i])) order_.push_back(i);
  const size_t opaqueCount = order_.size();
  for (size_t i = 0; i < list.batches.size(); ++i)
    if (seeThrough(list.batches[i])) order_.push_back(i);

  LitProgram* program = nullptr;
  const Material* boundTexture = nullptr;
  auto drawBatches = [&](size_t from, size_t to) {
    program = nullptr;  // the sky's program came between
    for (size_t k = from; k < to; ++k) {
      const size_t i = order_[k];
      const DrawBatch& b = list.batches[i];
      if (b.visibleCount == 0) continue;
      const Material& mat = *b.material;
      const LightWay way = b.probeLit ? LightWay::Probe : b.pixelLit ? LightWay::Pixel : LightWay::Vertex;
      LitProgram* lp = litProgram(way, mat, shadowed);
      if (!lp) continue;
      if (lp != program) {
        program = lp;
        lp->program.use();
      }
      prepare(*lp, mat);
      if (&mat != boundTexture) {
        boundTexture = &mat;
        glBindTexture(GL_TEXTURE_2D, mat.texture ? textureFor(mat.texture) : whiteTex_);
      }
      const uint32_t lights = b.probeLit ? 0 : lightsReaching(b, count);
      GpuMesh* m = meshFor(b.mesh);
      bindInstances(m->vao, instanceBuffer_, batchStart_[i], true);
      const auto instances = static_cast<GLsizei>(std::min(b.visibleCount, b.instances.size()));
      // Triangles count once however many tiles draw them.
      counts.triangles += m->indexCount / 3 * instances;
      auto issue = [&] {
        glDrawElementsInstanced(GL_TRIANGLES, m->indexCount, GL_UNSIGNED_INT, nullptr, instances);
        ++counts.drawCalls;
      };
      // A big shape lit per pixel is drawn a screen tile at a time, each with
      // only the lights that can reach into that tile: every pixel still
      // gets each light that touches it, for a fraction of the loop.
      if (b.pixelLit && std::popcount(lights) > kLightsWorthTiling) {
        glEnable(GL_SCISSOR_TEST);
        for (const ScreenTile& tile : tilesFor(lights)) {
          glScissor(tile.x, tile.y, tile.width, tile.height);
          useLights(*lp, tile.lights);
          issue();
        }
        glDisable(GL_SCISSOR_TEST);
        continue;
      }
      if (!b.probeLit) useLights(*lp, lights);
      issue();
    }
  };
  drawBatches(0, opaqueCount);

  // The sky, only where nothing was drawn (it sits on the far plane), so the
  // ground under it is not shaded twice.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  sky_.use();
  sky_.set("uInvViewProj", glm::inverse(viewProj));
  sky_.set("uCameraPos", view.cameraPosition);
  sky_.set("uHorizon", rgb(fogColor));
  sky_.set("uZenith", rgb(fogColor) * 0.35f + glm::vec3(0.01f, 0.01f, 0.03f));
  sky_.set("uSunDir", sunDir);
  sky_.set("uSunColor", sunColor);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++counts.drawCalls;

  if (opaqueCount < order_.size()) {
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    drawBatches(opaqueCount, order_.size());
    glDisable(GL_BLEND);
  }
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glBindVertexArray(0);
}

GLuint ScenePass::textureFor(const std::shared_ptr<Texture>& texture) {
  GpuTexture& t = textures_[texture->id()];
  if (t.id) return t.id;
  t.source = texture;
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  // Rows come from the top; mesh coordinates have v = 0 at the bottom.
  const auto& px = texture->pixels();
  const size_t row = static_cast<size_t>(texture->width()) * 4;
  std::vector<uint8_t> flipped(px.size());
  for (int y = 0; y < texture->height(); ++y)
    std::copy_n(&px[static_cast<size_t>(y) * row], row,
                &flipped[static_cast<size_t>(texture->height() - 1 - y) * row]);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               flipped.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return t.id;
}

void ScenePass::collectGarbage() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.source.expired()) {
      release(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace gf
