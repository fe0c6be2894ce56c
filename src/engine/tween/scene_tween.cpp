/*
 * Turns the fields of a scene component into one tween, built when first needed and then kept in
 * `tween_`. `Make` wraps a pass from `MakePass` with delay, loops and events; the pass runs the
 * parts that a subclass supplies in `MakeParts` side by side, with the marks as callbacks among
 * them. Fields are read while building, so a later change to most of them has no effect on a tween
 * already made.
 */
#include "engine/tween/scene_tween.h"

#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"

void Read(const Data& data, std::vector<TweenMark>& marks) {
  marks.clear();
  for (const Data& member : data.Members()) {
    marks.push_back({member.WithText(member.key).As<float>(), member.As<Event<>>()});
  }
}

void Retarget(TweenMark& mark, const CloneMap& clones) { Retarget(mark.reached, clones); }

void TweenPlayer::Play() {
  for (Ref<TweenPlayer> peer : Peers()) peer->GetTween().Play();
}

void TweenPlayer::Pause() {
  for (Ref<TweenPlayer> peer : Peers()) peer->GetTween().Pause();
}

void TweenPlayer::Restart() {
  Rewind();
  Play();
}

void TweenPlayer::Rewind() {
  for (Ref<TweenPlayer> peer : Peers()) {
    // Builds a new tween if the old one is gone, so `Restart` works where `Play` alone would do
    // nothing.
    if (!peer->GetTween()) peer->tween_ = peer->Make();
    peer->GetTween().Rewind();
  }
}

void TweenPlayer::Kill() {
  for (Ref<TweenPlayer> peer : Peers()) peer->GetTween().Kill();
}

// Made on demand, since code may play it before its node is first shown.
Tween TweenPlayer::GetTween() {
  // Asks only whether a tween was ever made, not whether it still lives, so a killed one is not
  // replaced here.
  if (!tween_) tween_ = Make();
  return *tween_;
}

void TweenPlayer::OnCreate() {
  // It has to show its given value before the node is first drawn.
  if (RunsFrom()) GetTween();
}

// Not at creation, so that a neighbour's `OnCreate` can still switch `autoPlay` off.
void TweenPlayer::OnStart() {
  // Making it is enough to start it, since `Make` pauses only when `autoPlay` is off.
  if (autoPlay) GetTween();
}

std::vector<Ref<TweenPlayer>> TweenPlayer::Peers() const {
  auto peers = GetNode()->GetAll<TweenPlayer>();
  std::erase_if(peers, [this](Ref<TweenPlayer> peer) {
    const TweenPlayer& other = *peer;
    // The exact type is compared, so playing a `SceneTween` leaves a `PathTween` on the same node
    // alone. This component is among its own peers.
    return typeid(other) != typeid(*this);
  });
  return peers;
}

TweenSequence TweenPlayer::MakePass() {
  // The interval gives the pass its length even when there are no parts. A mark beyond it
  // stretches the pass: one at 3 seconds with a `time` of 1 makes it last 3.
  const TweenSequence pass = Sequence().AppendInterval(time);
  for (const Tween& part : MakeParts()) {
    if (ease) part.Ease(*ease);
    if (relative) part.Relative();
    if (RunsFrom()) part.From();
    pass.Insert(0, part);
  }
  for (size_t i = 0; i < marks.size(); ++i) {
    // Holds the index and looks the mark up when it fires, so no reference into `marks` can go
    // stale.
    pass.InsertCallback(marks[i].seconds, Bind([this, i] { marks.at(i).reached(); }));
  }
  return pass;
}

Tween TweenPlayer::Make() {
  const Tween tween = MakePass().Target(this).Delay(delay).Keep();
  if (!autoPlay) tween.Pause();
  tween.OnStepComplete(Bind([this] { onStepComplete(); })).OnComplete(Bind([this] { onComplete(); }));
  return yoyo ? tween.Yoyo(loops) : tween.Loops(loops);
}

std::vector<Tween> SceneTween::MakeParts() const {
  const NodeRef node = GetNode();
  std::vector<Tween> parts;
  if (move) parts.push_back(Move(node, *move, time));
  if (moveX) parts.push_back(MoveX(node, *moveX, time));
  if (moveY) parts.push_back(MoveY(node, *moveY, time));
  if (moveLocal) parts.push_back(MoveLocal(node, *moveLocal, time));
  if (moveLocalX) parts.push_back(MoveLocalX(node, *moveLocalX, time));
  if (moveLocalY) parts.push_back(MoveLocalY(node, *moveLocalY, time));
  if (scale) parts.push_back(Scale(node, *scale, time));
  if (scaleX) parts.push_back(ScaleX(node, *scaleX, time));
  if (scaleY) parts.push_back(ScaleY(node, *scaleY, time));
  if (rotate) parts.push_back(RotateLocal(node, *rotate, time, Turn::Beyond360));
  if (color) parts.push_back(Tint(node, *color, time));
  if (fade) parts.push_back(Fade(node, *fade, time));
  if (punch) parts.push_back(PunchScale(node, *punch, time, vibrato, elasticity));
  if (shake) parts.push_back(ShakePosition(node, *shake, time, vibrato));
  // Relative whatever the `relative` field says: an offset of zero lands the node where it took
  // off.
  if (jump) parts.push_back(JumpLocal(node, Vec3(0), *jump, 1, time).Relative());
  return parts;
}

std::string SceneTween::FindFault() const {
  return (fade || color) && !Sibling<Tintable>() ? GetNode()->name + " has nothing with a colour to tween"
                                                 : "";
}

std::vector<Tween> PathTween::MakeParts() const {
  // A single part that takes the whole `time`, however many points there are.
  return {MoveLocalAlong(GetNode(), points, time, smooth ? PathShape::Smooth : PathShape::Straight)};
}

COMPONENT(TweenPlayer, Component) {
  FIELD(time, delay, ease, loops, yoyo, relative, autoPlay, marks, onStepComplete, onComplete);
  METHOD(Play, Pause, Restart, Rewind, Kill);
}

COMPONENT(SceneTween, TweenPlayer) {
  wiring.SceneName("Tween");
  FIELD(move, moveX, moveY, moveLocal, moveLocalX, moveLocalY, scale, scaleX, scaleY, rotate, color, fade);
  FIELD(punch, shake, jump, vibrato, elasticity, from);
}

COMPONENT(PathTween, TweenPlayer) { FIELD(points, smooth); }
