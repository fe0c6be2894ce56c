/*
 * Draws the tree below a canvas depth first, parents before children, and multiplies alpha on the
 * way down. Drawing starts from the groups around the canvas's parent, because DrawTree applies
 * the node's own group itself. A mask's clip stays pushed until its whole subtree is drawn.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/render/draw_list.h"
#include "engine/scene/wiring.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/graphic.h"

namespace {

void DrawGraphics(DrawList& list, NodeRef node, float alpha) {
  if (!list.Sees(node->layer)) return;
  for (Ref<Graphic> graphic : node->GetAll<Graphic>()) {
    // Alpha above 1 is capped before the groups fade it: 1.5 in a group of 0.5 gives 0.5, not
    // 0.75.
    if (graphic->IsRunning())
      graphic->Draw(list, graphic->color.WithAlpha(std::min(graphic->Alpha(), 1.0f) * alpha));
  }
}

void DrawTree(DrawList& list, NodeRef node, float outerAlpha) {
  const float alpha = outerAlpha * GroupEffect::On(node).alpha;
  if (alpha == 0) return;
  const Ref<ClipMask> mask = ClipMask::On(node);
  if (!mask || mask->showGraphic) DrawGraphics(list, node, alpha);
  if (mask) mask->PushClip(list);
  for (NodeRef child : node->Children()) {
    // A child with a canvas is left out even when that canvas is disabled.
    if (child->IsActive() && !child->Get<Canvas>()) DrawTree(list, child, alpha);
  }
  if (mask) list.PopClip();
}

}  // namespace

COMPONENT(Canvas, Renderer) {}

void Canvas::OnCreate() {
  const NodeRef parent = GetNode()->Parent();
  const bool isOutermost = !parent || !parent->GetInParents<Canvas>();
  if (isOutermost && GetNode()->LocalScale() == Vec2(1)) GetNode()->SetLocalScale(1 / kPixelsPerUnit);
  RectOf(GetNode());
}

void Canvas::Draw(DrawList& list) const {
  DrawTree(list, GetNode(), GroupEffect::Around(GetNode()->Parent()).alpha);
}
