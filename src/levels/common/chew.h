#pragma once

#include <string_view>

#include "engine/rig/rig.h"
#include "engine/scene/component.h"

/// The girl plays the eating clip, then `reaction` runs and she plays the closing clip, and then she rests in
/// "standby" and `rested` runs. Both callbacks die with `owner`.
void Chew(const Component& owner, Ref<Rig> eater, std::string_view eatClip, std::string_view endClip,
          Action reaction, Action rested = {});
