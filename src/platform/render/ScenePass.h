#pragma once
// Private to the renderer: the 3D pass (sky, shadow map, lit meshes, fog).

#include "platform/render/DrawList.h"
#include "platform/render/GlProgram.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

namespace gf {

class RenderSettings;
class Texture;

struct SceneView {
  glm::mat4 view{1};
  glm::mat4 projection{1};
  glm::vec3 cameraPosition{0};
  glm::vec3 cameraForward{0, 0, 1};
  float farClip = 400;
  int width = 1;
  int height = 1;
};

// What one pass drew, added to the frame's counts.
struct PassCounts {
  int drawCalls = 0;
  int triangles = 0;
  int shadowTriangles = 0;
  // Whether the shadow map's cached layer of still casters was drawn anew.
  bool stillShadowsRedrawn = false;
};

class ScenePass {
 public:
  static constexpr int kMaxLights = 16;
  static constexpr float kShadowRadius = 45;  // metres of shadow round the view
  // The sun's box along its light, in metres from the eye it is seen from.
  static constexpr float kShadowNear = 0.1f, kShadowFar = kShadowRadius * 4;

  ScenePass() = default;
  ~ScenePass();
  bool init(std::string& error);
  // Draws sky, shadows and the scene into the bound framebuffer.
  void draw(const DrawList& list, const SceneView& view, const RenderSettings* settings, PassCounts& counts);
  // Texels a side of the sun's shadow map; 0 draws the scene unshadowed.
  // A power of two from 64 (RenderQuality::clamped).
  void setShadowMapSize(int size);
  int shadowMapSize() const { return shadowSize_; }
  // Frees GPU copies of meshes and textures no longer used anywhere.
  void collectGarbage();
  GLuint textureFor(const std::shared_ptr<Texture>& texture);

 private:
  struct GpuMesh {
    std::weak_ptr<Mesh> source;
    uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    // Positions only, corners shared between faces: the shadow pass needs no
    // normals, and a box drawn from 8 corners instead of 24 is a third of
    // the vertex work.
    GLuint shadowVao = 0, shadowVbo = 0, shadowIbo = 0;
    GLsizei shadowIndexCount = 0;
  };
  struct GpuTexture {
    std::weak_ptr<Texture> source;
    GLuint id = 0;
  };
  GpuMesh* meshFor(const std::shared_ptr<Mesh>& mesh);
  // With the lit programs' attributes (probes, albedo) or, for the depth pass, the matrix alone.
  void bindInstances(GLuint vao, GLuint buffer, size_t firstInstance, bool litAttributes);
  void release(GpuMesh& m);
  void uploadInstances(const DrawList& list);
  void drawShadows(const DrawList& list, const glm::mat4& cameraViewProj, PassCounts& counts);
  // The sun's view for this frame's shadows (kept in sunView_, sunTexel_)
  // and its view-projection.
  glm::mat4 sunMatrix(const LightItem& sun, const SceneView& view);
  // Which of a frame's shadow casters a gathering takes.
  enum class Casters { All, Still, Moving };
  // Fills shadowScratch_ and shadowRanges_ with the casters of `which`
  // inside the sun's box (`halfWidth` across, kShadowFar deep) and,
  // given the view's planes, only those whose shadow can fall into it.
  void gatherCasters(const DrawList& list, Casters which, const glm::mat4& lightViewProj, float halfWidth,
                     const std::array<glm::vec4, 6>* viewPlanes);
  // Draws the gathered casters into the bound shadow framebuffer.
  void drawCasters(const DrawList& list, const glm::mat4& lightViewProj, PassCounts& counts);
  // Gives a depth texture the shadow pass draws into `size` texels a side.
  static void sizeDepthTexture(GLuint texture, int size);
  // Whether the cached layer of still casters holds this frame's: the same
  // casters, the same sun, and the frame's map inside its margin.
  bool stillLayerHolds(const DrawList& list) const;
  void redrawStillLayer(const DrawList& list, PassCounts& counts);
  float stillMarginMetres() const;
  // The point and spot lights (bits of the frame's first `count`) whose
  // range reaches one of the batch's visible instances.
  uint32_t lightsReaching(const DrawBatch& b, int count) const;
  // Splits the scene's pixels into tiles, each with the lights (of the
  // frame's first `count`) whose sphere's screen rectangle meets it.
  void buildTiles(const glm::mat4& viewProj, int width, int height, int count);
  // How a batch takes its point and spot lights.
  enum class LightWay { Vertex, Probe, Pixel };
  // The software rasteriser runs both sides of a branch on a uniform for
  // every pixel, so each material switch (unlit, faceted, textured, and
  // whether the sun casts shadows) is compiled in or out: one program for
  // each mix in use, built the first time it is needed.
  struct LitProgram {
    GlProgram program;
    bool built = false;
    uint64_t frame = 0;                  // the frame whose view and lighting it holds
    uint32_t boundLights = ~0u;          // the lights loaded into it
    const Material* material = nullptr;  // the material whose glow it holds
  };
  // What every lit program is given once a frame.
  struct FrameUniforms {
    glm::mat4 viewProj{1}, sunViewProj{1};
    glm::vec3 sunDir{0, 1, 0}, sunColor{0}, skyAmbient{0}, groundAmbient{0}, cameraPos{0}, fogColor{0};
    float reflection = 0, fogDensity = 0;
  };
  // Null, with the fault logged once, when the program does not build.
  LitProgram* litProgram(LightWay way, const Material& material, bool shadowed);
  // Brings a program's view, lighting and material up to this frame's.
  void prepare(LitProgram& p, const Material& material);
  // Loads the lights of `mask` into a program unless they are there already.
  void useLights(LitProgram& p, uint32_t mask);

