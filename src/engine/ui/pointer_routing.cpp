/*
 * Turns the pointer's state in a frame into calls on handlers, through one router that remembers
 * the press. Run updates the event and the hover first, and then handles the press, or the drag
 * and the release. Press picks the nodes for the later up, click and drag; Drag may withdraw the
 * up and the click, and Release clears them all.
 */
#include "engine/ui/pointer_routing.h"

#include "engine/input/input.h"
#include "engine/ui/hit_test.h"

namespace {

class Router {
 public:
  void Run() {
    // Needs the old position, so it comes before the update.
    event_.delta = Input::PointerPosition() - event_.position;
    event_.position = Input::PointerPosition();
    const bool hasMoved = event_.delta != Vec2(0);
    // A node that slides under a resting pointer is thus not entered until the pointer moves,
    // presses or releases.
    if (!hasMoved && !Input::PointerPressed() && !Input::PointerReleased()) return;

    Hover(UiNodeAt(event_.WorldPosition()));
    if (Input::PointerPressed()) return Press();
    // Before the release, so that the last movement still reaches the drag.
    if (hasMoved && dragged_) Drag();
    if (Input::PointerReleased()) Release();
  }

  bool WasOverUi() const { return wasOverUi_; }

 private:
  template <class Handler>
  void Send(NodeRef node, void (Handler::*handle)(PointerEvent&)) {
    if (!node) return;
    for (Ref<Handler> handler : RunningHandlers<Handler>(node)) Guarded([&] { (*handler.*handle)(event_); });
  }

  void Hover(NodeRef hit) {
    wasOverUi_ = bool(hit);
    event_.hovered = hit;
    std::vector<NodeRef> now;
    for (NodeRef node = hit; node; node = node->Parent()) now.push_back(node);
    // Only the difference between the two paths is told: going from one child to its sibling exits
    // the first and enters the second, while their parent hears nothing.
    const std::vector<NodeRef> before = std::exchange(entered_, now);
    for (NodeRef node : before) {
      if (!std::ranges::count(now, node)) Send(node, &PointerHoverHandler::OnPointerExit);
    }
    for (NodeRef node : now) {
      if (!std::ranges::count(before, node)) Send(node, &PointerHoverHandler::OnPointerEnter);
    }
  }

  // The receivers are settled first, since a down handler may reparent its node.
  void Press() {
    const NodeRef hit = event_.hovered;
    // A fresh event, which also clears the delta and the dragging flag of the last press.
    event_ = {.position = event_.position, .pressPosition = event_.position, .pressed = hit, .hovered = hit};
    awaitingUp_ = FindHandlerNode<PointerUpHandler>(hit);
    awaitingClick_ = FindHandlerNode<PointerClickHandler>(hit);
    dragged_ = FindHandlerNode<DragHandler>(hit);
    Send(FindHandlerNode<PointerDownHandler>(hit), &PointerDownHandler::OnPointerDown);
    Send(dragged_, &DragHandler::OnPossibleDrag);
  }

  void Drag() {
    // Measured from the press, not from the last frame. Once dragging is set, coming back within
    // the threshold does not end the drag.
    if (glm::distance(event_.position, event_.pressPosition) >= kDragThreshold) {
      awaitingClick_ = {};
      // Emptied as it is sent, so that Release does not send a second up. If the dragged node
      // itself awaits the up, it gets it at the release.
      if (awaitingUp_ != dragged_) Send(std::exchange(awaitingUp_, {}), &PointerUpHandler::OnPointerUp);
      if (!std::exchange(event_.dragging, true)) Send(dragged_, &DragHandler::OnBeginDrag);
    }
    if (event_.dragging) Send(dragged_, &DragHandler::OnDrag);
  }

  void Release() {
    // Settled before the up is sent, since its handler may hide or move nodes. After a drag
    // awaitingClick_ is empty, and Send ignores an empty node.
    const bool isClick =
        Input::HasFocus() && FindHandlerNode<PointerClickHandler>(event_.hovered) == awaitingClick_;
    Send(awaitingUp_, &PointerUpHandler::OnPointerUp);
    if (isClick) Send(awaitingClick_, &PointerClickHandler::OnPointerClick);
    if (event_.dragging) Send(dragged_, &DragHandler::OnEndDrag);
    awaitingUp_ = awaitingClick_ = dragged_ = {};
    event_.dragging = false;
  }

  PointerEvent event_;
  bool wasOverUi_ = false;
  std::vector<NodeRef> entered_;
  NodeRef awaitingUp_;
  NodeRef awaitingClick_;
  NodeRef dragged_;
} router;

}  // namespace

bool IsPointerOverUi() {
  // The remembered answer belongs to this frame only once RoutePointer has run.
  if (Input::PointerPressed() || Input::PointerReleased()) return router.WasOverUi();
  return bool(UiNodeAt(Input::PointerInWorld()));
}

void RoutePointer() { router.Run(); }
// Forgets the press and the hover without sending up, exit or end events.
void ResetPointerRouting() { router = {}; }
