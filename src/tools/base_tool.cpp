/*
 * Turns the callbacks of the node's `UGUIDrag` and the node's own pointer events into pictures,
 * hints, sounds and public events. A drag runs through begin, moves, end, start of the return and
 * its end; the in-use look from the beginning lasts until the return is over. The pointer handlers
 * work beside this and pass swipes that do not move the tool on to the `PageView` above it.
 * `m_isDragTool` joins the two paths and also decides whether the tool can be hit. `OnStart` has
 * to run first, as it stores the rest pose that the animations work from.
 */
#include "tools/base_tool.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "input/ugui_drag.h"
#include "popups/scrolling/page_view.h"
#include "tools/optional_nodes.h"
#include "tools/tool_sounds.h"

COMPONENT(BaseTool, Component) {
  FIELD(keepStatus, tool_default_Image, tool_bottom_img, tool_extra_img, tool_used_sprite, tool_default_go,
        tool_use_go);
  FIELD(enableClickAnim, jumpHeight, rotateAngle, canEdgeFlip, edgeDistance);
  FIELD(onToolPreStart, onToolStart, onToolEnd, onToolClick);
  FIELD(clickToolSound, startDragSound, startDragVoice, dragingToolSound, endDragSound);
  FIELD(clickToolSoundPath, startDragSoundPath, startDragVoicePath, dragingToolSoundPath, endDragSoundPath);
  FIELD(dragDestroyTip, dragHideTip, draggingTip, draggingTips, hideDragginTipsTime);
  METHOD(SetDragEnable, CancelDrag, OpenDrag, SetTouchEnable, HideDraggingTip, StopSounds);
  METHOD(ResetStatus, InitStatus, PlayJumpAnim, PlayRotateAnim, ResetAnim);
}

namespace {

// A press without dragging is a click, and so is a drag whose latest delta is under 1.1 and which
// is less than 12 from its press point. A finger that trembles 5 away still clicks; one that ends
// 40 away does not.
bool IsClick(const PointerEvent& event) {
  return !event.dragging ||
         (glm::length(event.delta) < 1.1f && glm::distance(event.position, event.pressPosition) < 12);
}

}  // namespace

void BaseTool::OnStart() {
  if (tool_default_Image) RememberIcon();
  m_pageView = GetNode()->GetInParents<PageView>();
  m_drag = Sibling<UGUIDrag>();
  if (m_drag) ListenToDrag();
  // A working copy, so that a subclass can drop the hint of a finished target without taking it
  // from the public list.
  m_draggingTips = draggingTips;
}

// Jumps, flips and resets start from these stored values, not from the current ones, so an
// animation that was cut short adds no drift to the next.
void BaseTool::RememberIcon() {
  const NodeRef icon = tool_default_Image->GetNode();
  m_cacheDefaultPos = RectOf(icon)->AnchoredPosition();
  m_cacheToolScale = icon->LocalScale();
  m_cacheDefaultRotate = icon->LocalAngle();
  m_tool_default_sprite = tool_default_Image->GetPicture();
}

void BaseTool::ListenToDrag() {
  m_drag->OnBeginDragAction.Add(Bind(&BaseTool::OnDragToolBegin));
  m_drag->OnEndDragAction.Add(Bind(&BaseTool::OnDragToolEnd));
  m_drag->OnDragAction.Add(Bind(&BaseTool::OnDragTool));
  m_drag->OnTweenOverAction.Add(Bind(&BaseTool::OnDragToolTweenOver));
  m_drag->OnTweenStartAction.Add(Bind(&BaseTool::OnDragToolTweenStart));
}

void BaseTool::SetDragEnable(bool value) {
  if (!m_drag) return;
  m_drag->SetCanDrag(value);
  // A drag cut this way raises no end event, so the flags are cleared here. If `m_isDragTool`
  // stayed true, `CanBeHit` would go on refusing touches.
  if (!value) m_isDown = m_isDragTool = false;
}

void BaseTool::CancelDrag() {
  Log("CancelDrag");
  if (m_drag && m_drag->IsDragging()) m_drag->BackPosition();
}

void BaseTool::OpenDrag() {
  Log("OpenDrag");
  if (m_drag && m_drag->IsDragging()) m_drag->BackPosition();
}

