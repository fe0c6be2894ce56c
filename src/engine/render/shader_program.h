#pragma once

#include "engine/render/draw_state.h"

/// Makes current the program with just the features that `state` needs, compiling it on first use, and sets
/// its uniforms. It reads the texture from unit 0, the reveal from 1 and the mask from 2. `projection` takes
/// positions to clip space: scale in x and y, offset in z and w.
void UseProgramFor(const DrawState& state, glm::vec4 projection);
