/*
 * Finds where a press would land on a node by trying real hit tests at sample points, so that
 * masks, filters and covering graphics count as they do for the pointer. The listing keeps the
 * nodes that have a suitable handler and such a point.
 */
#include "engine/ui/pressable.h"

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer_routing.h"

namespace {

// From the middle outwards, since the first hit is taken.
constexpr std::array kProbeShares{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

std::optional<Vec2> Probe(const Graphic& graphic, NodeRef target) {
  // Only the part on screen is sampled: if x from 4 to 10 is visible, the first try is at 7.
  const Rect area = graphic.GetRect()->WorldRect().Intersection(ScreenInWorld());
  if (!graphic.IsRunning() || !graphic.catchesTouches || area.IsEmpty()) return std::nullopt;
  for (float y : kProbeShares) {
    for (float x : kProbeShares) {
      const Vec2 point = area.min + area.Size() * Vec2(x, y);
      const NodeRef hit = UiNodeAt(point);
      // A hit on anything within the target counts, even if it is not the graphic being sampled.
      if (hit && hit->IsWithin(target)) return point;
    }
  }
  return std::nullopt;
}

template <class... Handlers>
bool HandlesAny(NodeRef node) {
  return (!RunningHandlers<Handlers>(node).empty() || ...);
}

}  // namespace

std::optional<Vec2> FindUiPressPoint(NodeRef node) {
  const auto control = node->Get<Control>();
  if (control && !control->IsInteractable()) return std::nullopt;
  for (Ref<Graphic> graphic : node->GetAllInChildren<Graphic>()) {
    if (const auto point = Probe(*graphic, node)) return point;
  }
  return std::nullopt;
}

std::vector<PressableUi> ListPressableUi() {
  std::vector<PressableUi> found;
  for (NodeRef node : TreeTop().Subtree()) {
    if (!node->IsActive() || !HandlesAny<PointerDownHandler, PointerClickHandler, DragHandler>(node))
      continue;
    if (const auto point = FindUiPressPoint(node)) found.push_back({node, *point});
  }
  return found;
}
