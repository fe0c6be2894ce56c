/*
 * Plays one `PourRow` from the taking of the tool to its exit. `Pour` awaits the travel and then
 * the sway, while the fills and whatever the tool loses run beside the sway without being awaited.
 * `PourInTurn` wraps `Pour` for several targets: it decides the row's exit flags itself and brings
 * the tool home between pours.
 */
#include "levels/common/pour.h"

#include "engine/tween/scene_tween.h"
#include "painting/display_sprite_frames.h"

namespace {

Vec3 Where(const StepController& view, const Place& place) {
  // The point also serves as the fallback when the named node is not found.
  if (!place.node) return place.point;
  const NodeRef node = view.Get(*place.node);
  return node ? node->Position() : place.point;
}

Vec3 PouringPoint(const StepController& view, NodeRef target, const PourRow& row) {
  return (row.from ? Where(view, *row.from) : target->Position()) + row.offset;
}

/// Sends the tool to the pouring point, turning as it goes; the travel is given to be awaited.
Tween Reach(NodeRef tool, Vec3 point, const PourRow& row) {
  // The turn is not awaited; it shares the travel's duration, so awaiting the travel covers both.
  if (row.tilt) RotateLocal(tool, *row.tilt, row.travel);
  return row.aim == PourRow::Aim::World ? Move(tool, point, row.travel) : MoveLocal(tool, point, row.travel);
}

void Grow(const StepController& view, NodeRef target, const PourRow& row) {
  for (const PourRow::Fill& fill : row.fills) {
    // A name wins over the child number. A fill that finds no node is skipped, and the others
    // still grow.
    const NodeRef grown = fill.node ? view.Get(fill.node) : target->Child(fill.targetChild);
    if (!grown) continue;
    if (fill.shows) grown->SetActive(true);
    Scale(grown, fill.to, row.seconds);
  }
}

/// The stream comes, with its sounds, and what the tool pours grows as what it holds runs out.
void StartStream(StepController& view, NodeRef tool, NodeRef target, const PourRow& row) {
  tool->Child(row.stream)->SetActive(true);
  if (row.loop) view.Get(row.loop, true);
  // Frame 0 is a valid frame to pour with, so "no frame" is a negative number, not zero.
  if (row.pouringFrame >= 0) tool->Get<DisplaySpriteFrames>()->displayIndex = row.pouringFrame;
  if (row.squeezed) tool->Get<SceneTween>()->Play();
  Grow(view, target, row);
  if (row.emptied >= 0) Scale(tool->Child(row.emptied), 0, row.seconds);
  if (row.fadesOut >= 0) Fade(tool->Child(row.fadesOut), 0, row.seconds);
  for (const PourRow::Cue& cue : row.sounds) view.VoSound(cue.voice, cue.at);
}

/// Once the sway is over: the target wobbles, and the bursts go off.
void Celebrate(StepController& view, NodeRef target, const PourRow& row) {
  if (row.targetWobble != 0) view.RotateMa(target, row.targetWobble);
  if (row.particle)
    view.PlayBigParticle(row.particle, row.particleAt ? Where(view, *row.particleAt) : target->Position());
  if (row.sparkleOver) view.PlayRandomSmallParticle(row.sparkleOver);
}

void StopStream(StepController& view, NodeRef tool, const PourRow& row) {
  tool->Child(row.stream)->SetActive(false);
  if (row.loop) view.Get(row.loop, false);
}

Routine Settle(StepController& view, NodeRef tool) {
  view.RotateMa(tool, 5);
  view.PlayRandomSmallParticle(tool);
  co_await Seconds(0.725f);
}

}  // namespace

Routine Pour(StepController& view, NodeRef tool, NodeRef target, PourRow row, Action poured) {
  view.TakeFromHand(tool);
  co_await Reach(tool, PouringPoint(view, target, row), row);
  StartStream(view, tool, target, row);
  // The sway starts from the local position that the travel ended at. With the default row it goes
  // up 0.5, back and up again, three legs of 0.5 seconds; that makes 1.5, the same as the default
  // `seconds`, so the fills end with it. A row that changes `legs` or `legSeconds` has to change
  // `seconds` as well to keep them together.
  co_await MoveLocal(tool, Vec2(tool->LocalPosition()) + row.sway, row.legSeconds).Yoyo(row.legs);
  poured();
  Celebrate(view, target, row);
  StopStream(view, tool, row);
  if (row.turnsUpright) co_await RotateLocal(tool, 0, row.righting.value_or(row.travel));
  if (row.pouringFrame >= 0) tool->Get<DisplaySpriteFrames>()->displayIndex = 0;
  if (row.settles) co_await Settle(view, tool);
  if (row.raisesCanGo) view._canGo = true;
  if (row.jumpsAway) view.ToolJumpAway(tool);
}

Routine PourInTurn(StepController& view, NodeRef tool, NodeRef target, std::vector<NodeRef>& waiting,
                   PourRow row, Action poured, float rest) {
  // The target leaves the list before the pour, so that `last` is known in time for the flags:
  // with two waiting, the first call leaves one and the tool comes back, the second leaves none
  // and it jumps away.
  std::erase(waiting, target);
  const bool last = waiting.empty();
  // These overwrite whatever the row said; the row is this routine's own copy, so the caller's
  // table is untouched.
  row.raisesCanGo = row.jumpsAway = last;
  co_await Pour(view, tool, target, std::move(row), std::move(poured));
  if (last) co_return;
  if (rest > 0) co_await Seconds(rest);
  co_await view.SendHome(tool);
  view.OfferTool(tool, waiting.front());
}
