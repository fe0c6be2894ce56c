/*
 * Opens the process's one SDL window with an OpenGL ES 3 context, and converts between its
 * coordinates and those of the reference screen. Opening keeps a fixed order: video driver,
 * context attributes, window, context, and last the swap interval and the icon. `current` holds
 * the window from then on, and a caller that asks for it too early gets a headless one.
 */
#include "engine/render/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/screen.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"

namespace {

constexpr float kShareOfDisplay = 0.9f;

Window* current = nullptr;

[[noreturn]] void Fail(std::string_view what) {
  throw WindowError(fmt::format("{} ({})", what, SDL_GetError()));
}

// Left to choose, SDL falls back on a driver that shows nothing, and Wayland complains aloud outside a
// session.
void StartVideo(bool headless) {
  if (headless) {
    // The override priority beats an SDL_VIDEODRIVER set in the environment, so a headless run
    // never reaches for a real display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // At normal priority the environment still wins. SDL tries the names from left to right.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

// Must run before the window is created, since SDL chooses the window's pixel format by these
// attributes.
void AskForGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// Asked for outright, since without a window manager nobody enlarges a fullscreen window.
Vec2 SizeOfDisplay() {
  SDL_Rect bounds;
  return SDL_GetDisplayBounds(0, &bounds) == 0 ? Vec2(bounds.w, bounds.h) : kScreenSize;
}

// A usable area of 1000 by 800 allows at most 900 by 720, and the reference size caps that again
// before the shape is fitted.
Vec2 SizeThatFitsDisplay() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kScreenSize;
  return Letterbox(glm::min(Vec2(usable.w, usable.h) * kShareOfDisplay, kScreenSize)).Size();
}

void SetIcon(SDL_Window* window, std::string_view picture) {
  const TexturePtr texture = Texture::Find(picture);
  if (!texture) return;
  Pixels pixels = texture->ReadPixels();
  SDL_SetWindowIcon(window, SurfaceOver(pixels).get());
}

}  // namespace

// The tighter side sets the scale. A size of at least 1 keeps `ToScreen` from dividing by zero,
// and an odd spare pixel goes to the far side: 5 spare columns leave 2 before the box and 3 after
// it.
Rect Letterbox(Vec2 area) {
  const float scale = std::min(area.x / kScreenSize.x, area.y / kScreenSize.y);
  const Vec2 size = glm::max(glm::round(kScreenSize * scale), Vec2(1));
  return Rect::FromCorner(glm::floor((area - size) / 2.f), size);
}

Window& Window::Open(const WindowOptions& options) {
  if (current) throw std::logic_error("The window is already open");
  // `current` is set only once the constructor has returned, so it stays null if that throws.
  return *(current = new Window(options));
}

Window& Window::Current() { return current ? *current : Open({.headless = true}); }

Window::Window(const WindowOptions& options) : headless_(options.headless) {
  StartVideo(headless_);
  AskForGles3();
  const glm::ivec2 size = headless_            ? kScreenSize
                          : options.fullscreen ? SizeOfDisplay()
                                               : SizeThatFitsDisplay();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, flags);
  if (!window_ || !SDL_GL_CreateContext(window_)) Fail("OpenGL ES 3 is not available");
  if (!headless_) SDL_GL_SetSwapInterval(1);
  if (!options.icon.empty()) SetIcon(window_, options.icon);
}

Vec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

Vec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

// Works from `Size` and not `PixelSize`, because mouse events use window coordinates. The flip of
// y comes first, as the box is measured with y up.
Vec2 Window::ToScreen(Vec2 windowPoint) const {
  const Rect box = Letterbox(Size());
  return (Vec2(windowPoint.x, Size().y - windowPoint.y) - box.min) / box.Size() * kScreenSize;
}

bool Window::IsMinimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

// A headless window has no swap to wait for, so `glFinish` blocks until the drawing is done.
void Window::Present() { headless_ ? glFinish() : SDL_GL_SwapWindow(window_); }
