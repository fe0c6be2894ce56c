/*
 * Supplies the moves that a step is put together from: offering a tool with its hint, taking it
 * from the hand, moving it, and waiting for the child. The waits for work share one flag, _canGo,
 * which RunStep lowers and which DoneWith or the tap on Next raises. A drag offer returns its
 * events, and the caller adds the handlers whose work finally raises that flag. The routines take
 * names and nodes by value, since they go on after the caller's arguments are gone.
 */
#include "levels/common/step_controller.h"

#include <memory>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "input/ranges.h"
#include "input/sprite_drag.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/common/motion.h"
#include "painting/display_sprite_frames.h"

Routine StepController::RunStep(std::string props, Routine step) {
  // Lowered before the step is awaited, so that a flag left up by the step before doesn't answer
  // this one's first wait.
  _canGo = false;
  Get(props, true);
  co_await step;
  // Reached only when the step runs to its end: one that is stopped half-way leaves its props
  // showing.
  Get(props, false);
}

void StepController::OnCreate() {
  InitalGameTool();
  InitReference();
}

void StepController::FindProgressStarAndHandTip() {
  // The star is optional. Without the node, _pProgressStar keeps the value it had, so users of it
  // have to test it.
  if (const NodeRef star = FindNode("Particles/ProgressStar")) _pProgressStar = star->Get<Particles>();
  HandTip = ui->GetNode()->Find("HandUITip2");
}

Routine StepController::SetScene(int background, float settle, std::vector<NodeOrName> shown) {
  ExChangeBG(background);
  for (const NodeOrName& node : shown) Get(node, true);
  co_await Seconds(settle);
}

void StepController::Show(std::initializer_list<NodeOrName> nodes) {
  for (const NodeOrName& node : nodes) Get(node, true);
}

void StepController::Hide(std::initializer_list<NodeOrName> nodes) {
  for (const NodeOrName& node : nodes) Get(node, false);
}

void StepController::Replace(const NodeOrName& gone, const NodeOrName& shown) {
  Get(gone, false);
  Get(shown, true);
}

void StepController::SetCollider(const NodeOrName& node, bool on) { Get<Collider>(node)->SetEnabled(on); }

void StepController::PlayTweens(std::span<const char* const> nodes) {
  for (const char* node : nodes) Get<SceneTween>(node)->Play();
}

void StepController::PauseTweens(std::span<const char* const> nodes) {
  for (const char* node : nodes) Get<SceneTween>(node)->Pause();
}

StepController::DragEvents& StepController::OfferShown(const NodeOrName& tool, const NodeOrName& target) {
  Show({tool, target});
  return OfferDrag(tool, target);
}

StepController::DragEvents& StepController::OfferDrag(const NodeOrName& tool, const NodeOrName& target) {
  return OfferDrag(tool, target, tool, target);
}

// The two hint places steer the hand alone; the drag is still bound to `target`. The events belong
// to the listener made for this pair of tool and target, and the result is a reference into it,
// not a copy.
StepController::DragEvents& StepController::OfferDrag(const NodeOrName& tool, const NodeOrName& target,
                                                      const Place& hintStart, const Place& hintEnd) {
  OpenSpriteDragAndCollider(tool);
  ShowMoveHand(hintStart, hintEnd);
  return AddSpriteDragToolTarget(tool, target)->callBack;
}

void StepController::OfferHold(const std::string& node) {
  ShowMoveHand(node + "pos1", node + "pos2");
  OpenSpriteTouchAndCollider(node);
}

void StepController::OfferTouch(const std::string& node) {
  Get(node + "_p", true);
  OpenSpriteTouchAndCollider(node);
}

StepController::DragEvents& StepController::OfferRub(const NodeOrName& tool, const NodeOrName& target) {
  return OfferRub(tool, target, tool, target);
}

StepController::DragEvents& StepController::OfferRub(const NodeOrName& tool, const NodeOrName& target,
                                                     const Place& hintStart, const Place& hintEnd) {
  // Runs each time the tool has gone back after being let go. The target's collider tells whether
  // there is work left, so closing it, as the two-node TakeFromHand does, also ends the repeated
  // hints. The places are captured by value because this runs long after the call.
  Get<SpriteDrag>(tool)->OnTweenBackAction.Add(Bind([this, target, hintStart, hintEnd](Ref<SpriteDrag>) {
    if (Get<Collider>(target)->IsRunning()) ShowMoveHand(hintStart, hintEnd);
  }));
  return OfferDrag(tool, target, hintStart, hintEnd);
}

