#pragma once

#include "bake/pictures/picture.h"

/// Draws a contact sheet: each picture with its id, its size and a cross on its pivot.
/// Pictures are shown at their size in the game, unless they are very large.
void WritePreview(const std::vector<Picture>& pictures, const std::filesystem::path& png);
