#pragma once

#include <string_view>

#include "engine/rig/rig.h"

/// A bite as the eater shows it: her eating clip, then `between` (a voice, a burst of joy), then her end
/// clip, and back to idling on "standby".
void Chew(Ref<Rig> eater, std::string_view eatClip, std::string_view endClip, Action between);
