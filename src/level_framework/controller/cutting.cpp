// Whole cutting actions with a collision tool: piece by piece, and along a line.

#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "input/ugui_drag.h"
#include "level_framework/base_game_view_controller.h"
#include "tools/collision_trigger_tool.h"
#include "tools/common_tool_logic_manager.h"

namespace {

using ToolRef = Ref<CollisionTriggerTool>;
using View = BaseGameViewController;

// Doubles as the index of the next piece: with 5 targets in all and 3 left, 2 are cut and the next
// is `colliders[2]`. That holds only while pieces are cut in the order they were added.
int CutsDone(ToolRef knife) { return knife->totalColliderCount - knife->targetColliderCount; }

/// None after the last.
NodeRef NextCut(ToolRef knife) {
  const int index = CutsDone(knife);
  return index < std::ssize(knife->colliders) ? knife->colliders[index]->GetNode() : NodeRef();
}

// Serves before a job and after it, so that a knife used again carries no listeners or targets
// over from the job before.
void Disarm(ToolRef knife) {
  knife->onToolStart.RemoveAllListeners();
  knife->onToolEnd.RemoveAllListeners();
  knife->onHoverCollisionsEvt.RemoveAllListeners();
  knife->ClearAllTargets();
}

/// Makes these the only targets and shows the first. The others are shown in turn, with a hint, as the knife
/// comes home.
void Arm(View& view, ToolRef knife, const std::vector<NodeRef>& cuts) {
  // With no targets the wait for the tool would pass as if everything had been cut, so an empty
  // list is an error. It also lets callers rely on a first child after arming.
  if (cuts.empty()) throw GameError("\"" + knife->GetNode()->name + "\" is given nothing to cut");
  Disarm(knife);
  for (NodeRef cut : cuts) {
    view.AddCollisionTriggerToolTarget(knife, cut);
    cut->SetActive(cut == cuts.front());
  }
  const auto offerNext = view.Bind([&view, knife] {
    const NodeRef next = NextCut(knife);
    if (!next) return;
    next->SetActive(true);
    view.ShowMoveHand(knife, next);
  });
  knife->onToolEnd.Add(view.Bind([=] { knife->Drager()->OnTweenOverActionOnce.Add(offerNext); }));
}

/// Brings the knife to `offset` from its target, and runs `stroke` there amid crumbs.
void BeginCut(ToolRef knife, Vec3 offset, Action stroke) {
  // Stopped for the approach and started again on arrival, so the crumbs belong to the stroke
  // alone.
  if (knife->hoverParticle) knife->hoverParticle->Stop();
  const Action onArrived = knife->Bind([=] {
    View::ToolSound("cut");
    if (knife->hoverParticle) knife->hoverParticle->Play();
    stroke();
  });
  CommonToolLogicManager::Instance()->HandleMoveToTarget(knife, onArrived, 0.2f, offset);
}

/// Sends the tool back, and is over once it is home.
Wait SendHome(Ref<UGUIDrag> drag, DragBackEffect effect, float during) {
  // Shared, because the listener may outlive the routine that waits.
  const auto isHome = std::make_shared<bool>(false);
  // Registered before the tween starts, so its end cannot be missed.
  drag->OnTweenOverActionOnce.Add(Unowned([isHome] { *isHome = true; }));
  drag->BackPosition(effect, during);
  return Until([isHome] { return *isHome; }, "a tool to come home");
}

std::vector<NodeRef> PiecesOf(NodeRef parent) {
  std::vector<NodeRef> pieces = parent->Subtree();
  // Has to run before `Arm`, which hides all pieces but the first; afterwards the hidden ones
  // would be dropped here.
  std::erase_if(pieces, [](NodeRef node) { return !node->IsActive() || !node->Get<Collider>(); });
  return pieces;
}

void FinishPiece(ToolRef knife, NodeRef piece, Action onTargetRemove) {
  onTargetRemove();
  knife->RemoveCurrentCollider({}, true);
  // After the last piece the knife is left where it is, and `ProcessCutPieces` sends it home.
  if (const NodeRef next = NextCut(knife)) {
    knife->SetDragEnable(true);
    knife->Drager()->BackPosition();
    next->SetActive(true);
  }
  // The count is already lowered here. Of 5 pieces the first leaves 4, which moves the parent by
  // 1.0, and the last leaves 0, which moves it by 0.2.
  MoveLocalY(piece->Parent(), (knife->targetColliderCount + 1) * 0.2f, 0.5f).Relative();
}

/// From the left edge, sweeping the piece off the screen.
void CutPiece(ToolRef knife, Action onTargetRemove) {
  // Kept from the start, because `FinishPiece` still needs the piece after it has removed the
  // current collider.
  const NodeRef piece = knife->CurrentCollider()->GetNode();
  const float width = piece->Get<Sprite>()->Bounds().Size().x;
  const Action finish = knife->Bind([=] { FinishPiece(knife, piece, onTargetRemove); });
  const Action stroke = knife->Bind([=] {
    // The piece being cut is not yet counted as done, so the first stroke asks for `0_1`.
    View::VoSound(fmt::format("0_{}", CutsDone(knife) + 1));
    // The knife starts half a width left of the piece's position. For a piece 2 wide it goes from
    // 1 left of it to 2 right of it.
    MoveX(knife->GetNode(), 1.5f * width, 0.7f).Relative().OnComplete(finish);
    MoveX(piece, 7.68f, 0.7f).Relative().Ease(Ease::InBack).OnComplete(Unowned([piece] {
      piece->SetActive(false);
    }));
  });
  BeginCut(knife, {-width / 2, 0, 0}, stroke);
}

void FlyApart(NodeRef piece) {
  // Keeps every piece from landing near the middle: 0.2 becomes 0.7, -0.2 becomes -0.7, and 0 goes
  // to -0.5. The results lie between 0.5 and 1 away on each axis.
  const auto outwards = [](float spot) { return spot + (spot > 0 ? 0.5f : -0.5f); };
  const Vec2 end{outwards(Random().Range(-0.5f, 0.5f)), outwards(Random().Range(-0.5f, 0.5f))};
  // One duration and one delay serve all three tweens, so they run together. At most they take 1.5
  // + 0.5 = 2 s, which is what `ProcessCutPiecesWithAnimation` waits before it moves the parent
  // away.
  const float seconds = Random().Range(0.5f, 1.5f);
  const float delay = Random().Range(0.1f, 0.5f);
  MoveLocal(piece, end, seconds).Delay(delay);
  RotateLocal(piece, Random().Range(360.0f, 720.0f), seconds, Turn::Beyond360).Delay(delay);
  Scale(piece, 0.4f, seconds).Delay(delay);
}

// A segment needs at least two children: the first marks where the stroke begins, the second where
// it ends.
Vec3 WayOf(NodeRef segment) { return segment->Child(1)->Position() - segment->Child(0)->Position(); }

void FinishSegment(View& view, ToolRef knife, NodeRef segment, Callback<NodeRef> cutCallback) {
  knife->SetDragEnable(true);
  knife->RemoveCurrentCollider({}, true);
  cutCallback(segment);
  if (knife->targetColliderCount == 0) return;
  // Counts what is left, not what is done: of 7 segments, the first cut leaves 6 and the fourth
  // leaves 3, and both are praised. Zero has already returned above.
  if (knife->targetColliderCount % 3 == 0) view.PlayAwardVo();
  knife->Drager()->BackPosition();
}

void CutSegment(View& view, ToolRef knife, Callback<NodeRef> cutCallback) {
  // A tween still running on the knife, such as the quarter turn from `ProcessCutWithLine`, must
  // not run on into the stroke.
  KillTweens(knife->GetNode(), true);
  const NodeRef segment = knife->CurrentCollider()->GetNode();
  const Action finish = view.Bind([=, &view] { FinishSegment(view, knife, segment, cutCallback); });
  const Action stroke =
      view.Bind([=] { Move(knife->GetNode(), WayOf(segment), 1).Relative().OnComplete(finish); });
  // `BeginCut` takes an offset from the target, so the start point is given relative to the
  // segment's own position.
  BeginCut(knife, segment->Child(0)->Position() - segment->Position(), stroke);
}

}  // namespace

