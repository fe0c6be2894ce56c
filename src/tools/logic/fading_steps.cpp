// The steps that rub something in or out.

#include "engine/render/sprite.h"
#include "engine/rig/slot.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "input/sprite_drag_hover_listener.h"
#include "shell/game_page_manager.h"
#include "tools/handle_target.h"
#include "tools/logic/tool_work.h"
#include "tools/progress_reports.h"

using namespace ToolWork;

namespace {

// What is being erased counts as gone once this share of its alpha is, and this much is left.
constexpr float kErasedShare = 0.7f;
// The two shares must add up to 1: a target's record counts down from 1 to 0.3, which takes the
// 0.7 of work that the bar reckons with for each target.
constexpr float kErasedAlpha = 0.3f;

// Reads the color afresh at each call, so a step sees what the one before it has written.
std::function<Color()> Getter(Ref<Tintable> tintable) {
  return [tintable] { return tintable->GetColor(); };
}

// `HandleEraseColor` hands the setter to a tween that runs on after the step has returned, so it
// is bound to the component it writes to.
Callback<Color> Setter(Ref<Tintable> tintable) {
  return tintable.As<Component>()->Bind([tintable](Color color) { tintable->SetColor(color); });
}

// Looks at this node alone and takes the first of slot, sprite and image. The result is null if it
// has none of them, and the caller then leaves the target as it is.
Ref<Tintable> ErasableOn(NodeRef node) {
  if (const auto slot = node->Get<Slot>()) return slot;
  if (const auto sprite = node->Get<Sprite>()) return sprite;
  return node->Get<Image>();
}

// Searches upwards, and for an image first, so an image higher up wins over a nearer sprite.
Ref<Tintable> DisplayAbove(NodeRef node) {
  if (const auto image = node->GetInParents<Image>()) return image;
  return node->GetInParents<Sprite>();
}

Action ThenHideBar(Action doneCallback, bool showProgress) {
  return Unowned([=] {
    doneCallback();
    if (showProgress) HideProgress();
  });
}

/// Adds to the work of either kind of tool, which needs `perTarget` for each of its targets.
void AddSlotWork(NodeRef tool, float delta, float perTarget, bool showProgress) {
  // The record has to come into being even when no bar is shown, since `HandleDisplaySlot` takes
  // its absence as the sign of a first step.
  const float work = tool->GetOrAdd<HandleTarget>()->userFloat += delta;
  if (!showProgress) return;
  if (const auto listener = tool->Get<SpriteDragHoverListener>()) {
    // With two targets at 0.7 each, work of 0.7 reports 0.7 / 1.4 = 0.5.
    return ReportProgress(tool, work / (listener->TotalSpecifiedTargetCount() * perTarget));
  }
  const ToolRef trigger = tool->Get<CollisionTriggerTool>();
  ReportProgress(tool, work / (trigger->totalColliderCount * perTarget));
  // A tool with a hover listener has returned above, so this is reached with a collision tool,
  // whose drag end can be listened to.
  HideBarAtDragEnd(trigger);
}

/// How a slot step parts with a finished target, and what follows the last one.
struct Ending {
  Action doneCallback;
  bool destroysTarget;
  bool keepsState = false;
  bool restoresTargets = false;
};

void EndPass(ToolRef tool, const Ending& ending) {
  tool->StopSounds();
  ending.doneCallback();
  // The sum lives in this record, so the next pass counts from zero.
  Destroy(tool->Sibling<HandleTarget>());
  if (ending.restoresTargets) tool->ResetTempRemoveTarget();
  ClearProgress(tool->GetNode());
}

// The tool's way home depends on the ending. `keepsState` is looked at first and leaves the tool
// where it is. Destroyed targets do not come back, so there the callback may stay for every later
// return. Targets that are only set aside can be worked on in another pass, so that listener runs
// once; otherwise each pass would add one more.
void FinishCurrentTarget(ToolRef tool, const Ending& ending) {
  const Action sendBack = tool->Bind([=] {
    if (ending.keepsState) return;
    if (ending.destroysTarget) return SendBackLasting(tool, SilenceThen(tool, ending.doneCallback));
    SendBackOnce(tool, tool->Bind([=] { EndPass(tool, ending); }));
  });
  if (ending.destroysTarget) return tool->RemoveCurrentCollider(sendBack, true);
  tool->TempRemoveCurrentCollider(sendBack);
}

// A tool with a hover listener is not sent home: the callback runs at once when its last target is
// gone, and of the ending only `doneCallback` and `destroysTarget` count. Any other tool must have
// a `CollisionTriggerTool`.
void FinishTarget(NodeRef tool, NodeRef target, const Ending& ending) {
  const auto listener = tool->Get<SpriteDragHoverListener>();
  if (!listener) return FinishCurrentTarget(tool->Get<CollisionTriggerTool>(), ending);
  listener->RemoveSpecifiedTarget(target, ending.destroysTarget);
  if (listener->TargetCount() == 0) ending.doneCallback();
}

/// Shows the bar now and in every later drag.
void BeginDisplaying(ToolRef tool) {
  const NodeRef node = tool->GetNode();
  ShowProgress(node);
  // The record marks that the listeners below are in place, as `HandleDisplay` comes here only
  // while there is none. It also keeps the number of targets, by which the later steps divide.
  node->Add<HandleTarget>()->userInteger = tool->totalColliderCount;
  tool->onToolStart.Add(Unowned([node] { ShowProgress(node); }));
  tool->onToolEnd.Add(Unowned(&HideProgress));
}

}  // namespace

