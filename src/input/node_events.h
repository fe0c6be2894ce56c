#pragma once

#include "engine/scene/argument.h"
#include "engine/scene/event.h"

/// A scene event that carries one node, such as the dragged one.
using PlexaEventExt1 = Event<NodeRef>;
/// A scene event that carries two nodes, such as the dragged one and its target.
using PlexaEventExt2 = Event<NodeRef, NodeRef>;