Routine BaseGameViewController::ProcessCutPieces(NodeRef tool, NodeRef targetParent, Action onTargetRemove) {
  co_await ToolJumpIn(tool, targetParent->Position());
  const ToolRef knife = tool->Get<CollisionTriggerTool>();
  Arm(*this, knife, PiecesOf(targetParent));
  // The listeners must be added after `Arm`, which clears all three of the knife's events.
  knife->onToolStart.Add(Bind([knife] {
    if (const NodeRef next = NextCut(knife)) next->Get<Sprite>()->color = kWhite;
  }));
  knife->onHoverCollisionsEvt.Add(Bind([=] { CutPiece(knife, onTargetRemove); }));
  co_await WaitCollisionTriggerToolDone(tool);

  Disarm(knife);
  const Ref<UGUIDrag> drag = knife->Drager();
  co_await SendHome(drag, drag->backEffect, drag->backDuring);
  co_await ToolJumpAway(tool);
  // `FinishPiece` gives dragging back only when another piece follows, so after the last one it is
  // done here, for the knife's next use.
  knife->SetDragEnable(true);
}

Routine BaseGameViewController::ProcessCutPiecesWithAnimation(NodeRef tool, NodeRef pieces,
                                                              bool addParticle) {
  // Not awaited: the slide takes 0.6 s, so the tool sets off 0.1 s before the pieces have settled.
  ObsDomoveInAndWait(pieces);
  co_await Seconds(0.5f);
  // The count is shared so that every copy of the action adds to the same number. Particles come
  // with the second, fourth and sixth cut, and so on.
  const Action countCut = Bind([=, this, cuts = std::make_shared<int>(0)] {
    if (++*cuts % 2 == 0 && addParticle) PlayRandomSmallParticle(pieces);
  });
  co_await ProcessCutPieces(tool, pieces, countCut);
  co_await WaitUITouchToolSet({}, pieces, true);

  ToolSound("magic_swirl");
  ToolSound("magic_strip");
  for (NodeRef piece : pieces->Children()) FlyApart(piece);
  co_await Seconds(1);
  PlayRandomSmallParticle(pieces);
  PlayAwardVo();
  co_await Seconds(1);
  co_await ObMoveAway(pieces);
}