void BaseTool::SetTouchEnable(bool value) {
  if (const auto graphic = Sibling<Graphic>()) graphic->catchesTouches = value;
}

bool BaseTool::GetTouchEnable() const {
  const auto graphic = Sibling<Graphic>();
  return graphic && graphic->catchesTouches;
}

bool BaseTool::DragValidCheck(const PointerEvent& event) const {
  // The vector runs from the pointer back to the press point, and the minus sign turns straight up
  // into 90. A move of (10, 10) gives 135 and passes, (10, 2) gives about 169 and fails. The
  // latest step must go up too.
  const Vec2 back = event.pressPosition - event.position;
  const float angle = -glm::degrees(std::atan2(back.y, back.x));
  return angle > 30 && angle < 150 && event.delta.y > 0;
}

void BaseTool::OnDragToolBegin(Ref<UGUIDrag> drag, const PointerEvent&) {
  onToolPreStart();
  Destroy(dragDestroyTip);
  SetActiveIfSet(dragHideTip, false);
  ShowDraggingTips(true);
  ShowInUse(true);
  // Children travel with the dragged node, so this image is handed to the former parent until
  // `OnDragToolTweenOver` takes it back.
  if (tool_extra_img) tool_extra_img->GetNode()->SetParent(drag->PrevParent());
  m_isDragTool = true;
  PlayPickUpSounds();
  onToolStart();
  if (hideDragginTipsTime <= 0 || !GetNode()->IsActive()) return;
  // The timer of the last drag would hide the hints of this one too early: with 3 seconds, a drag
  // begun 2 seconds after the previous one would lose them after 1.
  tipHiding_.Stop();
  tipHiding_ = StartRoutine(HideDraggingTipLater());
}

void BaseTool::OnDragTool(Ref<UGUIDrag>, const PointerEvent& event) { FlipTool(event); }

void BaseTool::FlipTool(const PointerEvent& event) {
  const bool isAtLeft = event.position.x < edgeDistance;
  const bool isAtRight = event.position.x > kScreenWidth - edgeDistance;
  if (!canEdgeFlip || !tool_default_Image || !(isAtLeft || isAtRight)) return;
  for (NodeRef node : {tool_default_Image->GetNode(), tool_default_go, tool_use_go}) {
    // Scaling from the stored value keeps repeated moves at one edge from flipping the icon to and
    // fro. Away from both edges nothing is written, so the last orientation stays.
    if (node) node->SetLocalScale(m_cacheToolScale * Vec2(isAtLeft ? -1 : 1, 1));
  }
}

void BaseTool::OnDragToolEnd(Ref<UGUIDrag>, const std::optional<PointerEvent>&) {
  HideDraggingTip();
  // Within a page view the tool counts as in use until its return is over; without one it can be
  // hit again at once.
  m_isDragTool = bool(m_pageView);
  if (m_pageView) m_pageView->GotoPage(m_pageView->CurrentPage(), true);
  onToolEnd();
  StopSounds();
}

void BaseTool::OnDragToolTweenStart(Ref<UGUIDrag>) { PlayEndSound(); }

void BaseTool::OnDragToolTweenOver(Ref<UGUIDrag>) {
  ShowInUse(false);
  if (tool_extra_img) {
    tool_extra_img->GetNode()->SetParent(GetNode());
    tool_extra_img->GetNode()->SetSiblingIndex(0);
  }
  m_isDragTool = false;
}

void BaseTool::ShowInUse(bool isInUse) {
  if (tool_used_sprite && tool_default_Image) {
    tool_default_Image->SetPicture(isInUse ? tool_used_sprite : m_tool_default_sprite);
    tool_default_Image->SetNativeSize();
  }
  FadeBacking(isInUse ? 0 : 1);
  SetActiveIfSet(tool_default_go, !isInUse);
  SetActiveIfSet(tool_use_go, isInUse);
}

void BaseTool::FadeBacking(float alpha) {
  if (!tool_bottom_img) return;
  // A fade still running towards the opposite alpha would compete with the new one.
  KillTweens(tool_bottom_img);
  Fade(tool_bottom_img, alpha, 0.5f);
}

void BaseTool::HideDraggingTip() { ShowDraggingTips(false); }

void BaseTool::ShowDraggingTips(bool isShown) {
  SetActiveIfSet(draggingTip, isShown);
  for (NodeRef tip : m_draggingTips) SetActiveIfSet(tip, isShown);
}

