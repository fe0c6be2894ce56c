#pragma once

#include <string_view>

#include "engine/scene/node.h"

/// A new copy of a template, in the middle of `canvas` and at its scale. A missing one logs an error and
/// gives none.
NodeRef PlaceTemplate(std::string_view name, NodeRef canvas);