StepController::DragEvents& StepController::OfferRangedRub(const NodeOrName& tool, const NodeOrName& target,
                                                           RubHandlers handlers) {
  Get(tool)->Get<RollRange>()->SetEnabled(true);
  DragEvents& events = OfferRub(tool, target);
  // `over` is bound to OnHoverInEvent, not to the OnHoverEnterEvent that DragAndWait uses. They
  // are separate events, so a handler moved from one method to the other changes when it is
  // called.
  events.OnHoverInEvent.Add(std::move(handlers.over));
  events.OnDropEvent.Add(std::move(handlers.dropped));
  events.OnHoverExitEvent.Add(std::move(handlers.off));
  return events;
}

void StepController::OfferTool(const NodeOrName& tool, const Place& next) {
  OpenSpriteDragAndCollider(tool);
  ShowMoveHand(tool, next);
}

// Nothing here opens the tool again: if it is needed later, it has to be offered anew.
void StepController::TakeFromHand(const NodeOrName& tool) {
  HideMoveHand();
  ClearSpriteDragAndCollider(tool);
}

void StepController::TakeFromHand(const NodeOrName& tool, const NodeOrName& target) {
  TakeFromHand(tool);
  SetCollider(target, false);
}

// The piece is locked first, so that the child's finger doesn't pull against the flight. Only the
// position of `place` is read before the landing, so it can stay hidden until then. The two
// switches at the end have no wait between them, which leaves no gap where neither picture shows.
Routine StepController::LayInPlace(NodeRef piece, NodeOrName place, float seconds, const char* sound) {
  TakeFromHand(piece);
  const NodeRef shown = Get(place);
  co_await Move(piece, shown->Position(), seconds);
  if (sound) VoSound(sound);
  piece->SetActive(false);
  shown->SetActive(true);
}

// Unlike LayInPlace, this doesn't lock the piece: one that is open to drags has to be taken from
// the hand by the caller first.
Routine StepController::JumpInPlace(NodeOrName piece, NodeOrName place, float power, float seconds,
                                    const char* sound, float soundDelay) {
  co_await Jump(Get(piece), Get(place)->Position(), power, 1, seconds);
  VoSound(sound, soundDelay);
  Replace(piece, place);
}

void StepController::JumpOnto(const NodeOrName& piece, const NodeOrName& place, float power, float seconds,
                              Action landed) {
  Jump(Get(piece), Get(place)->Position(), power, 1, seconds).OnComplete(Bind([this, piece, place, landed] {
    // The swap comes first, so that the place is already showing when `landed` runs and when it
    // shakes.
    Replace(piece, place);
    landed();
    Shake(place);
  }));
}

void StepController::SendHome(const NodeOrName& tool, Action home) {
  const Ref<SpriteDrag> drag = Get<SpriteDrag>(tool);
  // Added before the way back begins, so that the arrival can't pass unheard.
  drag->OnTweenBackActionOnce.Add(Bind([home](Ref<SpriteDrag>) { home(); }));
  drag->BackPosition();
}

Wait StepController::SendHome(const NodeOrName& tool) {
  // The handler and the wait share this flag, and either may outlast the other, so it lives on the
  // heap and not in this call, which returns at once.
  const auto home = std::make_shared<bool>(false);
  SendHome(tool, Bind([home] { *home = true; }));
  return Until([home] { return *home; }, "a tool to be home");
}

Routine StepController::ReturnAndOffer(NodeRef tool, Place next, float after) {
  tool->Get<SpriteDrag>()->BackPosition();
  // The clock alone decides when the tool is offered; its arrival isn't tested. With a way home of
  // 0.5 s, an `after` of 0.3 would open the tool 0.2 s too early. Where the time isn't known,
  // SendHome reports the arrival itself.
  co_await Seconds(after);
  ShowMoveHand(tool, next);
  OpenSpriteDragAndCollider(tool);
}

void StepController::Nudge(const NodeOrName& node, float strength, float seconds) {
  PunchScale(Get(node), strength, seconds, 1, 0.01f);
}

Routine StepController::SlideIn(std::vector<NodeOrName> nodes) {
  // Each slide is awaited inside the loop, so the times add up: three nodes take three slides, and
  // an empty list ends at once.
  for (const NodeOrName& node : nodes) co_await ObsDomoveInAndWait(node);
}

Routine StepController::BringIn(NodeOrName node, const char* voice, float pause) {
  co_await ObsDomoveInAndWait(node);
  if (voice) VoSound(voice);
  co_await Seconds(pause);
}

