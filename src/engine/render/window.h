#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

/// There is no display, or it has no OpenGL ES 3. The message is one line, fit to show as it is.
struct WindowError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title;
  std::string icon;  ///< The name of a picture, or empty.
  bool fullscreen = false;
  bool headless = false;  ///< Needs no display, and is exactly the size of the reference screen.
};

/// The largest rectangle of the reference screen's shape in the middle of an area, in whole pixels.
Rect Letterbox(Vec2 area);

/// The one window and its OpenGL context. It lasts until the process ends, so a texture may be freed at any
/// time.
class Window {
 public:
  /// Call at most once, before anything is drawn. Starts SDL's video and events. Throws `WindowError`.
  static Window& Open(const WindowOptions& options);
  /// The open window. Opens a headless one if there is none, so a run that draws nothing needs no OpenGL.
  static Window& Current();

  /// Size in the coordinates that mouse events use. A finger's position is a share of this.
  Vec2 Size() const;
  /// From mouse coordinates (y down) to reference pixels (y up). A point in the black bars lands off screen.
  Vec2 ToScreen(Vec2 windowPoint) const;
  /// Size in real pixels.
  Vec2 PixelSize() const;
  bool IsMinimised() const;

  /// Shows what was drawn and returns when it is complete. Waits for the display's refresh where it can.
  void Present();

 private:
  explicit Window(const WindowOptions& options);

  SDL_Window* window_ = nullptr;
  bool headless_;
};
