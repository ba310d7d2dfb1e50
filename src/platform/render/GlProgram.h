#pragma once
// Private to the renderer: a linked GLSL program with cached uniform
// locations. Include only from renderer sources (brings in GL).

#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <unordered_map>

namespace gf {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // False, with the compiler's log in `error`, when either stage fails.
  bool build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error);
  void use() const { glUseProgram(id_); }
  GLuint id() const { return id_; }

  GLint location(const char* uniform);
  void set(const char* u, int v) { glUniform1i(location(u), v); }
  void set(const char* u, float v) { glUniform1f(location(u), v); }
  void set(const char* u, const glm::vec2& v) { glUniform2f(location(u), v.x, v.y); }
  void set(const char* u, const glm::vec3& v) { glUniform3f(location(u), v.x, v.y, v.z); }
  void set(const char* u, const glm::vec4& v) { glUniform4f(location(u), v.x, v.y, v.z, v.w); }
  void set(const char* u, const glm::mat4& m) { glUniformMatrix4fv(location(u), 1, GL_FALSE, &m[0][0]); }

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace gf
