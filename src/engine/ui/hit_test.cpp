#include "engine/ui/hit_test.h"

#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/graphic.h"

namespace {

/// The canvas that draws the node; none when it has none that runs, or when a mask or a filter on the way
/// hides the point.
Ref<Canvas> CanvasShowing(NodeRef node, Vec2 point) {
  for (; node; node = node->Parent()) {
    if (ClipMask::On(node) && !RectOf(node)->ContainsWorldPoint(point)) return {};
    if (const auto filter = node->Get<HitFilter>(); filter && !filter->CanBeHit()) return {};
    if (const auto canvas = node->Get<Canvas>()) return canvas->IsRunning() ? canvas : nullptr;
  }
  return {};
}

}  // namespace

NodeRef UiNodeAt(Vec2 point) {
  NodeRef front;
  std::pair<DrawOrder, int> frontOrder;
  for (const Graphic* graphic : Graphic::AllRunning()) {
    if (!graphic->catchesTouches || !graphic->GetRect()->ContainsWorldPoint(point)) continue;
    const NodeRef node = graphic->GetNode();
    const Ref<Canvas> canvas = CanvasShowing(node, point);
    if (!canvas || !GroupEffect::Around(node).catchesTouches) continue;
    const std::pair order(canvas->Order(), node->TreeOrder());
    if (!front || order > frontOrder) std::tie(front, frontOrder) = std::pair(node, order);
  }
  return front;
}
