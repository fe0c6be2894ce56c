#pragma once

#include "engine/core/screen.h"
#include "engine/scene/argument.h"

/// The pointer, as the UI's handlers see it. One event lasts from a press to its release. Lengths are screen
/// pixels.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};    ///< Since the last frame.
  NodeRef pressed;  ///< The node whose graphic the press hit.
  NodeRef hovered;  ///< The node whose graphic is under the pointer.
  /// A down handler may set this to get drags from the first move on, with no threshold and no begin.
  bool dragging = false;

  Vec2 WorldPosition() const { return ScreenToWorld(position); }
};

// A component takes an event by deriving from its handler. The event goes from the node that was hit up to
// the first that has a running handler for it, and to every such handler there.

class PointerDownHandler {
 public:
  virtual void OnPointerDown(PointerEvent& event) = 0;

 protected:
  ~PointerDownHandler() = default;
};

/// Hears the end of a press that began on it, wherever that is; or early, when another node's drag takes it
/// over.
class PointerUpHandler {
 public:
  virtual void OnPointerUp(PointerEvent& event) = 0;

 protected:
  ~PointerUpHandler() = default;
};

/// Hears, after the up, a press that began and ended on it and did not turn into a drag.
class PointerClickHandler {
 public:
  virtual void OnPointerClick(PointerEvent& event) = 0;

 protected:
  ~PointerClickHandler() = default;
};

/// Hears the pointer move onto and off its node or anything below it. These two reach every ancestor.
class PointerHoverHandler {
 public:
  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}

 protected:
  ~PointerHoverHandler() = default;
};

class DragHandler {
 public:
  /// A press that would drag this node if it moved.
  virtual void OnPossibleDrag(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  /// In each frame of the drag in which the pointer has moved.
  virtual void OnDrag(PointerEvent& event) = 0;
  /// After the up.
  virtual void OnEndDrag(PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};
