#pragma once

#include "engine/core/math.h"
#include "engine/scene/argument.h"

/// The node of the frontmost graphic that catches touches at a world point, or none.
NodeRef UiNodeAt(Vec2 point);
