/*
 * Buffers input between frames and gives the frame a copy that later feeding does not change. The
 * feed functions write to `fed`; `BeginFrame` copies it to `frame`, which the queries read,
 * together with `wasDown`. Presses and releases of the pointer are queued as well, and a frame
 * takes at most one.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>
#include <utility>

#include "engine/core/screen.h"

namespace {

struct Snapshot {
  Vec2 position{0};
  bool isDown = false;
  bool hasFocus = true;
  float wheel = 0;
  std::set<Key> pressedKeys;
  std::set<Key> heldKeys;
};

struct PointerChange {
  bool isDown;
  Vec2 position;
};

struct State {
  Snapshot fed;
  Snapshot frame;
  bool wasDown = false;
  std::deque<PointerChange> changes;
} state;

void SetPointerDown(bool isDown) {
  // Only a real change is queued, with the position it happened at. A second press without a
  // release between adds nothing.
  if (std::exchange(state.fed.isDown, isDown) != isDown)
    state.changes.push_back({isDown, state.fed.position});
}

}  // namespace

Vec2 Input::PointerPosition() { return state.frame.position; }
Vec2 Input::PointerInWorld() { return ScreenToWorld(state.frame.position); }
bool Input::PointerPressed() { return state.frame.isDown && !state.wasDown; }
bool Input::PointerHeld() { return state.frame.isDown; }
bool Input::PointerReleased() { return !state.frame.isDown && state.wasDown; }
bool Input::KeyPressed(Key key) { return state.frame.pressedKeys.contains(key); }
bool Input::KeyHeld(Key key) { return state.frame.heldKeys.contains(key); }
float Input::Wheel() { return state.frame.wheel; }
bool Input::HasFocus() { return state.frame.hasFocus; }

void InputFeed::MovePointer(Vec2 pixel) { state.fed.position = pixel; }

void InputFeed::PressPointer(Vec2 pixel) {
  MovePointer(pixel);
  SetPointerDown(true);
}

void InputFeed::ReleasePointer() { SetPointerDown(false); }

void InputFeed::PressKey(Key key) {
  // A key that is already held does not count as pressed again until it has been let go.
  if (state.fed.heldKeys.insert(key).second) state.fed.pressedKeys.insert(key);
}

void InputFeed::ReleaseKey(Key key) { state.fed.heldKeys.erase(key); }
void InputFeed::TurnWheel(float notches) { state.fed.wheel += notches; }

void InputFeed::SetFocus(bool hasFocus) {
  state.fed.hasFocus = hasFocus;
  if (hasFocus) return;
  ReleasePointer();
  state.fed.heldKeys.clear();
}

bool InputFeed::BeginFrame() {
  const bool focusChanged = state.frame.hasFocus != state.fed.hasFocus;
  // Has to be taken before the copy overwrites it, or no press or release would ever show.
  state.wasDown = state.frame.isDown;
  state.frame = state.fed;
  state.fed.wheel = 0;
  state.fed.pressedKeys.clear();
  // The queued change overrides the copy. After a press and a release between two frames
  // `fed.isDown` is already false, yet this frame is down and the next is up, each at its own
  // position.
  if (!state.changes.empty()) {
    state.frame.isDown = state.changes.front().isDown;
    state.frame.position = state.changes.front().position;
    state.changes.pop_front();
  }
  return focusChanged;
}

void InputFeed::Reset() { state = {}; }
