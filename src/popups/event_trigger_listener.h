#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_event.h"

/// Lets code listen to the pointer on any UI node. Each event carries that node.
class EventTriggerListener : public Component,
                             public PointerClickHandler,
                             public PointerDownHandler,
                             public PointerUpHandler,
                             public PointerHoverHandler,
                             public DragHandler {
 public:
  Event<NodeRef, PointerEvent> OnClick, OnDown, OnEnter, OnExit, OnUp, OnDragging;

  /// The node's listener, added if it has none yet.
  static Ref<EventTriggerListener> Get(NodeRef node) { return node->GetOrAdd<EventTriggerListener>(); }

  void OnPointerClick(PointerEvent& event) override { OnClick(GetNode(), event); }
  void OnPointerDown(PointerEvent& event) override { OnDown(GetNode(), event); }
  void OnPointerEnter(PointerEvent& event) override { OnEnter(GetNode(), event); }
  void OnPointerExit(PointerEvent& event) override { OnExit(GetNode(), event); }
  void OnPointerUp(PointerEvent& event) override { OnUp(GetNode(), event); }
  void OnDrag(PointerEvent& event) override { OnDragging(GetNode(), event); }
};
