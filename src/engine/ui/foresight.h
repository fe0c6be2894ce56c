#pragma once

#include <string_view>

#include "engine/scene/component.h"

// For pictures that will show in a few frames: the texture stream decodes them ahead, within its allowance
// for a frame, so that the frame that first shows them need not. Nothing depends on it.

/// The pictures of a node and of all below it, shown or not.
void ForeseePictures(NodeRef root);
/// The pictures of what a template makes; if `part` is given, those of its node of that name alone.
void ForeseeTemplate(std::string_view templateName, std::string_view part = {});
