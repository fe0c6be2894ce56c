#include "levels/common/chew.h"

#include "painting/rig_extensions.h"

using GameUtils::SpineExtensions::PlayAnimation;

void Chew(Ref<Rig> eater, std::string_view eatClip, std::string_view endClip, Action between) {
  PlayAnimation(eater, eatClip, eater->Bind([eater, between, endClip = std::string(endClip)] {
    between();
    PlayAnimation(eater, endClip, eater->Bind([eater] { PlayAnimation(eater, "standby", true); }));
  }));
}
