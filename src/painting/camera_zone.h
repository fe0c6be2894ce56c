#pragma once

#include "engine/scene/component.h"

class Camera;

/// The screen pixels that a zone covers: its first child marks the top left corner, its second the bottom
/// right.
Rect ZoneOnScreen(NodeRef zone, const Camera& camera);
