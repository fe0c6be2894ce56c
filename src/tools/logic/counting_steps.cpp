// The steps that count up work until a target is done.

#include <cmath>

#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "engine/rig/slot.h"
#include "engine/scene/scene.h"
#include "input/ugui_drag.h"
#include "tools/handle_target.h"
#include "tools/logic/tool_work.h"
#include "tools/optional_nodes.h"
#include "tools/progress_reports.h"
#include "tools/tool_sounds.h"

using namespace ToolWork;

namespace {

/// Tells whether that has finished the current target.
bool AddWork(ToolRef tool, float delta) {
  const NodeRef target = TargetOf(tool);
  HideHints(target);
  // This also creates the tool's record, which the sum two lines down reads without a check of its
  // own.
  HideBarAtDragEnd(tool);
  // One field serves two counts: the target's record holds the work on that target, the tool's
  // record the work on all of them. With four targets, one whole and half of the next make 1.5 / 4
  // = 0.375 on the bar.
  const float onTarget = target->GetOrAdd<HandleTarget>()->userFloat += delta;
  const float onAll = tool->Sibling<HandleTarget>()->userFloat += delta;
  ReportProgress(tool->GetNode(), onAll / tool->totalColliderCount);
  // Rounding can leave a sum of small steps just under 1, and the margin lets it finish all the
  // same.
  return onTarget > 0.99f;
}

/// Does nothing while the last rattle lasts.
void Rattle(NodeRef target, std::string_view sound) {
  const auto record = target->GetOrAdd<HandleTarget>();
  const NodeRef display = target->GetInParents<Slot>()->Display();
  // The flag is set only when there is a display to shake, because the first test ends the check
  // early. Without a shake nothing would clear it again.
  if (!display || std::exchange(record->userBool, true)) return;
  ShakePosition(display, {0.2f, 0.1f}, 0.2f, 30).OnComplete(record->Bind([record] {
    record->userBool = false;
  }));
  PlayEffect(sound);
}

// Each branch ends 0.5 seconds after the call, as 0.4 + 0.1 or 0.3 + 0.2, together with the spin
// and the jump in `PopOut`.
Tween Vanish(NodeRef node) {
  if (const auto sprite = node->Get<Sprite>()) return Fade(sprite, 0, 0.1f).Delay(0.4f);
  if (const auto other = node->Get<Tintable>()) return Tint(other, kClear, 0.1f).Delay(0.4f);
  return Scale(node, 0.0f, 0.2f).Delay(0.3f);
}

/// Empties the slot above the target, while a copy of `piece` tumbles out of it.
void PopOut(NodeRef target, NodeRef piece) {
  const Ref<Slot> slot = target->GetInParents<Slot>();
  // Without a piece nothing tumbles, but the slot is emptied all the same.
  if (piece) {
    const NodeRef copy = Clone(piece, target->Parent());
    copy->SetParent(slot->GetNode()->Parent());  // Below the slot it would be cleared with it.
    Rotate(copy, 360, 0.5f).Relative();
    Jump(copy, copy->Position() + Vec3(0, -0.5f, 0), 1, 1, 0.5f);
    Vanish(copy).OnComplete(Unowned([copy] { Destroy(copy); }));
  }
  slot->SetColor(kClear);
  slot->SetDisplayIndex(Slot::kNone);
}

// Does nothing yet: the result is handed to the collider's removal, which decides when the tool
// goes home.
Action Retire(ToolRef tool, Action doneCallback) {
  return tool->Bind([=] {
    SendBackLasting(tool, doneCallback);
    HideProgress();
  });
}

}  // namespace

void CommonToolLogicManager::HandleHookTool(ToolRef tool, Action doneCallback, float delta) {
  const NodeRef target = TargetOf(tool);
  Rattle(target, "clip");
  if (!AddWork(tool, delta)) return;
  PopOut(target, target->Parent()->Find(target->Parent()->name));
  // The place is noted before the removal, so the flourish does not need the target afterwards.
  const Action allDone = Bind([=, place = target->Position()] {
    Retire(tool, doneCallback)();
    Flourish(place);
  });
  tool->RemoveCurrentCollider(allDone, true);
}

void CommonToolLogicManager::HandleShovelTool(ToolRef tool, Action doneCallback,
                                              Callback<NodeRef> targetRemoveCallback, float delta) {
  const NodeRef target = TargetOf(tool);
  Rattle(target, "shovel");
  if (!AddWork(tool, delta)) return;
  PopOut(target, target->Parent()->Get<Slot>()->Display());
  Flourish(target->Position());
  targetRemoveCallback(target);
  tool->TempRemoveCurrentCollider(Retire(tool, doneCallback));
}

void CommonToolLogicManager::HandleWithNothing(ToolRef tool, Action doneCallback,
                                               Callback<NodeRef> targetRemoveCallback, float delta) {
  const NodeRef target = TargetOf(tool);
  if (!AddWork(tool, delta)) return;
  Flourish(target->Position());
  tool->TempRemoveCurrentCollider(Retire(tool, doneCallback));
  // `target` was taken before the removal, so it still names the finished one here, not whatever
  // the tool touches next.
  targetRemoveCallback(target);
}

void CommonToolLogicManager::HandleCombHair(ToolRef tool, Action doneCallback) {
  const NodeRef target = TargetOf(tool);
  const Ref<Slot> slot = target->Parent()->Get<Slot>();
  HideHints(target);
  const float combed = target->GetOrAdd<HandleTarget>()->userFloat += 0.01f;
  // Rounds to the nearest picture: work of 0.4 shows index 0, 0.6 shows 1 and 1.6 shows 2. At 0.01
  // a call, a target takes about 200 calls, however long a frame lasts.
  slot->SetDisplayIndex(std::lrint(combed));
  ReportProgress(tool->GetNode(), combed / 2);
  if (combed < 2) return;
  Tint(slot, kClear, 0.5f);
  tool->RemoveCurrentCollider(Bind([=] { SendBackLasting(tool, SilenceThen(tool, doneCallback)); }), true);
  Flourish(target->Position());
}

void CommonToolLogicManager::HandleHoverWithDuration(ToolRef tool, float duration, Action doneCallback) {
  const NodeRef target = TargetOf(tool);
  SetActiveIfSet(target->Find("Arrow"), false);
  // Here the record counts down, from the full duration to below zero. With a duration of 2, half
  // a second of hovering leaves 1.5 and reports 1 - 1.5 / 2 = 0.25.
  if (!target->Get<HandleTarget>()) target->Add<HandleTarget>()->userFloat = duration;
  const auto record = target->Get<HandleTarget>();
  record->userFloat -= Clock::Delta();
  ReportProgress(tool->GetNode(), 1 - record->userFloat / duration);
  if (record->userFloat >= 0) return;
  // With the record gone, a later hover over this target starts from the full duration again.
  Destroy(record);
  tool->SetDragEnable(false);
  tool->Drager()->OnTweenOverActionOnce.Add(Bind(doneCallback));
  tool->Drager()->BackPosition(DragBackEffect::TweenScale, 0.5f);
}
