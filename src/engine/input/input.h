#pragma once

#include "engine/core/math.h"

enum class Key { Escape, Left, Right, D, F, N };

/// The one pointer, mouse or finger, and the keys, as they stand in this frame.
namespace Input {

/// In screen pixels, from the bottom left.
Vec2 PointerPosition();
Vec2 PointerInWorld();
/// Went down in this frame.
bool PointerPressed();
/// Is down, from the frame of the press until the frame before the release.
bool PointerHeld();
/// Came up in this frame.
bool PointerReleased();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
/// Notches turned in this frame; positive is away from the player.
float Wheel();
bool HasFocus();

}  // namespace Input

/// How the window and the play scripts put input in. A frame takes at most one press or release, and the rest
/// wait their turn, so none is lost and a press never shares a frame with its release.
namespace InputFeed {

void MovePointer(Vec2 pixel);
void PressPointer(Vec2 pixel);
void ReleasePointer();
void PressKey(Key key);
void ReleaseKey(Key key);
void TurnWheel(float notches);
/// Losing the focus releases the pointer and the keys.
void SetFocus(bool hasFocus);

/// Takes this frame's input. Tells whether the focus changed.
bool BeginFrame();
void Reset();

}  // namespace InputFeed