  std::unordered_map<int, std::unique_ptr<LitProgram>> litPrograms_;
  FrameUniforms frameUniforms_;
  uint64_t frame_ = 0;
  GlProgram depth_;
  GlProgram sky_;
  glm::vec4 lightPosRange_[kMaxLights]{}, lightColor_[kMaxLights]{}, lightDirCos_[kMaxLights]{};
  uint32_t lightsInView_ = 0;  // bits of the frame's lights
  struct ScreenTile {
    int x = 0, y = 0, width = 0, height = 0;  // pixels of the scene's target
    uint32_t lights = 0;
  };
  // Big per-pixel-lit shapes with more lights than this on them are drawn
  // tile by tile.
  static constexpr int kLightsWorthTiling = 2;
  static constexpr int kTileColumns = 4, kTileRows = 3;
  std::vector<ScreenTile> tiles_;
  // The tiles for a shape reached by `lights`, neighbours that take the same
  // of them joined into one rectangle: every pixel still gets the same
  // lights, for fewer passes over the whole mesh.
  const std::vector<ScreenTile>& tilesFor(uint32_t lights);
  std::vector<ScreenTile> rowSpans_, joinedTiles_;
  GLuint instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;
  std::vector<size_t> batchStart_;
  std::vector<size_t> order_;
  GLuint shadowBuffer_ = 0;
  std::vector<DrawInstance> shadowScratch_;
  std::vector<std::pair<size_t, size_t>> shadowRanges_;  // first, count per batch
  GLuint emptyVao_ = 0;
  GLuint shadowFbo_ = 0, shadowTex_ = 0;
  int shadowSize_ = 1024;  // 0: no shadows; the texture keeps its last size
  int shadowTexSize_ = 0;
  glm::mat4 sunView_{1};
  glm::ivec2 sunTexel_{0};  // the sun view's offset across, in whole texels
  float sunDepth_ = 0;      // and its place along the light
  // Casters that have held still are drawn into a wider map only when they,
  // the sun or the view's place change much; each frame copies the part the
  // frame's map covers and draws the moving casters over it. The margin (in
  // texels each way) lets the camera move and turn that far first.
  int stillMargin() const { return shadowSize_ / 8; }
  struct StillLayer {
    bool valid = false;
    glm::mat4 view{1};  // the sun's view it was drawn through
    glm::ivec2 texel{0};
    int size = 0;  // the frame's map size it was drawn for
    uint64_t signature = 0;
    int casters = 0;
  };
  StillLayer stillLayer_;
  GLuint stillFbo_ = 0, stillTex_ = 0;
  int stillTexSize_ = 0;
  // The frame's map holds the still layer copied at this offset and nothing
  // else, so a frame with no moving casters there need not copy it again.
  bool shadowIsStillCopy_ = false;
  glm::ivec2 shadowCopyOffset_{-1};
  bool stillRedrawnLastFrame_ = false;
  GLuint whiteTex_ = 0;
  std::unordered_map<uint64_t, GpuMesh> meshes_;
  std::unordered_map<uint64_t, GpuTexture> textures_;
};

}  // namespace gf
