#pragma once

/// The software driver compiles code of its own for each new kind of draw as it is first asked for, and
/// the very first program and draw also wake its shader compiler and code generator: 15 ms on whatever
/// frame first draws, which at launch is the overlay's first. A frame that draws nothing but its
/// background has time to spare, so each such frame takes one step of that ahead, out of sight, until all
/// are done.
///
/// Called after each frame drawn into the window. The window's opening frame and the launch scene's first
/// count against the start, and are left alone.
void WarmUpDriver(bool drewAnything);