void CommonToolLogicManager::HandleEraseSlot(NodeRef tool, NodeRef target, Action doneCallback, float delta,
                                             bool destoryCollider, bool showProgress, bool keepState) {
  const Ref<Tintable> display = ErasableOn(target->Parent());
  if (!display) return;
  if (!target->Get<HandleTarget>()) target->Add<HandleTarget>()->userFloat = 1;
  const auto record = target->Get<HandleTarget>();
  record->userFloat -= delta;
  HideHints(target);
  AddSlotWork(tool, delta, kErasedShare, showProgress);
  if (record->userFloat > kErasedAlpha) return display->SetAlpha(display->Alpha() - delta);

  Tint(display, kWhite.WithAlpha(0), 0.5f);
  FinishTarget(tool, target, {doneCallback, destoryCollider, keepState, /*restoresTargets=*/true});
  // A collision tool can get its targets back at the end of the pass, and without a record such a
  // target starts from 1 again.
  if (!tool->Get<SpriteDragHoverListener>()) Destroy(record);
  Flourish(target->Position(), true);
}

void CommonToolLogicManager::HandleEraseSlot(ToolRef tool, Action doneCallback, float delta,
                                             bool destoryCollider, bool showProgress, bool keepState) {
  HandleEraseSlot(tool->GetNode(), TargetOf(tool), doneCallback, delta, destoryCollider, showProgress,
                  keepState);
}

void CommonToolLogicManager::HandleDisplaySlot(NodeRef tool, NodeRef target, Action doneCallback, float delta,
                                               bool destoryCollider, bool showProgress,
                                               Callback<NodeRef> targetRemoveCallback) {
  const Ref<Slot> slot = target->Parent()->Get<Slot>();
  // Has to come before `AddSlotWork`, which creates the tool's record; after it the slot would
  // never be made clear.
  if (!tool->Get<HandleTarget>()) slot->SetColor(kWhite.WithAlpha(0));
  HideHints(target);
  AddSlotWork(tool, delta, 1, showProgress);
  const float alpha = slot->Alpha() + delta;
  // Reaching 1 exactly is not the end yet. From 0 with a delta of 0.25, the fourth call sets full
  // alpha and the fifth finishes.
  if (alpha <= 1) return slot->SetAlpha(alpha);

  targetRemoveCallback(target);
  // `restoresTargets` stays false, so unlike after erasing, the end of the pass does not bring the
  // finished targets back.
  FinishTarget(tool, target, {doneCallback, destoryCollider});
  Flourish(target->Position());
}

void CommonToolLogicManager::HandleDisplaySlot(ToolRef tool, Action doneCallback, float delta,
                                               bool destoryCollider, bool showProgress,
                                               Callback<NodeRef> targetRemoveCallback) {
  HandleDisplaySlot(tool->GetNode(), TargetOf(tool), doneCallback, delta, destoryCollider, showProgress,
                    targetRemoveCallback);
}

