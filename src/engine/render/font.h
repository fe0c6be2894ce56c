#pragma once

#include <string>

#include "engine/render/texture.h"

/// The game's one font, Quicksand Bold. Sizes are in reference pixels.
float TextWidth(const std::string& line, float size);
float LineHeight(float size);

/// A line in white, grown on every side by `outline`, with `kGlyphDetail` texels to a pixel. Clear if it is
/// blank.
TexturePtr RenderLine(const std::string& line, float size, float outline);
constexpr float kGlyphDetail = 2;
