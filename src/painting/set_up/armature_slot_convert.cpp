#include "painting/set_up/armature_slot_convert.h"

#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "shell/utilities/game_utils.h"
#include "shell/widgets/display_game_objects.h"

COMPONENT(ArmatureSlotConvert, Component) {
  FIELD(execute);
  METHOD(Execute);
}

namespace {

void ReplaceStandIn(NodeRef slot) {
  const Ref<Rig> rig = slot->GetInParents<Rig>();
  const NodeRef bones = rig ? rig->GetNode()->Find("root") : nullptr;
  // A slot that is already among the bones stays there. The search by name could otherwise find
  // the slot itself, which would then be destroyed.
  const NodeRef standIn = bones && !slot->IsWithin(bones) ? bones->FindDeep(slot->name) : nullptr;
  if (!standIn) return;
  slot->SetParent(standIn->Parent());
  Destroy(standIn);
}

/// Gives the display that stands for the slot from now on, if it has any.
NodeRef FreezeDisplay(Slot& slot) {
  const NodeRef node = slot.GetNode();
  const int index = slot.DisplayIndex();
  if (slot.DisplayCount() == 0) return {};
  if (slot.DisplayCount() > 1) {
    node->Add<DisplayGameObjects>()->ChangeDisplayWithIndex(index);
  } else if (index < 0) {
    // A single hidden display is switched on but made clear: `Convert` copies the slot's colour,
    // now with alpha 0, to the sprite.
    node->Child(0)->SetActive(true);
    slot.SetColor(kWhite.WithAlpha(0));
  }
  if (index < 0) Log(fmt::format("{} display index is: {}", node->name, index));
  return node->Child(std::max(index, 0));
}

void Convert(Ref<Slot> slot) {
  const NodeRef node = slot->GetNode();
  ReplaceStandIn(node);
  const NodeRef display = FreezeDisplay(*slot);
  if (const auto sprite = display ? display->Get<Sprite>() : nullptr) sprite->color = slot->GetColor();
  // The colour and the display index have been read by now, as they go with the slot.
  Destroy(slot);
  // A node with one child is only a wrapper, so the display takes its place among the siblings.
  // With several, the node stays to hold them and the component that switches them.
  if (node->ChildCount() != 1) return;
  display->SetParent(node->Parent());
  display->SetSiblingIndex(node->SiblingIndex());
  Destroy(node);
}

void Dismantle(Ref<Rig> rig) {
  if (const NodeRef bones = rig->GetNode()->Find("root")) {
    for (NodeRef bone : bones->Children()) {
      Log(bone->name);
      bone->SetParent(rig->GetNode());
    }
    Destroy(bones);
  }
  Destroy(rig->GetNode()->Find("slots"));
  rig->Stop();
  Destroy(rig);
}

}  // namespace

void ArmatureSlotConvert::OnStart() {
  GameUtils::Util::LogColor("Set `execute` to turn the rigs below into plain nodes", "green");
}

void ArmatureSlotConvert::Update() {
  if (std::exchange(execute, false)) Execute();
}

void ArmatureSlotConvert::Execute() {
  for (Ref<Slot> slot : GetNode()->GetAllInChildren<Slot>(true)) Convert(slot);
  for (Ref<Rig> rig : GetNode()->GetAllInChildren<Rig>(true)) Dismantle(rig);
  Log("Done!");
}
