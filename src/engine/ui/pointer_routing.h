#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

/// How far a press must move to become a drag, in screen pixels. Small fingers wobble.
inline constexpr float kDragThreshold = 16;

/// Whether the UI is under the pointer. In the frame of a press or a release the answer is the one from
/// before any handler ran, so a button that hides itself does not let its press through to a sprite.
bool IsPointerOverUi();

/// The handlers of a kind that are enabled on an active node.
template <class Handler>
std::vector<Ref<Handler>> RunningHandlers(NodeRef node) {
  std::vector<Ref<Handler>> handlers;
  for (Ref<Component> component : node->GetAll()) {
    const auto handler = component.As<Handler>();
    if (handler && component->IsRunning()) handlers.push_back(handler);
  }
  return handlers;
}

/// The node to which an event bubbles from `node`, or none.
template <class Handler>
NodeRef FindHandlerNode(NodeRef node) {
  while (node && RunningHandlers<Handler>(node).empty()) node = node->Parent();
  return node;
}

/// Turns this frame's pointer into events. For the frame loop only, like the next.
void RoutePointer();
void ResetPointerRouting();
