/*
 * Plays clips on a rig and changes what its slots show, through free functions. A callback owed at
 * the end of a clip waits in a component beside the rig, and clips started through Play report
 * their end to it. A slot that cannot be found is passed over quietly, while choosing a display
 * that the slot lacks throws a GameError.
 */
#include "painting/rig_extensions.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "painting/slot_textures.h"

namespace {

/// The callback that a rig owes. It sits beside the rig, so that it dies with it.
class PendingOneShot : public Component {
 public:
  static Ref<PendingOneShot> Of(Ref<Rig> rig) { return rig->GetNode()->GetOrAdd<PendingOneShot>(); }

  // One callback is held at a time, so a newer one replaces one that has not been called.
  void Await(std::string_view clip, Action callback) {
    clip_ = clip;
    callback_ = std::move(callback);
  }
  void Drop() { callback_ = {}; }

  Action AtEndOf(std::string_view clip) {
    // The name is copied because the view's text may be gone when the clip ends. If "wave" is
    // awaited and "idle" ends, the callback is dropped uncalled.
    return Bind([this, ended = std::string(clip)] { ended == clip_ ? callback_.CallOnce() : Drop(); });
  }

 private:
  std::string clip_;
  Action callback_;
};

const Clip* Play(Ref<Rig> rig, std::string_view name, bool loop) {
  rig->Play(name, {.loop = loop, .onEnd = PendingOneShot::Of(rig)->AtEndOf(name)});
  return rig->CurrentClip();
}

Ref<Slot> SlotToChange(Ref<Rig> rig, std::string_view slotName) {
  if (slotName.empty()) throw GameError("slotName cannot be null.");
  return rig->FindSlot(slotName);
}

MaterialPtr NewMaterialLike(const MaterialPtr& material) {
  // Just the shader is taken over; other settings of the old material are not copied.
  return Material::Create(material ? material->shader : Shader::Sprite);
}

}  // namespace

namespace GameUtils::SpineExtensions {

const Clip* PlayAnimation(Ref<Rig> rig, std::string_view name, bool loop) {
  // Outside a canvas, plain playing gives up a callback still owed. Under one it stays, until a
  // clip ends and either calls or drops it.
  if (!rig->GetNode()->GetInParents<Canvas>()) PendingOneShot::Of(rig)->Drop();
  return Play(rig, name, loop);
}

const Clip* PlayAnimation(Ref<Rig> rig, int index, bool loop) {
  return PlayAnimation(rig, GetAnimationNameByIndex(rig, index), loop);
}

const Clip* PlayAnimation(Ref<Rig> rig, std::string_view name, Action callBackOnce) {
  // Stored before the clip starts, so that it is in place however soon the end is reported.
  PendingOneShot::Of(rig)->Await(name, std::move(callBackOnce));
  return Play(rig, name, false);
}

const Clip* CrossAnimation(Ref<Rig> rig, std::string_view name, bool loop, float delay) {
  PendingOneShot::Of(rig)->Drop();
  // The queued clip gets no `onEnd`, so its end would never settle a waiting callback; hence the
  // Drop above. The clip is looked up by name because another may still be playing.
  rig->Queue(name, {.loop = loop}, delay);
  return rig->FindClip(name);
}

std::string GetAnimationNameByIndex(Ref<Rig> rig, int index) {
  const Clip* clip = GetAnimationByIndex(rig, index);
  return clip ? clip->name : "";
}

const Clip* GetAnimation(Ref<Rig> rig, std::string_view name) { return rig->FindClip(name); }

const Clip* GetAnimationByIndex(Ref<Rig> rig, int index) {
  // The pointer leads into `rig->clips` and holds only while that list is unchanged.
  return index >= 0 && index < std::ssize(rig->clips) ? &rig->clips[index] : nullptr;
}

Ref<Slot> GetSlot(Ref<Rig> rig, std::string_view slotName) { return rig->FindSlot(slotName); }

Vec2 Position(Ref<Slot> slot) { return slot->GetNode()->Position(); }

void ChangeSlotDisplay(Ref<Rig> rig, std::string_view slotName, int attachmentIndex) {
  const Ref<Slot> slot = SlotToChange(rig, slotName);
  if (!slot) return;
  const auto fault = [&](std::string_view what) {
    return GameError(fmt::format("{}, attachmentIndex: {}, for slot: {}", what, attachmentIndex, slotName));
  };
  if (slot->DisplayCount() == 0) throw fault("Attachment not found");
  // With three displays, 2 is the last index that passes.
  if (attachmentIndex >= slot->DisplayCount()) throw fault("AttachmentIndex is out of range");
  slot->SetDisplayIndex(attachmentIndex);
}

void ChangeSlotDisplay(Ref<Rig> rig, std::string_view slotName, std::string_view attachmentName) {
  const Ref<Slot> slot = SlotToChange(rig, slotName);
  if (!slot) return;
  // An empty name selects `Slot::kNone` without a search, so only a name that was looked for and
  // not found throws.
  const std::optional<int> index = attachmentName.empty() ? Slot::kNone : slot->FindDisplay(attachmentName);
  if (!index)
    throw GameError(fmt::format("Attachment not found: {}, for slot: {}", attachmentName, slotName));
  slot->SetDisplayIndex(*index);
}

void ChangeSlotDisplay(Ref<Rig> rig, std::string_view slotName, const TexturePtr& texture) {
  if (const Ref<Slot> slot = rig->FindSlot(slotName)) ChangeDisplay(slot, texture);
}

void ChangeDisplay(Ref<Slot> slot, const TexturePtr& texture) {
  const NodeRef display = slot->Display();
  if (!display) return;
  // A display with both a mesh and a sprite counts as a mesh; one with neither is left as it is.
  if (const auto mesh = display->Get<MeshRenderer>()) {
    SpineUtil::CreateMeshAttachmentByTexture(slot, texture, NewMaterialLike(mesh->material));
  } else if (const auto sprite = display->Get<Sprite>()) {
    SpineUtil::CreateRegionAttachmentByTexture(slot, texture, NewMaterialLike(sprite->material));
  }
}

Tween DOColor(Ref<TintGroup> target, Color color, float duration) { return Tint(target, color, duration); }

Tween DOFade(Ref<TintGroup> target, float alpha, float duration) {
  // The colour is read once, at the call, so the tween heads for the red, green and blue of that
  // moment.
  return DOColor(target, target->GetColor().WithAlpha(alpha), duration);
}

}  // namespace GameUtils::SpineExtensions
