/*
 * Plays the short motions that draw attention to a node: shakes, wobbles, hops, punches and
 * cross-fades. A target is first looked up with Get, and a motion whose node is not found does not
 * start. Shakes and hops are also kept in shakes_ and hops_ with the scale or position that they
 * started from. A new one on the same node first restores that state through Unsquash or Land, so
 * repeated calls do not add up to a lasting distortion.
 */
#include "engine/ui/image.h"
#include "level_framework/base_game_view_controller.h"
#include "tools/tool_sounds.h"

// The three legs take 1/4, 1/4 and 1/3 of the time given, so a shake of 0.6 s is over after 0.5 s,
// and the callback comes then.
void BaseGameViewController::Shake(const NodeOrName& target, Action callBack, float changeScale,
                                   float during) {
  const NodeRef node = Get(target);
  if (!node) return;
  // Without this, a shake begun during another would take the squashed scale for the resting one.
  // The earlier tween is not killed, so its callback is still due.
  Unsquash(node, false);
  const Vec2 rest = node->LocalScale();
  // A mirrored node has a negative x scale, so the change in x needs the same sign to widen it:
  // with 0.1, (1, 1) goes to (1.1, 0.9) and (-1, 1) to (-1.1, 0.9).
  const bool isMirrored = rest.x * rest.y <= 0;
  const Vec2 squash(isMirrored ? -changeScale : changeScale, -changeScale);
  // It has no target, so that a drag's start cannot kill it half-way.
  const Tween shake = Sequence()
                          .Append(Scale(node, rest + squash, during / 4))
                          .Append(Scale(node, rest - squash, during / 4))
                          .Append(Scale(node, rest, during / 3))
                          .OnComplete(callBack);
  shakes_.push_back({node, rest, shake});
}

void BaseGameViewController::Unsquash(NodeRef node, bool stop) {
  // Finished shakes are dropped first, or they would undo a scale that was set after they ended.
  std::erase_if(shakes_, [](const RunningShake& shake) { return shake.tween.IsOver(); });
  for (const RunningShake& shake : shakes_) {
    if (shake.node != node) continue;
    node->SetLocalScale(shake.restScale);
    if (stop) shake.tween.Kill();
  }
}

void BaseGameViewController::ShakeAndParticle(const NodeOrName& target) {
  PlayRandomSmallParticle(target);
  Shake(target);
}

// The timer is the length of one leg, and there are five: 10 degrees and 0.1 s swing to -10, 10,
// -10, 10 and 0 in 0.5 s. The last leg ends at local angle 0, whatever the angle was before.
void BaseGameViewController::RotateMaTimer(const NodeOrName& t, float degrees, float timer) {
  const NodeRef node = Get(t);
  if (!node) return;
  const TweenSequence wobble = Sequence();
  for (float angle : {-degrees, degrees, -degrees, degrees, 0.0f})
    wobble.Append(RotateLocal(node, angle, timer));
  wobble.Target(node);
}

void BaseGameViewController::JumpTwo(const NodeOrName& t, float power, int jumps, float time) {
  const NodeRef node = Get(t);
  if (!node) return;
  // Puts a node that is still in the air back on its landing place, so that the position read next
  // is the ground and not a point of the flight.
  Land(node);
  hops_.push_back({node, node->Position(), Jump(node, node->Position(), power, jumps, time)});
}

void BaseGameViewController::Land(NodeRef node) {
  std::erase_if(hops_, [](const RunningHop& hop) { return hop.tween.IsOver(); });
  for (const RunningHop& hop : hops_) {
    if (hop.node != node) continue;
    // Killed before the node is placed, so that the tween cannot move it off again.
    hop.tween.Kill();
    node->SetPosition(hop.landing);
  }
}

// There and back take 0.3 s each. The way back ends where the tool stands now, as its position is
// read while the sequence is being built.
void BaseGameViewController::ToolDoStinMove(const NodeOrName& t, const Place& targetPos, Action callback) {
  const NodeRef tool = Get(t);
  const auto spot = Locate(targetPos);
  if (!tool || !spot) return;
  ToolSound("place", 0.1f);
  Sequence()
      .Append(Move(tool, *spot, 0.3f))
      .Append(Move(tool, tool->Position(), 0.3f))
      .Target(tool)
      .OnComplete(callback);
}

Tween BaseGameViewController::DoScaleUpAndDown(const NodeOrName& t, float deltaScale, float duration) {
  const NodeRef node = Get(t);
  // The punch is a share of the node's own scale: at scale 2, a delta of 0.1 punches by 0.2.
  return node ? PunchScale(node, node->LocalScale() * deltaScale, duration) : Tween();
}

Tween BaseGameViewController::DoMoveUpAndDown(const NodeOrName& t, float offsetY, float duration) {
  const NodeRef node = Get(t);
  // Both halves are relative and cancel out, so the node ends at the height it started from.
  if (!node) return {};
  return Sequence()
      .Append(MoveY(node, offsetY, duration / 2).Relative())
      .Append(MoveY(node, -offsetY, duration / 2).Relative());
}

void BaseGameViewController::BGDoScale(float scalesize, float delay) {
  Scale(bg, scalesize, 0.5f);
  // The scale to return to is read at the call, before the growth has shown. The delay counts from
  // the call too: with 2 s, the background stays grown for 1.5 s.
  Scale(bg, bg->LocalScale().x, 0.5f).Delay(delay);
}

// A type other than "shake" and "scale" gives the particles alone. The punch takes changesize as
// it is, not as a share of the node's scale.
void BaseGameViewController::ItemScaleChange(const NodeOrName& item, std::string_view type,
                                             float changesize) {
  const NodeRef node = Get(item);
  if (!node) return;
  PlayRandomSmallParticle(node);
  if (type == "shake") Shake(node, {}, changesize);
  if (type == "scale") PunchScale(node, changesize, 0.6f);
  PlayRandomSmallParticle(node);
}

Routine BaseGameViewController::SpriteJumpAttention(NodeOrName t) {
  const NodeRef node = Get(t);
  if (!node) co_return;
  // Read once, so that all eight hops land on the same spot. The first comes after 6 s, and a hop
  // of 1 s is over well before the next.
  const Vec3 home = node->Position();
  for (int hop = 0; hop < 8; ++hop) {
    co_await Seconds(6);
    PlayEffect("1/knead");
    Jump(node, home, 1, 1, 1);
  }
}

// Cross-fades from one picture to the next, so three pictures at 0.5 s take 1 s. A single picture
// is left as it is, and an empty list waits one frame.
Routine BaseGameViewController::SpritesDoChange(std::vector<Ref<Image>> s, float last) {
  if (s.empty()) co_await NextFrame();
  for (size_t next = 1; next < s.size(); ++next) {
    Fade(s[next - 1], 0, last);
    Fade(s[next], 1, last);
    co_await Seconds(last);
  }
}
