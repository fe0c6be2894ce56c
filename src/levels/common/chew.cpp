/*
 * Chains two clips and a rest through nested end callbacks.
 */
#include "levels/common/chew.h"

#include <string>

#include "painting/rig_extensions.h"

using GameUtils::SpineExtensions::PlayAnimation;

void Chew(const Component& owner, Ref<Rig> eater, std::string_view eatClip, std::string_view endClip,
          Action reaction, Action rested) {
  // The closing clip's name is copied, since the text behind the view may be gone when the eating
  // clip ends.
  PlayAnimation(eater, eatClip, owner.Bind([&owner, eater, reaction, rested, endClip = std::string(endClip)] {
    reaction();
    PlayAnimation(eater, endClip, owner.Bind([eater, rested] {
      PlayAnimation(eater, "standby", true);
      rested();
    }));
  }));
}
