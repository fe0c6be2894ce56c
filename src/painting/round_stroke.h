#pragma once

#include "engine/render/render_texture.h"

/// Draws a line with round ends and a soft rim between two different pixels of `canvas`.
void DrawRoundStroke(RenderTexture& canvas, Vec2 from, Vec2 to, float radius, const Material& pen);