void CommonToolLogicManager::HandleDisplay(ToolRef tool, Action doneCallback,
                                           Callback<NodeRef> targetRemoveCallback, float delta) {
  const NodeRef target = TargetOf(tool);
  const Ref<Tintable> display = DisplayAbove(target);
  if (!display) return;
  if (!tool->Sibling<HandleTarget>()) BeginDisplaying(tool);
  const auto record = tool->Sibling<HandleTarget>();
  // The alpha is read before `HandleDisplayColor` raises it below. Each target is worth 1, so half
  // of the first of two makes 0.5 / 2 = 0.25.
  if (display->Alpha() < 1) record->userFloat += delta;
  const float progress = record->userFloat / record->userInteger;
  if (progress > 1) doneCallback();
  SetProgress(tool->GetNode(), progress);
  // `progress` is copied as it is now. If this step has already called `doneCallback` above, the
  // removal gets an empty action, so one step never passes it on twice.
  const Action onShown = Bind([=] {
    GamePageManager::gamePageInstance->PlayQuanpingsmallParticleAt(target);
    targetRemoveCallback(target);
    // Work stops at full alpha, so steps that add up exactly never take it past the number of targets.
    tool->TempRemoveCurrentCollider(progress > 1 ? Action() : doneCallback);
  });
  HandleDisplayColor(Getter(display), Setter(display), onShown, delta);
}

void CommonToolLogicManager::HandleEraseColor(const std::function<Color()>& getter, Callback<Color> setter,
                                              Action doneCallback, float delta, float thresholdAlpha) {
  Color color = getter();
  // A color already below the threshold is left alone, which keeps the closing tween and the
  // callback to the one step that crosses it. From 0.5 with a delta of 0.25 and a threshold of
  // 0.3, that step writes 0.25 and finishes.
  if (color.a < thresholdAlpha) return;
  color.a -= delta;
  setter(color);
  if (color.a >= thresholdAlpha) return;
  // The tween starts from the color just written and does not ask the getter again.
  const auto start = [color] { return color; };
  TweenValue(this, start, setter, color.WithAlpha(0), 0.5f);
  doneCallback();
}

void CommonToolLogicManager::HandleDisplayColor(const std::function<Color()>& getter, Callback<Color> setter,
                                                Action doneCallback, float delta) {
  const Color color = getter();
  const float alpha = color.a + delta;
  setter(color.WithAlpha(std::min(alpha, 1.0f)));
  // Nothing here remembers the end: at full alpha each further call with a positive delta runs the
  // callback again, so the caller has to stop calling.
  if (alpha > 1) doneCallback();
}

void CommonToolLogicManager::HandleEraseSlot(Ref<Slot> slot, Action doneCallback, float delta) {
  HandleEraseColor(Getter(slot), Setter(slot), doneCallback, delta, kErasedAlpha);
}

void CommonToolLogicManager::HandleDisplaySlot(Ref<Slot> slot, Action doneCallback, float delta) {
  HandleDisplayColor(Getter(slot), Setter(slot), doneCallback, delta);
}

void CommonToolLogicManager::HandleEraseSpriteRenderer(Ref<Sprite> spriteRenderer, Action doneCallback,
                                                       float delta, bool showProgress) {
  const NodeRef key = spriteRenderer->GetNode();
  if (showProgress) ShowProgress(key);
  HandleEraseColor(Getter(spriteRenderer), Setter(spriteRenderer), ThenHideBar(doneCallback, showProgress),
                   delta, kErasedAlpha);
  // An alpha of 0.65 gives 0.35 / 0.7 = 0.5. The last step can land below 0.3, where the quotient
  // would pass 1 without the limit.
  if (showProgress) SetProgress(key, std::min((1 - spriteRenderer->Alpha()) / kErasedShare, 1.0f));
}

void CommonToolLogicManager::HandleDisplaySpriteRenderer(Ref<Sprite> spriteRenderer, Action doneCallback,
                                                         float delta, bool showProgress) {
  const NodeRef key = spriteRenderer->GetNode();
  if (showProgress) ShowProgress(key);
  HandleDisplayColor(Getter(spriteRenderer), Setter(spriteRenderer), ThenHideBar(doneCallback, showProgress),
                     delta);
  if (showProgress) SetProgress(key, spriteRenderer->Alpha());
}