Routine StepController::SendAway(NodeOrName node, float rest) {
  // The move isn't awaited, so `rest` counts from its start, and a short one lets the step go on
  // while the node is still leaving.
  ObMoveAway(node);
  co_await Seconds(rest);
}

Routine StepController::CallIn(const char* voice, NodeOrName node, float pause) {
  // The voice starts together with the slide, whereas BringIn speaks only after the node has
  // arrived. `pause` counts from the arrival in both.
  if (voice) VoSound(voice);
  co_await ObsDomoveInAndWait(std::move(node));
  if (pause > 0) co_await Seconds(pause);
}

void StepController::Sparkle(const NodeOrName& node, const Motion& motion) {
  Answer(*this, node, motion);
  PlayRandomSmallParticle(node);
}

void StepController::Cheer(const NodeOrName& node, const Motion& motion, const char* particle,
                           const Place& at) {
  Answer(*this, node, motion);
  if (particle) PlayBigParticle(particle, at);
}

void StepController::ShowFrame(const NodeOrName& node, int frame) {
  Get<DisplaySpriteFrames>(node)->displayIndex = frame;
}

void StepController::DoneWith(const NodeOrName& tool) {
  ToolJumpAway(tool);
  // Raised without waiting for the jump, so the step may resume while the tool is still in the
  // air.
  _canGo = true;
}

// Waits twice, for the tap and then for the flag. `onTap`, or something it sets going, has to
// raise _canGo, or the routine stays at the second wait.
Routine StepController::TapAndWait(Action onTap, Place pos, bool showClickHand, float pause) {
  co_await WaitUITouchToolSet(onTap, pos, showClickHand);
  co_await CanGo();
  if (pause > 0) co_await Seconds(pause);
}

Routine StepController::DragAndWait(NodeOrName tool, NodeOrName target, Callback<NodeRef, NodeRef> onArrival,
                                    float pause) {
  return DragAndWait(tool, target, tool, target, std::move(onArrival), pause);
}

Routine StepController::DragAndWait(NodeOrName tool, NodeOrName target, Place hintStart, Place hintEnd,
                                    Callback<NodeRef, NodeRef> onArrival, float pause) {
  // The routine doesn't suspend between the offer and this handler, so no arrival can slip in
  // before it is bound.
  OfferDrag(tool, target, hintStart, hintEnd).OnHoverEnterEvent.Add(std::move(onArrival));
  co_await CanGo();
  if (pause > 0) co_await Seconds(pause);
}

Routine StepController::DragShownAndWait(NodeOrName tool, NodeOrName target,
                                         Callback<NodeRef, NodeRef> onArrival, float pause) {
  OfferShown(tool, target).OnHoverEnterEvent.Add(std::move(onArrival));
  co_await CanGo();
  if (pause > 0) co_await Seconds(pause);
}

Routine StepController::TapAndPause(Action onTap, Place pos, float pause) {
  co_await WaitUITouchToolSet(onTap, pos, true);
  co_await Seconds(pause);
}

Routine StepController::CanGoAndPause(float pause) {
  co_await CanGo();
  co_await Seconds(pause);
}

Routine StepController::CanGoAndPraise(const char* voice, float pause) {
  co_await CanGo();
  VoSound(voice);
  co_await Seconds(pause);
}

Wait StepController::NextTapped(Action underCover) {
  // Most steps ask for an ad under Next's cover.
  ForeseeADS();
  // `underCover` runs before the flag goes up, so whatever it hides or sets back is done by the
  // time the waiting step resumes.
  ShowNextBtnMask(Bind([this, underCover] {
    underCover();
    _canGo = true;
  }));
  return CanGo();
}

// The times run one after the other. With a `pause` of 1 and `seconds` of 2, the voice starts at
// 0, the flourish and the burst come at 1, and Next shows at 3. With no pause, the voice and the
// burst start together.
Routine StepController::EndStep(Ending ending) {
  if (ending.voice) VoSound(ending.voice);
  if (ending.pause > 0) co_await Seconds(ending.pause);
  if (ending.flourish) ending.flourish();
  PlayBigParticle(ending.particle, ending.at, true, ending.chime);
  co_await Seconds(ending.seconds);
  // `andThen` runs after the props are hidden, so it can show one of them again for the next step.
  // The routine ends only after this work, since NextTapped raises the flag behind it.
  co_await NextTapped(Bind([this, ad = ending.ad, props = std::move(ending.props), andThen = ending.andThen] {
    if (ad) AddADS();
    for (const std::string& prop : props) Get(prop, false);
    if (andThen) andThen();
  }));
}

COMPONENT(StepController, BaseGameViewController) {}
