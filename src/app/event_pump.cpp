/*
 * Translates SDL's events into calls on `InputFeed`. `PumpEvents` drains the queue without
 * waiting, and `Feed` sorts the events by type, dropping kinds it does not list. Pointer positions
 * are turned from window into screen pixels and then clamped, while keys are looked up in a table.
 */
#include "app/event_pump.h"

#include <SDL.h>

#include "engine/core/run_state.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/window.h"

namespace {

// Several codes may lead to one key: Android's back button acts as Escape. A key that is not
// listed is ignored.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
    {SDLK_d, Key::D},           {SDLK_f, Key::F},
    {SDLK_n, Key::N},
};

Vec2 ToScreen(int x, int y) { return Window::Current().ToScreen(Vec2(x, y)); }

// Props are parked just outside the screen, under the letterbox's bars: the pointer stays out of there.
Vec2 KeptOnScreen(Vec2 pixel) { return glm::clamp(pixel, Vec2(0), kScreenSize); }

void FeedButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 pixel = ToScreen(event.x, event.y);
  // The pointer moves before the button changes, so that a press or release happens at the event's
  // own place.
  InputFeed::MovePointer(KeptOnScreen(pixel));
  // A release counts even beside the picture, or a drag that ends there would leave the button
  // held.
  if (event.state == SDL_RELEASED) return InputFeed::ReleasePointer();
  // Clamping leaves a pixel on the screen unchanged, so equality means a press on the picture: an
  // x of -5 becomes 0, and that press is dropped.
  if (pixel == KeptOnScreen(pixel)) InputFeed::PressPointer(pixel);
}

void FeedKey(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : kKeys) {
    // SDL repeats the key-down while a key is held; skipping the repeats gives one press per hold.
    if (code != event.keysym.sym || event.repeat) continue;
    event.state == SDL_PRESSED ? InputFeed::PressKey(key) : InputFeed::ReleaseKey(key);
  }
}

// A resize needs nothing: drawing and `ToScreen` read the window's size each time.
void FeedWindowChange(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return InputFeed::SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      return InputFeed::SetFocus(false);
  }
}

void Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return RequestQuit();
    case SDL_WINDOWEVENT:
      return FeedWindowChange(event.window);
    case SDL_MOUSEMOTION:
      return InputFeed::MovePointer(KeptOnScreen(ToScreen(event.motion.x, event.motion.y)));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FeedButton(event.button);
    case SDL_MOUSEWHEEL:
      return InputFeed::TurnWheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FeedKey(event.key);
  }
}

}  // namespace

void PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Feed(event);
}

// Given null, SDL leaves the event in the queue, so the next `PumpEvents` still gets it.
void WaitForEvent() { SDL_WaitEvent(nullptr); }
