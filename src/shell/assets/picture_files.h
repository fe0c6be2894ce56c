#pragma once

#include <string_view>

#include "engine/render/picture.h"

/// The whole of a picture in the streaming-assets folder, pivoted at its centre; none if it is missing or
/// damaged. "level1/mane/hair.png" is the baked picture "level1/mane/hair", or else a file at that path.
Picture FindStreamedPicture(std::string_view url);
/// The same, but a failure is logged as an error.
Picture LoadStreamedPicture(std::string_view url);

/// The same picture, pivoted at its centre.
Picture Centered(Picture picture);
