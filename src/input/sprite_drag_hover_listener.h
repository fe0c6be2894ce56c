#pragma once

#include <vector>

#include "engine/physics/queries.h"
#include "input/node_events.h"

class SpriteDrag;

/// Turns the messages of the `SpriteDrag` on its node into events about the targets that it accepts. The drag
/// must have `sendHoverEvent` on and keep the default message names.
class SpriteDragHoverListener : public Component {
 public:
  /// The events. Each carries the dragged node, and some the target's node after it.
  struct HoveCallBack {
    PlexaEventExt2 OnHoverInEvent;   ///< Each further frame over the entered target.
    PlexaEventExt1 OnHoverOutEvent;  ///< Each frame over nothing, with no target entered.
    PlexaEventExt1 OnPickEvent;
    PlexaEventExt1 OnDropEvent;        ///< Every drop, before the drop in or out.
    PlexaEventExt2 OnHoverEnterEvent;  ///< Also straight from another target, which gets no exit.
    PlexaEventExt2 OnHoverExitEvent;   ///< The first frame over nothing after a target.
    PlexaEventExt2 OnDropInEvent;
    PlexaEventExt1 OnDropOutEvent;  ///< On no collider at all, not even the own.
  };

  HoveCallBack callBack;
  std::vector<Ref<Collider>> specifiedTargets;
  /// One for each of the scene's targets, or they are ignored. Active from the pick to the drop.
  std::vector<NodeRef> specifiedTargetIndicators;
  Ref<SpriteDrag> dragger;

  /// The indicator replaces any that the target had.
  void AddSpecifiedTarget(Ref<Collider> target, NodeRef indicator = {});
  /// Counts as a removal even if the target was not listed. `destroy` destroys its node.
  void RemoveSpecifiedTarget(Ref<Collider> target, bool destroy = false);
  void RemoveSpecifiedTarget(NodeRef target, bool destroy = false);
  void HideTargetIndicator(Ref<Collider> target);
  void HideTargetIndicator(NodeRef target);

  int TargetCount() const { return static_cast<int>(specifiedTargets.size()); }
  /// These two only grow.
  int TotalSpecifiedTargetCount() const { return totalCount_; }
  int RemovedSpecifiedTargetCount() const { return removedCount_; }

  /// Ends the drag.
  void BackPosition();
  /// Does nothing; scenes may bind it.
  void StopDragState() {}

  // The drag's messages.
  void OnHover(const ColliderHits& hits);
  void OnHoverOut();
  void OnDrop(const ColliderHits& hits);

 private:
  void OnCreate() override;
  void OnStart() override;

  void OnPick();
  void SetIndicator(Ref<Collider> target, NodeRef indicator);
  void ShowIndicator(Ref<Collider> target, bool shown);
  void ShowIndicators(bool shown);
  Ref<Collider> FirstTargetOf(const ColliderHits& hits) const;

  struct Indicator {
    Ref<Collider> target;
    NodeRef node;
  };

  std::vector<Indicator> indicators_;
  Ref<Collider> entered_;
  int totalCount_ = 0;
  int removedCount_ = 0;
};