Routine BaseTool::HideDraggingTipLater() {
  co_await Seconds(hideDragginTipsTime);
  HideDraggingTip();
}

void BaseTool::PlayPickUpSounds() {
  PlayStartSound();
  LoopDraggingSound();
  // Emptying the fields as they are read is what limits the voice to one drag.
  PlayMusic(std::exchange(startDragVoice, {}), std::exchange(startDragVoicePath, {}), false);
}

void BaseTool::PlayStartSound() { PlayEffect(startDragSound, startDragSoundPath); }

void BaseTool::PlayEndSound() { PlayEffect(endDragSound, endDragSoundPath); }

void BaseTool::LoopDraggingSound() {
  StopSounds();  // A drag that was cut has left its loop running.
  m_dragingToolSoundId = PlayMusic(dragingToolSound, dragingToolSoundPath, true);
}

void BaseTool::StopSounds() { StopLoopById(std::exchange(m_dragingToolSoundId, {})); }

void BaseTool::OnPointerClick(PointerEvent& event) {
  if (IsClick(event)) {
    if (m_drag && m_drag->IsEnabled() && enableClickAnim) PlayJumpAnim();
    PlayMusic(clickToolSound, clickToolSoundPath, false);
    OnClickTool();
  }
  if (m_pageView) m_pageView->OnEndDrag(event);
}

void BaseTool::OnBeginDrag(PointerEvent& event) {
  if (std::exchange(m_isDown, true)) return;
  if (m_pageView) m_pageView->OnBeginDrag(event);
}

void BaseTool::OnDrag(PointerEvent& event) {
  if (!m_isDown) return;
  // Read anew at each move, since the drag may take the tool up in the middle of a swipe. From
  // then on the pages stop following the pointer.
  m_isDragTool = m_drag && m_drag->IsDragging();
  if (m_pageView && !m_isDragTool) m_pageView->OnDrag(event);
}

void BaseTool::OnEndDrag(PointerEvent& event) {
  if (m_pageView && m_isDragTool) m_pageView->GotoPage(m_pageView->CurrentPage(), true);
  if (m_pageView && !m_isDragTool) m_pageView->OnEndDrag(event);
  m_isDown = false;
}

void BaseTool::SetJumping(bool isJumping) {
  if (m_drag) m_drag->SetEnabled(!isJumping);
  SetEnabled(!isJumping);
}

void BaseTool::PlayJumpAnim() {
  if (!tool_default_Image) return;
  SetJumping(true);
  const TweenSequence hops = Sequence();
  // With a rest height of 100 and a `jumpHeight` of 25, the icon goes to 125, 100, 112.5 and 100,
  // in 0.1 seconds each. The backing dims in the air and returns at each landing.
  for (const float share : {1.0f, 0.0f, 0.5f, 0.0f}) {
    hops.Append(MoveAnchoredY(tool_default_Image->GetNode(), m_cacheDefaultPos.y + jumpHeight * share, 0.1f));
    if (tool_bottom_img) hops.Join(Fade(tool_bottom_img, share > 0 ? 0.2f : 1, 0.1f));
  }
  hops.OnComplete(Bind([this] { SetJumping(false); }));
}

void BaseTool::PlayRotateAnim() {
  FadeBacking(0);
  if (!tool_default_Image) return;
  const NodeRef icon = tool_default_Image->GetNode();
  KillTweens(icon);
  MoveAnchoredY(icon, m_cacheDefaultPos.y + jumpHeight, 0.5f);
  RotateLocal(icon, rotateAngle, 0.25f);
  RotateLocal(icon, -rotateAngle, 0.5f).Delay(0.25f).Ease(Ease::Linear).Yoyo();
}

void BaseTool::ResetAnim() {
  FadeBacking(1);
  if (!tool_default_Image) return;
  const NodeRef icon = tool_default_Image->GetNode();
  // Ends the swing of `PlayRotateAnim`, which would otherwise work against the return to rest.
  KillTweens(icon);
  MoveAnchored(icon, m_cacheDefaultPos, 0.5f);
  RotateLocal(icon, m_cacheDefaultRotate, 0.25f);
  Scale(icon, m_cacheToolScale, 0.5f);
}
