/*
 * Brings nodes and tools onto the screen and takes them off again, with sounds to match. An
 * entrance takes the node's present place as its home, parks it 8 units to the side and tweens it
 * back. `ObMoveAway` and `ToolJumpAway` hide the node and then restore the place it left, so the
 * next entrance finds the right home. The overloads with a hint only lengthen the callback. If a
 * node is looked up and not found, there is no tween, no sound and no callback.
 */
#include "level_framework/base_game_view_controller.h"
#include "shell/block_layer.h"
#include "tools/tool_sounds.h"

namespace {

constexpr float kSlideSeconds = 0.6f;
constexpr float kSlideOvershoot = 0.5f;
constexpr float kJumpPower = 2;
constexpr float kArrivalPunch = 0.1f;

/// The way off the screen on the node's side; the middle counts as right.
float OffScreenX(NodeRef node) { return node->Position().x < 0 ? -8 : 8; }

/// Shows the node off screen, and tells how far along x it went.
float Park(NodeRef node) {
  // Worked out before the move, since the side depends on the present x. A node at -2 is parked at
  // -10, one at 3 at 11.
  const float offset = OffScreenX(node);
  node->SetPosition(node->Position() + Vec3(offset, 0, 0));
  node->SetActive(true);
  return offset;
}

Action HideAtPresentPlace(NodeRef node, Action then) {
  // The place is read when the action is made, before the tween has moved the node, not when the
  // action runs.
  return Unowned([node, then, home = node->Position()] {
    node->SetActive(false);
    node->SetPosition(home);
    then();
  });
}

Action OneAfterTheOther(Action first, Action second) {
  return Unowned([first, second] {
    first();
    second();
  });
}

}  // namespace

Tween BaseGameViewController::ObsDomoveInAndWait(const NodeOrName& t, Action callback, float delay) {
  const NodeRef node = Get(t);
  if (!node) return {};
  const float offset = Park(node);
  PunchScale(node, kArrivalPunch, 0.4f).Delay(delay + kSlideSeconds);
  PlayEffect("UI/bowl_in", delay + 0.2f);
  // Relative, so it undoes `Park` exactly: a node parked at 11 moves by -8 back to 3.
  return MoveX(node, -offset, kSlideSeconds)
      .Relative()
      .Ease(Ease::OutBack, kSlideOvershoot)
      .Delay(delay)
      .OnComplete(callback);
}

Tween BaseGameViewController::ObsDomoveInAndWait(const NodeOrName& t, Vec3 targetPos, Action callback,
                                                 float delay) {
  const Action hint = Bind([=, this] { ShowMoveHand(t, targetPos); });
  return ObsDomoveInAndWait(t, OneAfterTheOther(callback, hint), delay);
}

Tween BaseGameViewController::ObsDomoveInAndWait(const NodeOrName& t, bool showClickBtn, Action callback,
                                                 float delay) {
  const Action hint = Bind([=, this] { ShowClickHand(t); });
  return ObsDomoveInAndWait(t, showClickBtn ? OneAfterTheOther(callback, hint) : callback, delay);
}

Tween BaseGameViewController::ObMoveAway(const NodeOrName& t, float delay, Action callback) {
  const NodeRef node = Get(t);
  if (!node) return {};
  PlayEffect("Vo/paper", delay);
  // Not relative, unlike the entrance: the node goes to x = 8 or -8 itself, wherever it started.
  return MoveX(node, OffScreenX(node), kSlideSeconds)
      .Ease(Ease::InBack, kSlideOvershoot)
      .Delay(delay)
      .OnComplete(HideAtPresentPlace(node, callback));
}

void BaseGameViewController::SlideInOneByOne(const std::vector<NodeRef>& nodes, Action callback) {
  if (nodes.empty()) return callback();
  const int count = std::ssize(nodes);
  for (int i = 0; i < count; ++i) {
    const float delay = (i + 1) * 0.4f;
    const float offset = Park(nodes[i]);
    PunchScale(nodes[i], kArrivalPunch, 0.6f).Delay(delay + kSlideSeconds);
    PlayEffect("UI/bowl_in", delay);
    const Tween slide = MoveX(nodes[i], -offset, kSlideSeconds).Relative().Ease(Ease::OutBack).Delay(delay);
    // The callback belongs to the last node but one, so the last is still moving when it runs.
    // With 4 nodes it comes at 1.2 + 0.6 = 1.8 s, and the last arrives at 2.2 s. A single node
    // carries it itself.
    if (i == std::max(count - 2, 0)) slide.OnComplete(callback);
  }
}

Tween BaseGameViewController::ToolJumpIn(const NodeOrName& t, Action callback, float delay, float during) {
  const NodeRef tool = Get(t);
  if (!tool) return {};
  BlockLayer::Show();
  // Counted from `delay` alone; `during` does not change it.
  BlockLayer::Remove(delay + 0.9f);
  // Must be read before `Park` moves the tool, because the jump ends at this absolute position.
  const Vec3 home = tool->Position();
  Park(tool);
  PunchScale(tool, kArrivalPunch, 0.3f).Delay(delay + 0.6f);
  PlayEffect("UI/bowl_in", delay + 0.3f);
  return Jump(tool, home, kJumpPower, 1, during).Delay(delay).OnComplete(callback);
}

Tween BaseGameViewController::ToolJumpIn(const NodeOrName& t, Vec3 targetPos, Action callback, float delay) {
  const Action hint = Bind([=, this] { ShowMoveHand(t, targetPos); });
  // A zero vector means that there is no target, so a target exactly at the origin gets no hint
  // either.
  return ToolJumpIn(t, targetPos != Vec3(0) ? OneAfterTheOther(callback, hint) : callback, delay);
}

Tween BaseGameViewController::ToolJumpIn(const NodeOrName& t, bool showClickHand, Action callback,
                                         float delay) {
  const Action hint = Bind([=, this] { ShowClickHand(t); });
  return ToolJumpIn(t, showClickHand ? OneAfterTheOther(callback, hint) : callback, delay);
}

Tween BaseGameViewController::ToolJumpAway(const NodeOrName& t, Action callback, float delay, float time) {
  const NodeRef tool = Get(t, true);
  if (!tool) return {};
  PlayEffect("Vo/paper", delay);
  // The end point is absolute, so the tool lands at height 0 whatever height it had.
  return Jump(tool, {OffScreenX(tool), 0, 0}, kJumpPower, 1, time)
      .Delay(delay)
      .OnComplete(HideAtPresentPlace(tool, callback));
}

void BaseGameViewController::ToolRotateAway(const NodeOrName& t, Action callback, float delay) {
  const NodeRef tool = Get(t, true);
  if (!tool) return;
  Rotate(tool, -720, 0.6f, Turn::Beyond360);
  PlayEffect("Vo/paper", delay);
  // Only hides. The tool keeps its place off the screen, unlike after `ToolJumpAway`, so it has to
  // be placed again before an entrance can take that place as home.
  const Action hide = Bind([tool] { tool->SetActive(false); });
  Jump(tool, {OffScreenX(tool), -4, 0}, kJumpPower, 1, 0.6f)
      .Delay(delay)
      .OnComplete(OneAfterTheOther(hide, callback));
}
