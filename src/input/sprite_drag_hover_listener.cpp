/*
 * Sorts the hit lists of a drag into enter, stay, exit and drop events for the listed targets.
 * `entered_` holds the target of the last hover, and comparing it with the present one tells an
 * enter from a stay. Hovers and drops arrive as messages by method name, while the pick comes
 * through a subscription made in `OnStart`, which needs the `dragger` found in `OnCreate`. The
 * pick shows the targets' indicators and the drop hides them.
 */
#include "input/sprite_drag_hover_listener.h"

#include "engine/scene/scene.h"
#include "input/scene_record.h"
#include "input/sprite_drag.h"

static void EachMember(SpriteDragHoverListener::HoveCallBack& events, auto visit) {
  visit("OnHoverInEvent", events.OnHoverInEvent);
  visit("OnHoverOutEvent", events.OnHoverOutEvent);
  visit("OnPickEvent", events.OnPickEvent);
  visit("OnDropEvent", events.OnDropEvent);
  visit("OnHoverEnterEvent", events.OnHoverEnterEvent);
  visit("OnHoverExitEvent", events.OnHoverExitEvent);
  visit("OnDropInEvent", events.OnDropInEvent);
  visit("OnDropOutEvent", events.OnDropOutEvent);
}

COMPONENT(SpriteDragHoverListener, Component) {
  FIELD(callBack, specifiedTargets, specifiedTargetIndicators);
  METHOD(BackPosition, StopDragState, OnHover, OnHoverOut, OnDrop);
  wiring.Method("HideTargetIndicator", [](SpriteDragHoverListener& listener, NodeRef target) {
    listener.HideTargetIndicator(target);
  });
}

void SpriteDragHoverListener::OnCreate() {
  dragger = Sibling<SpriteDrag>();
  if (specifiedTargets.size() == specifiedTargetIndicators.size()) {
    for (int i = 0; i < TargetCount(); ++i) SetIndicator(specifiedTargets[i], specifiedTargetIndicators[i]);
  }
  // Not a sum: targets that code added while the node was inactive are in the list already.
  totalCount_ = TargetCount() + removedCount_;
}

void SpriteDragHoverListener::OnStart() {
  dragger->OnBeginDragAction.Add(Bind(&SpriteDragHoverListener::OnPick));
}

void SpriteDragHoverListener::AddSpecifiedTarget(Ref<Collider> target, NodeRef indicator) {
  if (!target) return;
  specifiedTargets.push_back(target);
  ++totalCount_;
  if (indicator) SetIndicator(target, indicator);
}

void SpriteDragHoverListener::RemoveSpecifiedTarget(Ref<Collider> target, bool destroy) {
  if (!target) return;
  const auto listed = std::ranges::find(specifiedTargets, target);
  if (listed != specifiedTargets.end()) specifiedTargets.erase(listed);
  ++removedCount_;
  // An empty indicator only drops the entry from `indicators_`.
  SetIndicator(target, {});
  if (destroy) Destroy(target->GetNode());
}

void SpriteDragHoverListener::RemoveSpecifiedTarget(NodeRef target, bool destroy) {
  if (target) RemoveSpecifiedTarget(target->Get<Collider>(), destroy);
}

void SpriteDragHoverListener::HideTargetIndicator(Ref<Collider> target) { ShowIndicator(target, false); }

void SpriteDragHoverListener::HideTargetIndicator(NodeRef target) {
  if (target) HideTargetIndicator(target->Get<Collider>());
}

void SpriteDragHoverListener::BackPosition() { dragger->EndDragAndBackPosition(); }

void SpriteDragHoverListener::OnPick() {
  callBack.OnPickEvent(GetNode());
  ShowIndicators(true);
}

void SpriteDragHoverListener::OnHover(const ColliderHits& hits) {
  const Ref<Collider> target = FirstTargetOf(hits);
  // Hits without a listed target leave `entered_` alone, so passing over some other collider is no
  // exit, and coming back to the same target is no new enter.
  if (!target) return;
  // Frames over A, A, B give enter A, in A, enter B.
  const bool isNew = std::exchange(entered_, target) != target;
  (isNew ? callBack.OnHoverEnterEvent : callBack.OnHoverInEvent)(GetNode(), target->GetNode());
}

void SpriteDragHoverListener::OnHoverOut() {
  // Clearing `entered_` here makes the exit fire once; further frames over nothing report a hover
  // out.
  const Ref<Collider> left = std::exchange(entered_, {});
  left ? callBack.OnHoverExitEvent(GetNode(), left->GetNode()) : callBack.OnHoverOutEvent(GetNode());
}

void SpriteDragHoverListener::OnDrop(const ColliderHits& hits) {
  // Forgotten first, so that the next drag over the same target starts with an enter again.
  entered_ = {};
  callBack.OnDropEvent(GetNode());
  ShowIndicators(false);
  if (const Ref<Collider> target = FirstTargetOf(hits)) callBack.OnDropInEvent(GetNode(), target->GetNode());
  // Hits that hold no listed target give neither a drop in nor a drop out.
  if (hits.empty()) callBack.OnDropOutEvent(GetNode());
}

void SpriteDragHoverListener::SetIndicator(Ref<Collider> target, NodeRef indicator) {
  // Erasing first keeps at most one indicator for each target.
  std::erase_if(indicators_, [&](const Indicator& known) { return known.target == target; });
  if (indicator) indicators_.push_back({target, indicator});
}

void SpriteDragHoverListener::ShowIndicator(Ref<Collider> target, bool shown) {
  const auto found =
      std::ranges::find_if(indicators_, [&](const Indicator& known) { return known.target == target; });
  // The end check must come before `found` is read. The node can be gone while its entry is still
  // listed.
  if (target && found != indicators_.end() && found->node) found->node->SetActive(shown);
}

void SpriteDragHoverListener::ShowIndicators(bool shown) {
  // Walks a copy, so that code run by `SetActive` may add or remove targets meanwhile.
  for (Ref<Collider> target : std::vector(specifiedTargets)) ShowIndicator(target, shown);
}

// The order of the hits decides, not that of the targets: hits {x, B, A} with targets {A, B} give
// B.
Ref<Collider> SpriteDragHoverListener::FirstTargetOf(const ColliderHits& hits) const {
  for (Ref<Collider> hit : hits) {
    if (hit && std::ranges::count(specifiedTargets, hit)) return hit;
  }
  return {};
}
