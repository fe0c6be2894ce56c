/*
 * Drives the game at the pace of `FramePacer`: each round sleeps until the next step, feeds the
 * input, runs the due steps and draws once.
 */
#include "app/main_loop.h"

#include <SDL_hints.h>

#include <thread>

#include "app/application.h"
#include "app/event_pump.h"
#include "app/frame_pacer.h"
#include "engine/audio/speaker.h"
#include "engine/core/run_state.h"
#include "engine/render/screen_drawing.h"
#include "engine/scene/scene.h"

namespace {

using WallClock = std::chrono::steady_clock;

void SleepWhileMinimised(const Window& window) {
  Speaker::Send([](Mixer& mixer) { mixer.SetSuspended(true); });
  // The quit is tested too, as closing a minimised window must also end the wait.
  while (window.IsMinimised() && !IsQuitRequested()) {
    WaitForEvent();
    PumpEvents();
  }
  Speaker::Send([](Mixer& mixer) { mixer.SetSuspended(false); });
}

}  // namespace

Window& OpenGameWindow(bool fullscreen) {
  // Touches arrive as mouse events, the only pointer events that `Feed` handles.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // The click that brings the window into focus also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  return Window::Open({.title = "Pebble Treat Corner", .icon = "app/icon/icon", .fullscreen = fullscreen});
}

void RunMainLoop(Application& application, Window& window) {
  Speaker speaker;
  FramePacer pacer(WallClock::now());
  while (!IsQuitRequested()) {
    std::this_thread::sleep_until(pacer.NextStep());
    PumpEvents();
    // Late steps run undrawn and the last one draws: with 3 due, two run here and the third below.
    for (int steps = pacer.TakeDueSteps(WallClock::now()); steps > 1; --steps) application.Step();
    application.Step(DrawScreen);
    if (CurrentScene().empty()) throw GameError("The first scene could not be loaded");
    speaker.LogFailures();
    if (window.IsMinimised()) SleepWhileMinimised(window);
  }
}
