/*
 * Builds OpenGL ES programs on demand and sets their uniforms. UseProgramFor derives a set of
 * features from the draw state, and ProgramFor finds the matching program or compiles it on first
 * use and keeps it. One pair of sources serves every combination: defines switch the parts on, so
 * a program carries no code for effects it does not use. An OpenGL context must be current.
 */
#include "engine/render/shader_program.h"

#include <GLES3/gl3.h>

namespace {

// Textures are stored top row first, hence Flip.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 color;
uniform vec4 projection;
uniform mat3x2 toMask;
out vec2 uv;
flat out vec4 tint;
#if MASK
out vec2 maskUv;
#endif

vec2 Flip(vec2 point) { return vec2(point.x, 1.0 - point.y); }

void main() {
  gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
  uv = Flip(texturePoint);
  tint = vec4(clamp(color.rgb, 0.0, 1.0), 1.0) * clamp(color.a, 0.0, 1.0);
#if MASK
  maskUv = PLACED_MASK == 1 ? Flip(toMask * vec3(position, 1.0)) : uv;
#endif
})";

// Colours are multiplied by alpha throughout, so HUE limits the value to the texel's alpha. REVEAL
// caps alpha at that of its texture: 0.8 under 0.4 is scaled by 0.5. It comes before CUTOFF, which
// therefore tests the revealed alpha. A placed mask hides everything outside its own square. ToHsv
// may give a negative hue, which `fract` in ToRgb wraps round. Waved turns the picture most at its
// centre and not at all from a distance of 0.5, then averages four samples drawn in towards the
// centre for a blur. The small constants prevent division by zero.
constexpr const char* kFragmentSource = R"(
precision highp float;
uniform sampler2D image, reveal, mask;
uniform float cutoff;
uniform vec3 hueShift;
uniform vec2 wave;
in vec2 uv;
flat in vec4 tint;
#if MASK
in vec2 maskUv;
#endif
out vec4 result;

vec3 ToHsv(vec3 c) {
  float value = max(c.r, max(c.g, c.b));
  float chroma = value - min(c.r, min(c.g, c.b));
  vec3 rise = (c.gbr - c.brg) / max(chroma, 1e-5) + vec3(0.0, 2.0, 4.0);
  float sixths = value == c.r ? rise.r : value == c.g ? rise.g : rise.b;
  return vec3(sixths / 6.0, chroma / max(value, 1e-5), value);
}

vec3 ToRgb(vec3 hsv) {
  vec3 pure = clamp(abs(fract(hsv.x + vec3(3.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
  return hsv.z * mix(vec3(1.0), pure, hsv.y);
}

vec4 Waved() {
  vec2 arm = uv - 0.5;
  float turn = wave.x * (1.0 - smoothstep(0.0, 0.5, length(arm)));
  arm = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * arm;
  vec4 sum = vec4(0.0);
  for (float i = 0.0; i < 4.0; ++i) sum += texture(image, 0.5 + arm * (1.0 - 0.02 * i * wave.y));
  return sum / 4.0;
}

void main() {
#if WAVE
  vec4 texel = Waved();
#else
  vec4 texel = texture(image, uv);
#endif
#if REVEAL
  texel *= min(texture(reveal, uv).a / max(texel.a, 1e-3), 1.0);
#endif
#if CUTOFF
  if (texel.a < cutoff - 1e-3) discard;
#endif
#if HUE
  vec3 hsv = ToHsv(texel.rgb);
  texel.rgb = ToRgb(vec3(hsv.x + hueShift.x, min(hsv.yz * hueShift.yz, vec2(1.0, texel.a))));
#endif
#if MASK
  texel *= maskUv == clamp(maskUv, 0.0, 1.0) || PLACED_MASK == 0 ? texture(mask, maskUv).a : 0.0;
#endif
  result = texel * tint;
})";

// Serves as the key of the program map, hence the ordering. ProgramFor fills it by position, so
// the members and that list must keep the same order.
struct Features {
  bool reveal, cutoff, hue, mask, placedMask, wave;

  auto operator<=>(const Features&) const = default;
};

// A location is -1 where the variant does not use the uniform, and OpenGL ignores values set
// there.
struct Program {
  GLuint id;
  GLint projection, toMask, cutoff, hueShift, wave;
};

// The version has to be the first line, so the defines are put between it and the body. The body
// is passed as an argument because its braces would otherwise be read as format fields.
void Attach(GLuint program, GLenum stage, const Features& on, const char* body) {
  const std::string source = fmt::format(
      "#version 300 es\n#define REVEAL {:d}\n#define CUTOFF {:d}\n#define HUE {:d}\n#define MASK {:d}\n"
      "#define PLACED_MASK {:d}\n#define WAVE {:d}\n{}",
      on.reveal, on.cutoff, on.hue, on.mask, on.placedMask, on.wave, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  // The result is not queried here: a shader that does not compile makes the link fail, which Link
  // reports.
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks it for deletion; it lives on while attached to the program.
  glDeleteShader(shader);
}

void Link(GLuint program) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  char reason[512] = "";
  glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
  throw std::runtime_error(fmt::format("Cannot build a shader: {}", reason));
}

Program Build(const Features& features) {
  const GLuint id = glCreateProgram();
  Attach(id, GL_VERTEX_SHADER, features, kVertexSource);
  Attach(id, GL_FRAGMENT_SHADER, features, kFragmentSource);
  Link(id);
  const auto uniform = [&](const char* name) { return glGetUniformLocation(id, name); };
  // glUniform1i acts on the current program. The texture units never change, so they are set once
  // here; `image` keeps the default unit 0.
  glUseProgram(id);
  glUniform1i(uniform("reveal"), 1);
  glUniform1i(uniform("mask"), 2);
  return {
      id, uniform("projection"), uniform("toMask"), uniform("cutoff"), uniform("hueShift"), uniform("wave")};
}

const Program& ProgramFor(const DrawState& state) {
  static std::map<Features, Program> programs;
  const Features features{state.reveal != nullptr, state.cutoff > 0,         state.hueShift.has_value(),
                          state.mask != nullptr,   state.toMask.has_value(), state.wave.has_value()};
  const auto found = programs.find(features);
  // The right side is evaluated first, so if Build throws, no empty program stays in the map.
  // References into a map remain valid as it grows.
  return found != programs.end() ? found->second : programs[features] = Build(features);
}

}  // namespace

void UseProgramFor(const DrawState& state, glm::vec4 projection) {
  const Program& program = ProgramFor(state);
  glUseProgram(program.id);
  glUniform4fv(program.projection, 1, &projection.x);
  // Programs are shared between draws and keep their uniforms, so the values of each feature in
  // use are set anew every time.
  glUniform1f(program.cutoff, state.cutoff);
  if (state.hueShift) glUniform3fv(program.hueShift, 1, &state.hueShift->x);
  if (state.wave) glUniform2fv(program.wave, 1, &state.wave->x);
  if (state.toMask) {
    // The two axes and the origin are the three columns of the matrix, already in OpenGL's column
    // order.
    const Vec2 columns[] = {state.toMask->x, state.toMask->y, state.toMask->origin};
    glUniformMatrix3x2fv(program.toMask, 1, GL_FALSE, &columns[0].x);
  }
}
