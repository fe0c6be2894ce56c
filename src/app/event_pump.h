#pragma once

/// Feeds the window's waiting events to the engine's input. Closing the window requests a quit.
/// The first finger on a touch screen acts as the mouse. A press beside the picture is ignored, and a drag
/// stops at its edge.
void PumpEvents();

/// Sleeps until an event is waiting.
void WaitForEvent();
