// Carrying a tool onto its target, and what it does there by itself.

#include "engine/render/particles.h"
#include "engine/rig/rig.h"
#include "input/ugui_drag.h"
#include "shell/block_layer.h"
#include "tools/logic/tool_work.h"
#include "tools/tool_sounds.h"

using namespace ToolWork;

namespace {

/// Takes the tool out of the child's hand. The result lets touches through again and calls `then`.
Action TakeOver(ToolRef tool, Action then) {
  HideHints(TargetOf(tool));
  tool->SetDragEnable(false);
  BlockLayer::Show();
  // Takes back the block shown above, so the result has to run once for each call of `TakeOver`.
  return tool->Bind([then] {
    BlockLayer::Remove();
    then();
  });
}

/// One pour, from the tilt on. Each phase hands a copy on to the next.
class Pour {
 public:
  Pour(NodeRef tool, CommonToolLogicManager::PourHandleConfig config)
      : config_(std::move(config)),
        tool_(tool),
        stream_(tool->GetInChildren<Particles>()),
        restAngle_(tool->LocalAngle()) {
    // Shrinks the heap during construction, thus before the tool sets off, so it is already small
    // when the pour begins.
    if (config_.enableScaleSlot && config_.fadeSlot) ShrinkHeap();
  }

  // The action holds a copy of the whole pour, because the one built in
  // `HandleMoveToTargetAndPour` is gone before the first tween ends. The phases are const, so what
  // they need must be set by the constructor.
  Action Then(void (Pour::*phase)() const) const {
    return Unowned([pour = *this, phase] { (pour.*phase)(); });
  }

  void Tilt() const {
    // The turn and both moves take the same time, so the tool is in place when `Flow` begins.
    Rotate(tool_, config_.pourRotation, config_.rotationTime).OnComplete(Then(&Pour::Flow));
    if (config_.enableHorizontalMove) MoveX(tool_, config_.startOffset.x, config_.rotationTime).Relative();
    MoveY(tool_, config_.startOffset.y, config_.rotationTime).Relative();
  }

 private:
  void ShrinkHeap() {
    // The size and place from before the shrinking are kept as the goals for `GrowHeap`.
    heap_ = config_.fadeSlot->Display();
    heapScale_ = heap_->LocalScale();
    heapPosition_ = heap_->LocalPosition();
    heap_->SetLocalScale(config_.slotStartScale);
    heap_->SetLocalPosition({config_.slotStartPosition, 0});
  }

  void Flow() const {
    PlayEffect(config_.pourSoundName);
    StartLoop(config_.pourLoopSoundName);
    if (stream_) stream_->Play();
    config_.pourStartCallBack();
    GrowHeap();
    MoveY(tool_, config_.endOffset.y, config_.pourAnimTime).Relative().OnComplete(Then(&Pour::Settle));
    if (config_.enableHorizontalMove) Swing();
  }

  void GrowHeap() const {
    if (!config_.fadeSlot) return;
    CommonToolLogicManager::DOFadeSlot(config_.fadeSlot, kWhite, config_.pourAnimTime, Ease::OutQuad);
    // A slot can fade in without growing: the heap is set only when scaling was asked for.
    if (!heap_) return;
    Scale(heap_, heapScale_, config_.pourAnimTime);
    MoveLocal(heap_, heapPosition_, config_.pourAnimTime);
  }

  void Swing() const {
    // The legs share the pour's time, so the swing ends with it: 2 seconds and four legs make 0.5
    // seconds each. The count must be at least 1, since it divides.
    const int legs = config_.horizontalMoveLoopCount;
    MoveX(tool_, config_.endOffset.x, config_.pourAnimTime / legs)
        .Relative()
        .Yoyo(legs)
        .Ease(Ease::InOutQuad);
  }

  void Settle() const {
    // Goes back a fifth of the way: after an end offset of -1 the tool rises by 0.2.
    MoveY(tool_, config_.endOffset.y / -5, config_.pourEndDelayTime)
        .Relative()
        .Ease(Ease::InQuad)
        .OnComplete(Then(&Pour::Finish));
  }

  // The callback runs while the tool is still turning back. Dragging, which `TakeOver` has turned
  // off, stays off, and nothing here sends the tool home; both are left to the callback.
  void Finish() const {
    StopLoop(config_.pourLoopSoundName);
    if (stream_) stream_->Stop();
    BlockLayer::Remove();
    RotateLocal(tool_, restAngle_, 0.5f);
    config_.pourDoneCallBack();
  }

  CommonToolLogicManager::PourHandleConfig config_;
  NodeRef tool_;
  Ref<Particles> stream_;
  float restAngle_;
  NodeRef heap_;  ///< The display that grows, if one does.
  Vec2 heapScale_{1};
  Vec3 heapPosition_{0};
};

}  // namespace

void CommonToolLogicManager::HandleMoveToTarget(ToolRef tool, Action arrivedCallback, float duration,
                                                Vec3 offset) {
  // Measured from the trigger and applied as a relative move, so the trigger lands on the target
  // and not the tool's own origin. A trigger at (1, 1) and a target at (4, 3) move the tool by (3,
  // 2), plus the offset.
  const Vec2 way = TargetOf(tool)->Position() - tool->Drager()->triggerPos->Position();
  const Action arrive = TakeOver(tool, arrivedCallback);
  Move(tool->GetNode(), Vec3(way, 0) + offset, duration).Relative().OnComplete(arrive);
}

void CommonToolLogicManager::HandleJumpToTarget(ToolRef tool, Action arrivedCallback, float power,
                                                float duration, Vec3 offset) {
  const Action arrive = TakeOver(tool, arrivedCallback);
  // Unlike the move above, this aims at a fixed place, so the tool's own position lands there,
  // wherever its trigger is.
  Jump(tool->GetNode(), TargetOf(tool)->Position() + offset, power, 1, duration).OnComplete(arrive);
}

void CommonToolLogicManager::HandleMoveToTargetAndPlayAnimation(ToolRef tool, Action doneCallback,
                                                                std::string playAnim, std::string standbyAnim,
                                                                float duration, Vec3 offset) {
  const Ref<Rig> rig = tool->GetNode()->GetInChildren<Rig>();
  // The place is noted before the tool sets off, so the flourish does not depend on what it
  // touches once the animation ends.
  const Action finish = tool->Bind([=, place = TargetOf(tool)->Position()] {
    rig->Play(standbyAnim);
    Flourish(place);
    BlockLayer::Remove();
    tool->SetDragEnable(true);
    SendBackOnce(tool, doneCallback);
  });
  const Action play = tool->Bind([=] { rig->Play(playAnim, {.fade = 0, .onEnd = finish}); });
  // Belongs to the `Remove` in `finish`. `TakeOver` blocks on its own account, but only until the
  // tool arrives.
  BlockLayer::Show();
  HandleMoveToTarget(tool, play, duration, offset);
}

void CommonToolLogicManager::HandleMoveToTargetAndPour(ToolRef tool, const PourHandleConfig& config) {
  // Lasts until `Pour::Finish`, beyond the block that `TakeOver` lifts on arrival.
  BlockLayer::Show();
  const Pour pour(tool->GetNode(), config);
  HandleMoveToTarget(tool, pour.Then(&Pour::Tilt), config.handleMoveTime, config.handleMoveOffset);
}
