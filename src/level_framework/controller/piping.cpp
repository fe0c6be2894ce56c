// Piping cream along arrow guides.

#include "engine/render/sprite.h"
#include "input/ugui_drag.h"
#include "level_framework/base_game_view_controller.h"
#include "tools/collision_trigger_tool.h"
#include "tools/tool_sounds.h"

namespace {

using ToolRef = Ref<CollisionTriggerTool>;

// One length for the approach, the fade and the stroke, so that what starts together ends
// together.
constexpr float kSeconds = 0.5f;

void DrawOverUi(NodeRef node) {
  const Ref<Sprite> sprite = node->Get<Sprite>();
  sprite->sortingLayer = "UI";
  sprite->sortingOrder = 1;
}

Routine WaitForFirstSqueeze(BaseGameViewController& view, ToolRef bag, NodeRef start, NodeRef end) {
  view.ShowMoveHand(start, end);
  // Kept so that the 1.2 can be undone exactly, instead of growing with every wait.
  const Vec2 usualScale = view.touchtool->LocalScale();
  view.touchtool->SetLocalScale(usualScale * 1.2f);
  co_await view.WaitUITouchToolSet({}, bag);
  view.HideMoveHand();
  view.touchtool->SetLocalScale(usualScale);
}

// Only the first stroke shows its guide and waits for a press; the later ones follow by
// themselves.
Routine PipeStroke(BaseGameViewController& view, ToolRef bag, NodeRef stroke) {
  const bool isFirst = stroke->SiblingIndex() == 0;
  const NodeRef guide = stroke->Find("arrow"), start = guide->Find("1"), end = guide->Find("2");
  if (isFirst) guide->SetActive(true);
  DrawOverUi(start);
  DrawOverUi(guide->Find("arrow"));
  // Moves the bag by the distance from its tip to the start, so that the tip gets there and not
  // the bag's own origin: with the start at x 3, the tip at 1 and the bag at 0, the bag moves to
  // 2.
  co_await Move(bag->GetNode(), start->Position() - bag->Drager()->triggerPos->Position(), kSeconds)
      .Relative();
  if (isFirst) co_await WaitForFirstSqueeze(view, bag, start, end);

  PlayEffect(bag->dragingToolSound, "");
  Fade(stroke->Get<Sprite>(), 1, kSeconds);
  // Measured before the start marker sets off, as the marker travels along with the bag. Fade, bag
  // and marker run together, and awaiting the last one covers all three.
  const Vec2 way = end->Position() - start->Position();
  Move(bag->GetNode(), way, kSeconds).Relative();
  co_await Move(start, way, kSeconds).Relative();
  guide->SetActive(false);
}

}  // namespace

// The children of the touched node are the strokes, piped one after another in their order.
// Dragging stays off meanwhile, so that the player cannot pull the bag out of its path.
Routine BaseGameViewController::HandleAddCream(ToolRef tool) {
  tool->SetDragEnable(false);
  const NodeRef target = tool->CurrentCollider()->GetNode();
  for (NodeRef stroke : target->Children()) co_await PipeStroke(*this, tool, stroke);

  PlayRandomSmallParticle(target);
  PlayAwardVo();
  tool->GetNode()->Find("Cream")->SetActive(false);
  tool->SetDragEnable(true);
  const Ref<UGUIDrag> drag = tool->Drager();
  // Added before the way back begins, so that its end cannot be missed. The collider is let go
  // when the bag is back.
  drag->OnTweenOverActionOnce.Add(Bind([tool] { tool->RemoveCurrentCollider(); }));
  drag->BackPosition();
  tool->GetNode()->SetActive(false);
  // Keeps the caller waiting for as long as the way back takes.
  co_await Seconds(drag->backDuring);
}
