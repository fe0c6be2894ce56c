#pragma once

#include <string>

#include "engine/scene/node.h"

/// The number that ends an icon's name: 7 for "icon_plate_7". The "none" icon of a page has 0.
inline int IconNumber(NodeRef icon) { return std::stoi(icon->name.substr(icon->name.rfind('_') + 1)); }
