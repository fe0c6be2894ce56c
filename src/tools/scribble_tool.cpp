/*
 * Paints on one canvas and checks the coverage at each painted point, in one of two ways. In
 * `DragPen` mode the drag callbacks select the tool, paint and end the stroke. In `MouseMove` mode
 * a click selects the tool or puts it away, and `Update` then follows the finger while this is the
 * current tool. Both ways share `Select`, `PaintAt` and `EndStroke`, in that order.
 */
#include "tools/scribble_tool.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "input/ugui_drag.h"
#include "painting/render_texture_painter.h"
#include "tools/paint_tool.h"

COMPONENT(ScribbleTool, CoverageTool) {
  FIELD(scribbleMode, painterCanvas, hand, sourceTex, sourceTexPath);
  METHOD(FadeOutPaintCanvas);
}

namespace {

constexpr float kHandFadeSeconds = 0.5f;
constexpr float kTapPixels = 10;

}  // namespace

void ScribbleTool::OnStart() {
  BaseTool::OnStart();
  if (hand) m_cacheHandPos = hand->GetNode()->LocalPosition();
}

void ScribbleTool::DisableCurrentScribbleTool() {
  Log("DisableCurrentScribbleTool");
  // The cast gives null when the current tool is of another kind, which is then left selected.
  const auto tool = currentTool.As<ScribbleTool>();
  if (!tool) return;
  if (tool->scribbleMode == ScribbleMode::MouseMove) tool->ResetAnim();
  tool->HideHand();
  currentTool = nullptr;
}

void ScribbleTool::ResetStatus() {
  Log("ResetStatus");
  if (!keepStatus) {
    // A fade still running is stopped first, so that two never work on the same canvas.
    fadeOut_.Stop();
    fadeOut_ = StartRoutine(FadeOutPaintCanvas());
    m_SendComplete = false;
  }
  DisableCurrentScribbleTool();
}

Routine ScribbleTool::FadeOutPaintCanvas() {
  Log("FadeOutPaintCanvas");
  if (!painterCanvas->IsInited()) co_return;
  // Takes 50 frames, with the alpha going from 1 down to 0.02 in steps of 0.02, before the canvas
  // is disposed of. A canvas that was never set up has nothing to fade.
  for (int percent = 0; percent < 100; percent += 2) {
    painterCanvas->SetCanvasAlpha(1 - 0.01f * percent);
    co_await EndOfFrame();
  }
  painterCanvas->Dispose();
}

void ScribbleTool::Select() {
  currentTool = this;
  if (sourceTex || !sourceTexPath.empty())
    painterCanvas->SetSourceTexture(PaintSource(sourceTex, sourceTexPath));
  // The picture and the pen are set before `Init`, and erasing is turned off after it.
  LendPen(*painterCanvas);
  painterCanvas->Init();
  painterCanvas->SetIsErase(false);
}

void ScribbleTool::PaintAt(Vec2 screenPos) {
  painterCanvas->Drawing(screenPos);
  CheckAt(screenPos);
}

void ScribbleTool::EndStroke() {
  painterCanvas->EndDraw();
  EndCheck();
  onToolEnd();
}

void ScribbleTool::OnDragToolBegin(Ref<UGUIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragToolBegin(drag, event);
  if (scribbleMode == ScribbleMode::DragPen) Select();
}

void ScribbleTool::OnDragTool(Ref<UGUIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragTool(drag, event);
  if (scribbleMode == ScribbleMode::DragPen) PaintAt(PaintPoint(*drag));
}

void ScribbleTool::OnDragToolEnd(Ref<UGUIDrag> drag, const std::optional<PointerEvent>& event) {
  BaseTool::OnDragToolEnd(drag, event);
  if (scribbleMode == ScribbleMode::DragPen) EndStroke();
}

void ScribbleTool::OnClickTool() {
  BaseTool::OnClickTool();
  Log("OnClickTool");
  if (scribbleMode != ScribbleMode::MouseMove) return;
  if (currentTool.As<ScribbleTool>()) currentTool->ResetAnim();
  // A click on the tool already in use puts it away and selects nothing. The test comes after the
  // reset above, so its animation has been stopped too.
  if (currentTool.Pointer() == this) {
    currentTool = nullptr;
    return HideHand();
  }
  PlayRotateAnim();
  Select();
  ShowHand();
}

void ScribbleTool::ShowHand() {
  if (!hand) return;
  const NodeRef node = hand->GetNode();
  node->SetActive(true);
  node->SetAsLastSibling();
  // A fade-out still under way would switch the hand off again when it completes.
  KillTweens(hand);
  node->SetLocalPosition(m_cacheHandPos);
  hand->color = kWhite.WithAlpha(0);
  Fade(hand, 1, kHandFadeSeconds);
}

void ScribbleTool::HideHand() {
  if (!hand) return;
  KillTweens(hand);
  Fade(hand, 0, kHandFadeSeconds).OnComplete(hand->Bind([node = hand->GetNode()] {
    node->SetActive(false);
  }));
}

void ScribbleTool::Update() {
  if (scribbleMode != ScribbleMode::MouseMove || currentTool.Pointer() != this) return;
  Log("777777777");
  if (Input::PointerPressed()) OnFingerDown();
  if (Input::PointerHeld()) OnFingerHeld();
  // A tap that never became a stroke has nothing to end, so it skips `OnFingerUp`.
  if (Input::PointerReleased() && m_isMouseMoved) OnFingerUp();
}

void ScribbleTool::OnFingerDown() {
  Log("33333333");
  if (!m_isMouseMoved) m_mousePressPos = Input::PointerPosition();
  onToolStart();
  PlayStartSound();
}

void ScribbleTool::OnFingerHeld() {
  Log("888888");
  // Exactly 10 pixels still count as a tap. Once beyond that, the finger paints until it lifts,
  // even if it comes back to where it was pressed.
  if (!m_isMouseMoved && glm::distance(Input::PointerPosition(), m_mousePressPos) > kTapPixels) {
    m_isMouseMoved = true;
    LoopDraggingSound();
  }
  // Tested anew, so the very frame that turns a press into a stroke already paints.
  if (m_isMouseMoved) PaintUnderFinger();
}

void ScribbleTool::PaintUnderFinger() {
  const NodeRef parent = hand ? hand->GetNode()->Parent() : nullptr;
  // Without a hand there is nothing to move along, and a parent transform that cannot be inverted
  // gives no local point, so the finger's own position is painted.
  if (!parent || !parent->WorldTransform().IsInvertible()) {
    Log("22222222111111111");
    return PaintAt(Input::PointerPosition());
  }
  Log("22222222");
  // `ShowHand` makes the hand the last child; while another node comes after it, nothing is
  // painted.
  if (hand->GetNode() != parent->Children().back()) return;
  const Ref<Camera> camera = Camera::Main();
  hand->GetRect()->SetAnchoredPosition(parent->ToLocal({camera->ScreenToWorld(Input::PointerPosition()), 0}));
  // Paints where the hand has ended up, so the position has to be set first.
  PaintAt(camera->WorldToScreen(hand->GetNode()->Position()));
}

void ScribbleTool::OnFingerUp() {
  Log("11111111");
  PlayEndSound();
  StopSounds();
  m_isMouseMoved = false;
  EndStroke();
}

void Read(const Data& data, ScribbleTool::ScribbleMode& mode) {
  using enum ScribbleTool::ScribbleMode;
  ReadEnum(data, mode, {{"MouseMove", MouseMove}, {"DragPen", DragPen}});
}
