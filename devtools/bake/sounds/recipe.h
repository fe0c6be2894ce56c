#pragma once

#include <string>

#include "bake/sounds/wave.h"

/// Mixes an effect from its layers: "[@TIMES] [LEVELdB] SOURCE [| SOX EFFECTS] + ...". See docs/sounds.md.
/// Throws if the recipe is faulty or a layer is silent.
Wave MixRecipe(const std::string& recipe);

/// The number in a word such as "-6dB". Throws if it is not one.
double DecibelsOf(const std::string& word);