Routine BaseGameViewController::ProcessCutWithLine(NodeRef tool, NodeRef line,
                                                   Callback<NodeRef> cutCallback) {
  const Ref<Sprite> drawnLine = line->Get<Sprite>();
  if (drawnLine) drawnLine->color = kWhite;
  const ToolRef knife = tool->Get<CollisionTriggerTool>();
  Arm(*this, knife, line->Children());
  co_await ToolJumpIn(tool, line->Child(0)->Position());

  line->SetActive(true);
  // The first segment decides for the whole line. A way of (0.3, 2) is steeper than it is wide and
  // turns the knife; equal sides do not. The absolute values make up and down count alike.
  const Vec3 firstWay = glm::abs(WayOf(line->Child(0)));
  if (firstWay.x < firstWay.y) knife->onToolStart.Add(Bind([tool] { RotateLocal(tool, -90, 0.2f); }));
  knife->onHoverCollisionsEvt.Add(Bind([=, this] { CutSegment(*this, knife, cutCallback); }));
  co_await WaitCollisionTriggerToolDone(tool);

  knife->SetDragEnable(false);
  PlayRandomSmallParticle(line);
  co_await SendHome(knife->Drager(), DragBackEffect::TweenScale, 0.5f);
  Disarm(knife);
  if (drawnLine) Fade(drawnLine, 0, 0.4f);
  co_await ToolJumpAway(tool);
  knife->SetDragEnable(true);
}
