#pragma once

#include <functional>

/// Runs one frame of 1/60 s. `draw` is called between the late update and the end-of-frame waits; a frame
/// that nobody will see passes none.
void RunFrame(const std::function<void()>& draw = {});

/// Destroys every node, kept ones too, and puts the engine back as it was at the start.
void ResetEngine();
