#pragma once

// What the painting tools share.

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

class DragBase;

/// Marks a node as a painting tool, and does nothing.
class PaintTool : public Component {};

/// The screen point at which a dragged tool paints: its trigger.
Vec2 PaintPoint(const DragBase& drag);

/// `texture`, or else the one that the page has preloaded under `path`. With neither it throws `GameError`.
TexturePtr PaintSource(const TexturePtr& texture, const std::string& path);
