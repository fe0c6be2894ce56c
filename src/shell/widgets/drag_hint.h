#pragma once

#include "engine/tween/tween.h"

/// Shows a UI hand in front of its siblings, and moves it between two world points over and over, until the
/// result is killed.
Tween StartDragHint(NodeRef hand, Vec3 start, Vec3 end, float seconds);
