#pragma once

namespace Physics {

/// One fixed step: moves the bodies, then raises the trigger events.
void Step();
void Reset();

}  // namespace Physics
