#pragma once

#include "engine/render/texture.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"

/// Shortcuts for playing and dressing the characters. Each play gives its clip; an unknown one throws
/// `GameError`.
namespace GameUtils::SpineExtensions {

/// In the world, these drop the callback of a one-shot play. In the UI it waits for the next clip to end.
const Clip* PlayAnimation(Ref<Rig> rig, std::string_view name, bool loop);
const Clip* PlayAnimation(Ref<Rig> rig, int index, bool loop);
/// Plays once. The callback is lost if another clip ends first, and may itself start the next one-shot.
const Clip* PlayAnimation(Ref<Rig> rig, std::string_view name, Action callBackOnce);
/// Queues a clip after the present one, and drops the callback of a one-shot play.
const Clip* CrossAnimation(Ref<Rig> rig, std::string_view name, bool loop, float delay = 0);

// These give "", null or none for what the rig does not have.
std::string GetAnimationNameByIndex(Ref<Rig> rig, int index);
const Clip* GetAnimation(Ref<Rig> rig, std::string_view name);
const Clip* GetAnimationByIndex(Ref<Rig> rig, int index);
Ref<Slot> GetSlot(Ref<Rig> rig, std::string_view slotName);

/// In the world.
Vec2 Position(Ref<Slot> slot);

/// A negative index or an empty name shows nothing. An unknown slot is ignored; an empty slot name or an
/// unknown display throws `GameError`.
void ChangeSlotDisplay(Ref<Rig> rig, std::string_view slotName, int attachmentIndex);
void ChangeSlotDisplay(Ref<Rig> rig, std::string_view slotName, std::string_view attachmentName);
/// Stretches a texture over the shape that the slot is showing.
void ChangeSlotDisplay(Ref<Rig> rig, std::string_view slotName, const TexturePtr& texture);
void ChangeDisplay(Ref<Slot> slot, const TexturePtr& texture);

// Of a slot or a whole rig.
Tween DOColor(Ref<TintGroup> target, Color color, float duration);
Tween DOFade(Ref<TintGroup> target, float alpha, float duration);

}  // namespace GameUtils::SpineExtensions

/// The same tweens for models, which are rigs too.
namespace GameUtils::Bone2DExtensions {

using SpineExtensions::DOColor;
using SpineExtensions::DOFade;

}  // namespace GameUtils::Bone2DExtensions
