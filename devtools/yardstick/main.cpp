// Prints the milliseconds that this machine takes to clear the screen and blend three full-screen textures
// onto it. It uses nothing of the engine, so that the measure stays put when the engine changes.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1136;
constexpr int kFrames = 500;

// Needs no vertex buffer, as the corners come from the vertex number: 0 to 3 give uv (0,0), (1,0),
// (0,1) and (1,1), a strip of two triangles. Scaled by 2 and moved by -1, they reach the edges of
// clip space and so fill the screen.
constexpr const char* kVertexSource = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D image;
in vec2 uv;
out vec4 result;
void main() { result = texture(image, uv); })";

// The override priority beats a driver chosen in the environment, so no display is needed. The
// attributes must be set before the window is made, and a created context is at once the current
// one.
bool OpenContext() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  return window && SDL_GL_CreateContext(window);
}

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

void UseBlendingProgram() {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexSource);
  Attach(program, GL_FRAGMENT_SHADER, kFragmentSource);
  glLinkProgram(program);
  glUseProgram(program);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Every byte is 128, alpha too, so each layer covers about half (128/255) of what lies below and
// the blend cannot be skipped as opaque.
GLuint HalfClearTexture() {
  const std::vector<GLubyte> pixels(4 * kWidth * kHeight, 128);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default filter expects mipmaps; with level 0 alone the texture would be incomplete and
  // sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return texture;
}

double TimeFrameMs(const std::array<GLuint, 3>& textures) {
  const auto start = std::chrono::steady_clock::now();
  glClear(GL_COLOR_BUFFER_BIT);
  for (GLuint texture : textures) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
  // Waits until the drawing is done. Without it the clock would measure little more than the
  // queueing of commands.
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MedianFrameMs() {
  const std::array textures = {HalfClearTexture(), HalfClearTexture(), HalfClearTexture()};
  std::vector<double> times(kFrames);
  std::ranges::generate(times, [&] { return TimeFrameMs(textures); });
  // Sorted, the 500 times give entry 250, so a few slow frames, such as the first, hardly move the
  // result.
  std::ranges::sort(times);
  return times[kFrames / 2];
}

int Fail(std::string_view reason) {
  fmt::print(stderr, "Cannot draw: {}\n", reason);
  return 1;
}

}  // namespace

int main() {
  if (!OpenContext()) return Fail(SDL_GetError());
  UseBlendingProgram();
  const double ms = MedianFrameMs();
  // Also catches shaders that did not compile or link, since using such a program raises an error
  // that stays set until it is read here.
  if (glGetError() != GL_NO_ERROR) return Fail("OpenGL reported an error");
  fmt::print("{:.3f}\n", ms);
}
